/*
 * Starts and stops the platform services and owns, in g_SteamManager, the statistics and
 * leaderboard objects that work on them. Net_InitSteam creates those objects only once the
 * services run, and Net_ShutdownSteam deletes them before the services stop. The free functions
 * test the manager before they reach into either object, and otherwise report failure or do
 * nothing.
 */
#include "online/steam/steam_services.h"

#include "platform/steam/steam_platform.h"
#include "shell/base/save_backup.h"
#include "shell/base/user_folder.h"

CSteamManager g_SteamManager;
uint8_t g_GlobalStatsReady = 0;
uint8_t g_SteamStatsReceived = 0;

ISteamServices* Net_GetSteamServices()
{
    return Steam_Services();
}

ISteamServices* Net_GetSteamFriends()
{
    return Steam_Services();
}

ISteamServices* Net_GetSteamMatchmaking()
{
    return Steam_Services();
}

ISteamServices* Net_GetSteamUtils()
{
    return Steam_Services();
}

bool Net_IsSteamRunning()
{
    ISteamServices* services = Steam_Services();
    return services && services->IsRunning();
}

// A platform service that vanished leaves the services off; a later call signs in anew.
bool Net_InitSteam()
{
    g_GlobalStatsReady = 0;
    if (g_SteamManager.enabled && Net_IsSteamRunning())
        return true;
    // Still enabled here means the services went away underneath, so the old objects must go
    // before a new start.
    if (g_SteamManager.enabled)
        Net_ShutdownSteam();
    g_SteamStatsReceived = 0;
    // The setting beside config.dat names the service unless --service did.
    Steam_ReadServiceSetting(Game_JoinPath(g_SaveFolder, kSteamServiceSettingFileName));
    if (!Steam_Start(Game_JoinPath(g_SaveFolder, kSteamStoreFileName)) || !Net_IsSteamRunning())
        return false;
    // The leaderboard object subscribes and sends its first lookup while being constructed, so the
    // services must already run.
    g_SteamManager.achStats = std::make_unique<CSteamAchStats>();
    g_SteamManager.leaderboards = std::make_unique<CSteamLeaderboards>();
    g_SteamManager.enabled = 1;
    return true;
}

void Net_ShutdownSteam()
{
    // The leaderboard destructor unsubscribes through the services, so this has to precede
    // Steam_Stop.
    g_SteamManager.achStats.reset();
    g_SteamManager.leaderboards.reset();
    g_SteamManager.enabled = 0;
    Steam_Stop();
}

void Net_RunSteamCallbacks()
{
    if (Net_IsSteamRunning())
        Steam_Services()->RunCallbacks();
}

bool Net_IsSteamAvailable()
{
    return g_SteamManager.enabled && Net_IsSteamRunning();
}

int32_t Net_GetStat(int32_t n)
{
    // Needs the manager but not running services, so the last known values stay readable;
    // Net_IsAchievementUnlocked wants both.
    if (!g_SteamManager.enabled || !g_SteamManager.achStats || n < 0 || n >= kUserStatCount)
        return -1;
    return g_SteamManager.achStats->stats[size_t(n)].intValue;
}

int32_t Net_GetGlobalStat(int32_t n)
{
    if (!g_SteamManager.enabled || !g_SteamManager.achStats || n < 0 || n >= kGlobalStatCount)
        return -1;
    // Keeps the low 32 bits: 4294967301 reads as 5.
    return int32_t(g_SteamManager.achStats->globalStats[size_t(n)].value);
}

bool Net_IsAchievementUnlocked(int32_t id)
{
    if (!Net_IsSteamAvailable() || !g_SteamManager.achStats || id < 1 || id > kAchievementCount)
        return false;
    // Ids count from 1, so id 178 is element 177.
    return g_SteamManager.achStats->achievements[size_t(id - 1)].achieved;
}

bool Net_StoreStats()
{
    return g_SteamManager.enabled && g_SteamManager.achStats && g_SteamManager.achStats->Store();
}

bool Net_RequestGlobalStats()
{
    return g_SteamManager.enabled && g_SteamManager.achStats &&
           g_SteamManager.achStats->RequestGlobalStats();
}

void Net_UploadLeaderboardScore(int32_t board, int32_t score)
{
    if (g_SteamManager.enabled && g_SteamManager.leaderboards)
        g_SteamManager.leaderboards->Upload(board, score);
}
