/*
 * Answers the co-op deck and unlock questions from fixed numbers, with stub overrides consulted
 * first for costs and grants. A card check goes from the exclusion list to the point cost, where
 * 999 means forbidden. An unlock check walks the role's rows from coop_unlock_tables and compares
 * the row's level with the record's co-op level. Applying abilities walks the same rows, then lets
 * Profile_GetCoopAbilityStatus pick the effect that fits the match level.
 */
#include "profile/coop_unlock_rules.h"

#include <algorithm>
#include <map>
#include <set>

#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/status_effect.h"
#include "profile/coop_profile_stub.h"
#include "profile/coop_unlock_tables.h"
#include "rules/status_effects.h"

namespace {

int32_t TableCost(int32_t id)
{
    if (id == 1000 || id == 2603)
        return 2;
    if (id == 2602)
        return 999;
    if (id == 2604)
        return 5;
    // Ids inside these ranges still cost 0 unless a set below names them: 150 costs 0, 151 costs
    // 2, 159 costs 5 and 152 gives 999.
    const bool inRanges = (id >= 0 && id <= 212) || (id >= 251 && id <= 261) || (id >= 1001 && id <= 1051);
    if (!inRanges)
        return 0;
    static const std::set<int32_t> kTwo = {151, 153, 158, 160, 161, 162, 163, 165, 166, 168, 203, 255, 258, 259,
                                           1001, 1002, 1004, 1025, 1027, 1029, 1031, 1040, 1043, 1046, 1048,
                                           1049, 1050, 1051};
    static const std::set<int32_t> kFive = {159, 252, 256, 257, 1003, 1005, 1006, 1009, 1020, 1045, 1047};
    static const std::set<int32_t> kNever = {152, 167, 200, 204, 205, 207, 210, 211, 212, 253, 260,
                                             261, 1007, 1008, 1010, 1021, 1023, 1024, 1026, 1028, 1030, 1044};
    if (kTwo.count(id))
        return 2;
    if (kFive.count(id))
        return 5;
    if (kNever.count(id))
        return 999;
    return 0;
}

} // namespace

int32_t Profile_GetCoopDeckPointCost(int32_t cardId)
{
    // A stub entry wins over the table, even for a card the table would forbid.
    const auto it = Profile_StubCoopCosts().find(cardId);
    if (it != Profile_StubCoopCosts().end())
        return it->second;
    return TableCost(cardId);
}

bool Profile_IsCardAllowedInCoopDeck(int32_t cardId)
{
    // An empty list means it has not been built yet, so clearing it makes the next query rebuild
    // it.
    if (g_CoopExcludedCards.empty())
        Profile_BuildCoopExcludedCards();
    // The list is needed beside the 999 test: card 1022 is on it although its table cost is 0.
    if (std::find(g_CoopExcludedCards.begin(), g_CoopExcludedCards.end(), cardId) != g_CoopExcludedCards.end())
        return false;
    return Profile_GetCoopDeckPointCost(cardId) != 999;
}

std::vector<int32_t> Profile_GetDefaultCoopDeck()
{
    return {250, 162, 163, 163, 151, 202, 202, 201, 201, 150};
}

bool Profile_HasCoopUnlock(int player, int32_t kind)
{
    if (!Match_IsValidPlayerIndex(player))
        return false;
    if (Profile_IsStubCoopUnlockGranted(player, kind))
        return true;
    const CInGamePlayer& p = g_Players[size_t(player)];
    const int32_t role = Match_GetCoopRole(p);
    if (role < 0 || role > 4)
        return false;
    // kind is compared with the row's value (the ability number), not with the row's own kind
    // column.
    for (const SCoopUnlockEntry& e : Profile_GetCoopUnlockTable(role))
        if (e.value == kind)
            return Match_GetCoopLevel(p) >= e.level;
    return false;
}

int32_t Profile_GetCoopAbilityStatus(int32_t kind, int32_t matchLevel)
{
    struct Row {
        int32_t status, level;
    };
    static const std::map<int32_t, Row> kAbilities = {
        {3, {2542, 0}},  {4, {3500, 1}},  {5, {3500, 3}},  {10, {3501, 1}}, {11, {3501, 3}},
        {14, {3502, 1}}, {15, {3502, 3}}, {20, {3504, 2}}, {23, {3503, 1}}, {24, {3503, 3}},
        {29, {3505, 2}}, {30, {3503, 2}}, {31, {3506, 1}}, {32, {3506, 3}}};
    // The match level must be equal, not just reached: kind 5 gives 3500 at match level 3 but 0 at
    // levels 2 and 4.
    const auto it = kAbilities.find(kind);
    return it != kAbilities.end() && it->second.level == matchLevel ? it->second.status : 0;
}

void Profile_ApplyCoopAbilities(CInGamePlayer& record)
{
    const int32_t role = Match_GetCoopRole(record);
    const int index = Match_IndexOfRecord(record);
    if (role < 0 || role > 4 || index < 0 || index > 3)
        return;
    for (const SCoopUnlockEntry& e : Profile_GetCoopUnlockTable(role)) {
        // Rows with value 0 are vorns and deck points, which carry no ability.
        if (e.value == 0 || e.level > Match_GetCoopLevel(record))
            continue;
        // Two levels are in play: the co-op level opened the row above, the match level selects
        // the effect here. Role 0 at co-op level 8 has rows 4 and 5 open; at match level 3 only
        // row 5 yields 3500, so the effect is not applied twice.
        const int32_t status = Profile_GetCoopAbilityStatus(e.value, record.level);
        if (status != 0)
            Rule_ApplyStatusEffect(Rule_MakeStatusEffect(status, 99, index, -1, 1), index, true, 999);
    }
}
