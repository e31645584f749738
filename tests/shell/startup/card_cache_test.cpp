// The card textures and caches: frame classes, the fixed textures and their load order, picture
// and label lookups (the back slot, unknown ids, failures), ageing and the device-loss hook.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <tuple>

#include "database/card_frame_class.h"
#include "engine/debug_log.h"
#include "engine/graphics/graphics_device.h"
#include "matchview/card_drawing.h"
#include "platform/d3d9/d3d9_test_hooks.h"
#include "shell/startup/device_reset.h"
#include "tests/matchview/card_fixture.h"

namespace {

using cardtest::CardBench;
using cardtest::kBoostCard;
using cardtest::kMissingPicture;
using cardtest::kUnitCard;

// Frame class by kind, tier, the unit's frame group and the card id.
TEST(CardFrameClass, EveryKindTierGroupAndIdList)
{
    CardTable savedCards;
    UnitTable savedUnits;
    // The frame class of a unit card depends on its unit's entry in g_UnitDefs, so the real tables
    // are set aside and groups 0 to 7 get made-up units 100 to 107.
    savedCards.swap(g_CardDefs);
    savedUnits.swap(g_UnitDefs);
    for (int group = 0; group <= 7; ++group) {
        SUnitDef unit;
        unit.colourClass = group;
        g_UnitDefs.emplace(100 + group, unit);
    }
    // kind, tier, unit group (-1 no unit card), card id, class.
    const std::tuple<int, int, int, int, int> cases[] = {
        {0, 0, -1, 3002, 0},  {1, 1, -1, 1, 1},     {2, 1, -1, 150, 2},   {3, 1, -1, 160, 3},
        {4, 1, -1, 200, 4},   {5, 1, -1, 250, 5},   {6, 1, -1, 756, 6},   {11, 1, -1, 127, 11},
        {2, 2, -1, 114, 8},   {3, 2, -1, 100, 9},   {4, 2, -1, 118, 10},  {5, 2, -1, 117, 11},
        {6, 2, -1, 136, 12},  {11, 2, -1, 129, 11}, {7, 1, 0, 60, 7},     {7, 1, 7, 60, 7},
        {7, 1, 1, 50, 13},    {7, 1, 1, 80, 14},    {7, 1, 1, 85, 14},    {7, 1, 1, 2500, 14},
        {7, 1, 1, 2501, 14},  {7, 1, 1, 2571, 14},  {7, 1, 2, 53, 15},    {7, 1, 2, 81, 16},
        {7, 1, 2, 2522, 16},  {7, 1, 2, 2500, 15},  {7, 1, 3, 56, 17},    {7, 1, 3, 82, 18},
        {7, 1, 3, 2023, 18},  {7, 1, 4, 59, 19},    {7, 1, 4, 2546, 20},  {7, 1, 4, 2548, 20},
        {7, 1, 4, 80, 19},    {7, 1, 5, 55, 21},    {7, 1, 5, 84, 22},    {7, 1, 6, 2015, 23},
        {7, 1, 6, 80, 23},    {7, 2, 1, 50, 13},
    };
    // Without a unit, tier 1 takes the kind as its class, and tier 2 moves kinds 2 to 6 to classes
    // 8 to 12, while kind 11 stays 11. For kind 7 the group picks a pair of classes and the card
    // id one of the two: group 2 gives 15 for id 53 and 16 for id 81. The id lists differ by
    // group, as id 80 gives 14 in group 1 but 19 in group 4.
    for (const auto& [kind, tier, group, id, expected] : cases) {
        SCardDef card;
        card.kind = kind;
        card.cardClass = tier;
        card.unitId = group >= 0 ? 100 + group : 0;
        View_AssignCardFrameClass(card, id);
        EXPECT_EQ(card.frameClass, expected) << "kind " << kind << " tier " << tier << " group "
                                             << group << " id " << id;
    }
    // A failed EXPECT does not leave the test, so this restore is reached after mismatches too.
    g_CardDefs.swap(savedCards);
    g_UnitDefs.swap(savedUnits);
}

TEST(CardTextures, FixedTexturesInLoadOrder)
{
    const std::vector<SCardTexturePath> list = View_ListCardTextures();
    // Three backs, three system pictures, two sizes for each of 23 frame classes, and one extra
    // size for class 3: 6 + 46 + 1 = 53.
    ASSERT_EQ(list.size(), 53u);
    const char* const first[] = {"cards/back64",   "cards/back128",   "cards/back256",
                                 "cards/system64", "cards/system128", "cards/system256",
                                 "cards/baseUNTVP128", "cards/baseUNTVP256", "cards/baseUNTZP128"};
    for (size_t i = 0; i < std::size(first); ++i)
        EXPECT_EQ(list[i].path, first[i]);
    // Frames: the unit classes 7, 13..23, then 1..6 (class 3 with its size-0 frame), then 8..12.
    std::vector<int> classes;
    // Each slot address is traced back to its class. A class is noted only when it differs from
    // the last one noted, so the sizes of one class count once, but a class split in two places
    // would appear twice.
    for (size_t i = 6; i < list.size(); ++i)
        for (int c = 0; c < kCardFrameClasses; ++c)
            for (int s = 0; s < 3; ++s)
                if (list[i].slot == &g_CardFrameTextures[c][s] && (classes.empty() || classes.back() != c))
                    classes.push_back(c);
    EXPECT_EQ(classes, (std::vector<int>{7, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 1, 2, 3,
                                         4, 5, 6, 8, 9, 10, 11, 12}));
    // Behind the 6 fixed pictures come 12 unit classes of two textures (24), then classes 1 and 2
    // (4), which puts the first frame of class 3 at index 34.
    EXPECT_EQ(list[6 + 24 + 4].path, "cards/baseBTL64");
    EXPECT_EQ(list[6 + 24 + 5].path, "cards/baseBTL128");
    // Classes 7 and 19 load the same files into slots of their own.
    EXPECT_EQ(list[6].path, list[6 + 14].path);
    // Class 19 is the eighth unit class, 7 * 2 = 14 entries behind class 7. The paths match but
    // the slots must not, since each slot holds a texture of its own.
    EXPECT_NE(list[6].slot, list[6 + 14].slot);
}

TEST_F(CardBench, EveryFixedTextureLoadsFromTheKit)
{
    for (const SCardTexturePath& t : View_ListCardTextures()) {
        ASSERT_NE(*t.slot, nullptr) << t.path;
        EXPECT_TRUE((*t.slot)->IsLoaded()) << t.path;
    }
    EXPECT_NE(g_CardFrameTextures[7][1], g_CardFrameTextures[19][1]);
    for (int c = 0; c < kCardFrameClasses; ++c)
        EXPECT_EQ(g_CardFrameTextures[c][0] != nullptr, c == 3) << c;
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(g_CardFrameTextures[0][s], nullptr);
    // The release must also clear the slots; a pointer left behind would look like a loaded
    // texture.
    View_ReleaseCardGraphics();
    for (const SCardTexturePath& t : View_ListCardTextures())
        EXPECT_EQ(*t.slot, nullptr) << t.path;
}

TEST_F(CardBench, TheBackAndUnknownCardsTakeTheBackSlotAndAddNothing)
{
    // Looking up an unknown id must not insert it into the table, as operator[] of a standard map
    // would, so the size is compared after the calls.
    const size_t cards = g_CardDefs.size();
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(View_GetCardPicture(2, s), &g_CardBackTextures[s]);
        EXPECT_EQ(View_GetCardLabel(2, s, 1, 1), &g_CardBackTextures[s]);
        EXPECT_EQ(View_GetCardPicture(424242, s), &g_CardBackTextures[s]);
        EXPECT_EQ(View_GetCardLabel(-7, s, 1, 1), &g_CardBackTextures[s]);
    }
    // A size outside 0 to 2 has no slot at all, not even the back, so callers that pass one must
    // expect null.
    EXPECT_EQ(View_GetCardPicture(kBoostCard, 3), nullptr);
    EXPECT_EQ(View_GetCardLabel(kBoostCard, -1, 1, 1), nullptr);
    EXPECT_EQ(CachedEntries(), 0u);
    EXPECT_EQ(g_CardDefs.size(), cards);
    EXPECT_FALSE(View_LoadCardPicture(424242, 1));
    EXPECT_FALSE(View_BuildCardLabel(424242, 1, 1, 1));
    EXPECT_EQ(View_GetCardPicturePath(424242, 1), "");
    EXPECT_EQ(g_CardDefs.size(), cards);
    EXPECT_EQ(CachedEntries(), 0u);
}

TEST_F(CardBench, PicturePathsAndLoads)
{
    EXPECT_EQ(View_GetCardPicturePath(kBoostCard, 0), "cards/accel64");
    EXPECT_EQ(View_GetCardPicturePath(kBoostCard, 1), "cards/accel128");
    EXPECT_EQ(View_GetCardPicturePath(kBoostCard, 2), "cards/accel256");
    // The path lookup holds a size that is too large to the last one, unlike View_GetCardPicture,
    // which answers null.
    EXPECT_EQ(View_GetCardPicturePath(kBoostCard, 7), "cards/accel256");

    CTexture** slot = View_GetCardPicture(kBoostCard, 1);
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(*slot, nullptr);
    EXPECT_TRUE((*slot)->IsLoaded());
    EXPECT_EQ((*slot)->GetWidth(), 128);
    // The second lookup gives the same slot, so the picture comes from the cache entry made by the
    // first.
    EXPECT_EQ(View_GetCardPicture(kBoostCard, 1), slot);

    // A missing file: a real failure, an empty texture that is not tried again.
    EXPECT_FALSE(View_LoadCardPicture(kMissingPicture, 2));
    CTexture** missing = View_GetCardPicture(kMissingPicture, 2);
    ASSERT_NE(*missing, nullptr);
    EXPECT_FALSE((*missing)->IsLoaded());
    // The same pointer after another lookup shows that the failed texture stays in the entry; its
    // presence is what marks the file as tried.
    CTexture* first = *missing;
    EXPECT_EQ(*View_GetCardPicture(kMissingPicture, 2), first);
    EXPECT_TRUE(View_LoadCardPicture(kBoostCard, 2));
}

TEST_F(CardBench, LabelsMeasureTheirTexts)
{
    CTexture** label = View_GetCardLabel(kBoostCard, 1, 0.5f, 0.25f);
    ASSERT_NE(*label, nullptr);
    // The measures are kept in the entry beside the label, in the cache of the requested size, and
    // are filled in by the lookup above.
    const SCardCacheEntry& e = g_CardPictureCaches[1].at(kBoostCard);
    EXPECT_EQ(e.sizeClass, 1);
    EXPECT_FLOAT_EQ(e.labelScaleX, 0.5f);
    EXPECT_FLOAT_EQ(e.labelScaleY, 0.25f);
    EXPECT_EQ(e.nameWidth, 60);
    EXPECT_EQ(e.nameHeight, 10);
    EXPECT_EQ(e.descriptionWidth, 20 * 6);
    EXPECT_EQ(e.gap, 6);
    EXPECT_EQ(e.hpWidth, 0);
    View_GetCardLabel(kUnitCard, 2, 1, 1);
    EXPECT_EQ(g_CardPictureCaches[2].at(kUnitCard).hpWidth, 24);
}

// A device that cannot make 512 x 512 targets.
class SmallTextureDevice : public CardBench {
protected:
    // The limit is set before the base SetUp, so it already holds for what that prepares; TearDown
    // takes these steps back in reverse order.
    void SetUp() override
    {
        D3D9_SetMaxTextureSize(256);
        CardBench::SetUp();
        g_LogFilePath = testsupport::ScratchDir("card_label_failure") + "/log.txt";
    }
    void TearDown() override
    {
        g_LogFilePath.clear();
        CardBench::TearDown();
        D3D9_SetMaxTextureSize(0);
    }
};

TEST_F(SmallTextureDevice, AFailedLabelIsReportedLoggedOnceAndLeavesTheRest)
{
    // The path is copied because g_LogFilePath is cleared before the file is read back.
    const std::string log = g_LogFilePath;
    // A direct build reports failure as false, while a lookup still returns a slot, with null in
    // it. Callers therefore have to check the texture as well as the slot.
    EXPECT_FALSE(View_BuildCardLabel(kUnitCard, 1, 1, 1));
    EXPECT_EQ(*View_GetCardLabel(kUnitCard, 1, 1, 1), nullptr);
    EXPECT_EQ(*View_GetCardLabel(kUnitCard, 1, 1, 1), nullptr);
    // The face is still drawn, without its texts.
    const auto quads = Record([] { View_DrawCard(kUnitCard, 1, 300, 300, 1, 1, 0, 0xFFFFFFFFu, true, true); });
    EXPECT_FALSE(quads.empty());
    g_LogFilePath.clear();
    std::ifstream in(log);
    // The build, two lookups and the drawing all ask for the same label, yet one line is expected.
    // Only lines with this text are counted, so other log output does not matter.
    int lines = 0;
    for (std::string line; std::getline(in, line);)
        lines += line.find("Card 901: its texts") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(CardBench, AnEntryUnusedForMoreThanAThousandFramesGoes)
{
    View_GetCardPicture(kBoostCard, 1);
    View_GetCardLabel(kUnitCard, 2, 1, 1);
    // Both entries reach age 500 here. The unit card is then used and starts again at 0, so after
    // the next 500 passes the ages are 1000 and 500.
    for (int i = 0; i < 500; ++i)
        View_AgeCardPictureCaches();
    View_GetCardLabel(kUnitCard, 2, 1, 1); // used again: its age starts over
    for (int i = 0; i < 500; ++i)
        View_AgeCardPictureCaches();
    // Age 1000 is still kept; the entry goes on the pass that takes it to 1001.
    EXPECT_EQ(g_CardPictureCaches[1].at(kBoostCard).age, 1000);
    View_AgeCardPictureCaches(); // the 1001st pass
    EXPECT_EQ(g_CardPictureCaches[1].count(kBoostCard), 0u);
    EXPECT_EQ(g_CardPictureCaches[2].at(kUnitCard).age, 501);
    // From 501, these 499 passes bring the unit card to exactly 1000, so it survives them and goes
    // with the one after.
    for (int i = 0; i < 499; ++i)
        View_AgeCardPictureCaches();
    EXPECT_EQ(g_CardPictureCaches[2].count(kUnitCard), 1u);
    View_AgeCardPictureCaches();
    EXPECT_EQ(CachedEntries(), 0u);
}

TEST_F(CardBench, ADeviceLossDropsTheLabelRendersOnly)
{
    // The hooks are global and are set for this test; they are cleared again right after the
    // reset.
    g_BeforeDeviceReset = Game_BeforeDeviceReset;
    g_AfterDeviceReset = Game_AfterDeviceReset;
    CTexture* picture = *View_GetCardPicture(kUnitCard, 1);
    View_GetCardLabel(kUnitCard, 1, 1, 1);
    // Asking for the three atlases makes them exist, so that the loss has something to drop.
    ASSERT_NE(Text_GetCardCreditAtlas(1), nullptr);
    ASSERT_NE(Text_GetUnitGameAtlas(1), nullptr);
    ASSERT_NE(Text_GetCardNameAtlas(1), nullptr);
    // This reference is used again after the loss, so the hooks must empty the entry's label
    // without erasing the entry.
    SCardCacheEntry& e = g_CardPictureCaches[1].at(kUnitCard);
    // Set by hand to values that can be recognised, to show below that the stored artist placement
    // outlives the loss.
    e.artist = {true, 150, 30, 40, 10, 2};

    D3D9_SimulateDeviceLoss(g_Device, 0);
    // The simulated loss is handled during the present call, which runs the reset and with it both
    // hooks.
    Eng_Present();
    g_BeforeDeviceReset = nullptr;
    g_AfterDeviceReset = nullptr;

    // Direct3D 9 render targets do not survive a device reset, so the label must be let go, while
    // the picture and the measured sizes remain usable.
    EXPECT_EQ(e.label, nullptr);
    EXPECT_EQ(e.picture, picture);
    EXPECT_TRUE(e.artist.computed);
    EXPECT_EQ(e.artist.x, 150);
    EXPECT_EQ(e.nameWidth, 42);
    EXPECT_EQ(g_CardCreditAtlas[1], nullptr);
    EXPECT_EQ(g_UnitGameLabelAtlas[1], nullptr);
    EXPECT_EQ(g_CardNameLabelAtlas[1], nullptr);
    // The next lookup builds the texts again; the picture stays.
    EXPECT_NE(*View_GetCardLabel(kUnitCard, 1, 1, 1), nullptr);
    EXPECT_EQ(*View_GetCardPicture(kUnitCard, 1), picture);
}

} // namespace
