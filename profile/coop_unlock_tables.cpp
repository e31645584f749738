/*
 * Builds the co-op tables from the constant arrays below and answers lookups over them. Unlock
 * rows are built on first use through Profile_GetCoopUnlockTable, which the other unlock lookups
 * go through, while the ratings and the exclusion list are filled only by their own build calls.
 * The profile lookups compare row levels with Profile_GetCoopLevel; the counter reset uses the
 * level of the match record instead. Base abilities and their upgrades are separate rows, linked
 * by kUpgrades.
 */
#include "profile/coop_unlock_tables.h"

#include <algorithm>

#include "database/card_texts.h"
#include "match/state/in_game_player.h"
#include "match/state/player_accessors.h"
#include "profile/coop_progression.h"
#include "shell/save_data.h"
#include "shell/seasonal_events.h"

// Starts with five empty lists, so a valid role can be indexed even before the rows are built.
std::vector<std::vector<SCoopUnlockEntry>> g_CoopUnlockTables(kCoopRoles);
// Stays empty until Profile_BuildCoopRoleRatings runs; the rating lookups do not build it
// themselves.
std::map<int32_t, CoopRatings> g_CoopRoleRatings;
std::vector<int32_t> g_CoopExcludedCards;

namespace {

struct SAbilityRow {
    int32_t ability, level;
};

// Indexed by role. An ability number appears under one role only, which RoleOfAbility relies on
// when it returns the first match.
const std::vector<SAbilityRow> kAbilityRows[kCoopRoles] = {
    {{1, 1}, {3, 1}, {4, 1}, {2, 5}, {5, 8}, {6, 15}, {7, 25}},
    {{8, 1}, {10, 1}, {9, 5}, {11, 8}, {12, 15}, {13, 25}},
    {{14, 1}, {16, 1}, {17, 1}, {18, 6}, {15, 8}, {20, 13}, {21, 15}, {19, 19}, {22, 25}},
    {{23, 1}, {25, 1}, {26, 5}, {24, 8}, {27, 15}, {29, 20}, {28, 25}},
    {{31, 1}, {33, 1}, {34, 1}, {30, 6}, {32, 8}, {35, 15}, {36, 25}},
};

// (base, upgrade): the upgrade takes the base's place once reached.
const std::pair<int32_t, int32_t> kUpgrades[] = {
    {1, 2},   {4, 5},   {6, 7},   {8, 9},   {10, 11}, {12, 13}, {14, 15}, {17, 18},
    {18, 19}, {21, 22}, {23, 24}, {25, 26}, {27, 28}, {31, 32}, {35, 36},
};

// The counter of the abilities that wait turns after use.
int32_t CounterOfAbility(int32_t ability)
{
    // A base ability and its upgrade share one counter, and the counter's index equals the owning
    // role: 6 and 7 both belong to role 0 and use counter 0.
    switch (ability) {
    case 6: case 7: return 0;
    case 12: case 13: return 1;
    case 21: case 22: return 2;
    case 27: case 28: return 3;
    case 35: case 36: return 4;
    default: return -1;
    }
}

// Abilities 3 and 29 have no entry, and neither has the role hyper 37, so
// Profile_GetCoopAbilityCard gives 0 for them.
const std::map<int32_t, int32_t> kAbilityCards = {
    {1, 2663},  {2, 2664},  {4, 2665},  {5, 2666},  {6, 2653},  {7, 2654},  {8, 2667},
    {9, 2668},  {10, 2669}, {11, 2670}, {12, 2656}, {13, 2657}, {14, 2671}, {15, 2672},
    {16, 2673}, {17, 2674}, {18, 2675}, {19, 2676}, {20, 2677}, {21, 2658}, {22, 2659},
    {23, 2678}, {24, 2679}, {25, 2680}, {26, 2681}, {27, 2661}, {28, 2662}, {30, 2683},
    {31, 2684}, {32, 2685}, {33, 2686}, {34, 2687}, {35, 2688}, {36, 2689},
};

// The five numbers after a unit id are indexed by role: unit 101 has 1 for role 0 and 0 for role
// 2.
const std::pair<int32_t, CoopRatings> kRatings[] = {
    {100, {2, 2, 2, 2, 3}},   {101, {1, 3, 0, 3, 2}},   {102, {0, 1, 3, 2, 2}},   {103, {1, 2, 3, 2, 2}},
    {104, {0, 3, 3, 1, 1}},   {105, {1, 2, 1, 2, 2}},   {106, {3, 0, 4, 1, 4}},   {107, {3, 2, 3, 0, 4}},
    {109, {3, 1, 0, 3, 3}},   {110, {1, 2, 1, 3, 2}},   {111, {1, 1, 1, 4, 1}},   {112, {0, 1, 1, 0, 0}},
    {150, {0, 2, 3, 3, 1}},   {10018, {4, 4, 2, 4, 4}}, {10019, {4, 2, 4, 4, 4}}, {10020, {2, 4, 4, 4, 4}},
    {10021, {0, 1, 2, 0, 1}}, {10022, {0, 2, 0, 1, 2}}, {10023, {1, 2, 4, 0, 3}}, {20000, {2, 1, 2, 3, 3}},
    {20001, {2, 0, 1, 4, 3}}, {20002, {2, 2, 3, 2, 0}}, {20003, {3, 3, 2, 3, 2}}, {20004, {3, 0, 2, 2, 3}},
    {20005, {2, 1, 3, 1, 3}}, {20006, {0, 3, 1, 3, 1}}, {20007, {2, 3, 2, 2, 2}}, {20008, {3, 0, 4, 2, 4}},
    {20009, {3, 2, 3, 0, 0}}, {20010, {2, 1, 1, 2, 3}}, {20011, {1, 1, 1, 0, 1}}, {20012, {0, 1, 0, 3, 2}},
    {20013, {0, 2, 3, 1, 1}}, {20014, {2, 1, 2, 1, 2}}, {20015, {3, 3, 0, 3, 0}}, {20016, {2, 2, 2, 2, 2}},
    {20017, {3, 4, 1, 4, 3}}, {20018, {3, 4, 1, 4, 3}}, {20019, {2, 3, 3, 0, 3}}, {20020, {1, 2, 2, 1, 2}},
    {20021, {2, 2, 1, 4, 3}}, {20022, {0, 1, 1, 0, 1}}, {20023, {1, 2, 3, 2, 2}}, {20024, {1, 3, 1, 1, 1}},
    {20025, {1, 0, 0, 1, 1}}, {20026, {2, 3, 0, 2, 3}}, {20027, {1, 1, 1, 2, 1}}, {20028, {2, 2, 2, 2, 1}},
    {20029, {4, 2, 0, 3, 4}}, {20030, {3, 3, 2, 3, 0}}, {20031, {2, 1, 2, 0, 0}}, {20032, {0, 2, 2, 2, 2}},
    {20033, {1, 3, 2, 2, 2}}, {20034, {2, 1, 1, 3, 3}},
};

const int32_t kExcludedCards[] = {152,  167,  200,  204,  205,  207,  210,  211,  212,  253,  260,  261,
                                  1007, 1008, 1010, 1021, 1022, 1023, 1024, 1026, 1028, 1030, 1044, 2602};

bool ValidRole(int32_t role)
{
    return role >= 0 && role < kCoopRoles;
}

// The role owning an ability, -1 for none.
int32_t RoleOfAbility(int32_t ability)
{
    for (int32_t r = 0; r < kCoopRoles; ++r)
        for (const SAbilityRow& a : kAbilityRows[r])
            if (a.ability == ability)
                return r;
    return -1;
}

} // namespace

// Appends without looking for duplicates, so calling it twice with the same levels doubles the
// rows. Call it after the role's other rows exist: a list holding only vorn rows is not empty, and
// Profile_GetCoopUnlockTable would take it as built.
void Profile_AddCoopVornRows(int32_t role, const std::vector<int32_t>& levels)
{
    if (!ValidRole(role))
        return;
    for (int32_t level : levels)
        g_CoopUnlockTables[size_t(role)].push_back({level, 1, 0, 747, 0});
}

void Profile_BuildCoopUnlockTables()
{
    // Old rows are dropped first, so a rebuild does not duplicate them.
    g_CoopUnlockTables.assign(kCoopRoles, {});
    for (int32_t r = 0; r < kCoopRoles; ++r) {
        std::vector<SCoopUnlockEntry>& t = g_CoopUnlockTables[size_t(r)];
        // The order of pushes is the table order: deck points, abilities, the role hyper, then
        // vorns. Lookups that stop at the first match and the stable sort both depend on it. Role
        // 0 ends up with 5 + 7 + 1 + 13 = 26 rows.
        for (int32_t level : {2, 4, 12, 17, 21})
            t.push_back({level, 2, 0, 748, 0});
        for (const SAbilityRow& a : kAbilityRows[r])
            t.push_back({a.level, 3, a.ability, -1, 281 + a.ability});
        t.push_back({kCoopRoleHyperLevel, 3, kCoopRoleHyperAbility, -1, 318});
        Profile_AddCoopVornRows(r, {1, 3, 6, 7, 9, 11, 12, 14, 16, 18, 19, 21, 24});
    }
}

void Profile_BuildCoopRoleRatings()
{
    for (const auto& [unit, ratings] : kRatings)
        g_CoopRoleRatings[unit] = ratings;
}

void Profile_BuildCoopExcludedCards()
{
    g_CoopExcludedCards.assign(std::begin(kExcludedCards), std::end(kExcludedCards));
}

const std::vector<SCoopUnlockEntry>& Profile_GetCoopUnlockTable(int32_t role)
{
    // Static, so the reference returned for an invalid role stays valid after the call.
    static const std::vector<SCoopUnlockEntry> kNone;
    if (!ValidRole(role))
        return kNone;
    // All five roles are built together, so one empty list rebuilds the whole set.
    if (g_CoopUnlockTables.size() != size_t(kCoopRoles) || g_CoopUnlockTables[size_t(role)].empty())
        Profile_BuildCoopUnlockTables();
    // The reference points into the global tables; Profile_BuildCoopUnlockTables must not run
    // while a caller still holds it, since it replaces the lists.
    return g_CoopUnlockTables[size_t(role)];
}

std::vector<SCoopUnlockEntry> Profile_GetSortedCoopUnlocks(int32_t role)
{
    std::vector<SCoopUnlockEntry> rows;
    for (const SCoopUnlockEntry& e : Profile_GetCoopUnlockTable(role))
        if (e.kind != 1)
            rows.push_back(e);
    const auto key = [](const SCoopUnlockEntry& e) { return e.level == 0 ? 99 : e.level; };
    // Stable, so rows of equal level keep their table order: role 2 begins with abilities 14, 16
    // and 17, all level 1, followed by the deck point of level 2.
    std::stable_sort(rows.begin(), rows.end(),
                     [&key](const SCoopUnlockEntry& a, const SCoopUnlockEntry& b) { return key(a) < key(b); });
    return rows;
}

std::vector<SCoopUnlockEntry> Profile_FilterSupersededAbilities(const std::vector<SCoopUnlockEntry>& rows)
{
    std::vector<SCoopUnlockEntry> out;
    // Rows of other kinds pass through unchanged. Ability 1 is dropped once role 0 reaches level
    // 5, where its upgrade 2 opens.
    for (const SCoopUnlockEntry& e : rows)
        if (!(e.kind == 3 && e.value != kCoopRoleHyperAbility && Profile_IsAbilityUpgradeUnlocked(e.value)))
            out.push_back(e);
    return out;
}

bool Profile_IsCoopAbilityUnlocked(int32_t role, int32_t ability)
{
    // The first row with that value decides. The role matters for ability 37, which is present in
    // each role's table.
    for (const SCoopUnlockEntry& e : Profile_GetCoopUnlockTable(role))
        if (e.value == ability)
            return Profile_GetCoopLevel(role) >= e.level;
    return false;
}

bool Profile_IsAbilityUpgradeUnlocked(int32_t ability)
{
    // Only the direct upgrade is tested, which is enough for the chain 17, 18, 19: 18 opens at
    // level 6 and 19 at level 19, so at level 19 both 17 and 18 count as superseded. If
    // RoleOfAbility returned -1, the table would be empty and the answer false.
    for (const auto& [base, upgrade] : kUpgrades)
        if (base == ability)
            return Profile_IsCoopAbilityUnlocked(RoleOfAbility(upgrade), upgrade);
    return false;
}

bool Profile_IsCoopRoleAvailable(int32_t role)
{
    if (role == 3)
        return g_SaveData.CoopUnlockMark != 0;
    if (role == 4) {
        // dynamic_cast gives null both for a null event and for one of another type, and either
        // leaves role 4 unavailable.
        const auto* summer = dynamic_cast<const CQZAEvent_Summer2019*>(Season_GetEventById(9));
        return summer && summer->HasCoopUnlockReward();
    }
    return true;
}

std::vector<int32_t> Profile_ListVisibleCoopRoles()
{
    std::vector<int32_t> roles;
    for (int32_t r = 0; r < kCoopRoles; ++r)
        if (Profile_IsCoopRoleAvailable(r))
            roles.push_back(r);
    return roles;
}

int32_t Profile_CountVisibleCoopRoles()
{
    return int32_t(Profile_ListVisibleCoopRoles().size());
}

CoopRatings Profile_GetCoopRoleRatings(int32_t unitId)
{
    // find is used because operator[] would insert the missing unit.
    const auto it = g_CoopRoleRatings.find(unitId);
    return it == g_CoopRoleRatings.end() ? CoopRatings{} : it->second;
}

int32_t Profile_GetCoopRoleRating(int32_t unitId, int32_t role)
{
    // An invalid role gives 0, the same number as the best rating, so the result alone does not
    // reveal a bad role.
    return ValidRole(role) ? Profile_GetCoopRoleRatings(unitId)[size_t(role)] : 0;
}

int32_t Profile_GetCoopAbilityCard(int32_t ability, bool onlyUnlocked)
{
    const auto it = kAbilityCards.find(ability);
    if (it == kAbilityCards.end())
        return 0;
    if (!onlyUnlocked)
        return it->second;
    for (int32_t r = 0; r < kCoopRoles; ++r) {
        // While role 3 is unavailable its abilities 23 to 29 yield no card, even those that open
        // at level 1.
        if (r == 3 && !Profile_IsCoopRoleAvailable(3))
            continue;
        for (const SCoopUnlockEntry& e : Profile_GetCoopUnlockTable(r))
            if (e.value == ability) {
                if (Profile_GetCoopLevel(r) >= e.level)
                    return it->second;
                // The ability was found but its level is not reached; this leaves the row loop,
                // and as no other role owns the ability the result becomes 0.
                break;
            }
    }
    return 0;
}

SCardText Profile_GetCoopAbilityText(int32_t ability, int32_t role)
{
    // Abilities 1 to 36 map to texts 282 to 317. The hyper has one text per role instead, 321 for
    // role 0 up to 325 for role 4, so it needs a role.
    if (ability >= 1 && ability <= 36)
        return Db_GetCardText(281 + ability, 1);
    if (ability == kCoopRoleHyperAbility && role != -1)
        return Db_GetCardText(321 + role, 1);
    return {};
}

std::string Profile_GetCoopAbilityName(int32_t ability, int32_t role)
{
    return Profile_GetCoopAbilityText(ability, role).name.text;
}

std::string Profile_GetCoopAbilityDescription(int32_t ability, int32_t role)
{
    return Profile_GetCoopAbilityText(ability, role).description.text;
}

void Profile_ResetCoopAbilityCounters(CInGamePlayer& record)
{
    // Everything is marked unavailable before the role check, so a record without a co-op role
    // keeps 99 in each counter.
    for (int32_t& c : record.abilityCooldowns)
        c = 99;
    const int32_t role = Match_GetCoopRole(record), level = Match_GetCoopLevel(record);
    if (!ValidRole(role))
        return;
    // Base and upgrade clear the same counter, so having both open is harmless. Role 0 at level 15
    // gets counter 0 ready through ability 6; at level 14 it stays at 99.
    for (const SCoopUnlockEntry& e : Profile_GetCoopUnlockTable(role))
        if (e.value != 0 && level >= e.level)
            if (const int32_t k = CounterOfAbility(e.value); k >= 0)
                record.abilityCooldowns[k] = 0;
}

void Profile_CountDownCoopAbilityCounters(CInGamePlayer& record)
{
    // 99 must not be counted down, or an unavailable ability would become ready after enough
    // calls. A wait of 2 goes to 1, then to 0, and stays there.
    for (int32_t& c : record.abilityCooldowns)
        if (c > 0 && c < 99)
            --c;
}
