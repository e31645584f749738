// Stand-in for the Steam services until online play is built: Steam is not running, so every
// statistic reads -1, no global statistics arrive and no achievement is unlocked. Tests can make
// the stand-in answer as a running Steam would with Net_SetStubSteam.
#pragma once

#include <cstdint>
#include <map>
#include <set>

struct CSteamManager {
    uint8_t enabled = 0; // the available flag
};

extern CSteamManager g_SteamManager;

// The player's user statistic n (0..337); -1 when Steam is off or n is out of range.
int32_t Net_GetStat(int32_t n);
// Global statistic n (0..29); -1 when Steam is off or n is out of range.
int32_t Net_GetGlobalStat(int32_t n);
// Asks for the global statistics; false without Steam.
bool Net_RequestGlobalStats();
bool Net_IsSteamAvailable();
// Unlocks achievement n (1..178); nothing without Steam.
void Net_UnlockAchievement(int32_t n);
void Net_AddToStat(int32_t n, int32_t amount);

// Test hooks of the stand-in: a running Steam with these statistics; achievements unlocked so far.
struct SStubSteamState {
    bool running = false;
    std::map<int32_t, int32_t> userStats;
    std::map<int32_t, int32_t> globalStats;
    std::set<int32_t> achievements;
};
SStubSteamState& Net_StubSteam();
