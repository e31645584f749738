// The alpha-mask rule table and the loading of a pose's masks.
#include "database/unit_alpha_masks.h"

#include <initializer_list>

#include "engine/graphics/model.h"
#include "engine/graphics/texture.h"

namespace {

bool OneOf(int32_t value, std::initializer_list<int32_t> values)
{
    for (int32_t v : values)
        if (v == value)
            return true;
    return false;
}

// Body and hair A with the same mask: the shape of most rules.
SLookMaskChoice Both(int32_t mask)
{
    SLookMaskChoice c;
    c.body = mask;
    c.hairA = mask;
    return c;
}

// Tries the rules from top to bottom and returns at the first that fits, so their order is part of
// the result. Colour 15 with hat 10 shown ends at rule 6 and does not reach rule 8; moving rule 8
// up would change its masks.
SLookMaskChoice ChooseByRule(int32_t u, const SUnitLook& look, const SLookMaskQuery& q)
{
    const int32_t c = look.colourVariant;
    const int32_t h = look.hat;
    const int32_t o = look.extraValue;
    const bool shown = q.hatShown;
    // On a pose reload hat 5 counts even when no hat is loaded, unlike the plain shown test of
    // rules such as 3 and 4.
    const bool hood = h == 5 && (shown || q.poseReload);

    if (hood && c == 15) { // 1
        SLookMaskChoice r = Both(1);
        r.hairB = 3;
        if (u == 20005)
            r.hat = 2;
        return r;
    }
    if (hood) // 2
        return Both(0);
    // Units 101 and 105 need outfit 1 here, but a pose reload drops that condition.
    if (shown && (h == 3 || h == 4) &&
        (OneOf(u, {20015, 20016, 20020, 20026, 20027}) ||
         (OneOf(u, {101, 105}) && (o == 1 || q.poseReload))))
        return Both(4); // 3
    if (shown && h == 0 &&
        (OneOf(u, {20016, 20018, 20020, 20022, 20025, 20026, 20027}) || (u == 101 && o == 1)))
        return Both(5); // 4
    if (shown && h == 6 && u == 101) // 5
        return Both(6);
    if (shown && h == 10) { // 6
        SLookMaskChoice r = Both(7);
        if (c == 15)
            r.hairB = 3;
        return r;
    }
    if (shown && h == 11) // 7
        return Both(8);
    // Keeps colour 15 away from the rules below, so hat 18 is handled here: body mask 13 as in
    // rule 14, but hair A gets 3 instead of 13.
    if (c == 15) { // 8: the look's hat number itself, shown or not
        SLookMaskChoice r;
        r.body = h == 18 ? 13 : -1;
        r.hairA = 3;
        return r;
    }
    if (c == 18 && OneOf(u, {110, 20012})) { // 9
        SLookMaskChoice r;
        r.hairA = 9;
        return r;
    }
    if (shown && h == 12 && OneOf(u, {20016, 20017, 20018})) // 10
        return Both(9);
    if (shown && h == 16) // 11
        return Both(10);
    if (shown && h == 17) { // 12
        SLookMaskChoice r = Both(11);
        if (u == 20019)
            r.hairA = -1;
        return r;
    }
    // Hat 12 is split by unit: rule 10 gives its three units mask 9, these get 12, and other units
    // that come this far end with the default choice.
    if (shown && h == 12 &&
        OneOf(u, {102, 106, 109, 111, 10017, 10023, 20001, 20007, 20015, 20030, 20031})) // 13
        return Both(12);
    if (shown && h == 18) // 14
        return Both(13);
    if (shown && h == 19) // 15
        return Both(14);
    if (shown && h == 20) // 16
        return Both(15);
    return SLookMaskChoice();
}

// A negative mask number means no mask and gives null.
CTexture* LoadMask(const UnitTableEntry& unit, int32_t pose, int32_t mask, int32_t outfit)
{
    CTexture* slot = nullptr;
    if (mask >= 0)
        Db_LoadAlphaMaskTexture(slot, unit, pose, mask, outfit);
    return slot;
}

// Overwrites the four slots of the pose without releasing them, so textures they held must be
// released first, as Db_ReloadPoseAlphaMasks does.
void LoadChosen(SUnitGraphics& set, const UnitTableEntry& unit, int32_t pose, const SUnitLook& look,
                const SLookMaskChoice& choice)
{
    set.bodyMasks[pose] = LoadMask(unit, pose, choice.body, look.extraValue);
    set.hair.masksA[pose] = LoadMask(unit, pose, choice.hairA, look.extraValue);
    set.hair.masksB[pose] = LoadMask(unit, pose, choice.hairB, look.extraValue);
    set.hatMasks[pose] = LoadMask(unit, pose, choice.hat, look.extraValue);
}

void Bind(CModel* plane, int stage, CTexture* mask)
{
    // A missing mask leaves the stage as it was; it does not clear it.
    if (plane && mask)
        plane->SetMaterialTexture(stage, mask, -1, -1);
}

} // namespace

SLookMaskChoice Db_ChooseLookAlphaMasks(int32_t unitId, const SUnitLook& look,
                                        const SLookMaskQuery& query)
{
    SLookMaskChoice choice = ChooseByRule(unitId, look, query);
    // The rules do not look at whether hair is shown, so its masks are taken out afterwards; body
    // and hat keep theirs.
    if (!query.hairShown) {
        choice.hairA = -1;
        choice.hairB = -1;
    }
    return choice;
}

void Db_LoadPoseAlphaMasks(SUnitGraphics& set, const UnitTableEntry& unit, int32_t pose,
                           const SUnitLook& look)
{
    if (pose < 0 || pose >= kUnitPoseSlots)
        return;
    SLookMaskQuery query;
    query.hatShown = set.hatLoaded;
    query.hairShown = set.hair.loaded && look.hairColour != -1;
    const SLookMaskChoice choice = Db_ChooseLookAlphaMasks(unit.first, look, query);
    LoadChosen(set, unit, pose, look, choice);

    Bind(set.bodyPlanes[pose], 1, set.bodyMasks[pose]);
    CModel* hairPlane = set.hair.planes[pose];
    Bind(hairPlane, 1, set.hair.masksA[pose]);
    // Without a hair B choice, stage 2 gets mask A as well. The test is on the chosen number, not
    // on the loaded texture.
    if (choice.hairB >= 0)
        Bind(hairPlane, 2, set.hair.masksB[pose]);
    else
        Bind(hairPlane, 2, set.hair.masksA[pose]);
    Bind(set.hatPlanes[pose], 1, set.hatMasks[pose]);
}

// The rules go by unitId while the mask files are loaded through unit.
void Db_ReloadPoseAlphaMasks(SUnitGraphics& set, const UnitTableEntry& unit, int32_t unitId,
                             int32_t pose, const SUnitLook& look)
{
    if (pose < 0 || pose >= kUnitPoseSlots)
        return;
    Db_ReleaseSlot(set.hair.masksA[pose]);
    Db_ReleaseSlot(set.hair.masksB[pose]);
    Db_ReleaseSlot(set.bodyMasks[pose]);
    Db_ReleaseSlot(set.hatMasks[pose]);
    SLookMaskQuery query;
    query.hatShown = set.hatLoaded;
    query.hairShown = look.hairColour != -1;
    // Affects rules 1 to 3: for unit 101 in outfit 0 with hat 3 shown, a reload chooses mask 4,
    // where the first load goes on to the later rules.
    query.poseReload = true;
    LoadChosen(set, unit, pose, look, Db_ChooseLookAlphaMasks(unitId, look, query));
}
