/*
 * Defines the match's shared globals and their values at program start.
 */
#include "match/state/match_globals.h"

int32_t g_GameMode = GameModeStandard;
std::vector<CInGamePlayer> g_Players;
int32_t g_LocalPlayer = 0;
int32_t g_MatchFieldNumber = -1;
std::vector<int32_t> g_IcedThisMove;
