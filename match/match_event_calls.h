// What the match asks of the in-match events (ingame_events/): creating the match's events and
// party items at its setup, whether a player may start a snowball fight, the chapter's candy
// handout and the snow-castle event's bonus on a collected pile. The start-up installs the events'
// calls (Game_InstallMatchServices, shell/startup/match_services.h); until then there is no event:
// nothing is created or queued, no fight may start and there is no bonus.
#pragma once

#include <cstdint>

struct SInputState;

struct SMatchEventCalls {
    void (*createMatchEvents)() = nullptr;
    void (*initPartyItems)() = nullptr;
    // Once per match update, after the input is read: the party items' picker and effects.
    void (*updatePartyItems)(const SInputState& input) = nullptr;
    bool (*canStartSnowballFight)(int player) = nullptr;
    void (*queueCandyHandout)(int32_t chapter) = nullptr;
    int32_t (*snowCollectBonus)() = nullptr;
};

void Match_SetMatchEventCalls(const SMatchEventCalls& calls);
void Match_CreateMatchEvents();
void Match_InitPartyItems();
void Match_UpdatePartyItems(const SInputState& input);
bool Match_CanStartSnowballFight(int player);
void Match_QueueCandyHandout(int32_t chapter);
// Extra snow added when a pile is collected while the snow-castle event runs.
int32_t Match_GetSnowCollectBonus();
