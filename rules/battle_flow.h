// The battle state machine: one update per logic update while a battle is active, from the card
// pick through the exchanges to the end. Every decision is taken on the machine that runs the
// deciding side and travels to the others as a battle message (channels 33 to 38).
#pragma once

#include <cstdint>

// Message channels of the battle.
constexpr int kBattleChannelRandomCards = 33;
constexpr int kBattleChannelCardSide0 = 34;
constexpr int kBattleChannelCardSide1 = 35;
constexpr int kBattleChannelAttackRoll = 36;
constexpr int kBattleChannelDefenderChoice = 37;
constexpr int kBattleChannelDefenceRoll = 38;

// Does nothing unless a battle is active.
void Rule_UpdateBattle();
