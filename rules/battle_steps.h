// The battle's state steps and shared helpers, split by what they do: the flow (card pick,
// reveal, retreat, defender's choice), the exchange (rolls, damage, extra exchanges) and the end
// (knock-out, revenge, restoration, avoidance). Only the battle's own files use this header.
#pragma once

#include <cstdint>

#include "match/state/game_packet.h"

// Who decides for a side on this machine.
enum class EBattleDecider {
    LocalHuman, // the battle screen's prompts (auto-play hands over to the computer rule)
    Computer,   // a computer player run here, or a neutral unit on the host
    Remote,     // decided on another machine: wait for its message
};
EBattleDecider Rule_GetBattleDecider(int side);
bool Rule_IsBattleSideOnAutoPlay(int side);
// A left click of the match input, taken (consumed) when take is set.
bool Rule_TakeBattleClick(bool take);

// Battle messages: sent for the acting participant; received only when valid (a refused message
// is logged and dropped).
void Rule_SendBattleMessage(int side, SGamePacket& packet, int channel);
bool Rule_ReceiveBattleMessage(int side, int channel, SGamePacket& packet);

// The damage rules' final damage of a hit on a side.
int32_t Rule_AdjustBattleDamageOf(int side, bool defended, int32_t damage);
int32_t Rule_PolarizeBattleDie(int32_t face, int32_t mode);

// Spin with the pose past three quarters of a turn.
void Rule_SpinBattleSide(int side, float step, int32_t poseAfter, int32_t poseBefore);

// Exchange steps.
void Rule_BattleStepAttackRoll(int attacker);
void Rule_BattleStepAttackDice(int attacker, int defender);
void Rule_BattleStepDefenceRoll(int defender);
void Rule_BattleStepDefenceDice(int defender);
void Rule_BattleStepDamage(int attacker, int defender);
void Rule_BattleStepHit(int attacker, int defender);
void Rule_BattleStepDamageTaken(int attacker, int defender);
void Rule_BattleStepDrain(int attacker, int defender);
void Rule_BattleStepRevive(int defender);
void Rule_BattleStepNextExchange(int attacker, int defender);

// End steps.
void Rule_BattleKnockOut(int attacker, int defender);
void Rule_BattleStepRevenge(int attacker, int defender);
void Rule_BattleStepKnockOutEnd();
void Rule_BattleStepAfterCheck();
void Rule_BattleStepRestoration();
void Rule_BattleStepEnd();
void Rule_BattleStepAvoided();
