// What the turn flow asks of the minigames it holds (the in-match events', ingame_events/): to
// abort all four when a turn's state is reset (which also ends a launch not yet opened), to open
// the minigame launcher for a player standing on a minigame panel (player event 36), and the
// launcher's per-update step while it waits. The start-up installs the events' calls
// (Game_InstallMatchServices, shell/startup/match_services.h); until then there is nothing to
// abort and no launcher opens.
#pragma once

#include <cstdint>

void Match_SetMinigameAbort(void (*abortAll)());
void Match_AbortMinigames();

struct SMinigameLaunchCalls {
    void (*start)(int32_t player, int32_t panel, int32_t game) = nullptr; // game -1: drawn
    void (*update)() = nullptr;
    bool (*isActive)() = nullptr;
};
void Match_SetMinigameLaunchCalls(const SMinigameLaunchCalls& calls);
// Opens the launcher (nothing without the events' calls); a game of 0..3 is opened whatever
// the draw (a test run's --minigame).
void Match_StartMinigameLaunch(int32_t player, int32_t panel, int32_t game = -1);
// While the launcher waits: one update of it; false when no launch is waiting.
bool Match_RunMinigameLaunch();

// A test run's --minigame=G: at the first action choice of a person (controller kind 1, or 2 in
// an online match: a member's person) the launcher opens for that player on the panel it stands
// on, once a run, with game G; so every copy of an online match opens it for the same seat, the
// person's own copy deciding the launch and the others taking it. True when it opened now (the
// turn's action waits for the minigame).
bool Match_OpenTestRunMinigame(int player);
