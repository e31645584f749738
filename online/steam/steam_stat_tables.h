// The Steam services' built-in tables: 178 achievements, 338 user statistics, 31 global
// statistics and 9 leaderboards, by the numbers the game uses. Their API names are the
// application schema's (platform/steam/app_schema.h).
#pragma once

#include <cstdint>
#include <vector>

constexpr int32_t kAchievementCount = 178;
constexpr int32_t kUserStatCount = 338;
constexpr int32_t kGlobalStatCount = 31;
constexpr int32_t kLeaderboardCount = 9;
// The player level (statistic 3) grows only while it is below this.
constexpr int32_t kMaxPlayerLevel = 999;

struct SAchievement {
    int32_t id = 0; // 1..178
    const char* apiName = "";
    char displayName[128] = {};
    char description[256] = {};
    bool achieved = false;
};

struct SStat {
    int32_t id = 0;
    int32_t type = 0; // 0 integer, 1 float, 2 average rate
    const char* apiName = "";
    int32_t intValue = 0;
    float floatValue = 0;
    float rateCount = 0;
    float rateSeconds = 0;
};

struct SGlobalStat {
    int32_t statIndex = 0;
    int32_t type = 0;
    const char* apiName = "";
    int64_t value = 0;
};

struct SLeaderboard {
    int32_t index = 0;
    const char* name = "";
    uint64_t handle = 0;
};

// Fresh tables with their built-in defaults (values 0, display texts our own).
std::vector<SAchievement> Net_MakeAchievementTable();
std::vector<SStat> Net_MakeStatTable();
std::vector<SGlobalStat> Net_MakeGlobalStatTable();
std::vector<SLeaderboard> Net_MakeLeaderboardTable();
