/*
 * Keeps the counters behind the match achievements and reports results to the online statistics.
 * The reset prepares the counters for a new or resumed match. The knock-out check and the
 * statistics update read the local player's record, and both do nothing when there is no valid
 * local player.
 */
#include "match/state/match_achievements.h"

#include <map>
#include <utility>

#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "online/steam/steam_services.h"

SMatchAchievementCounters g_MatchAchievements;
SCardEffectTallies g_CardEffectTallies;
int32_t g_TragedyConversions = 0;
uint8_t g_BombBlastHitLocal = 0;

// The structures are first replaced by fresh ones, so fields not named here return to their
// defaults. A resumed match then gets different starting values, such as -1 for panelCardCount and
// 1 for localKnockOuts.
void Match_ResetAchievementCounters(bool resume)
{
    g_MatchAchievements = SMatchAchievementCounters();
    g_MatchAchievements.locked = resume ? 1 : 0;
    g_MatchAchievements.localKnockOuts = resume ? 1 : 0;
    g_MatchAchievements.panelCardCount = resume ? -1 : 0;
    g_MatchAchievements.unit20022CleanBattles = resume ? -1 : 0;
    g_MatchAchievements.cardEffectFlag = resume ? 0 : 1;
    // The card effects' flags of the match: a resumed match may not count as untransformed.
    g_CardEffectTallies = SCardEffectTallies();
    g_CardEffectTallies.untransformed20024 = resume ? 0 : 1;
    g_BombBlastHitLocal = 0;
    g_TragedyConversions = 0;
}

// Reads the running tallies and changes none, so it can be called repeatedly during a match.
void Match_CheckKnockOutAchievements()
{
    if (!Match_IsValidPlayerIndex(g_LocalPlayer))
        return;
    const CInGamePlayer& p = g_Players[size_t(g_LocalPlayer)];
    int knockedOut = 0;
    for (size_t j = 0; j < g_Players.size(); ++j) {
        if (int(j) == g_LocalPlayer)
            continue;
        // The tallies are indexed by opponent and may be shorter than g_Players; a missing entry
        // counts as 0.
        const int32_t ko = j < p.koAgainst.size() ? p.koAgainst[j] : 0;
        const int32_t trait = j < p.koAgainstTrait.size() ? p.koAgainstTrait[j] : 0;
        if (ko > 0)
            ++knockedOut;
        if (ko > 4)
            Net_UnlockAchievement(35);
        if (trait > 2)
            Net_UnlockAchievement(47);
    }
    // Counts different opponents, not knock-outs: tallies of 5, 1 and 1 against three opponents
    // reach 3 here, while the 5 alone unlocks 35.
    if (knockedOut > 2)
        Net_UnlockAchievement(27);
}

namespace {

// Unit -> (win statistic, play statistic).
const std::map<int32_t, std::pair<int32_t, int32_t>>& UnitStats()
{
    // Built on the first call and kept. In each pair the win statistic comes first, the play
    // statistic second.
    static const std::map<int32_t, std::pair<int32_t, int32_t>> stats = {
        {100, {41, 26}},     {101, {44, 29}},     {102, {47, 32}},     {103, {50, 35}},     {104, {42, 27}},
        {105, {45, 30}},     {106, {48, 33}},     {107, {51, 36}},     {109, {43, 28}},     {110, {46, 31}},
        {111, {49, 34}},     {150, {52, 37}},     {10018, {59, 56}},   {10019, {60, 57}},   {10020, {61, 58}},
        {10021, {53, 38}},   {10022, {54, 39}},   {10023, {55, 40}},   {20000, {173, 172}}, {20001, {170, 169}},
        {20002, {176, 175}}, {20003, {178, 177}}, {20004, {181, 180}}, {20005, {184, 183}}, {20006, {187, 186}},
        {20007, {190, 189}}, {20008, {193, 192}}, {20009, {196, 195}}, {20010, {198, 197}}, {20011, {201, 200}},
        {20012, {205, 204}}, {20013, {223, 222}}, {20014, {226, 225}}, {20015, {230, 229}}, {20016, {233, 232}},
        {20017, {236, 235}}, {20018, {236, 235}}, {20019, {240, 239}}, {20020, {243, 242}}, {20021, {248, 247}},
        {20022, {251, 250}}, {20023, {254, 253}}, {20024, {257, 256}}, {20025, {260, 259}}, {20026, {262, 261}},
        {20027, {265, 264}}, {20028, {268, 267}}, {20029, {271, 270}}, {20030, {287, 286}}, {20031, {290, 289}},
        {20032, {294, 293}}, {20033, {297, 296}}, {20034, {311, 310}},
    };
    return stats;
}

const std::map<int32_t, std::pair<int32_t, int32_t>>& ExtraStats()
{
    static const std::map<int32_t, std::pair<int32_t, int32_t>> stats = {
        {101, {215, 214}},   {109, {217, 216}},   {20000, {213, 212}}, {20006, {211, 210}},
        {20010, {207, 206}}, {20011, {209, 208}}, {20013, {219, 218}}, {20014, {221, 220}},
    };
    return stats;
}

} // namespace

// Adds to the statistics on each call, so it belongs once at the end of a match, after placing is
// final; placing 0 is the win.
void Match_AddUnitMatchStats()
{
    if (g_GameMode != GameModeStandard || !Match_IsValidPlayerIndex(g_LocalPlayer))
        return;
    const CInGamePlayer& p = g_Players[size_t(g_LocalPlayer)];
    const bool won = p.placing == 0;
    auto it = UnitStats().find(p.unitId);
    // A unit missing from the table skips only its own statistics; the win below is still counted.
    if (it != UnitStats().end()) {
        if (won)
            Net_AddToStat(it->second.first, 1);
        Net_AddToStat(it->second.second, 1);
    }
    if (won)
        Net_AddToStat(p.normaType <= 5 ? 62 : 63, 1);
    // The extra pair starts once statistic 3 has reached 50, and only for the few units listed in
    // ExtraStats.
    if (Net_GetStat(3) > 49) {
        auto extra = ExtraStats().find(p.unitId);
        if (extra != ExtraStats().end()) {
            Net_AddToStat(extra->second.second, 1);
            if (won)
                Net_AddToStat(extra->second.first, 1);
        }
    }
}
