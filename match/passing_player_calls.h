// What the movement asks of the passing-player effects (ingame_events/passing_player_event.h): to
// report one encounter of a moving unit with a unit it passes (the card or status that acts), and
// to push the effects' container on the event stack once a step has reported any. The start-up
// installs the events' calls (Game_InstallMatchServices, shell/startup/match_services.h); until
// then passing acts on nobody.
#pragma once

#include <cstdint>

struct SPassingPlayerCalls {
    void (*trigger)(int32_t mover, int32_t passed, int32_t card) = nullptr;
    void (*push)() = nullptr;
};

void Match_SetPassingPlayerCalls(const SPassingPlayerCalls& calls);
void Match_TriggerPassingPlayer(int32_t mover, int32_t passed, int32_t card);
void Match_PushPassingPlayer();
