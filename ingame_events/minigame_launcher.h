// The minigame launcher: a player who stops on a minigame panel gets one of the four games. The
// machine that controls the player draws the game, its seed, the encounter it carries and the
// warp and card parameters, and sends them (kind 44); the others wait for that message. The board
// waits a while, then the game opens: on the 102nd update after the request on the deciding
// machine, on the 52nd (or when the message arrives, if later) on a receiver.
#pragma once

#include <cstdint>

struct SMinigameLaunch {
    uint8_t active = 0;
    int32_t player = -1;
    int32_t state = 0; // 100 after a request
    int32_t frames = 0;
    int32_t panel = -1;
    int32_t game = -1;
    uint16_t seed = 0;
    int32_t destination = -1;
    int32_t hyperCard = 0;
    int32_t opponent = -1;
    uint8_t decided = 0;
    int32_t forcedGame = -1; // a test run's game (--minigame), -1 for the drawn one
};
extern SMinigameLaunch g_MinigameLaunch;

// The encounter chance in percent from the spring event's part chance c: (c / 10) x 10 - 15,
// within 5 .. 80.
int32_t Evt_MinigameEncounterChance(int32_t partChance);

// Player event 36: a launch for the player on the panel.
void Evt_StartMinigameLaunch(int32_t player, int32_t panel);
// The same with the game fixed (0 .. 3), for a test run; the draws stay as they are.
void Evt_StartMinigameLaunchWithGame(int32_t player, int32_t panel, int32_t game);
// Once per match update while a launch is active.
void Evt_UpdateMinigameLaunch();
bool Evt_IsMinigameLaunchActive();
// The match reset: no launch.
void Evt_ResetMinigameLaunch();
