/*
 * Keeps up to two unit looks with one graphics set for each at the same index, and draws them
 * together as one figure. SetLooks releases and reloads the sets from scratch, while LoadGraphics
 * compares the new list with the stored one and swaps single layers where unit, pose and outfit
 * are the same. Both correct the caller's entries in place through ValidateLook and finish by
 * storing them, and Draw reads that stored list together with the sets. With an empty list, before
 * the first load or after Clear, Draw does nothing.
 */
#include "frontend/menu_character.h"

#include "frontend/menu_interactable_character.h"

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "database/outfits.h"
#include "database/unit_alpha_masks.h"
#include "database/unit_def.h"
#include "engine/debug_log.h"
#include "frontend/menu_hair_layers.h"
#include "frontend/look_editor.h"
#include "shop/pet_graphics.h"
#include "shell/unit_availability.h"

CMenuCharacter g_SharedCharacterFigures[5];

namespace {

// These four units accept poses 0 to 11 in ValidateLook, the others 0 to 5: pose 7 stays on 20004
// but becomes 0 on 20019.
bool HasTwelvePoses(int32_t unit)
{
    return unit == 20004 || unit == 20016 || unit == 20020 || unit == 20024;
}

bool IsHatSeventeenOf20019(const SUnitLookEntry& e)
{
    return e.unitId == 20019 && e.look.hat == 17;
}

// A unit id from a save or a peer that no table knows: no figure, and one log line per id.
void LogInvalidUnit(int32_t unit)
{
    static std::set<int32_t> logged;
    if (logged.insert(unit).second)
        Eng_DebugLog("Menu figure: unit %d is not a unit; no figure is drawn.\n", unit);
}

// A look index outside its table (a save's or a peer's): the default layer is drawn instead, and
// each bad value of each part of each unit's look is logged once.
void ResetOutOfTable(int32_t& value, int32_t fallback, const char* part, int32_t unit)
{
    // The part is held as a string, so equal names match by text and not by pointer.
    static std::set<std::tuple<std::string, int32_t, int32_t>> logged;
    // Logged before the assignment below, because value is a reference into the look and the bad
    // number would be lost.
    if (logged.insert({part, unit, value}).second)
        Eng_DebugLog("Menu figure: unit %d has no %s %d; the default is drawn.\n", unit, part, value);
    value = fallback;
}

// An entry without a pose keeps that state even under an override; otherwise -1 means the entry's
// own pose.
int32_t PoseToDraw(int32_t own, int32_t poseOverride)
{
    if (own == kFigureNoPose)
        return kFigureNoPose;
    return poseOverride != -1 ? poseOverride : own;
}

} // namespace

// SetLooks releases a set before loading into it, so the sets must be initialised before the first
// call.
CMenuCharacter::CMenuCharacter()
{
    for (SUnitGraphics& set : m_Sets)
        Shop_InitUnitGraphics(set);
}

// The outfit is checked before the colour and hat rules because those depend on it. Hat and hair
// colour use -1 for none, so their ranges start there.
void CMenuCharacter::ValidateLook(SUnitLookEntry& entry)
{
    SUnitLook& l = entry.look;
    const int32_t unit = entry.unitId;
    if (l.pose != kFigureNoPose) {
        const int32_t last = HasTwelvePoses(unit) ? 11 : 5;
        if (l.pose < 0 || l.pose > last)
            ResetOutOfTable(l.pose, 0, "pose", unit);
    }
    if (l.colourVariant < 0 || l.colourVariant > 22)
        ResetOutOfTable(l.colourVariant, 0, "colour", unit);
    if (l.hairColour < -1 || l.hairColour > 11)
        ResetOutOfTable(l.hairColour, -1, "hair colour", unit);
    if (l.hat < -1 || l.hat > 20)
        ResetOutOfTable(l.hat, -1, "hat", unit);
    if (!Db_UnitHasOutfit(unit, l.extraValue))
        ResetOutOfTable(l.extraValue, 0, "outfit", unit);
    // Outfit 3 takes no hat, no colour variant and no hair colour, whatever the entry asked for.
    if (l.extraValue == 3) {
        l.hat = -1;
        l.colourVariant = 0;
        l.hairColour = -1;
    } else {
        if (!Db_IsColourAllowedWithOutfit(l.colourVariant, l.extraValue))
            l.colourVariant = 0;
        if (!Db_IsHatAllowedWithOutfit(SHatOutfitQuery{entry.unitId, l.hat, l.extraValue}))
            l.hat = -1;
    }
}

void CMenuCharacter::SetLooks(std::vector<SUnitLookEntry>& list, int loadOption)
{
    // Two graphics sets: entry i is drawn with set i, so set i belongs to entry i even when an
    // entry is skipped, and entries past the second have no set.
    const size_t count = std::min(list.size(), size_t(kMenuFigureSets));
    for (size_t i = 0; i < count; ++i) {
        SUnitLookEntry& entry = list[i];
        // Released before the checks below, so a skipped entry leaves an empty set and not the
        // previous unit's graphics.
        Db_ReleaseUnitGraphics(m_Sets[i]);
        if (entry.unitId == 0)
            continue;
        if (!Game_IsValidUnitId(entry.unitId, false)) {
            LogInvalidUnit(entry.unitId);
            continue;
        }
        ValidateLook(entry);
        // The partner of 20034 takes its colour and hat, which the first pass of this loop has
        // already validated.
        if (i == 1 && list[0].unitId == 20034) {
            entry.look.colourVariant = list[0].look.colourVariant;
            entry.look.hat = list[0].look.hat;
        }
        SUnitLook look = entry.look;
        if (!Db_LoadUnitGraphics(m_Sets[i], loadOption != 0, entry.unitId, false, look))
            LogInvalidUnit(entry.unitId);
    }
    for (size_t i = count; i < size_t(kMenuFigureSets); ++i)
        Db_ReleaseUnitGraphics(m_Sets[i]);
    // Skipped entries are stored too, so that look i and set i keep the same index.
    m_Looks.assign(list.begin(), list.begin() + std::ptrdiff_t(count));
    // LoadGraphics treats this hat as changed even against an identical stored look, so this
    // second pass loads the hair and hat again. It gets a separate copy because it ends by
    // assigning m_Looks from its argument, and a vector must not be assigned from its own
    // elements.
    if (!m_Looks.empty() && IsHatSeventeenOf20019(m_Looks[0])) {
        std::vector<SUnitLookEntry> stored = m_Looks;
        LoadGraphics(stored);
    }
}

void CMenuCharacter::Clear()
{
    for (SUnitGraphics& set : m_Sets)
        if (set.loaded)
            Db_ReleaseUnitGraphics(set);
    m_Looks.clear();
    // clear alone keeps the capacity; this asks for the memory back as well.
    m_Looks.shrink_to_fit();
}

void CMenuCharacter::LoadGraphics(std::vector<SUnitLookEntry>& list)
{
    // The comparison needs the previous looks for the whole loop.
    const std::vector<SUnitLookEntry> stored = m_Looks;
    const size_t count = std::min(list.size(), size_t(kMenuFigureSets));
    for (size_t i = 0; i < count; ++i) {
        SUnitLookEntry& entry = list[i];
        // The set is left as it is, but the look is stored with this pose, so the next real pose
        // differs and takes the full reload.
        if (entry.look.pose == kFigureNoPose)
            continue;
        ValidateLook(entry);
        const bool pair20034 = i == 1 && list[0].unitId == 20034;
        // Single layers can be swapped only within the same unit, pose and outfit. A new entry or
        // a change in one of these reloads the whole set, and so does the partner of 20034, whose
        // look is derived from the first figure.
        if (i >= stored.size() || stored[i].unitId != entry.unitId ||
            stored[i].look.pose != entry.look.pose ||
            stored[i].look.extraValue != entry.look.extraValue || pair20034) {
            Db_ReleaseUnitGraphics(m_Sets[i]);
            if (pair20034) {
                // The partner wears the first figure's colour (as stored), hat, outfit and pose,
                // and its own hair only while the look editor edits it.
                const SUnitLook& first = list[0].look;
                entry.look.colourVariant = stored.empty() ? first.colourVariant : stored[0].look.colourVariant;
                entry.look.hat = first.hat;
                entry.look.extraValue = first.extraValue;
                entry.look.pose = first.pose;
                if (Menu_GetLookEditorFigure() != 1 && stored.size() > 1)
                    entry.look.hairColour = stored[1].look.hairColour;
            }
            if (entry.unitId == 0 || !Game_IsValidUnitId(entry.unitId, false)) {
                if (entry.unitId != 0)
                    LogInvalidUnit(entry.unitId);
                continue;
            }
            SUnitLook look = entry.look;
            if (!Db_LoadUnitGraphics(m_Sets[i], false, entry.unitId, false, look))
                LogInvalidUnit(entry.unitId);
            continue;
        }

        const SUnitLook& was = stored[i].look;
        const SUnitLook& now = entry.look;
        const bool colourChanged = was.colourVariant != now.colourVariant;
        bool hairChanged = was.hairColour != now.hairColour;
        bool hatChanged = was.hat != now.hat;
        // For this unit, pose and hat, the hat texture is reloaded when the colour enters or
        // leaves 10: 3 to 10 reloads it, 3 to 4 does not.
        if (entry.unitId == 20012 && now.pose == 1 && now.hat == 10 &&
            (was.colourVariant == 10) != (now.colourVariant == 10))
            hatChanged = true;
        // Checked on the old and the new look, so both putting this hat on and taking it off
        // reload the hair with it.
        if (IsHatSeventeenOf20019(stored[i]) || IsHatSeventeenOf20019(entry))
            hairChanged = hatChanged = true;
        const UnitTableEntry* unit = Db_FindUnitEntry(entry.unitId);
        if (!(colourChanged || hairChanged || hatChanged) || !unit)
            continue;

        SUnitGraphics& set = m_Sets[i];
        const int32_t pose = now.pose;
        if (colourChanged) {
            Db_ReleaseSlot(set.bodyTextures[pose]);
            Db_LoadBodyTexture(set.bodyTextures[pose], *unit, pose, now.colourVariant, now.extraValue);
        }
        // The hair loader also receives the hat and the outfit, so the hair has to follow some hat
        // changes. The old layers are released first, and -1 leaves the pose without hair.
        if (hairChanged) {
            Menu_ReleaseHairPose(set.hair, pose);
            if (now.hairColour != -1) {
                Db_LoadHairLayers(set.hair, *unit, pose, now.hairColour, now.extraValue, now.hat, true);
                set.hair.loaded = true;
            } else {
                set.hair.loaded = false;
            }
        }
        if (hatChanged) {
            Db_ReleaseSlot(set.hatTextures[pose]);
            if (now.hat != -1) {
                Db_LoadHatTexture(set.hatTextures[pose], *unit, now);
                set.hatLoaded = true;
            } else {
                set.hatLoaded = false;
            }
        }
        // Runs after the layers have been replaced, whichever of the three changed.
        Db_ReloadPoseAlphaMasks(set, *unit, entry.unitId, pose, now);
    }
    // A shorter list drops the sets of entries that are gone: from two looks to one, set 1 is
    // released.
    for (size_t i = count; i < size_t(kMenuFigureSets) && i < stored.size(); ++i)
        Db_ReleaseUnitGraphics(m_Sets[i]);
    m_Looks.assign(list.begin(), list.begin() + std::ptrdiff_t(count));
}

void CMenuCharacter::Draw(const SFigureRect& source, const SFigureRect& destination,
                          int32_t poseOverride, uint32_t colour, int blendMode, int layout,
                          bool withPet)
{
    if (m_Looks.empty())
        return;
    SFigureRect s = source, d = destination;
    const SUnitLookEntry& first = m_Looks[0];
    const SUnitLookEntry* second = m_Looks.size() > 1 ? &m_Looks[1] : nullptr;
    if (first.unitId == 20018) {
        d.x0 -= 20;
        d.x1 -= 20;
        // Source and destination both grow by 74, which keeps the horizontal scale. The source
        // gains 37 on each side; the destination, with the 20 above, moves 61 left at x0 and 13
        // right at x1.
        if (layout == 1) {
            s.x0 -= 37;
            s.x1 += 37;
            s.y0 += 8;
            s.y1 += 8;
            d.x0 -= 41;
            d.x1 += 33;
        }
    }
    if (layout == 1) {
        // Source edges are inclusive, hence the +1: source 0 to 99 is 100 wide, so a destination
        // from 10 to 200 is cut to 10 to 110. Smaller destinations stay as they are.
        const int32_t sw = s.x1 - s.x0 + 1, sh = s.y1 - s.y0 + 1;
        if (d.x1 - d.x0 > sw)
            d.x1 = d.x0 + sw;
        if (d.y1 - d.y0 > sh)
            d.y1 = d.y0 + sh;
    }
    const bool pet0 = withPet && first.unitId != 20034 && first.unitId != 20017;
    if (!(layout == 3 && first.unitId == 20018))
        Menu_DrawUnitGraphic(s, d, m_Sets[0], PoseToDraw(first.look.pose, poseOverride),
                             first.unitId, colour, blendMode, pet0, 0.0f);
    if (!second)
        return;
    // The shifts add to those already made for the first figure, so outside layout 1 the partner
    // stands 30 right of the caller's rectangle.
    if (first.unitId == 20018 && layout != 4) {
        const bool pet1 = pet0 && second->unitId != 20017;
        d.x0 += 50;
        d.x1 += 50;
        if (layout == 1 && first.look.pose != 4) {
            s.y0 += 64;
            s.y1 += 64;
        }
        Menu_DrawUnitGraphic(s, d, m_Sets[1], PoseToDraw(second->look.pose, poseOverride),
                             second->unitId, colour, blendMode, pet1, 0.0f);
    } else if (first.unitId == 20034) {
        // The partner follows the first figure's pose and not its own. The pet, held back from the
        // first draw for 20034, is passed along here.
        Menu_DrawUnitGraphic(s, d, m_Sets[1], PoseToDraw(first.look.pose, poseOverride),
                             second->unitId, colour, blendMode, withPet, 0.0f);
    }
}

void Menu_ClearSharedCharacterFigures()
{
    g_MainMenuCharacter.Clear();
    for (CMenuCharacter& figure : g_SharedCharacterFigures)
        figure.Clear();
}
