/*
 * Drives the embedded Steam backend and the services object on top of it through one start and
 * stop pair. Answers arrive in Net_RunSteamCallbacks, so the helpers that start, join or fetch
 * call it before they return. The statistics helpers work on g_SteamManager.achStats and have no
 * effect while that is null.
 */
#include "tests/support/test_steam.h"

#include <memory>

#include "online/steam/steam_network.h"
#include "online/steam/steam_services.h"
#include "platform/steam/steam_platform.h"
#include "platform/steam/steam_test_hooks.h"

namespace testsupport {

void StartTestSteam()
{
    StartTestSteam(SSteamTestSetup().playerAccount);
}

void StartTestSteam(uint32_t playerAccount)
{
    // Stopping first lets a test start again, for instance as another account, without a stop of
    // its own.
    StopTestSteam();
    Steam_SwitchOff(false);
    SSteamTestSetup setup;
    setup.playerAccount = playerAccount;
    SteamTest_Setup(setup);
    Steam_Start(std::string());
    Net_InitSteam();
    Net_RunSteamCallbacks();
}

void StopTestSteam()
{
    Net_ShutdownSteam();
    SteamTest_Reset();
}

namespace {
std::unique_ptr<QZASteamNetwork> s_TestNetwork;
}

void JoinTestLobby(uint64_t lobby)
{
    LeaveTestLobby();
    s_TestNetwork = std::make_unique<QZASteamNetwork>();
    g_SteamNetwork = s_TestNetwork.get();
    s_TestNetwork->JoinLobby(lobby);
    Net_RunSteamCallbacks();
}

void LeaveTestLobby()
{
    // A network object installed by someone else stays in place; the test's own is taken out of
    // the global before it is destroyed, so no dangling pointer is left.
    if (g_SteamNetwork == s_TestNetwork.get())
        g_SteamNetwork = nullptr;
    s_TestNetwork.reset();
}

void SetTestStat(int32_t n, int32_t value)
{
    if (!g_SteamManager.achStats || n < 0 || n >= kUserStatCount)
        return;
    SStat& stat = g_SteamManager.achStats->stats[size_t(n)];
    // Written here and in the service, so the two agree.
    stat.intValue = value;
    Net_GetSteamServices()->SetStat(stat.apiName, value);
}

void SetTestGlobalStat(int32_t n, int64_t value)
{
    if (!g_SteamManager.achStats || n < 0 || n >= kGlobalStatCount)
        return;
    SteamTest_Core()->SetCommunityStat(g_SteamManager.achStats->globalStats[size_t(n)].apiName, value);
    Net_RequestGlobalStats();
    Net_RunSteamCallbacks();
}

std::set<int32_t> TestAchievements()
{
    std::set<int32_t> ids;
    if (g_SteamManager.achStats)
        for (const SAchievement& a : g_SteamManager.achStats->achievements)
            if (a.achieved)
                ids.insert(a.id);
    return ids;
}

void ClearTestAchievements()
{
    if (!g_SteamManager.achStats)
        return;
    for (SAchievement& a : g_SteamManager.achStats->achievements) {
        Net_GetSteamServices()->ClearAchievement(a.apiName);
        a.achieved = false;
    }
    Net_GetSteamServices()->StoreStats();
}

} // namespace testsupport
