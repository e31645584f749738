// What the services know of this game: its application id, its statistics, achievements,
// global statistics and leaderboards by API name, in the order the game numbers them. The
// service keeps the values; the game reads and writes them through ISteamServices by name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr uint32_t kVeskAppId = 480710;

enum ESteamStatType : int32_t { SteamStatInt = 0, SteamStatFloat = 1, SteamStatAvgRate = 2 };

struct SSteamStatDef {
    std::string name;
    int32_t type = SteamStatInt;
};

struct SSteamAchievementDef {
    std::string name;
    std::string displayName;
    std::string description;
};

struct SSteamAppSchema {
    uint32_t appId = kVeskAppId;
    std::vector<SSteamStatDef> stats;               // 338, by the game's statistic number
    std::vector<SSteamAchievementDef> achievements; // 178, achievement id - 1
    std::vector<std::string> globalStats;           // 30 API names, each also a user statistic
    std::vector<std::string> leaderboards;          // 9 names
};

// The schema of this game (built once).
const SSteamAppSchema& Steam_GetAppSchema();
