// Loading and releasing unit graphics sets from the kit's figures on the null device.
#include <algorithm>
#include <climits>
#include <iterator>
#include <vector>

#include "database/unit_alpha_masks.h"
#include "database/unit_figure_drawing.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "tests/database/figure_fixture.h"

namespace {

using UnitGraphics = FigureTest;

// The argument order is the field order of the look: Look(0, 5, 10, 0, 0) is colour variant 0,
// hair colour 5, hat 10, outfit 0, pose 0. -1 for hair or hat means none.
SUnitLook Look(int32_t colour, int32_t hair, int32_t hat, int32_t outfit, int32_t pose)
{
    return {colour, hair, hat, outfit, pose};
}

// Reads the first material of the plane's first mesh. Null can mean no plane, no mesh, no material
// or an empty stage, so a test that expects null has to check separately that the plane exists.
CTexture* StageTexture(const CModel* model, int stage)
{
    const CMesh* mesh = model ? model->GetMesh(0) : nullptr;
    if (!mesh || !mesh->m_Materials.first)
        return nullptr;
    // The stage is not range-checked here; the tests pass 0 to 2.
    return static_cast<const CMaterial*>(mesh->m_Materials.first)->m_Textures[stage];
}

// The same references in every slot.
bool SameSlots(const SUnitGraphics& a, const SUnitGraphics& b)
{
    // Compares pointers, not pixels: a set that was released and loaded again with the same
    // sprites could count as different.
    const auto same = [](auto& x, auto& y) { return std::equal(std::begin(x), std::end(x), std::begin(y)); };
    return a.loaded == b.loaded && a.hatLoaded == b.hatLoaded && a.hair.loaded == b.hair.loaded &&
           same(a.bodyTextures, b.bodyTextures) && same(a.bodyPlanes, b.bodyPlanes) &&
           same(a.hatTextures, b.hatTextures) && same(a.hatPlanes, b.hatPlanes) &&
           same(a.bodyMasks, b.bodyMasks) && same(a.hatMasks, b.hatMasks) &&
           same(a.hair.baseLayers, b.hair.baseLayers) && same(a.hair.sLayers, b.hair.sLayers) &&
           same(a.hair.hLayers, b.hair.hLayers) && same(a.hair.masksA, b.hair.masksA);
}

// Needs a plane with a mesh, as neither pointer is checked.
uint32_t PlaneFlags(const CModel* model)
{
    return model->GetMesh(0)->m_ShaderKey.lightingMode;
}

TEST_F(UnitGraphics, AllPosesOfSixAndTwelvePoseUnits)
{
    SUnitGraphics set;
    SUnitLook look = Look(0, 0, 0, 0, 3);
    // The first flag asks for all poses, the second for planes to draw the sprites on.
    ASSERT_TRUE(Db_LoadUnitGraphics(set, true, 100, true, look));
    EXPECT_TRUE(set.loaded);
    EXPECT_TRUE(set.hair.loaded);
    EXPECT_TRUE(set.hatLoaded);
    // Loading all poses leaves the look's pose at 3; only the single-pose load corrects it.
    EXPECT_EQ(look, Look(0, 0, 0, 0, 3));
    for (int i = 0; i < kUnitPoseSlots; ++i) {
        const bool pose = i < 6;
        EXPECT_EQ(Loaded(set.bodyTextures[i]), pose) << i;
        EXPECT_EQ(Loaded(set.hatTextures[i]), pose) << i;
        EXPECT_EQ(set.bodyPlanes[i] != nullptr, pose) << i;
        EXPECT_EQ(set.hatPlanes[i] != nullptr, pose) << i;
        // Hair fills all twelve slots, and the kit has every one of them.
        EXPECT_TRUE(Loaded(set.hair.baseLayers[i])) << i;
        EXPECT_TRUE(Loaded(set.hair.sLayers[i])) << i;
        EXPECT_TRUE(Loaded(set.hair.hLayers[i])) << i;
        EXPECT_EQ(set.hair.mLayers[i], nullptr) << i;
        // This has to come first, because the stage check below would also pass for a missing
        // plane.
        ASSERT_NE(set.hair.planes[i], nullptr) << i;
        // Unlike body and hat planes, a hair plane has nothing on stage 0; its layers stay in the
        // set's own arrays.
        EXPECT_EQ(StageTexture(set.hair.planes[i], 0), nullptr) << i;
    }
    EXPECT_EQ(StageTexture(set.bodyPlanes[2], 0), set.bodyTextures[2]);
    EXPECT_EQ(StageTexture(set.hatPlanes[2], 0), set.hatTextures[2]);
    // Planes of a full set carry 0x400, those of the simple set and of portraits 0x100.
    EXPECT_EQ(PlaneFlags(set.bodyPlanes[0]), 0x400u);
    // Hair colour 0 of unit 100: layer mode 1, the second colour keeps its value.
    EXPECT_EQ(set.hair.layerMode, 1);
    EXPECT_EQ(set.hair.baseColor, 0xFFE0E0E0u);
    EXPECT_EQ(set.hair.shadowColor, 0x64646464u);
    EXPECT_EQ(set.hair.addColor, 0u);
    EXPECT_EQ(set.hair.secondColor, 0xFFFFFFFFu);
    Db_ReleaseUnitGraphics(set);

    SUnitLook twelve = Look(0, -1, -1, 0, 0);
    ASSERT_TRUE(Db_LoadUnitGraphics(set, true, 20016, false, twelve));
    for (int i = 0; i < kUnitPoseSlots; ++i) {
        EXPECT_TRUE(Loaded(set.bodyTextures[i])) << i;
        // The planes were not asked for, so the sprites come without them.
        EXPECT_EQ(set.bodyPlanes[i], nullptr) << i;
    }
    Db_ReleaseUnitGraphics(set);
}

// A pose the unit lacks becomes pose 0 and is not wrapped: 9 on a six-pose unit gives 0, not 3.
// The corrected pose is written back to the caller's look, which tells the caller which slot was
// filled.
TEST_F(UnitGraphics, SinglePoseIsClampedAndFillsOneSlot)
{
    SUnitGraphics set;
    SUnitLook look = Look(0, 5, 0, 0, 9);
    ASSERT_TRUE(Db_LoadUnitGraphics(set, false, 100, false, look));
    EXPECT_EQ(look.pose, 0);
    for (int i = 0; i < kUnitPoseSlots; ++i) {
        EXPECT_EQ(Loaded(set.bodyTextures[i]), i == 0) << i;
        EXPECT_EQ(Loaded(set.hatTextures[i]), i == 0) << i;
        EXPECT_EQ(Loaded(set.hair.baseLayers[i]), i == 0) << i;
        // Hair colour 5 uses layer mode 2, which brings the m layer that colour 0 of this unit
        // goes without.
        EXPECT_EQ(Loaded(set.hair.mLayers[i]), i == 0) << i;
    }
    EXPECT_EQ(set.hair.layerMode, 2);
    EXPECT_EQ(set.hair.baseColor, 0xFF7F8A9Bu);
    EXPECT_EQ(set.hair.secondColor, 0xFFC2555Bu);
    Db_ReleaseUnitGraphics(set);

    // An own-colour hair loads its base sprite only, and the colours keep what they held.
    SUnitLook own = Look(0, 3, -1, 0, 1);
    // The same set is used again on purpose: the colour check below needs the values that hair 5
    // left in it.
    ASSERT_TRUE(Db_LoadUnitGraphics(set, false, 108, false, own));
    EXPECT_EQ(set.hair.layerMode, 0);
    EXPECT_TRUE(Loaded(set.hair.baseLayers[1]));
    EXPECT_EQ(set.hair.sLayers[1], nullptr);
    // Still the base colour of hair 5, so neither the release nor a mode 0 load resets the
    // colours. Code that reads them has to look at the layer mode first.
    EXPECT_EQ(set.hair.baseColor, 0xFF7F8A9Bu);
    Db_ReleaseUnitGraphics(set);
}

TEST_F(UnitGraphics, NoHairNoHatAndTheirMasks)
{
    SUnitGraphics set;
    // Hat 10 asks for mask 7 over body and hair; without hair only the body gets it.
    SUnitLook look = Look(0, -1, 10, 0, 0);
    ASSERT_TRUE(Db_LoadUnitGraphics(set, true, 100, false, look));
    EXPECT_FALSE(set.hair.loaded);
    for (int i = 0; i < kUnitPoseSlots; ++i) {
        EXPECT_EQ(set.hair.baseLayers[i], nullptr);
        EXPECT_EQ(set.hair.masksA[i], nullptr);
        // Masks follow the unit's six poses, so slots 6 to 11 stay empty.
        EXPECT_EQ(Loaded(set.bodyMasks[i]), i < 6) << i;
    }
    Db_ReleaseUnitGraphics(set);

    SUnitLook bare = Look(0, 2, -1, 0, 0);
    ASSERT_TRUE(Db_LoadUnitGraphics(set, true, 100, false, bare));
    EXPECT_FALSE(set.hatLoaded);
    for (int i = 0; i < kUnitPoseSlots; ++i)
        EXPECT_EQ(set.hatTextures[i], nullptr);
    Db_ReleaseUnitGraphics(set);
}

// A colour that is valid for the unit but not with the outfit is corrected, not refused. The load
// succeeds and the caller's look changes from 10 to 0.
TEST_F(UnitGraphics, ColourNotAllowedWithTheOutfitBecomesZero)
{
    SUnitGraphics set;
    // Outfit 2 goes with colour variants 0 to 8 and 11 only; the kit has no colour 10 of it.
    SUnitLook look = Look(10, -1, -1, 2, 0);
    ASSERT_TRUE(Db_LoadUnitGraphics(set, true, 101, false, look));
    EXPECT_EQ(look.colourVariant, 0);
    EXPECT_TRUE(Loaded(set.bodyTextures[0]));
    Db_ReleaseUnitGraphics(set);
}

// Refusal has to come before the loader touches anything: the set already holds unit 104, and a
// failed load must neither release it nor change the look.
TEST_F(UnitGraphics, RejectedLooksLeaveSetAndLookAlone)
{
    SUnitGraphics set;
    SUnitLook first = Look(0, 1, 2, 0, 0);
    ASSERT_TRUE(Db_LoadUnitGraphics(set, true, 104, false, first));
    // This copy holds the same pointers as the set and serves for comparison only. Releasing it as
    // well would give the textures back twice.
    const SUnitGraphics before = set;
    struct Case {
        int32_t unit;
        SUnitLook look;
    };
    const Case cases[] = {
        {99, Look(0, 0, 0, 0, 0)},     // not in the unit table
        {100, Look(19, 0, 0, 0, 0)},   // colour variant out of range
        {100, Look(9, 0, 0, 0, 0)},    // colour 9 is unit 107's only
        {100, Look(-4, 0, 0, 0, 0)},
        {101, Look(0, 0, 0, 3, 0)},    // an outfit the unit does not have
        {100, Look(0, 0, 0, -1, 0)},
        {100, Look(0, 0, 0, INT_MAX, 0)},
    };
    for (const Case& c : cases) {
        // The loader takes the look by reference and may write to it, so each case works on a copy
        // and is then compared with the original.
        SUnitLook look = c.look;
        EXPECT_FALSE(Db_LoadUnitGraphics(set, true, c.unit, true, look)) << c.unit;
        EXPECT_EQ(look, c.look) << c.unit;
        EXPECT_TRUE(SameSlots(set, before)) << c.unit;
    }
    Db_ReleaseUnitGraphics(set);
}

// Looks from peers and save files carry any values: nothing may index past a table.
TEST_F(UnitGraphics, LooksFromOutsideAreClampedBeforeUse)
{
    SUnitGraphics set;
    // The first look lies just past the upper ends (hair 11, hat 20), the second below -1, and the
    // third at the integer limits; these three load neither hair nor hat. The last has the highest
    // valid hair and hat with an impossible pose, so it loads both.
    const SUnitLook hostile[] = {Look(0, 12, 21, 0, 40), Look(0, -7, -2, 0, -3),
                                 Look(0, INT_MAX, INT_MIN, 0, INT_MAX), Look(0, 11, 20, 0, INT_MIN)};
    for (SUnitLook look : hostile) {
        for (bool all : {false, true}) {
            // A fresh copy for each pass, because the single-pose load overwrites the pose; the
            // raw values are needed again for the checks and the drawing.
            SUnitLook l = look;
            ASSERT_TRUE(Db_LoadUnitGraphics(set, all, 100, true, l));
            // This comes down to hair 0 to 11. Other values count as no hair and do not make the
            // load fail, unlike a bad colour variant or outfit.
            EXPECT_EQ(set.hair.loaded, look.hairColour >= -1 && look.hairColour <= 11 && look.hairColour != -1);
            EXPECT_EQ(set.hatLoaded, look.hat >= 0 && look.hat <= 20);
            if (!all) {
                EXPECT_TRUE(l.pose >= 0 && l.pose < 6);
            }
            // Drawing with the look's own pose draws nothing outside 0..11.
            D3D9_StartDrawLog(g_Device);
            // Draws with the raw pose, not the corrected one. The four poses (40, -3, INT_MAX and
            // INT_MIN) all lie outside 0 to 11, so the log has to be empty in each pass.
            Menu_DrawUnitGraphic({0, 0, 255, 255}, {0, 0, 256, 256}, set, look.pose, 100, 0xFFFFFFFFu, 1,
                                 false, 0.0f);
            std::vector<SDrawRecord> draws;
            D3D9_GetDrawLog(g_Device, draws);
            if (look.pose < 0 || look.pose > 11) {
                EXPECT_TRUE(draws.empty());
            }
            Db_ReleaseUnitGraphics(set);
        }
    }

    // The per-pose loaders clamp as well.
    const UnitTableEntry& unit = *Db_FindUnitEntry(100);
    CTexture* slot = nullptr;
    Db_LoadBodyTexture(slot, unit, 99, 500, 0);
    EXPECT_TRUE(Loaded(slot)); // pose 0, colour variant 0
    Db_ReleaseSlot(slot);
    // An unknown hat becomes -1, no hat, and not the nearest valid one: 99 does not turn into 20.
    Db_LoadHatTexture(slot, unit, Look(0, 0, 99, 0, -8));
    EXPECT_EQ(slot, nullptr); // hat -1 has no file
    Db_LoadBodyTexture(slot, *Db_FindUnitEntry(10024), 0, 7, 0);
    EXPECT_TRUE(Loaded(slot)); // the unit's one body stem
    Db_ReleaseSlot(slot);
    SUnitHairLayers hair;
    // Hair colour 40 is out of range, and poses 12 and -1 in the next two calls are just past
    // either end of the slots. None of the three may fill a slot.
    Db_LoadHairLayers(hair, unit, 50, 40, 0, -1, true);
    Db_LoadHairLayers(hair, unit, 12, 3, 0, -1, false);
    Db_LoadHairLayers(hair, unit, -1, 3, 0, -1, false);
    for (CTexture* t : hair.baseLayers)
        EXPECT_EQ(t, nullptr);
    // With the last argument true, pose 7 of this six-pose unit lands in slot 0, just as in the
    // single-pose load.
    Db_LoadHairLayers(hair, unit, 7, 3, 0, -1, true);
    EXPECT_TRUE(Loaded(hair.baseLayers[0]));
    Db_ReleaseUnitHairLayers(hair);
    // Poses 12 and -1 have no slot, so the reload has nowhere to put a mask.
    Db_ReloadPoseAlphaMasks(set, unit, 100, 12, Look(0, 0, 5, 0, 12));
    Db_ReloadPoseAlphaMasks(set, unit, 100, -1, Look(0, 0, 5, 0, -1));
    // Back at the starting count, so none of the loads above left a texture behind.
    EXPECT_EQ(g_TextureList.count, baseTextures);
}

TEST_F(UnitGraphics, LoadingTwiceLeaksNothing)
{
    SUnitGraphics set;
    SUnitLook look = Look(0, 5, 10, 0, 0);
    ASSERT_TRUE(Db_LoadUnitGraphics(set, true, 100, true, look));
    const uint32_t textures = g_TextureList.count, models = g_ModelList.count;
    // The bounds are loose on purpose. Six bodies, six hats and twelve slots of four hair layers
    // fill 60 texture slots before any mask, and 6 + 6 + 12 planes make 24 models.
    EXPECT_GT(textures, baseTextures + 30);
    EXPECT_GT(models, baseModels + 20);
    // There is no release in between: the loader has to give up what the set holds before it fills
    // the slots again, or both counts would grow here.
    ASSERT_TRUE(Db_LoadUnitGraphics(set, true, 100, true, look));
    EXPECT_EQ(g_TextureList.count, textures);
    EXPECT_EQ(g_ModelList.count, models);
    EXPECT_TRUE(Db_ReleaseUnitGraphics(set));
    EXPECT_EQ(g_TextureList.count, baseTextures);
    EXPECT_EQ(g_ModelList.count, baseModels);
    EXPECT_FALSE(set.loaded || set.hatLoaded || set.hair.loaded);

    ASSERT_TRUE(Db_LoadUnitGraphics(set, true, 100, true, look));
    EXPECT_EQ(g_TextureList.count, textures);
    Db_ReleaseUnitGraphics(set);
    // The second release meets a set that is already empty. It must not give anything back again,
    // which would take the counts below the base.
    Db_ReleaseUnitGraphics(set);
    EXPECT_EQ(g_TextureList.count, baseTextures);
    EXPECT_EQ(g_ModelList.count, baseModels);

    SUnitGraphics empty;
    Shop_InitUnitGraphics(empty);
    // Releasing a set that never held anything still reports success.
    EXPECT_TRUE(Db_ReleaseUnitGraphics(empty));
    EXPECT_EQ(g_TextureList.count, baseTextures);
}

// Stage 0 is for the sprite, stage 1 for the mask, and hair planes take a second mask on stage 2.
// This look fills all four mask arrays, so each binding can be told apart.
TEST_F(UnitGraphics, MasksAreBoundToThePlanes)
{
    SUnitGraphics set;
    SUnitLook hood = Look(15, 0, 5, 0, 0);
    ASSERT_TRUE(Db_LoadUnitGraphics(set, true, 20005, true, hood));
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(Loaded(set.bodyMasks[i]) && Loaded(set.hair.masksA[i]) && Loaded(set.hair.masksB[i]) &&
                    Loaded(set.hatMasks[i]))
            << i;
        EXPECT_EQ(StageTexture(set.bodyPlanes[i], 1), set.bodyMasks[i]);
        EXPECT_EQ(StageTexture(set.hair.planes[i], 1), set.hair.masksA[i]);
        EXPECT_EQ(StageTexture(set.hair.planes[i], 2), set.hair.masksB[i]);
        EXPECT_EQ(StageTexture(set.hatPlanes[i], 1), set.hatMasks[i]);
    }
    // Six-pose units get no masks in the hair slots beyond their poses.
    EXPECT_EQ(set.hair.masksA[6], nullptr);
    Db_ReleaseUnitGraphics(set);

    SUnitLook topHat = Look(0, 0, 10, 0, 0);
    ASSERT_TRUE(Db_LoadUnitGraphics(set, true, 100, true, topHat));
    EXPECT_EQ(set.hair.masksB[0], nullptr);
    EXPECT_EQ(StageTexture(set.hair.planes[0], 1), set.hair.masksA[0]);
    // With no second hair mask, stage 2 repeats the first one and is not left empty. A hat without
    // a mask does leave its stage empty.
    EXPECT_EQ(StageTexture(set.hair.planes[0], 2), set.hair.masksA[0]);
    EXPECT_EQ(StageTexture(set.hatPlanes[0], 1), nullptr);
    Db_ReleaseUnitGraphics(set);
    EXPECT_EQ(g_TextureList.count, baseTextures);
}

TEST_F(UnitGraphics, MissingMaskFilesLeaveEmptySlots)
{
    // The fixture has already started with the full kit, so it is shut down and started again
    // without the mask archive. The framework calls TearDown once more after the test, which needs
    // the device running again by then.
    TearDown();
    StartDevice({"alphamask.pak"});
    SUnitGraphics set;
    SUnitLook look = Look(0, 0, 10, 0, 0);
    // Masks are optional: a missing file must not fail the load or cost the look its sprites.
    ASSERT_TRUE(Db_LoadUnitGraphics(set, true, 100, true, look));
    EXPECT_TRUE(Loaded(set.bodyTextures[0]));
    for (int i = 0; i < kUnitPoseSlots; ++i) {
        EXPECT_EQ(set.bodyMasks[i], nullptr);
        EXPECT_EQ(set.hair.masksA[i], nullptr);
    }
    EXPECT_EQ(StageTexture(set.bodyPlanes[0], 1), nullptr);
    // Stage 2 repeats the first mask only if there is one, so here it stays empty.
    EXPECT_EQ(StageTexture(set.hair.planes[0], 2), nullptr);
    Db_ReleaseUnitGraphics(set);
}

TEST_F(UnitGraphics, SimpleSetAndPortraits)
{
    SUnitGraphics set;
    EXPECT_FALSE(Db_LoadSimpleUnitGraphics(set, 99));
    // The refused call above leaves the set fit for use, and this load goes into the same one.
    ASSERT_TRUE(Db_LoadSimpleUnitGraphics(set, 104));
    EXPECT_TRUE(set.loaded);
    for (int i = 0; i < kUnitPoseSlots; ++i) {
        EXPECT_EQ(Loaded(set.bodyTextures[i]), i < 6) << i;
        EXPECT_EQ(set.bodyPlanes[i] != nullptr, i < 6) << i;
    }
    // Simple-set planes are billboards.
    EXPECT_EQ(set.bodyPlanes[0]->m_Billboard, 1);
    EXPECT_EQ(StageTexture(set.bodyPlanes[0], 0), set.bodyTextures[0]);
    EXPECT_EQ(PlaneFlags(set.bodyPlanes[0]), 0x100u);
    Db_ReleaseUnitGraphics(set);

    // Portraits come back by value, so the loaded flag is the sign of failure. Unit 99 is not in
    // the unit table.
    EXPECT_FALSE(Db_LoadUnitPortraits(99, 0).loaded);
    EXPECT_FALSE(Db_LoadUnitPortraits(20036, 0).loaded);
    for (int32_t unit : {31002, 31004, 101, 20016}) {
        // Unit 101 is asked for with variant 1, the others with variant 0.
        SUnitGraphics portraits = Db_LoadUnitPortraits(unit, unit == 101 ? 1 : 0);
        EXPECT_TRUE(portraits.loaded) << unit;
        // Portraits follow the unit's pose count, so 20016 fills all twelve slots and the others
        // leave 6 to 11 empty.
        const int poses = unit == 20016 ? 12 : 6;
        for (int i = 0; i < kUnitPoseSlots; ++i) {
            EXPECT_EQ(Loaded(portraits.bodyTextures[i]), i < poses) << unit << " " << i;
            EXPECT_EQ(portraits.bodyPlanes[i] != nullptr, i < poses) << unit << " " << i;
        }
        EXPECT_EQ(PlaneFlags(portraits.bodyPlanes[0]), 0x100u);
        Db_ReleaseUnitGraphics(portraits);
    }
    // This covers the refused loads too: they must not leave textures or planes behind.
    EXPECT_EQ(g_TextureList.count, baseTextures);
    EXPECT_EQ(g_ModelList.count, baseModels);
}

} // namespace
