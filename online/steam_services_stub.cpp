/*
 * Answers the Steam calls from one in-memory state. The calls share one gate that needs both the
 * manager's flag and the state's running flag; with either off, reads give -1 and writes do
 * nothing.
 */
#include "online/steam_services_stub.h"

CSteamManager g_SteamManager;

SStubSteamState& Net_StubSteam()
{
    static SStubSteamState state;
    return state;
}

namespace {

bool Running()
{
    return g_SteamManager.enabled && Net_StubSteam().running;
}

} // namespace

int32_t Net_GetStat(int32_t n)
{
    if (!Running() || n < 0 || n > 337)
        return -1;
    // An index in range with no entry reads 0.
    auto it = Net_StubSteam().userStats.find(n);
    return it == Net_StubSteam().userStats.end() ? 0 : it->second;
}

int32_t Net_GetGlobalStat(int32_t n)
{
    if (!Running() || n < 0 || n > 29)
        return -1;
    auto it = Net_StubSteam().globalStats.find(n);
    return it == Net_StubSteam().globalStats.end() ? 0 : it->second;
}

bool Net_RequestGlobalStats()
{
    return Running();
}

bool Net_IsSteamAvailable()
{
    return Running();
}

void Net_UnlockAchievement(int32_t n)
{
    if (Running() && n >= 1 && n <= 178)
        Net_StubSteam().achievements.insert(n);
}

void Net_AddToStat(int32_t n, int32_t amount)
{
    // A missing entry starts at 0, so a first add of 5 stores 5.
    if (Running() && n >= 0 && n <= 337)
        Net_StubSteam().userStats[n] += amount;
}
