// The loaded pictures of one unit figure in one look: body, hair layers, hat and alpha masks, with
// twelve pose slots per layer and, for figures on the 3-D board, one plane model per slot. The
// whole-set loader fills a set from a unit id and a look; the per-pose loaders serve menu figures
// that change one pose at a time; the simple set and the portrait set are body-only.
//
// A set is a plain record of references: copying one moves the references without adding any, so
// exactly one copy may be released.
#pragma once

#include <cstdint>

#include "database/unit_def.h"
#include "database/unit_look.h"

class CModel;
class CTexture;

constexpr int32_t kUnitPoseSlots = 12;

struct SUnitHairLayers {
    bool loaded = false;
    int32_t layerMode = 0; // 0 own colours; 1 tinted base, s and h layers; 2 as 1 plus the m layer
    CTexture* baseLayers[kUnitPoseSlots] = {};
    CTexture* sLayers[kUnitPoseSlots] = {};
    CTexture* hLayers[kUnitPoseSlots] = {};
    CTexture* mLayers[kUnitPoseSlots] = {};
    CTexture* masksA[kUnitPoseSlots] = {};
    CTexture* masksB[kUnitPoseSlots] = {};
    CModel* planes[kUnitPoseSlots] = {};
    uint32_t baseColor = 0xFFFFFFFFu; // ARGB
    uint32_t secondColor = 0xFFFFFFFFu;
    uint32_t shadowColor = 0xFFFFFFFFu;
    uint32_t addColor = 0;
};

struct SUnitGraphics {
    bool loaded = false;
    CTexture* bodyTextures[kUnitPoseSlots] = {};
    CModel* bodyPlanes[kUnitPoseSlots] = {};
    SUnitHairLayers hair;
    CTexture* hatTextures[kUnitPoseSlots] = {};
    CModel* hatPlanes[kUnitPoseSlots] = {};
    bool hatLoaded = false;
    CTexture* bodyMasks[kUnitPoseSlots] = {};
    CTexture* hatMasks[kUnitPoseSlots] = {};
};

// Drops the slot's reference and empties it (an empty slot stays as it is).
void Db_ReleaseSlot(CTexture*& slot);
void Db_ReleaseSlot(CModel*& slot);

// The empty state (no reference is released).
void Shop_InitUnitGraphics(SUnitGraphics& set);
void Db_InitUnitHairLayers(SUnitHairLayers& hair);

// Fills the set for the unit in the look: every pose of the unit, or only the look's pose. The look
// may come back corrected (a colour variant the outfit does not allow becomes 0; a single pose is
// clamped to the unit's poses). False, with the set and the look unchanged, for a unit not in the
// unit table or a colour variant or outfit the unit cannot wear. What the set held is released
// before it is filled. A hair colour or hat the unit cannot wear leaves that layer unloaded.
bool Db_LoadUnitGraphics(SUnitGraphics& set, bool allPoses, const int32_t& unitId, bool withPlanes,
                         SUnitLook& look);
// Releases every texture and model of the set and clears its flags; true. Harmless on an empty
// or released set.
bool Db_ReleaseUnitGraphics(SUnitGraphics& set);
// Every layer, mask and plane of the twelve hair slots; clears the hair's loaded flag.
void Db_ReleaseUnitHairLayers(SUnitHairLayers& hair);
// Releases and empties the pose's base, s, h and m layers, both hair masks and the plane (the
// front end's Menu_ReleaseHairPose does the same for the poses of its menu figures).
void Db_ReleaseHairPose(SUnitHairLayers& hair, int32_t pose);

// Per-pose loaders: each writes one slot without releasing what it held (the caller releases
// first) and returns true. Out-of-range values are clamped first (pose to the unit's poses, colour
// variant to 0..22, hat to -1..20, hair colour to -1..11), so a look from outside never indexes
// past a table; a hat or hair colour of -1 loads nothing.
bool Db_LoadBodyTexture(CTexture*& slot, const UnitTableEntry& unit, int32_t pose,
                        int32_t colourVariant, int32_t outfit);
bool Db_LoadHatTexture(CTexture*& slot, const UnitTableEntry& unit, SUnitLook look);
// A missing mask file leaves the slot empty.
bool Db_LoadAlphaMaskTexture(CTexture*& slot, const UnitTableEntry& unit, int32_t pose,
                             int32_t maskNumber, int32_t outfit);
// The hair layers of one pose slot by the unit's palette entry for the hair colour: the base
// sprite, and for tinted entries the s and h layers (and the m layer for layer mode 2) with the
// tint colours. Without clamp the pose must be 0..11 (all twelve slots of any unit).
bool Db_LoadHairLayers(SUnitHairLayers& hair, const UnitTableEntry& unit, int32_t pose,
                       int32_t hairColour, int32_t outfit, int32_t hat, bool clamp);

// The campaign select's set: poses 0 to 5 of the body in colour variant 0, each with a billboard.
// False for a unit not in the unit table.
bool Db_LoadSimpleUnitGraphics(SUnitGraphics& set, const int32_t& unitId);
// The story scene's portraits of a unit in its body slots, each with a plane; `loaded` is false
// for a unit not in the unit table (the special portrait ids 31002, 31004 and 31009 need none).
SUnitGraphics Db_LoadUnitPortraits(const int32_t& unitId, int32_t variant);
