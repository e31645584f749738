/*
 * Decides which units and looks a player may use, from owned cards, Steam statistics and marks in
 * g_SaveData. Game_IsUnitAvailable answers for one unit and feeds the list of selectable cards,
 * while the CPU candidates come from a separate list based on obtained cards.
 * Game_ValidateUnitLook corrects a look in place, and the variant functions list or pick unlocked
 * colours. Two indexes recur and must not be mixed: the roster index from Text_GetUnitRosterIndex,
 * and unit minus 20000 for the special units' colour records.
 */
#include "shell/unit_availability.h"

#include "engine/random.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "database/card_def.h"
#include "database/outfits.h"
#include "database/roster.h"
#include "database/unit_def.h"
#include "online/steam/steam_services.h"
#include "shell/base/save_keys.h"
#include "shell/community_flags.h"
#include "shell/outfit_unlocks.h"
#include "shell/save_data.h"

SUnitLook g_RoomLooks[2];

bool g_OnlineSession = false;

namespace {

// Both ends belong to the range.
bool InRange(int32_t v, int32_t lo, int32_t hi)
{
    return v >= lo && v <= hi;
}

// A unit without a record, or whose record names card 0, counts as not owned.
bool OwnsUnitCard(int32_t unit)
{
    const SUnitDef* def = Db_FindUnit(unit);
    return def && def->unitCard != 0 && Game_OwnsCard(def->unitCard);
}

// The player's user statistic k equals 1 (false without Steam).
bool StatIsOne(int32_t k)
{
    return Net_IsSteamAvailable() && Net_GetStat(k) == 1;
}

// A shuffle driven by the C library's plain generator: for i = 1 .. n-1 swap with rand() % (i + 1).
void PlainShuffle(std::vector<int32_t>& v)
{
    for (size_t i = 1; i < v.size(); ++i)
        std::swap(v[i], v[size_t(std::rand()) % (i + 1)]);
}

} // namespace

bool Game_HasCharacterRecord(int32_t unit)
{
    return Db_HasUnit(unit);
}

// Traits outside 1..11 are refused before the database is asked.
bool Game_UnitHasTrait(int32_t unit, int32_t trait)
{
    return InRange(trait, 1, 11) && Db_UnitHasTrait(unit, trait);
}

// An unknown unit gets 20 here and a height of 256 below, so layout code has usable numbers
// without a record.
int Game_GetUnitHeadOffset(int32_t unit)
{
    const SUnitDef* def = Db_FindUnit(unit);
    return def ? def->portraitTop : 20;
}

int Game_GetUnitSpriteHeight(int32_t unit)
{
    const SUnitDef* def = Db_FindUnit(unit);
    return def ? def->portraitBottom - def->portraitTop : 256;
}

// The rules run from the strongest to the most general, and the first that matches decides.
bool Game_IsUnitAvailable(const SUnitAvailabilityQuery& q)
{
    int32_t u = q.unitId;
    // Refused before the voice check, so a community unlock cannot bring these units back. It also
    // takes 20017 out of the range accepted at the end.
    if (u == 20017 || u == 20035 || u == 30002)
        return false;
    // Unit 150 shares the answer of 112, including its card and voice checks.
    if (u == 150)
        u = 112;
    if (q.community && Game_IsUnitVoiceUnlocked(u, q.refresh != 0))
        return true;
    // These four are free for a starter query; otherwise the unit's card is needed.
    if (InRange(u, 100, 103))
        return q.starter || OwnsUnitCard(u);
    if (InRange(u, 104, 107) || InRange(u, 109, 112))
        return OwnsUnitCard(u);
    if (InRange(u, 10018, 10023)) {
        static const int32_t kStats[6] = {9, 11, 13, 14, 15, 16};
        // The statistics are matched by position: unit 10020 is entry 2 and needs statistic 13 to
        // be 1. Without Steam all six are unavailable.
        return StatIsOne(kStats[u - 10018]);
    }
    return InRange(u, 20000, 20034) || u == 30001;
}

// Filters the unit cards by availability and returns their ids in ascending sort value.
std::vector<int32_t> Game_ListSelectableUnitCards(bool starter, bool community)
{
    std::vector<std::pair<int32_t, int32_t>> cards; // (sort value, card id)
    for (const auto& [id, card] : g_CardDefs) {
        if (card.kind != CARD_KIND_UNIT)
            continue;
        if (InRange(id, 80, 85) || id == 2010 || id == 2014 || id == 2019 || id == 2023)
            continue;
        // Cards 61 and 65 exclude each other: a starter list can hold only 65, any other list only
        // 61.
        if ((id == 61 && starter) || (id == 65 && !starter))
            continue;
        // The values are given by position, so reordering the fields of SUnitAvailabilityQuery
        // would change their meaning here.
        SUnitAvailabilityQuery q{card.unitId, uint8_t(community), 0, uint8_t(starter)};
        if (!Game_IsUnitAvailable(q))
            continue;
        cards.push_back({card.sortOrder, id});
    }
    // The stable sort keeps cards with equal sort values in the order in which g_CardDefs yields
    // them.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int32_t> out;
    for (const auto& c : cards)
        out.push_back(c.second);
    return out;
}

// The list is never empty, as the first four units and the later block are added without any
// check. Callers rely on this when they take the front entry.
std::vector<int32_t> Game_ListCpuUnitCandidates()
{
    std::vector<int32_t> list = {100, 101, 102, 103};
    // The two arrays are paired by index, so they must be changed together: card 54 is entry 2 and
    // adds unit 105.
    static const int32_t kUnits[7] = {104, 109, 105, 110, 106, 111, 107};
    static const int32_t kCards[7] = {51, 52, 54, 55, 57, 58, 60};
    for (int i = 0; i < 7; ++i)
        if (Game_HasObtainedCard(kCards[i]))
            list.push_back(kUnits[i]);
    if (Game_HasObtainedCard(61))
        list.push_back(g_OnlineSession ? 150 : 112);
    static const int32_t kLater[] = {20000, 20001, 20003, 20004, 20005, 20006, 20007, 20008, 20010, 20011,
                                     20013, 20014, 20016, 20018, 20019, 20020, 20021, 20022, 20023, 20024,
                                     20026, 20027, 20028, 20029, 20030, 20031, 20032, 20033, 20034};
    list.insert(list.end(), std::begin(kLater), std::end(kLater));
    return list;
}

// Removes the excluded units, shuffles what is left and takes the front entry.
int32_t Game_PickRandomCpuUnit(const std::vector<int32_t>& excluded)
{
    std::vector<int32_t> list;
    for (int32_t u : Game_ListCpuUnitCandidates())
        if (std::find(excluded.begin(), excluded.end(), u) == excluded.end())
            list.push_back(u);
    // Reseeds the C generator for the whole program, so later rand() calls elsewhere follow from
    // this seed too.
    std::srand(Eng_ClockSeed());
    // Gives 20 to 119 full shuffles.
    int rounds = 20 + std::rand() % 100;
    for (int i = 0; i < rounds; ++i)
        PlainShuffle(list);
    // Every candidate taken: the first of the fixed list rather than nothing.
    return list.empty() ? 100 : list.front();
}

// Unlike Game_PickRandomCpuUnit this excludes nothing and goes on with the current rand() sequence
// without reseeding.
int32_t Game_PickRandomUnit()
{
    std::vector<int32_t> list = Game_ListCpuUnitCandidates();
    int rounds = 20 + std::rand() % 100;
    for (int i = 0; i < rounds; ++i)
        PlainShuffle(list);
    return list.front();
}

// Both indexes are checked before the save table is read; a unit without a roster index has
// nothing granted.
bool Game_IsUnitUnlockGranted(int32_t unit, int slot)
{
    int r = Text_GetUnitRosterIndex(unit);
    if (slot < 0 || slot > 20 || r < 0 || r >= kUnitSaveIndexCount)
        return false;
    return g_SaveData.HatUnlocks[r][slot] == savemark::kHat;
}

// Resets each part of the look that is not unlocked: colour to 0, hair and hat to -1, outfit to 0.
// The colour comes first because variants 13 and 15 also clear the hair colour or certain hats,
// which the later steps then see. Range tests stand before each table read, since the look may
// hold any number.
void Game_ValidateUnitLook(int32_t u, SUnitLook& look)
{
    const SSaveData& d = g_SaveData;
    const int r = Text_GetUnitRosterIndex(u);
    const bool known = r >= 0 && r < kUnitSaveIndexCount;
    auto stat = [](int32_t k) { return StatIsOne(k); };
    // known has to be tested first, as r may lie outside the save table.
    const bool extra = known && d.UnitExtraUnlocks[r] == savemark::kExtra;

    // 1. Colour variant.
    int32_t v = look.colourVariant;
    // Units 20000 to 20035 have their own colour records in the other branch, except that variant
    // 15 is judged here for every unit.
    if (!InRange(u, 20000, 20035) || v == 15) {
        bool allowed = false;
        if (InRange(v, 0, 18)) {
            switch (v) {
            case 0: allowed = true; break;
            // One statistic per roster index opens all four variants: with r = 3 it is statistic
            // 67.
            case 1: case 2: case 3: case 4: allowed = known && stat(64 + r); break;
            case 5: allowed = known && stat(149 + r); break;
            case 6: allowed = stat(130); break;
            case 7: allowed = stat(129); break;
            case 8: allowed = known && stat(131 + r); break;
            case 9: allowed = u == 107 && stat(167); break;
            case 10: allowed = d.UnlockMark2 == savemark::kMark2; break;
            case 11: allowed = d.UnlockMark5 == savemark::kMark56; break;
            case 12: allowed = d.UnlockMark6 == savemark::kMark56; break;
            case 13:
                allowed = u == 107 && d.UnlockWord2 == savemark::kUnit107;
                if (allowed)
                    look.hairColour = -1;
                break;
            case 14: allowed = u == 107 && d.UnlockMark8 == savemark::kUnit107; break;
            case 15:
                // Variant 15 does not go with these four hats, so the hat gives way and not the
                // colour.
                if (extra)
                    for (int hat : {10, 12, 13, 15})
                        if (look.hat == hat)
                            look.hat = -1;
                allowed = extra && u != 20015 && u != 20034;
                break;
            case 16: allowed = u == 107 && d.UnlockMark9 == savemark::kUnit107; break;
            case 17:
                // The colour table has its own length, so r is checked against kColourRecords as
                // well as through known.
                allowed = known && r < kColourRecords && d.ColourUnlocks[r][17] == savemark::kSpecialA &&
                          (InRange(u, 10000, 10002) || InRange(u, 10015, 10023));
                break;
            case 18:
                allowed = known && r < kColourRecords && d.ColourUnlocks[r][18] == savemark::kSpecialB &&
                          (u == 102 || u == 110 || u == 111 || u == 20000);
                break;
            }
        }
        // Even an unlocked colour falls back to 0 when it does not go with the look's outfit. This
        // test uses the outfit as passed in, since step 4 comes later.
        if (!allowed || !Db_IsColourAllowedWithOutfit(v, look.extraValue))
            look.colourVariant = 0;
    } else {
        // The record here is the id minus 20000 and not the roster index: unit 20003 reads row 3.
        int rec = u - 20000;
        bool allowed = InRange(v, 0, 22) && rec < kColourRecords && d.ColourUnlocks[rec][v] == savemark::kColour;
        if (!allowed)
            look.colourVariant = 0;
    }

    // 2. Hair colour.
    if (!(InRange(look.hairColour, -1, 11) &&
          (look.hairColour == -1 || (known && d.HairColourUnlocks[r][look.hairColour] == savemark::kHair))))
        look.hairColour = -1;
    // 3. Hat.
    if (!(InRange(look.hat, -1, 20) && (look.hat != 0 || d.UnlockMark4 == savemark::kMark4) &&
          (look.hat == -1 || Game_IsUnitUnlockGranted(u, look.hat))))
        look.hat = -1;
    // 4. Extra outfit.
    if (look.extraValue != 0 && !Db_IsOutfitAvailable(u, look.extraValue))
        look.extraValue = 0;
}

void Game_ResetRoomLooks()
{
    g_RoomLooks[0] = SUnitLook();
    g_RoomLooks[1] = SUnitLook();
}

// Checks only the id's range, not whether the unit is unlocked. A player unit may not be 112 or
// 10000 to 10017, which are valid otherwise; 150 is valid in both cases.
bool Game_IsValidUnitId(int32_t unit, bool playerUnit)
{
    if (InRange(unit, 20000, 20035) || InRange(unit, 10025, 10028) || unit == 150)
        return true;
    if (playerUnit)
        return InRange(unit, 100, 111) || InRange(unit, 10018, 10023);
    return InRange(unit, 100, 112) || InRange(unit, 10000, 10023);
}

// Returns the variants in ascending order. Units outside the colour records get an empty list.
std::vector<int> Text_ListUnlockedSpecialUnitVariants(int unitId)
{
    std::vector<int> variants;
    int record = unitId - 20000;
    if (record < 0 || record >= kColourRecords)
        return variants;
    for (int j = 0; j <= 22; ++j) {
        bool unlocked;
        // Variant 10 hangs on a single mark shared by all units and variant 15 on the unit's
        // roster entry; the others have a mark in the unit's own colour row.
        if (j == 10) {
            unlocked = g_SaveData.UnlockMark2 == savemark::kMark2;
        } else if (j == 15) {
            int r = Text_GetUnitRosterIndex(unitId);
            bool never = unitId == 20015 || (unitId >= 20032 && unitId <= 20035);
            unlocked = !never && r >= 0 && r < kUnitSaveIndexCount &&
                       g_SaveData.UnitExtraUnlocks[r] == savemark::kExtra;
        } else {
            unlocked = g_SaveData.ColourUnlocks[record][j] == savemark::kColour;
        }
        if (unlocked)
            variants.push_back(j);
    }
    return variants;
}

// With nothing unlocked the result is variant 0, and the early return also keeps the modulo below
// from dividing by zero.
int Text_PickSpecialUnitVariant(int unitId)
{
    std::vector<int> variants = Text_ListUnlockedSpecialUnitVariants(unitId);
    if (variants.empty())
        return 0;
    std::srand(Eng_ClockSeed());
    return variants[size_t(std::rand()) % variants.size()];
}
