// What the match asks of the in-match events (ingame_events/): creating the match's events and
// party items at its setup, whether a player may start a snowball fight, the chapter's candy
// handout and the snow-castle event's bonus on a collected pile. The start-up installs the events'
// calls (Game_InstallMatchServices, shell/startup/match_services.h); until then there is no event:
// nothing is created or queued, no fight may start and there is no bonus.
#pragma once

#include <cstdint>

#include "match/state/game_packet.h"
struct SInputState;

struct SMatchEventCalls {
    void (*createMatchEvents)() = nullptr;
    void (*initPartyItems)() = nullptr;
    // Once per match update, after the input is read: the party items' picker and effects.
    void (*updatePartyItems)(const SInputState& input) = nullptr;
    bool (*canStartSnowballFight)(int player) = nullptr;
    void (*queueCandyHandout)(int32_t chapter) = nullptr;
    int32_t (*snowCollectBonus)() = nullptr;
    void (*startSnowballFight)(int attacker, int targetPanel, uint16_t seed) = nullptr;
    bool (*applySnowballStart)(int attacker, const SGamePacket& message) = nullptr;
    bool (*isSnowballFightActive)() = nullptr;
    bool (*isSnowballFightChoosing)(int player) = nullptr;
    void (*checkSnowCastleRound)() = nullptr;
    // The snow castles' share of the state hash (0 without the event).
    uint64_t (*castleStateHash)() = nullptr;
};

void Match_SetMatchEventCalls(const SMatchEventCalls& calls);
void Match_CreateMatchEvents();
void Match_InitPartyItems();
void Match_UpdatePartyItems(const SInputState& input);
bool Match_CanStartSnowballFight(int player);
void Match_QueueCandyHandout(int32_t chapter);
// Extra snow added when a pile is collected while the snow-castle event runs.
int32_t Match_GetSnowCollectBonus();
// The snowball fight: started here (phase 211 follows) or from another machine's start message
// (false when dropped); whether one runs and whether it waits for the player's choice.
void Match_StartSnowballFight(int attacker, int targetPanel, uint16_t seed);
bool Match_ApplySnowballStart(int attacker, const SGamePacket& message);
bool Match_IsSnowballFightActive();
bool Match_IsSnowballFightChoosing(int player);
// The end of a chapter (phase 1200): in the snow-castle mode every sixth one starts a castle round.
void Match_CheckSnowCastleRound();
uint64_t Match_GetCastleStateHash();
