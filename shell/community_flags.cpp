/*
 * Turns Steam global statistics into switches and answers unit questions from them. A flag number
 * is first mapped to a statistic index, then the value read there is tested for being odd. With
 * refresh set, the flag queries request the statistics again and give up if that fails; without it
 * they read the present values and do not consult the cached readiness.
 */
#include "shell/community_flags.h"

#include "database/roster.h"
#include "online/steam/steam_services.h"
#include "shell/base/save_keys.h"
#include "shell/save_data.h"

uint8_t g_SteamStatsReady = 0;
uint8_t g_StatusInfo4Flag = 0;

int32_t Game_GetStatFlagIndex(int32_t flag)
{
    if (flag >= 0 && flag <= 8)
        return flag;
    // Statistic 9 has no flag number, so these flags sit one below their statistic: flag 9 reads
    // 10 and flag 19 reads 20.
    if (flag >= 9 && flag <= 19)
        return flag + 1;
    switch (flag) {
    case 20:
        return 22;
    case 21:
        return 30; // STAT_EVT_XMAS2018, ours: the Christmas 2018 switch
    case 22:
        return 23;
    case 23:
        return 24;
    case 24:
        return 28;
    default:
        return -1;
    }
}

bool Game_IsStatValueSet(int32_t value)
{
    // The sign test matters because -1 & 1 is also 1, so a negative value would otherwise count as
    // set.
    return value >= 0 && (value & 1) == 1;
}

bool Game_AreSteamStatsReady(bool refresh)
{
    // The manager is tested first, so no request goes out while Steam is disabled.
    if (refresh)
        g_SteamStatsReady = (g_SteamManager.enabled && Net_RequestGlobalStats()) ? 1 : 0;
    return g_SteamStatsReady != 0;
}

bool Game_HasStatFlag(int32_t flag, bool refresh)
{
    if (refresh && !Game_AreSteamStatsReady(true))
        return false;
    int32_t stat = Game_GetStatFlagIndex(flag);
    if (flag == 21)
        return stat >= 0 && Net_GetGlobalStat(stat) > 0; // flag 21: set above 0, not by an odd value
    if (stat < 0)
        return false;
    return Game_IsStatValueSet(Net_GetGlobalStat(stat));
}

bool Game_HasStatusInfo4Flag(bool refresh)
{
    // Refreshing here only reads the statistic again; it makes no new request and ignores
    // readiness.
    if (refresh)
        g_StatusInfo4Flag = Game_IsStatValueSet(Net_GetGlobalStat(STAT_STATUS_INFO4)) ? 1 : 0;
    return g_StatusInfo4Flag != 0;
}

namespace {

// Gives the flag of the unit's group, or -1 when it has none. Unit 104 gives flag 13, which
// Game_GetStatFlagIndex turns into statistic 14.
int32_t UnitGroupFlag(int32_t unit)
{
    struct Group {
        int32_t flag;
        int32_t units[7];
    };
    static const Group kGroups[] = {
        {11, {100, 109, 20000, 20015, 20022, 20028, 20029}},
        {12, {102, 103, 111, 20006, 20013, 20027, 0}},
        {13, {104, 20005, 20019, 20020, 20023, 0, 0}},
        {10, {105, 106, 20004, 20021, 20031, 0, 0}},
        {14, {107, 20001, 20009, 20018, 20026, 20030, 0}},
        {16, {150, 20002, 20003, 20014, 20024, 0, 0}},
        {9, {20007, 20008, 20010, 20011, 0, 0, 0}},
        {17, {101, 110, 20012, 20016, 20025, 0, 0}},
    };
    if (unit >= 10018 && unit <= 10023)
        return 15;
    // Zeros pad the shorter groups and are skipped, so unit 0 matches no group.
    for (const Group& g : kGroups)
        for (int32_t u : g.units)
            if (u != 0 && u == unit)
                return g.flag;
    return -1;
}

} // namespace

bool Game_IsUnitVoiceUnlocked(int32_t unit, bool refresh)
{
    bool ready = true;
    if (refresh)
        ready = Game_AreSteamStatsReady(true);
    // This one statistic unlocks every unit at once; it is passed over when a requested refresh
    // failed.
    if (ready && Game_IsStatValueSet(Net_GetGlobalStat(STAT_STATUS_INFO2)))
        return true;
    int32_t flag = UnitGroupFlag(unit);
    if (flag >= 0 && Game_HasStatFlag(flag, refresh))
        return true;
    // Unit 107 has a second way in: flag 3, besides flag 14 of its group.
    return unit == 107 && Game_HasStatFlag(3, refresh);
}

bool Game_UsesStatHat(int32_t unit)
{
    if (!Game_IsStatValueSet(Net_GetGlobalStat(STAT_EVT_PIG)) || unit == 102)
        return false;
    int r = Text_GetUnitRosterIndex(unit);
    // Keeps the index inside HatUnlocks; a unit without a save row uses the hat whenever the
    // switch is on.
    if (r < 0 || r >= kUnitSaveIndexCount)
        return true;
    return g_SaveData.HatUnlocks[r][18] != savemark::kHat;
}

int32_t Game_GetUnitStatId(int32_t unit)
{
    switch (unit) {
    case 100: return 315;
    case 101: return 316;
    case 102: return 317;
    case 103: return 318;
    case 104: return 319;
    case 105: return 320;
    case 106: return 321;
    case 107: return 322;
    // Units 109 and 20015 share one statistic; units not listed share 338.
    case 109:
    case 20015: return 336;
    case 110: return 324;
    case 111: return 325;
    case 112: return 326;
    case 10000: return 327;
    case 10001: return 328;
    case 10002: return 329;
    case 10015: return 330;
    case 10016: return 331;
    case 10017: return 332;
    case 20002: return 333;
    case 20009: return 334;
    case 20012: return 335;
    case 20025: return 337;
    default: return 338;
    }
}
