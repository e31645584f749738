// The Steam services object: starts and stops the platform services, runs their notifications
// once a frame and keeps the player's user statistics, achievements, the community's global
// statistics and the leaderboard handles. Game code reads and changes statistics and unlocks
// achievements by number through the free functions below; every one of them returns its
// default (false, -1, 9999999) and changes nothing while the services are not available.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "online/steam/steam_stat_tables.h"
#include "platform/steam/steam_services.h"

class CSteamAchStats {
public:
    CSteamAchStats();
    ~CSteamAchStats();
    CSteamAchStats(const CSteamAchStats&) = delete;
    CSteamAchStats& operator=(const CSteamAchStats&) = delete;

    // Asks again for the global statistics; false when the services cannot be asked.
    bool RequestGlobalStats();
    // Writes every statistic and stores them; the store's answer.
    bool Store();
    // Sets one achievement (once the statistics arrived and while it is not achieved).
    void SetAchievement(int32_t id);

    uint64_t gameId = 0;
    int32_t achievementCount = kAchievementCount;
    int32_t statCount = kUserStatCount;
    int32_t globalStatCount = kGlobalStatCount;
    bool statsReceived = false;
    bool globalStatsReceived = false;
    std::vector<SAchievement> achievements;
    std::vector<SStat> stats;
    std::vector<SGlobalStat> globalStats;

private:
    void OnEvent(const SSteamEvent& event);
    void ReadAll();

    int m_Listener = 0;
    SteamCall m_GlobalStatsCall = 0; // the bound global statistics request
};

class CSteamLeaderboards {
public:
    CSteamLeaderboards();
    ~CSteamLeaderboards();
    CSteamLeaderboards(const CSteamLeaderboards&) = delete;
    CSteamLeaderboards& operator=(const CSteamLeaderboards&) = delete;

    // Uploads a score (keep the best) to board n; false without a handle (the score is lost).
    bool Upload(int32_t board, int32_t score);

    std::vector<SLeaderboard> boards;
    int32_t count = kLeaderboardCount;
    bool findInProgress = false;

private:
    void LookUpNext();
    void OnEvent(const SSteamEvent& event);

    int m_Listener = 0;
    SteamCall m_FindCall = 0;
    SteamCall m_UploadCall = 0;
};

struct CSteamManager {
    uint8_t enabled = 0; // set once the services started
    std::unique_ptr<CSteamAchStats> achStats;
    std::unique_ptr<CSteamLeaderboards> leaderboards;
};

extern CSteamManager g_SteamManager;
// Cleared when the start is tried, set when the global statistics arrive.
extern uint8_t g_GlobalStatsReady;
// Cleared when the services start, set when the player's statistics arrive.
extern uint8_t g_SteamStatsReceived;

// Starts the services (the embedded backend, with its store in the user folder) and the
// statistics and leaderboard objects; false, the manager staying unavailable, when they do not
// start. True at once while the manager is enabled.
bool Net_InitSteam();
// Deletes the statistics and leaderboard objects and stops the services.
void Net_ShutdownSteam();
// Delivers the services' notifications; once a frame.
void Net_RunSteamCallbacks();
// The services of the player while they run; null otherwise (the friends, matchmaking and
// utilities interfaces are this one object).
ISteamServices* Net_GetSteamServices();
ISteamServices* Net_GetSteamFriends();
ISteamServices* Net_GetSteamMatchmaking();
ISteamServices* Net_GetSteamUtils();
bool Net_IsSteamRunning();

bool Net_IsSteamAvailable();
// The player's user statistic n (0..337); -1 when the manager is not enabled or n is out of range.
int32_t Net_GetStat(int32_t n);
// Global statistic n (0..30), low 32 bits; -1 when not enabled or n is out of range.
int32_t Net_GetGlobalStat(int32_t n);
bool Net_IsAchievementUnlocked(int32_t id);
// Changes user statistic n by its rule (adds, sets, caps) with its uploads and unlocks, then
// stores when asked.
void Net_AddToStat(int32_t n, int32_t amount, bool storeNow = false);
// Unlocks achievement id (1..178), unless the rule installed at start-up holds it back
// (online/steam/achievement_hold_back.h: five in a co-op boss match).
void Net_UnlockAchievement(int32_t id);
bool Net_StoreStats();
bool Net_RequestGlobalStats();
void Net_UploadLeaderboardScore(int32_t board, int32_t score);
// Runs the statistic requests of the program's options (once the statistics arrived).
void Net_RunStartupStatRequests();
// Experience that a level needs; 9999999 without the services.
int32_t Net_GetExperienceForLevel(int32_t level);
