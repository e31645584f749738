/*
 * Builds the game's tables from the application schema, one row for each entry in schema order, so
 * an entry's position decides its number. The API names are pointers into the schema's strings, so
 * the schema must outlive the tables unchanged. Range checks elsewhere use the fixed counts, not
 * the table sizes, so the schema needs at least that many entries.
 */
#include "online/steam/steam_stat_tables.h"

#include <cstdio>

#include "platform/steam/app_schema.h"

std::vector<SAchievement> Net_MakeAchievementTable()
{
    const auto& schema = Steam_GetAppSchema().achievements;
    std::vector<SAchievement> table(schema.size());
    for (size_t i = 0; i < schema.size(); ++i) {
        table[i].id = int32_t(i + 1);
        table[i].apiName = schema[i].name.c_str();
        std::snprintf(table[i].displayName, sizeof table[i].displayName, "Achievement %d",
                      int(i + 1));
        std::snprintf(table[i].description, sizeof table[i].description, "%s", "");
    }
    return table;
}

std::vector<SStat> Net_MakeStatTable()
{
    const auto& schema = Steam_GetAppSchema().stats;
    std::vector<SStat> table(schema.size());
    for (size_t i = 0; i < schema.size(); ++i) {
        table[i].id = int32_t(i);
        table[i].type = schema[i].type;
        table[i].apiName = schema[i].name.c_str();
    }
    return table;
}

std::vector<SGlobalStat> Net_MakeGlobalStatTable()
{
    const auto& app = Steam_GetAppSchema();
    std::vector<SGlobalStat> table(app.globalStats.size());
    for (size_t i = 0; i < table.size(); ++i) {
        table[i].apiName = app.globalStats[i].c_str();
        // Links by name; a global statistic without a match keeps index 0, the same as a match
        // with statistic 0.
        for (size_t s = 0; s < app.stats.size(); ++s)
            if (app.stats[s].name == app.globalStats[i])
                table[i].statIndex = int32_t(s);
    }
    return table;
}

std::vector<SLeaderboard> Net_MakeLeaderboardTable()
{
    const auto& boards = Steam_GetAppSchema().leaderboards;
    std::vector<SLeaderboard> table(boards.size());
    for (size_t i = 0; i < boards.size(); ++i) {
        // The handle stays 0, which CSteamLeaderboards reads as still to be looked up.
        table[i].index = int32_t(i);
        table[i].name = boards[i].c_str();
    }
    return table;
}
