// The match's globals of its own types: the game mode, the player records, the local player, the
// match's field and the panels iced during the current move. The rest of the match state lives in
// match/state/match_state.h.
#pragma once

#include <cstdint>
#include <vector>

#include "match/state/in_game_player.h"

// 0 standard, 1 chocolate chips, 2 spring, 3 co-op bosses, 4 candy, 5 snow castle.
enum EGameMode : int32_t {
    GameModeStandard = 0,
    GameModeChocolate = 1,
    GameModeSpring = 2,
    GameModeCoopBoss = 3,
    GameModeCandy = 4,
    GameModeSnowCastle = 5,
};

extern int32_t g_GameMode;
// Records 0..3 the players, 4 and up the co-op bosses.
extern std::vector<CInGamePlayer> g_Players;
// Index of the local player in g_Players (a spectator's counts from 50).
extern int32_t g_LocalPlayer;
// The index of the match's field in the field list.
extern int32_t g_MatchFieldNumber;
// Panels that a unit holding the ice-trail effect iced during its current move.
extern std::vector<int32_t> g_IcedThisMove;
