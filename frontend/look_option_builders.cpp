// Which values each option list offers a unit and which of them are unlocked: the save's unlock
// tables by the unit's roster place, single unlock records, and the player's statistics for the
// colours of the first units.
#include <vector>

#include "database/outfits.h"
#include "database/roster.h"
#include "frontend/look_option_list.h"
#include "online/steam/steam_services.h"
#include "shell/save_data.h"
#include "shell/base/save_keys.h"

namespace {

// Both ends belong to the range.
bool In(int32_t v, int32_t lo, int32_t hi)
{
    return v >= lo && v <= hi;
}

// The units whose looks have no hair colour, fifth accessory or colour 10.
bool PlainUnit(int32_t u)
{
    return In(u, 10000, 10002) || In(u, 10015, 10023);
}

// The roster place, -1 for a unit without one (its values count as locked).
int Roster(int32_t u)
{
    // The result is used as an index into the save's unlock tables, so a place outside them
    // becomes -1 as well.
    const int r = Text_GetUnitRosterIndex(u);
    return r >= 0 && r < kUnitSaveIndexCount ? r : -1;
}

bool StatHeld(int32_t n)
{
    return Net_GetStat(n) == 1;
}

// The place and the value are tested before the table is read. Only the exact mark byte unlocks a
// pose; any other content counts as locked. Hair and hats work the same way.
bool PoseUnlocked(int r, int v)
{
    return r >= 0 && In(v, 0, kPoseBytes - 1) && g_SaveData.PoseUnlocks[r][v] == savemark::kPose;
}

bool HairUnlocked(int r, int v)
{
    return r >= 0 && In(v, 0, kHairColourBytes - 1) && g_SaveData.HairColourUnlocks[r][v] == savemark::kHair;
}

bool HatUnlocked(int r, int v)
{
    return r >= 0 && In(v, 0, kHatBytes - 1) && g_SaveData.HatUnlocks[r][v] == savemark::kHat;
}

// The order of the tests matters: colour 0 is free even for a unit without a roster place, and
// such a unit gets nothing else.
bool ColourUnlocked(int32_t u, int r, int v)
{
    const SSaveData& d = g_SaveData;
    if (v == 0)
        return true;
    if (r < 0)
        return false; // a unit without a roster place: every other colour counts as locked
    switch (v) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8:
        if (u >= 20000) {
            // Units from 20000 on find colours 1 to 8 in the save, in the record of their own
            // number: 20005 uses record 5, whatever its roster place.
            const int rec = u - 20000;
            return rec < kColourRecords && d.ColourUnlocks[rec][v] == savemark::kColour;
        }
        // Lower units hold these colours as statistics, so without Steam all eight count as
        // locked.
        if (!Net_IsSteamAvailable())
            return false;
        // Colours 1 to 4 share one statistic per unit and unlock together: roster place 3 reads
        // 67. Colours 5 and 8 have one per unit too (152 and 134 for place 3), while 6 and 7 are
        // shared by these units.
        if (v <= 4)
            return r >= 0 && StatHeld(64 + r);
        if (v == 5)
            return r >= 0 && StatHeld(149 + r);
        if (v == 6)
            return StatHeld(130);
        if (v == 7)
            return StatHeld(129);
        return r >= 0 && StatHeld(131 + r);
    case 9: return Net_IsSteamAvailable() && StatHeld(167);
    // This record and the next five hold for the whole save, not for one unit.
    case 10: return d.UnlockMark2 == savemark::kMark2;
    case 11: return d.UnlockMark5 == savemark::kMark56;
    case 12: return d.UnlockMark6 == savemark::kMark56;
    case 13: return d.UnlockWord2 == savemark::kUnit107;
    case 14: return d.UnlockMark8 == savemark::kUnit107;
    case 16: return d.UnlockMark9 == savemark::kUnit107;
    case 15: return r >= 0 && d.UnitExtraUnlocks[r] == savemark::kExtra;
    // Here the record is the roster place, not the unit's number as for colours 1 to 8, so it
    // needs its own bound.
    case 17: return r >= 0 && r < kColourRecords && d.ColourUnlocks[r][17] == savemark::kSpecialA;
    case 18: return r >= 0 && r < kColourRecords && d.ColourUnlocks[r][18] == savemark::kSpecialB;
    default: return false;
    }
}

void Add(std::vector<SLookOptionEntry>& out, int32_t kind, int32_t unit, int32_t value, int32_t group, bool unlocked)
{
    out.push_back({kind, unit, value, group, uint8_t(unlocked ? 1 : 0)});
}

std::vector<SLookOptionEntry> Poses(int32_t u, int r)
{
    std::vector<SLookOptionEntry> out;
    // Four units have twelve poses, the others six. Locked poses are listed too, with their flag
    // at 0.
    const int count = u == 20004 || u == 20016 || u == 20020 || u == 20024 ? 12 : 6;
    for (int v = 0; v < count; ++v)
        Add(out, LOOK_OPTION_POSE, u, v, 0, PoseUnlocked(r, v));
    return out;
}

std::vector<SLookOptionEntry> Hairs(int32_t u, int r)
{
    std::vector<SLookOptionEntry> out;
    // The value -1 comes first and is always unlocked, so even a plain unit has one entry.
    Add(out, LOOK_OPTION_HAIR, u, -1, 0, true);
    if (PlainUnit(u))
        return out;
    for (int v = 0; v <= 11; ++v) {
        const bool unlocked = HairUnlocked(r, v);
        // Unit 20005 does not see hair colour 8 until it is unlocked; other units see it as
        // locked.
        if (v == 8 && u == 20005 && !unlocked)
            continue;
        // Value 0 is in group 3, values 1 to 3 in group 2 and 4 to 11 in group 10.
        Add(out, LOOK_OPTION_HAIR, u, v, v == 0 ? 3 : v <= 3 ? 2 : 10, unlocked);
    }
    return out;
}

std::vector<SLookOptionEntry> Accessories(int32_t u, int r)
{
    std::vector<SLookOptionEntry> out;
    Add(out, LOOK_OPTION_ACCESSORY, u, -1, 0, true);
    // This adds the value in any case, locked or not, while addIfUnlocked leaves a locked one out.
    // Choosing between them decides whether the player learns that the accessory exists.
    auto add = [&](int v, int group) { Add(out, LOOK_OPTION_ACCESSORY, u, v, group, HatUnlocked(r, v)); };
    auto addIfUnlocked = [&](int v, int group) {
        if (HatUnlocked(r, v))
            add(v, group);
    };
    if (u != 20015)
        add(0, 6);
    add(1, 2);
    add(2, 2);
    add(3, 13);
    add(4, 14);
    if (!PlainUnit(u))
        add(5, 5);
    if (!In(u, 20015, 20035) && u != 30001)
        add(6, 8);
    add(7, 2);
    if (Db_UnitHasUnlockSlot(u, 8))
        add(8, 7);
    addIfUnlocked(9, 7);
    if (!In(u, 20030, 20035))
        add(10, 8);
    addIfUnlocked(11, 8);
    for (int v = 12; v <= 15; ++v)
        addIfUnlocked(v, 16);
    addIfUnlocked(16, 5);
    addIfUnlocked(17, 5);
    if (u != 20032 && u != 20033)
        addIfUnlocked(18, 15);
    if (u == 100 || u == 101 || u == 102 || u == 20029)
        addIfUnlocked(19, 16);
    if (u == 20022)
        addIfUnlocked(20, 16);
    return out;
}

std::vector<SLookOptionEntry> Colours(int32_t u, int r)
{
    std::vector<SLookOptionEntry> out;
    // The `continue` statements in the switch belong to this loop: they skip Add, so the unit's
    // list lacks that colour. Colours 1 to 8, 11 and 12 reach the default and keep group 1.
    for (int v = 0; v <= 18; ++v) {
        const bool unlocked = ColourUnlocked(u, r, v);
        int group = 1;
        switch (v) {
        case 0: group = 0; break;
        case 9: case 13: case 14: case 16:
            if (u != 107)
                continue;
            group = 4;
            break;
        case 10:
            if (PlainUnit(u))
                continue;
            group = 5;
            break;
        case 15:
            if (u == 20015 || In(u, 20032, 20034))
                continue;
            group = 9;
            break;
        case 17:
            if (!In(u, 10018, 10023))
                continue;
            group = 0;
            break;
        case 18:
            // Colour 18 is hidden while locked, even for its four units; the other colours of the
            // list show up locked.
            if (!unlocked || !(u == 102 || u == 110 || u == 111 || u == 20012))
                continue;
            group = 0;
            break;
        default: break;
        }
        Add(out, LOOK_OPTION_COLOUR, u, v, group, unlocked);
    }
    return out;
}

} // namespace

// The unit's entries come back in display value order, starting with -1 or 0. An unknown kind
// gives an empty list.
std::vector<SLookOptionEntry> Menu_BuildLookOptions(int32_t kind, int32_t unit)
{
    const int r = Roster(unit);
    switch (kind) {
    case LOOK_OPTION_POSE: return Poses(unit, r);
    case LOOK_OPTION_HAIR: return Hairs(unit, r);
    case LOOK_OPTION_ACCESSORY: return Accessories(unit, r);
    case LOOK_OPTION_COLOUR: return Colours(unit, r);
    default: return {};
    }
}

// This is apart from unlocking: it tells whether a value fits the rest of the look, so the answer
// can change with each edit. Poses are never disabled.
bool Menu_IsLookOptionDisabled(int32_t kind, int32_t unit, int32_t v, const SUnitLook& look)
{
    const int32_t outfit = look.extraValue;
    if (kind == LOOK_OPTION_COLOUR)
        return outfit != 0 && !Db_IsColourAllowedWithOutfit(v, outfit);
    // Colour 13 goes only with hair -1.
    if (kind == LOOK_OPTION_HAIR)
        return look.colourVariant == 13 && v != -1;
    // Accessory -1 is never disabled, so the player can take an accessory off under any colour or
    // outfit.
    if (kind != LOOK_OPTION_ACCESSORY || v == -1)
        return false;
    if (look.colourVariant == 13)
        return true;
    // Colour 15 rules out only these accessories. The others, such as 11 or 14, still have to pass
    // the outfit test below.
    if (look.colourVariant == 15 && (v == 10 || v == 12 || v == 13 || v == 15 || v == 16 || v == 17 || v == 19 || v == 20))
        return true;
    return outfit != 0 && !Db_IsHatAllowedWithOutfit({unit, v, outfit});
}

int32_t Menu_GetLookField(const SUnitLook& look, int32_t kind)
{
    switch (kind) {
    case LOOK_OPTION_POSE: return look.pose;
    case LOOK_OPTION_COLOUR: return look.colourVariant;
    case LOOK_OPTION_HAIR: return look.hairColour;
    case LOOK_OPTION_ACCESSORY: return look.hat;
    default: return 0;
    }
}

// The kinds must map to the same fields as in Menu_GetLookField. An unknown kind leaves the look
// as it is, and the value is stored without a check for unlocks or conflicts.
void Menu_SetLookField(SUnitLook& look, int32_t kind, int32_t value)
{
    switch (kind) {
    case LOOK_OPTION_POSE: look.pose = value; break;
    case LOOK_OPTION_COLOUR: look.colourVariant = value; break;
    case LOOK_OPTION_HAIR: look.hairColour = value; break;
    case LOOK_OPTION_ACCESSORY: look.hat = value; break;
    default: break;
    }
}
