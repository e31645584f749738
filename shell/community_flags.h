// Community switches: Steam global statistics read as on/off flags (odd and not negative means
// on), with cached readiness answers, and the per-unit statistic ids.
#pragma once

#include <cstdint>

// The global statistics read as switches, by index in the global stat table.
enum EGlobalStat : int32_t {
    STAT_STATUS_INFO = 0,
    STAT_STATUS_INFO2 = 1,
    STAT_STATUS_INFO3 = 2,
    STAT_STATUS_INFO4 = 3,
    STAT_STATUS_INFO5 = 4,
    STAT_EVT_6 = 5,
    STAT_EVT_7 = 6,
    STAT_EVT_8 = 7,
    STAT_EVT_9 = 8,
    STAT_EVT_9G = 9,
    STAT_EVT_10A = 10,
    STAT_EVT_10B = 11,
    STAT_EVT_10C = 12,
    STAT_EVT_10D = 13,
    STAT_EVT_10E = 14,
    STAT_EVT_10F = 15,
    STAT_EVT_10G = 16,
    STAT_EVT_10H = 17,
    STAT_EVT_10I = 18,
    STAT_EVT_SPRING = 19,
    STAT_EVT_11A = 20,
    STAT_EVT_11B = 21,
    STAT_EVT_12_A = 22,
    STAT_EVT_PIG = 23,
    STAT_EVT_13A = 24,
    STAT_EVT_13B = 25,
    STAT_EVT_13C = 26,
    STAT_EVT_13D = 27,
    STAT_EVT_14A = 28,
    STAT_EVT_14B = 29,
};

extern uint8_t g_SteamStatsReady;
extern uint8_t g_StatusInfo4Flag;

// The statistic of a flag number, or -1 for none.
int32_t Game_GetStatFlagIndex(int32_t flag);
// A statistic value that sets its switch: odd and not negative.
bool Game_IsStatValueSet(int32_t value);
bool Game_AreSteamStatsReady(bool refresh);
bool Game_HasStatFlag(int32_t flag, bool refresh);
bool Game_HasStatusInfo4Flag(bool refresh);
bool Game_IsUnitVoiceUnlocked(int32_t unit, bool refresh);
bool Game_UsesStatHat(int32_t unit);
int32_t Game_GetUnitStatId(int32_t unit);
