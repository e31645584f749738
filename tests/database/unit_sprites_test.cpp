// Hair palettes, sprite file names, look clamps and head anchors.
#include <gtest/gtest.h>

#include <set>

#include "database/hair_palettes.h"
#include "database/head_anchors.h"
#include "database/outfits.h"
#include "database/sprite_names.h"
#include "database/unit_def.h"

namespace {

// Checks how a unit id and a look turn into hair palettes, sprite names and head rectangles. The
// outfit, unit and head anchor tables are built once, and the tests read them without changing
// them. Palette entries feed the hair names, the clamps keep look values within their lists, and
// the anchors give the centres of the head rectangles. Expected values are written out, so a
// changed table row shows up as a failed comparison.
class UnitSpriteTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Db_BuildOutfitTables();
        Db_BuildUnitTable();
        Db_BuildHeadAnchorTable();
    }
    // The id must have a row, because the result is dereferenced unchecked. An entry pairs the id
    // with its record, hence the toren.second passed to calls that need only the record.
    static const UnitTableEntry& Entry(int32_t id) { return *Db_FindUnitEntry(id); }
};

// The arguments are positional and all of one type, so a swapped pair would still compile. A hair
// or hat of -1 stands for none.
SUnitLook Look(int32_t colour, int32_t hair, int32_t hat, int32_t outfit, int32_t pose)
{
    return {colour, hair, hat, outfit, pose};
}

TEST_F(UnitSpriteTest, PaletteGroups)
{
    // 99 is not a unit, while 30003 is one without a palette. Both give an empty palette, and
    // looking up a hair in it gives the default entry.
    EXPECT_TRUE(Db_BuildHairPalette(99, 0).empty());
    EXPECT_TRUE(Db_BuildHairPalette(30003, 0).empty());
    EXPECT_EQ(Db_GetHairPaletteEntry(Db_BuildHairPalette(99, 0), 3), SHairPaletteEntry());

    const HairPalette bombo = Db_BuildHairPalette(108, 0);
    ASSERT_EQ(bombo.size(), 8u);
    // Mode 0 with four sprite numbers of -1 and no colours: the hair is drawn without tinting.
    const SHairPaletteEntry untinted{0, -1, -1, -1, -1, 0, 0, 0, 0};
    for (const auto& [hair, entry] : bombo) {
        EXPECT_EQ(entry, untinted) << hair;
    }
    // Hair numbers on either side of the palette's range fall back to the default entry too.
    EXPECT_EQ(Db_GetHairPaletteEntry(bombo, 9), SHairPaletteEntry());
    EXPECT_EQ(Db_GetHairPaletteEntry(bombo, -1), SHairPaletteEntry());

    const HairPalette vesna = Db_BuildHairPalette(20005, 0);
    // For this unit the tinted hairs start at 9, one later than for the units in the next loop.
    EXPECT_EQ(vesna.at(8).layerMode, 0);
    EXPECT_EQ(vesna.at(9).layerMode, 2);
    // These palettes hold hairs 0 to 11. Hair 7 is untinted, and 8 to 11 use mode 2 with base and
    // m layer number 0.
    for (int32_t unit : {104, 150, 10013, 20012, 30000}) {
        const HairPalette palette = Db_BuildHairPalette(unit, 0);
        ASSERT_EQ(palette.size(), 12u) << unit;
        EXPECT_EQ(palette.at(7), untinted) << unit;
        for (int32_t hair = 8; hair <= 11; ++hair) {
            EXPECT_EQ(palette.at(hair).layerMode, 2) << unit;
            EXPECT_EQ(palette.at(hair).baseSpriteNumber, 0) << unit;
            EXPECT_EQ(palette.at(hair).mLayerNumber, 0) << unit;
        }
    }
    // Units in a pair share one palette, so an edit meant for one of them must hold for the other
    // as well.
    const std::pair<int32_t, int32_t> shared[] = {{107, 10012}, {107, 10014}, {112, 150},
                                                  {20020, 30000}, {20024, 30001}, {20027, 30002}};
    for (const auto& [a, b] : shared) {
        EXPECT_EQ(Db_BuildHairPalette(a, 0), Db_BuildHairPalette(b, 0)) << a << " " << b;
    }
    // Each entry of these units is tinted. Mode 1 uses a single colour and therefore has no second
    // colour and no m layer. Units 101, 105 and 110 use mode 2 throughout.
    for (int32_t unit : {100, 101, 102, 105, 106, 110, 20026, 20030, 20034, 30002}) {
        const HairPalette palette = Db_BuildHairPalette(unit, 0);
        ASSERT_EQ(palette.size(), 12u) << unit;
        for (const auto& [hair, entry] : palette) {
            EXPECT_TRUE(entry.layerMode == 1 || entry.layerMode == 2) << unit;
            if (entry.layerMode == 1) {
                EXPECT_EQ(entry.secondColour, 0u);
                EXPECT_EQ(entry.mLayerNumber, -1);
            }
            if (unit == 101 || unit == 105 || unit == 110) {
                EXPECT_EQ(entry.layerMode, 2) << unit;
            }
        }
    }
    // 20035 has the same unit row as 20034 but a palette of its own, so the palette must be chosen
    // by id and not by the contents of the row. Its layers use sprite number 1.
    const HairPalette twin = Db_BuildHairPalette(20035, 0);
    ASSERT_EQ(twin.size(), 12u);
    EXPECT_NE(twin, Db_BuildHairPalette(20034, 0));
    for (const auto& [hair, entry] : twin) {
        EXPECT_EQ(entry.baseSpriteNumber, 1);
        EXPECT_EQ(entry.sLayerNumber, 1);
        EXPECT_EQ(entry.hLayerNumber, 1);
        EXPECT_EQ(entry.mLayerNumber, 1);
    }
}

TEST_F(UnitSpriteTest, GivenPaletteRows)
{
    const HairPalette zib = Db_BuildHairPalette(100, 0);
    // A mode 1 row: the m layer number is -1 and the second colour 0. The mode 2 rows below fill
    // both.
    EXPECT_EQ(zib.at(0), (SHairPaletteEntry{1, 0, 0, 0, -1, 0xFFE0E0E0, 0, 0x64646464, 0}));
    EXPECT_EQ(zib.at(5),
              (SHairPaletteEntry{2, 0, 0, 0, 0, 0xFF7F8A9B, 0xFFC2555B, 0x64646464, 0}));
    EXPECT_EQ(zib.at(11),
              (SHairPaletteEntry{2, 0, 0, 0, 0, 0xFFFFBCAA, 0xFFE2698A, 0x3C000000, 0xFF323232}));
    const HairPalette toren = Db_BuildHairPalette(103, 0);
    EXPECT_EQ(toren.at(8),
              (SHairPaletteEntry{2, 0, 0, 0, 0, 0xFF42338C, 0xFFC832DA, 0x78000000, 0xFF282828}));
    EXPECT_EQ(toren.at(11),
              (SHairPaletteEntry{2, 0, 0, 0, 0, 0xFFFFFFFF, 0xFF37CDFF, 0x64000000, 0xFF000000}));

    const HairPalette normal = Db_BuildHairPalette(101, 0);
    const HairPalette other = Db_BuildHairPalette(101, 2);
    for (int32_t hair = 0; hair < 12; ++hair) {
        // The equality is itself compared with a condition, so the check works both ways: hairs 5
        // and 7 must differ and the other ten must match.
        EXPECT_EQ(normal.at(hair) == other.at(hair), hair != 5 && hair != 7) << hair;
    }
    EXPECT_EQ(other.at(5).baseColour, 0xFFFFA9DCu);
    EXPECT_EQ(normal.at(7).secondColour, 0xFF768196u);
    EXPECT_EQ(other.at(7).shadowColour, 0x46141428u);
    const HairPalette lisette = Db_BuildHairPalette(105, 0);
    const HairPalette lisette1 = Db_BuildHairPalette(105, 1);
    // Only some hairs depend on the second argument: hair 3 changes its shadow colour, while hair
    // 4 stays the same.
    EXPECT_EQ(lisette.at(3).shadowColour, 0x28000000u);
    EXPECT_EQ(lisette1.at(3).shadowColour, 0x6E787878u);
    EXPECT_EQ(lisette1.at(6).addColour, 0xFF00141Eu);
    EXPECT_EQ(lisette.at(4), lisette1.at(4));
}

TEST_F(UnitSpriteTest, SpriteNames)
{
    // Toren has no alternate outfits.
    const auto& toren = Entry(103);
    // The call takes pose, outfit and colour, but the name puts the colour first and the pose
    // last, each padded to two digits. Pose 5 in colour 3 ends in "_03_05".
    EXPECT_EQ(Db_GetBodySpriteName(toren, 5, 0, 3), "toren_03_05");
    EXPECT_EQ(Db_GetBodyFolder(toren.second) + Db_GetBodySpriteName(toren, 5, 0, 3),
              "units/toren_03_05");
    EXPECT_EQ(Db_GetAlphaMaskSpriteName(toren, 2, 0, 15), "toren_15_02");
    EXPECT_EQ(Db_GetHatSpriteName(toren, 0, Look(0, -1, 4, 0, 0)), "toren_04_00");
    // No hat gives an empty name, not the name of hat 0.
    EXPECT_EQ(Db_GetHatSpriteName(toren, 0, Look(0, -1, -1, 0, 0)), "");

    SHairPaletteEntry own;
    // The numbers after the mode are those of the base, s, h and m layers. Base 1 replaces hair
    // number 04 by "b01", so several hairs can share one sprite. The s and h layers become "s01"
    // and "h02".
    SHairPaletteEntry tinted{1, 1, 1, 2, -1, 0, 0, 0, 0};
    EXPECT_EQ(Db_GetHairSpriteName(toren, 2, Look(0, 4, -1, 0, 2), own), "toren_04_02");
    EXPECT_EQ(Db_GetHairSpriteName(toren, 2, Look(0, 4, -1, 0, 2), tinted), "toren_b01_02");
    EXPECT_EQ(Db_GetHairSLayerName(toren, 2, Look(0, 4, -1, 0, 2), tinted), "toren_s01_02");
    EXPECT_EQ(Db_GetHairHLayerName(toren, 2, Look(0, 4, -1, 0, 2), tinted), "toren_h02_02");
    EXPECT_EQ(Db_GetHairSpriteName(toren, 9, Look(0, 11, -1, 0, 9), own), "toren_11_09");
    tinted.baseSpriteNumber = 12;
    EXPECT_EQ(Db_GetHairSpriteName(toren, 0, Look(0, 11, -1, 0, 0), tinted), "toren_b12_00");

    // Outfit parts: 101 always, 102 only for its alternate outfits.
    EXPECT_EQ(Db_GetHairSpriteName(Entry(101), 0, Look(0, 3, -1, 0, 0), own), "pellira_00_03_00");
    EXPECT_EQ(Db_GetBodySpriteName(Entry(102), 1, 3, 7), "odile_03_07_01");
    EXPECT_EQ(Db_GetBodySpriteName(Entry(102), 1, 2, 7), "odile_07_01");
    EXPECT_EQ(Db_GetHairMLayerName(Entry(102), 0, Look(0, 5, -1, 4, 0), own), "odile_04_m00_00");
    EXPECT_EQ(Db_GetBodySpriteName(Entry(20016), 11, 0, 0), "corbin_00_11");

    // 20019 with hat 17: "_hw18" in every hair name, and "b" on the hat without hair colour.
    const auto& sabeline = Entry(20019);
    // The number after "hw" is one above the hat's own number, so hat 17 gives 18.
    EXPECT_EQ(Db_GetHairSpriteName(sabeline, 1, Look(0, 2, 17, 0, 1), own), "sabeline_hw18_02_01");
    EXPECT_EQ(Db_GetHairSLayerName(sabeline, 1, Look(0, 2, 17, 0, 1), own), "sabeline_hw18_s00_01");
    EXPECT_EQ(Db_GetHatSpriteName(sabeline, 1, Look(0, -1, 17, 0, 1)), "sabeline_17_01b");
    EXPECT_EQ(Db_GetHatSpriteName(sabeline, 1, Look(0, 2, 17, 0, 1)), "sabeline_17_01");
    const auto& nerith = Entry(20012);
    // The "b" depends on the pose here: pose 1 has it and pose 2 does not, with the same colour
    // and hat.
    EXPECT_EQ(Db_GetHatSpriteName(nerith, 1, Look(10, -1, 18, 0, 1)), "nerithsp_18_01b");
    EXPECT_EQ(Db_GetHatSpriteName(nerith, 2, Look(10, -1, 18, 0, 2)), "nerithsp_18_02");
    EXPECT_EQ(Db_GetHatSpriteName(nerith, 1, Look(9, -1, 10, 0, 1)), "nerithsp_10_01");

    // Looks beyond the lists read the first stems instead of past the lists.
    EXPECT_EQ(Db_GetBodySpriteName(Entry(10024), 0, 0, 5), "bbombo_00_00");
    EXPECT_EQ(Db_GetBodySpriteName(toren, 0, 3, 30), "toren_00_00");

    std::string folder, name;
    // 31002 has no row in the unit table, so the path must come from the id alone when the record
    // is null. The result is asserted because folder and name are meaningful only on success.
    ASSERT_TRUE(Db_GetUnitPortraitPath(31002, nullptr, 0, 3, folder, name));
    EXPECT_EQ(folder + name, "face/wrenna_00_03");
    ASSERT_TRUE(Db_GetUnitPortraitPath(31004, nullptr, 0, 5, folder, name));
    EXPECT_EQ(name, "cipher_nopot_00_05");
    ASSERT_TRUE(Db_GetUnitPortraitPath(110, Db_FindUnit(110), 2, 4, folder, name));
    EXPECT_EQ(folder + name, "face/nerith_02_04");
    ASSERT_TRUE(Db_GetUnitPortraitPath(103, Db_FindUnit(103), 1, 4, folder, name));
    EXPECT_EQ(name, "toren_01_04");
    // A valid record does not help an unknown id: the id decides whether there is a portrait.
    EXPECT_FALSE(Db_GetUnitPortraitPath(20036, Db_FindUnit(20035), 0, 0, folder, name));
    EXPECT_EQ(Db_GetSimpleSetSpriteName(toren.second, 3), "toren_00_03");
}

TEST_F(UnitSpriteTest, Clamps)
{
    const std::pair<int32_t, int32_t> colours[] = {{22, 22}, {23, 0}, {-1, 0}, {0, 0}};
    // The pairs are copied on purpose, because the clamp changes its argument in place and the
    // array is const. A colour outside 0 to 22 becomes 0 and not the nearest valid one, so 23
    // gives 0.
    for (auto [in, out] : colours) {
        Db_ClampLookColour(in);
        EXPECT_EQ(in, out);
    }
    // Hats and hair colours outside their lists become -1, which means none. The last valid values
    // are 20 and 11.
    const std::pair<int32_t, int32_t> hats[] = {{-1, -1}, {-2, -1}, {21, -1}, {20, 20}};
    for (auto [in, out] : hats) {
        Db_ClampLookHat(in);
        EXPECT_EQ(in, out);
    }
    const std::pair<int32_t, int32_t> hairs[] = {{-1, -1}, {-2, -1}, {12, -1}, {11, 11}};
    for (auto [in, out] : hairs) {
        Db_ClampLookHairColour(in);
        EXPECT_EQ(in, out);
    }
    int32_t pose = 6;
    // Returns the unit's pose count and resets a pose outside it to 0. Unit 100 has 6 poses, so
    // pose 6 is already one too many, while pose 11 is the last of 12 for unit 20024.
    EXPECT_EQ(Db_ClampLookPose(100, pose), 6);
    EXPECT_EQ(pose, 0);
    pose = 11;
    EXPECT_EQ(Db_ClampLookPose(20024, pose), 12);
    EXPECT_EQ(pose, 11);
    pose = -1;
    Db_ClampLookPose(20024, pose);
    EXPECT_EQ(pose, 0);
}

TEST_F(UnitSpriteTest, HeadAnchorTable)
{
    std::set<int32_t> expected;
    for (int32_t id = 100; id <= 112; ++id) {
        // 108 is left out because it has no anchor record.
        if (id != 108) {
            expected.insert(id);
        }
    }
    expected.insert({150, 10000, 10001, 10002, 10026, 10027, 10028});
    for (int32_t id = 10006; id <= 10024; ++id) {
        expected.insert(id);
    }
    for (int32_t id = 20000; id <= 20035; ++id) {
        expected.insert(id);
    }
    std::set<int32_t> actual;
    for (const auto& [id, record] : g_UnitHeadAnchors) {
        actual.insert(id);
        EXPECT_TRUE(Db_HasUnit(id)) << id;
        const int32_t poses = Db_GetUnitFrameCount(id);
        for (int32_t row = 0; row < kHeadAnchorRows; ++row) {
            for (int32_t pose = 0; pose < kHeadAnchorPoses; ++pose) {
                const SHeadAnchorPoint& point = record.anchors[row][pose];
                EXPECT_TRUE(point.x >= 0 && point.x <= 255 && point.y >= 0 && point.y <= 255);
                // Poses beyond the unit's own frame count must keep the default point, so stray
                // data in unused columns is caught.
                if (pose >= poses) {
                    EXPECT_EQ(point, SHeadAnchorPoint()) << id << " pose " << pose;
                }
            }
        }
        // Only these five units have anchors in row 3. For the others its first pose holds the
        // default point.
        const bool hasRow3 = id == 102 || id == 106 || id == 111 || id == 20011 || id == 20027;
        EXPECT_EQ(record.anchors[3][0] != SHeadAnchorPoint(), hasRow3) << id;
    }
    EXPECT_EQ(actual, expected);
    // 12 + 7 + 19 + 36 ids from the four groups above make 74.
    EXPECT_EQ(g_UnitHeadAnchors.size(), 74u);
    const std::pair<int32_t, int32_t> shared[] = {
        {107, 10014}, {112, 150}, {10000, 10018}, {10000, 10007}, {10001, 10011}, {10002, 10020},
        {10015, 10021}, {10016, 10022}, {10017, 10023}, {20034, 20035}};
    for (const auto& [a, b] : shared) {
        EXPECT_EQ(g_UnitHeadAnchors.at(a), g_UnitHeadAnchors.at(b)) << a << " " << b;
    }
    EXPECT_EQ(g_UnitHeadAnchors.at(20004).anchors[0][7], (SHeadAnchorPoint{131, 120}));
    EXPECT_EQ(g_UnitHeadAnchors.at(20020).anchors[0][10], (SHeadAnchorPoint{107, 231}));
    EXPECT_EQ(g_UnitHeadAnchors.at(101).anchors[1][1], (SHeadAnchorPoint{156, 120}));
}

TEST_F(UnitSpriteTest, HeadRectangles)
{
    // Without an anchor record the rectangle is centred on 128. A width of 64 starts at 128 - 32 =
    // 96 and ends at 96 + 63 = 159, so both edges are inclusive.
    EXPECT_EQ(Db_GetUnitHeadRect(108, Look(0, -1, -1, 0, 0), 64, 64), (SHeadRect{96, 96, 159, 159}));
    // The rectangle is cut at the edge and not moved: from top 196 the bottom would be 259 and is
    // held at 255. In the next case the top would be -14 and becomes 0, while the bottom stays at
    // 85.
    EXPECT_EQ(Db_GetUnitHeadRect(100, Look(0, -1, -1, 0, 4), 64, 64),
              (SHeadRect{78, 196, 141, 255}));
    EXPECT_EQ(Db_GetUnitHeadRect(10026, Look(0, -1, -1, 0, 2), 100, 100),
              (SHeadRect{122, 0, 221, 85}));
    for (int32_t pose = 0; pose < 6; ++pose) {
        EXPECT_EQ(Db_GetUnitHeadAnchor(101, Look(0, -1, -1, 3, pose)), SHeadAnchorPoint());
    }
    // Unit 100 has six poses, so pose 7 has no anchor. An outfit or pose far out of range must
    // give the default point as well.
    EXPECT_EQ(Db_GetUnitHeadAnchor(100, Look(0, -1, -1, 0, 7)), SHeadAnchorPoint());
    EXPECT_EQ(Db_GetUnitHeadAnchor(100, Look(0, -1, -1, 9, 0)), SHeadAnchorPoint());
    EXPECT_EQ(Db_GetUnitHeadAnchor(100, Look(0, -1, -1, 0, 40)), SHeadAnchorPoint());
    std::vector<SHeadRect> rects;
    // Appends one rectangle per pose and keeps what the vector already holds: 12 for 20016, then 6
    // for 100. Index 16 is therefore pose 4 of unit 100, whatever pose the look names.
    Db_AppendUnitHeadRects(20016, rects, Look(0, -1, -1, 0, 0), 32, 32);
    EXPECT_EQ(rects.size(), 12u);
    Db_AppendUnitHeadRects(100, rects, Look(0, -1, -1, 0, 0), 32, 32);
    EXPECT_EQ(rects.size(), 18u);
    EXPECT_EQ(rects[16], Db_GetUnitHeadRect(100, Look(0, -1, -1, 0, 4), 32, 32));
}

} // namespace
