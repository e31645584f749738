// Loading and releasing the graphics set of a unit figure.
#include "database/unit_graphics.h"

#include <string>

#include "database/hair_palettes.h"
#include "database/outfits.h"
#include "database/sprite_names.h"
#include "database/unit_alpha_masks.h"
#include "database/unit_look_rules.h"
#include "engine/graphics/model.h"
#include "engine/graphics/texture.h"

namespace {

constexpr float kPlaneSize = 94.0f;
// Used for the planes of Db_LoadUnitGraphics; the simple set and the portraits use the other
// value.
constexpr int kBoardSpriteFlags = 0x400;
constexpr int kPortraitSpriteFlags = 0x100;

bool IsPoseSlot(int32_t pose)
{
    return pose >= 0 && pose < kUnitPoseSlots;
}

// Unit sprites take the default options: ".dat", descrambling mode 1, no size check, one level.
CTexture* LoadSprite(const std::string& folder, const std::string& name, bool destroyOnFailure)
{
    STextureLoadOptions options(folder + name);
    // Only the alpha mask loader passes true here; body, hat, hair and portrait sprites pass
    // false.
    options.destroyOnFailure = destroyOnFailure;
    return CTexture::LoadFromArchive(options);
}

// The 94 by 94 sprite plane of a layer (without a texture for the hair, whose layers are bound
// when it is drawn).
CModel* MakeSpritePlane(CTexture* texture, int flags)
{
    CModel* plane = CModel::CreatePlaneWithVertexType(kPlaneSize, kPlaneSize, 2, 2, 1.0f, nullptr, 0);
    if (texture)
        plane->SetMaterialTexture(0, texture, -1, -1);
    plane->SetMeshShaderFlags(flags, -1);
    plane->ApplyVertexLighting(-1);
    return plane;
}

CModel* MakeBillboard(CTexture* texture, int flags)
{
    CModel* plane = CModel::CreateBillboard(kPlaneSize, kPlaneSize, nullptr);
    if (texture)
        plane->SetMaterialTexture(0, texture, -1, -1);
    plane->SetMeshShaderFlags(flags, -1);
    plane->ApplyVertexLighting(-1);
    return plane;
}

// Overwrites the four mask pointers without releasing them. The callers have either just released
// the whole set or are filling a new one; on a slot that still holds a mask this would lose the
// reference.
void EmptyMaskSlots(SUnitGraphics& set, int32_t i)
{
    set.bodyMasks[i] = nullptr;
    set.hatMasks[i] = nullptr;
    set.hair.masksA[i] = nullptr;
    set.hair.masksB[i] = nullptr;
}

// Drops no reference, so it too needs a released or new set.
void EmptyBodySlot(SUnitGraphics& set, int32_t i)
{
    set.bodyTextures[i] = nullptr;
    set.bodyPlanes[i] = nullptr;
}

} // namespace

void Db_ReleaseSlot(CTexture*& slot)
{
    if (slot)
        slot->Release();
    // Written through the reference to the caller's slot, so a second release of the same slot
    // does nothing. A copy of the set made earlier still holds the old pointer.
    slot = nullptr;
}

void Db_ReleaseSlot(CModel*& slot)
{
    if (slot)
        slot->Release();
    slot = nullptr;
}

void Db_InitUnitHairLayers(SUnitHairLayers& hair)
{
    hair = SUnitHairLayers();
}

void Shop_InitUnitGraphics(SUnitGraphics& set)
{
    // Overwrites every pointer, so a set that still holds pictures must go through
    // Db_ReleaseUnitGraphics first or its references are lost.
    set = SUnitGraphics();
    Db_InitUnitHairLayers(set.hair);
}

void Db_ReleaseHairPose(SUnitHairLayers& hair, int32_t pose)
{
    // A pose outside 0..11 is ignored, since it would index past the slot arrays.
    if (pose < 0 || pose >= kUnitPoseSlots)
        return;
    Db_ReleaseSlot(hair.baseLayers[pose]);
    Db_ReleaseSlot(hair.sLayers[pose]);
    Db_ReleaseSlot(hair.hLayers[pose]);
    Db_ReleaseSlot(hair.mLayers[pose]);
    Db_ReleaseSlot(hair.masksA[pose]);
    Db_ReleaseSlot(hair.masksB[pose]);
    Db_ReleaseSlot(hair.planes[pose]);
}

void Db_ReleaseUnitHairLayers(SUnitHairLayers& hair)
{
    // Covers all twelve slots whatever the unit's pose count, because Db_LoadUnitGraphics can fill
    // hair slots 6 to 11 for a six-pose unit as well.
    for (int32_t i = 0; i < kUnitPoseSlots; ++i)
        Db_ReleaseHairPose(hair, i);
    hair.loaded = false;
}

bool Db_ReleaseUnitGraphics(SUnitGraphics& set)
{
    // Every slot that holds something is released, whatever the flags say, so that a slot the
    // flags do not cover can never be left behind.
    for (int32_t i = 0; i < kUnitPoseSlots; ++i) {
        Db_ReleaseSlot(set.bodyTextures[i]);
        Db_ReleaseSlot(set.bodyPlanes[i]);
        Db_ReleaseSlot(set.bodyMasks[i]);
        Db_ReleaseSlot(set.hatTextures[i]);
        Db_ReleaseSlot(set.hatPlanes[i]);
        Db_ReleaseSlot(set.hatMasks[i]);
    }
    Db_ReleaseUnitHairLayers(set.hair);
    set.hatLoaded = false;
    set.loaded = false;
    return true;
}

bool Db_LoadBodyTexture(CTexture*& slot, const UnitTableEntry& unit, int32_t pose,
                        int32_t colourVariant, int32_t outfit)
{
    // The clamps change this function's own copies, so the caller does not learn that another pose
    // or colour was loaded.
    Db_ClampLookPose(unit.first, pose);
    Db_ClampLookColour(colourVariant);
    slot = LoadSprite(Db_GetBodyFolder(unit.second),
                      Db_GetBodySpriteName(unit, pose, outfit, colourVariant), false);
    return true;
}

bool Db_LoadHatTexture(CTexture*& slot, const UnitTableEntry& unit, SUnitLook look)
{
    Db_ClampLookPose(unit.first, look.pose);
    Db_ClampLookHat(look.hat);
    // Returns without writing the slot. A caller changing from a hat to none must have released
    // and emptied the slot itself, or the old pointer stays in it.
    if (look.hat == -1)
        return true; // no hat has no file
    slot = LoadSprite(Db_GetHatFolder(unit.second), Db_GetHatSpriteName(unit, look.pose, look), false);
    return true;
}

bool Db_LoadAlphaMaskTexture(CTexture*& slot, const UnitTableEntry& unit, int32_t pose,
                             int32_t maskNumber, int32_t outfit)
{
    Db_ClampLookPose(unit.first, pose);
    slot = LoadSprite(Db_GetAlphaMaskFolder(unit.second),
                      Db_GetAlphaMaskSpriteName(unit, pose, outfit, maskNumber), true);
    return true;
}

bool Db_LoadHairLayers(SUnitHairLayers& hair, const UnitTableEntry& unit, int32_t pose,
                       int32_t hairColour, int32_t outfit, int32_t hat, bool clamp)
{
    // Db_LoadUnitGraphics passes false because it walks all twelve slots. With clamping, poses 6
    // to 11 of a six-pose unit would be moved into slots already filled, and each load would
    // overwrite a reference without releasing it.
    if (clamp) {
        Db_ClampLookPose(unit.first, pose);
        Db_ClampLookHairColour(hairColour);
    }
    // Hair colour -1 ends here, also after clamping. Nothing is written, so the slots, the layer
    // mode and the tints keep their values, and the result is still true.
    if (!IsPoseSlot(pose) || hairColour < 0 || hairColour > 11)
        return true;
    // Built afresh for every pose: the palette is not kept in the unit record.
    const SHairPaletteEntry entry =
        Db_GetHairPaletteEntry(Db_BuildHairPalette(unit.first, outfit), hairColour);
    // The fields are positional: colour variant, hair colour, hat, outfit, pose. The body's colour
    // variant is not known here, so the hair names are built with variant 0.
    const SUnitLook look{0, hairColour, hat, outfit, pose};
    const std::string folder = Db_GetHairFolder(unit.second);
    // The layer mode and the tints belong to the whole set, not to one pose. Reloading a single
    // pose with another hair colour therefore changes how the other poses' layers are described
    // too.
    hair.layerMode = entry.layerMode;
    hair.baseLayers[pose] = LoadSprite(folder, Db_GetHairSpriteName(unit, pose, look, entry), false);
    // Mode 0 loads one sprite, mode 1 three and mode 2 four. Slots and tints that a mode does not
    // use are left as they were, so the caller must have released the pose before a change from
    // mode 2 to 0.
    if (entry.layerMode == 1 || entry.layerMode == 2) {
        hair.sLayers[pose] = LoadSprite(folder, Db_GetHairSLayerName(unit, pose, look, entry), false);
        hair.hLayers[pose] = LoadSprite(folder, Db_GetHairHLayerName(unit, pose, look, entry), false);
        hair.baseColor = entry.baseColour;
        hair.shadowColor = entry.shadowColour;
        hair.addColor = entry.addColour;
    }
    if (entry.layerMode == 2) {
        hair.mLayers[pose] = LoadSprite(folder, Db_GetHairMLayerName(unit, pose, look, entry), false);
        hair.secondColor = entry.secondColour;
    }
    return true;
}

bool Db_LoadUnitGraphics(SUnitGraphics& set, bool allPoses, const int32_t& unitId, bool withPlanes,
                         SUnitLook& look)
{
    const int32_t frames = Db_GetUnitFrameCount(unitId);
    const UnitTableEntry* unit = Db_FindUnitEntry(unitId);
    if (!unit)
        return false;
    // Both checks come before the release and before any correction of the look, so a refused look
    // leaves the figure already loaded intact.
    if (!Game_IsLookColourValid(unitId, look.colourVariant) || !Game_IsLookOutfitValid(unitId, look))
        return false;
    // A set loaded before gives back what it holds, so that loading again leaks nothing.
    Db_ReleaseUnitGraphics(set);
    // Corrected before any sprite is loaded, so that the body, the hat check and the mask choice
    // below all work with the same variant.
    if (!Db_IsColourAllowedWithOutfit(look.colourVariant, look.extraValue))
        look.colourVariant = 0;
    if (!allPoses)
        Db_ClampLookPose(unitId, look.pose);
    // Reads the pose after the clamp above. With allPoses false exactly one slot passes: for pose
    // 3, slot 3 is filled and the other eleven stay empty.
    const auto wanted = [&](int32_t i) { return allPoses || i == look.pose; };

    for (int32_t i = 0; i < kUnitPoseSlots; ++i) {
        EmptyBodySlot(set, i);
        if (i >= frames || !wanted(i))
            continue;
        Db_LoadBodyTexture(set.bodyTextures[i], *unit, i, look.colourVariant, look.extraValue);
        if (withPlanes)
            set.bodyPlanes[i] = MakeSpritePlane(set.bodyTextures[i], kBoardSpriteFlags);
    }

    set.hair.loaded = false;
    // If this fails, the hair slots stay empty from the release above and the figure is still
    // loaded, without hair.
    if (Game_IsLookHairColourValid(unitId, look) && look.hairColour != -1) {
        // Every one of the twelve slots, not only the unit's poses.
        for (int32_t i = 0; i < kUnitPoseSlots; ++i) {
            if (!wanted(i)) {
                Db_ReleaseHairPose(set.hair, i);
                continue;
            }
            Db_LoadHairLayers(set.hair, *unit, i, look.hairColour, look.extraValue, look.hat, false);
            if (withPlanes)
                set.hair.planes[i] = MakeSpritePlane(nullptr, kBoardSpriteFlags);
        }
        set.hair.loaded = true;
    }

    set.hatLoaded = false;
    if (Game_IsLookHatValid(unitId, look.colourVariant, look.hat) && look.hat != -1) {
        for (int32_t i = 0; i < kUnitPoseSlots; ++i) {
            set.hatTextures[i] = nullptr;
            set.hatPlanes[i] = nullptr;
            if (i >= frames || !wanted(i))
                continue;
            // The hat loader takes the pose from the look, so each slot gets its own copy; the
            // caller's pose must not change, as the wanted test still reads it.
            SUnitLook poseLook = look;
            poseLook.pose = i;
            Db_LoadHatTexture(set.hatTextures[i], *unit, poseLook);
            if (withPlanes)
                set.hatPlanes[i] = MakeSpritePlane(set.hatTextures[i], kBoardSpriteFlags);
        }
        // Set once the loop has run, without checking that each sprite loaded, so code that draws
        // the set must allow for a null texture. It has to be set before the mask pass, where the
        // choice depends on whether the hat is loaded.
        set.hatLoaded = true;
    }

    // Masks come last because they are bound to the body, hair and hat planes made above. The
    // slots are emptied first, as Db_LoadPoseAlphaMasks expects.
    for (int32_t i = 0; i < kUnitPoseSlots; ++i) {
        EmptyMaskSlots(set, i);
        if (i < frames && wanted(i))
            Db_LoadPoseAlphaMasks(set, *unit, i, look);
    }

    set.loaded = true;
    return true;
}

bool Db_LoadSimpleUnitGraphics(SUnitGraphics& set, const int32_t& unitId)
{
    const SUnitDef* unit = Db_FindUnit(unitId);
    if (!unit)
        return false;
    // Only after the unit is found, so an unknown id leaves the set as it was.
    Db_ReleaseUnitGraphics(set);
    for (int32_t i = 0; i < kUnitPoseSlots; ++i) {
        EmptyBodySlot(set, i);
        // The limit is a fixed 6, not the unit's frame count; slots 6 to 11 stay empty.
        if (i >= 6)
            continue;
        set.bodyTextures[i] = LoadSprite(Db_GetBodyFolder(*unit), Db_GetSimpleSetSpriteName(*unit, i), false);
        set.bodyPlanes[i] = MakeBillboard(set.bodyTextures[i], kPortraitSpriteFlags);
        set.hair.loaded = false;
        set.hatLoaded = false;
        EmptyMaskSlots(set, i);
    }
    set.loaded = true;
    return true;
}

// The set is returned by value and carries the only references to its pictures, so the caller has
// to release it, through one copy only.
SUnitGraphics Db_LoadUnitPortraits(const int32_t& unitId, int32_t variant)
{
    SUnitGraphics set;
    Shop_InitUnitGraphics(set);
    const bool special = unitId == 31002 || unitId == 31004 || unitId == 31009; // speakers with faces of their own
    const SUnitDef* unit = special ? nullptr : Db_FindUnit(unitId);
    // The returned set is empty and not marked as loaded, so the caller can tell an unknown unit
    // by the flag.
    if (!special && !unit)
        return set;
    const int32_t poses = Db_GetUnitFrameCount(unitId);
    for (int32_t i = 0; i < kUnitPoseSlots; ++i) {
        EmptyMaskSlots(set, i);
        EmptyBodySlot(set, i);
        if (i >= poses)
            continue;
        std::string folder, name;
        // The record is null for the three special ids. Without a path the texture stays null, but
        // the pose still gets its plane, with no texture set on it.
        if (Db_GetUnitPortraitPath(unitId, unit, variant, i, folder, name))
            set.bodyTextures[i] = LoadSprite(folder, name, false);
        set.bodyPlanes[i] = MakeSpritePlane(set.bodyTextures[i], kPortraitSpriteFlags);
        set.hair.loaded = false;
        set.hatLoaded = false;
    }
    set.loaded = true;
    return set;
}
