// The look option lists: which values each builder offers a unit and which are unlocked (the
// save's tables, single records, statistics), and the list widget driven through an input record:
// a one-entry list never opens, the popup keeps inside the screen, hovering reports a value, a
// locked click keeps it open, a click outside closes it; and which icons show disabled.
#include <algorithm>

#include "database/roster.h"
#include "frontend/look_option_list.h"
#include "engine/graphics/texture.h"
#include "shell/menu_event_textures.h"
#include "shell/base/save_keys.h"
#include "sound/sound_requests.h"
#include "tests/frontend/scene_fixture.h"
#include "tests/support/test_steam.h"

namespace {

class LookOptions : public fetest::SceneTest {
protected:
    void SetUp() override
    {
        fetest::SceneTest::SetUp();
        Game_ResetSharedSaveData(); // filler in every table: only the defaults are unlocked
        fetest::RecordSoundEffects();
    }
    void TearDown() override
    {
        g_SoundRequestHook = nullptr;
        fetest::SceneTest::TearDown();
    }
    static std::vector<int32_t> Values(int32_t kind, int32_t unit)
    {
        std::vector<int32_t> out;
        for (const SLookOptionEntry& e : Menu_BuildLookOptions(kind, unit))
            out.push_back(e.value);
        return out;
    }
    static bool Offered(int32_t kind, int32_t unit, int32_t value)
    {
        const std::vector<int32_t> v = Values(kind, unit);
        return std::find(v.begin(), v.end(), value) != v.end();
    }
    static int Unlocked(int32_t kind, int32_t unit, int32_t value)
    {
        for (const SLookOptionEntry& e : Menu_BuildLookOptions(kind, unit))
            if (e.value == value)
                return e.unlocked;
        return -1; // not offered
    }
    static SInputState At(int x, int y, int left = INPUT_UP, int right = INPUT_UP)
    {
        SInputState in;
        in.pointerX = in.mouseX = x;
        in.pointerY = in.mouseY = y;
        in.leftButton = left;
        in.rightButton = right;
        return in;
    }
    static int Run(CLookOptionList& list, SInputState in) { return list.Update(in); }
    static void IconCentre(const CLookOptionList& list, int i, int& x, int& y)
    {
        list.GetIconPosition(i, x, y);
        x += 18;
        y += 18;
    }
    static inline std::vector<int>& s_Sounds = fetest::RecordedSoundEffects();
};

TEST_F(LookOptions, BuildersOfferEachUnitItsValues)
{
    using V = std::vector<int32_t>;
    const V six = {0, 1, 2, 3, 4, 5}, twelve = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    EXPECT_EQ(six, Values(LOOK_OPTION_POSE, 100));
    for (int32_t u : {20004, 20016, 20020, 20024})
        EXPECT_EQ(twelve, Values(LOOK_OPTION_POSE, u)) << u;

    // Hair: "none" alone for the plain units; 20005's value 8 only once unlocked.
    for (int32_t u : {10000, 10001, 10002, 10015, 10019, 10023})
        EXPECT_EQ(V{-1}, Values(LOOK_OPTION_HAIR, u)) << u;
    EXPECT_EQ(13u, Values(LOOK_OPTION_HAIR, 100).size());
    EXPECT_FALSE(Offered(LOOK_OPTION_HAIR, 20005, 8));
    g_SaveData.HairColourUnlocks[Text_GetUnitRosterIndex(20005)][8] = savemark::kHair;
    EXPECT_EQ(1, Unlocked(LOOK_OPTION_HAIR, 20005, 8));

    struct Case {
        int32_t kind, unit, value;
        bool offered;
    };
    const Case cases[] = {
        {LOOK_OPTION_ACCESSORY, 100, -1, true},    {LOOK_OPTION_ACCESSORY, 20015, 0, false},
        {LOOK_OPTION_ACCESSORY, 100, 0, true},     {LOOK_OPTION_ACCESSORY, 10000, 5, false},
        {LOOK_OPTION_ACCESSORY, 20016, 6, false},  {LOOK_OPTION_ACCESSORY, 30001, 6, false},
        {LOOK_OPTION_ACCESSORY, 20031, 10, false}, {LOOK_OPTION_ACCESSORY, 100, 10, true},
        {LOOK_OPTION_ACCESSORY, 100, 9, false},    {LOOK_OPTION_ACCESSORY, 100, 19, false}, // locked ones hidden
        {LOOK_OPTION_COLOUR, 107, 13, true},       {LOOK_OPTION_COLOUR, 100, 13, false},
        {LOOK_OPTION_COLOUR, 100, 10, true},       {LOOK_OPTION_COLOUR, 10018, 10, false},
        {LOOK_OPTION_COLOUR, 10018, 17, true},     {LOOK_OPTION_COLOUR, 100, 17, false},
        {LOOK_OPTION_COLOUR, 20015, 15, false},    {LOOK_OPTION_COLOUR, 20034, 15, false},
        {LOOK_OPTION_COLOUR, 100, 15, true},       {LOOK_OPTION_COLOUR, 102, 18, false}, // 18 only once unlocked
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.offered, Offered(c.kind, c.unit, c.value)) << c.kind << " " << c.unit << " " << c.value;

    // Accessories that show only once unlocked, for the units they belong to.
    const int r100 = Text_GetUnitRosterIndex(100), r110 = Text_GetUnitRosterIndex(110);
    g_SaveData.HatUnlocks[r100][19] = savemark::kHat;
    g_SaveData.HatUnlocks[r110][19] = savemark::kHat;
    EXPECT_EQ(1, Unlocked(LOOK_OPTION_ACCESSORY, 100, 19));
    EXPECT_FALSE(Offered(LOOK_OPTION_ACCESSORY, 110, 19));
    g_SaveData.ColourUnlocks[Text_GetUnitRosterIndex(102)][18] = savemark::kSpecialB;
    EXPECT_EQ(1, Unlocked(LOOK_OPTION_COLOUR, 102, 18));
}

TEST_F(LookOptions, ColoursUnlockByStatisticsTablesAndSingleRecords)
{
    // A fresh save: only colour 0, pose 0 and "none" are unlocked.
    EXPECT_EQ(1, Unlocked(LOOK_OPTION_COLOUR, 100, 0));
    EXPECT_EQ(1, Unlocked(LOOK_OPTION_POSE, 100, 0));
    EXPECT_EQ(0, Unlocked(LOOK_OPTION_POSE, 100, 1));
    for (int v : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12})
        EXPECT_EQ(0, Unlocked(LOOK_OPTION_COLOUR, 100, v)) << v;

    // The first units' colours 1..8 come from statistics, and only while Steam runs.
    testsupport::StartTestSteam();
    const int r = Text_GetUnitRosterIndex(101);
    testsupport::SetTestStat(64 + r, 1);
    testsupport::SetTestStat(130, 1);
    testsupport::SetTestStat(131 + r, 2); // held means exactly 1
    EXPECT_EQ(1, Unlocked(LOOK_OPTION_COLOUR, 101, 1));
    EXPECT_EQ(1, Unlocked(LOOK_OPTION_COLOUR, 101, 4));
    EXPECT_EQ(0, Unlocked(LOOK_OPTION_COLOUR, 101, 5));
    EXPECT_EQ(1, Unlocked(LOOK_OPTION_COLOUR, 101, 6));
    EXPECT_EQ(0, Unlocked(LOOK_OPTION_COLOUR, 101, 8));
    EXPECT_EQ(0, Unlocked(LOOK_OPTION_COLOUR, 100, 1)); // another unit's statistic
    testsupport::StopTestSteam();
    EXPECT_EQ(0, Unlocked(LOOK_OPTION_COLOUR, 101, 1));

    // Units from 20000 read the colour table by unit id - 20000; others single records.
    g_SaveData.ColourUnlocks[7][3] = savemark::kColour;
    EXPECT_EQ(1, Unlocked(LOOK_OPTION_COLOUR, 20007, 3));
    EXPECT_EQ(0, Unlocked(LOOK_OPTION_COLOUR, 20008, 3));
    g_SaveData.UnlockMark5 = savemark::kMark56;
    g_SaveData.UnlockWord2 = savemark::kUnit107;
    g_SaveData.UnitExtraUnlocks[Text_GetUnitRosterIndex(104)] = savemark::kExtra;
    EXPECT_EQ(1, Unlocked(LOOK_OPTION_COLOUR, 20007, 11));
    EXPECT_EQ(0, Unlocked(LOOK_OPTION_COLOUR, 20007, 12));
    EXPECT_EQ(1, Unlocked(LOOK_OPTION_COLOUR, 107, 13));
    EXPECT_EQ(1, Unlocked(LOOK_OPTION_COLOUR, 104, 15));
    EXPECT_EQ(0, Unlocked(LOOK_OPTION_COLOUR, 105, 15));
}

TEST_F(LookOptions, AnUnknownUnitHasEveryTableValueLocked)
{
    ASSERT_EQ(-1, Text_GetUnitRosterIndex(99999));
    ASSERT_EQ(-1, Text_GetUnitRosterIndex(151));
    for (auto& row : g_SaveData.PoseUnlocks)
        std::fill(std::begin(row), std::end(row), savemark::kPose);
    g_SaveData.UnitExtraUnlocks[0] = savemark::kExtra;
    // The single records and the statistics that unlock a colour for every unit do not count.
    g_SaveData.UnlockMark2 = savemark::kMark2;
    g_SaveData.UnlockMark5 = g_SaveData.UnlockMark6 = savemark::kMark56;
    testsupport::StartTestSteam();
    testsupport::SetTestStat(129, 1);
    testsupport::SetTestStat(130, 1);
    for (int32_t unit : {99999, 151})
        for (int32_t kind : {LOOK_OPTION_POSE, LOOK_OPTION_COLOUR, LOOK_OPTION_HAIR, LOOK_OPTION_ACCESSORY})
            for (const SLookOptionEntry& e : Menu_BuildLookOptions(kind, unit))
                EXPECT_EQ(e.value == -1 || (kind == LOOK_OPTION_COLOUR && e.value == 0), e.unlocked != 0)
                    << unit << ": " << kind << " " << e.value;
    testsupport::StopTestSteam();
}

TEST_F(LookOptions, AOneEntryListNeverOpens)
{
    CLookOptionList list(LOOK_OPTION_HAIR, 10000, 400, 500);
    ASSERT_EQ(1u, list.entries.size());
    EXPECT_EQ(LOOK_OPTION_HEADER_HOVERED, Run(list, At(450, 520)));
    EXPECT_EQ(LOOK_OPTION_HEADER_HOVERED, Run(list, At(450, 520, INPUT_PRESSED)));
    EXPECT_FALSE(list.m_Open);
    EXPECT_EQ(std::vector<int>{2}, s_Sounds);
}

TEST_F(LookOptions, ThePopupOpensAboveTheHeaderInsideTheScreen)
{
    // 13 hair entries in rows of 9: two rows.
    CLookOptionList list(LOOK_OPTION_HAIR, 100, 400, 500);
    EXPECT_EQ(9 * 42 + 12, list.popupWidth);
    EXPECT_EQ(42 + 54, list.popupHeight);
    EXPECT_EQ(400, list.popupX);
    EXPECT_EQ(500 - 96 - 18, list.popupY);
    // Near the right edge the popup ends 18 px before it; a list that fits stays at the header.
    list.SetPosition(1100, 500);
    EXPECT_EQ(1280 - 18, list.popupX + list.popupWidth);
    list.SetPosition(1280 - 390, 500);
    EXPECT_EQ(1280 - 390, list.popupX);
    // Six poses: one row six wide.
    CLookOptionList poses(LOOK_OPTION_POSE, 100, 0, 500);
    EXPECT_EQ(6 * 42 + 12, poses.popupWidth);
    EXPECT_EQ(54, poses.popupHeight);
}

TEST_F(LookOptions, OpenListsReportHoveredValuesAndChooseOnlyUnlockedOnes)
{
    g_SaveData.PoseUnlocks[Text_GetUnitRosterIndex(100)][2] = savemark::kPose;
    CLookOptionList list(LOOK_OPTION_POSE, 100, 400, 500);
    EXPECT_EQ(LOOK_OPTION_NOTHING, Run(list, At(10, 10, INPUT_PRESSED))); // closed: nothing
    EXPECT_EQ(LOOK_OPTION_OPENED, Run(list, At(450, 520, INPUT_PRESSED)));
    int x = 0, y = 0;
    IconCentre(list, 2, x, y);
    EXPECT_EQ(2, Run(list, At(x, y)));
    EXPECT_EQ(102, Run(list, At(x, y, INPUT_PRESSED)));
    // A locked icon: refused with sound 2, the list stays open.
    IconCentre(list, 3, x, y);
    EXPECT_EQ(3, Run(list, At(x, y, INPUT_PRESSED)));
    EXPECT_TRUE(list.m_Open);
    EXPECT_EQ(std::vector<int>{2}, s_Sounds);
    // Between icons inside the popup nothing happens; outside it (beyond 4 px) the list closes.
    EXPECT_EQ(LOOK_OPTION_NOTHING, Run(list, At(list.popupX + 2, list.popupY + 2, INPUT_PRESSED)));
    EXPECT_TRUE(list.m_Open);
    EXPECT_EQ(LOOK_OPTION_NOTHING, Run(list, At(list.popupX + 10, list.popupY + list.popupHeight + 12, INPUT_PRESSED)));
    EXPECT_EQ(LOOK_OPTION_CLOSED, Run(list, At(list.popupX - 5, list.popupY, INPUT_PRESSED)));
    EXPECT_FALSE(list.m_Open);
    EXPECT_EQ((std::vector<int>{2, 2}), s_Sounds);
    // The header toggles; a right click closes an open list; a disabled list ignores its header.
    EXPECT_EQ(LOOK_OPTION_OPENED, Run(list, At(450, 520, INPUT_PRESSED)));
    EXPECT_EQ(LOOK_OPTION_CLOSED, Run(list, At(450, 520, INPUT_PRESSED)));
    EXPECT_EQ(LOOK_OPTION_OPENED, Run(list, At(450, 520, INPUT_PRESSED)));
    EXPECT_EQ(LOOK_OPTION_CLOSED, Run(list, At(0, 0, INPUT_UP, INPUT_PRESSED)));
    list.enabled = 0;
    EXPECT_EQ(LOOK_OPTION_NOTHING, Run(list, At(450, 520, INPUT_PRESSED)));
    EXPECT_FALSE(list.m_Open);
}

TEST_F(LookOptions, DisabledIconsFollowTheOutfitAndColours13And15)
{
    SUnitLook plain, c13, c15;
    c13.colourVariant = 13;
    c15.colourVariant = 15;
    EXPECT_FALSE(Menu_IsLookOptionDisabled(LOOK_OPTION_HAIR, 107, 3, plain));
    EXPECT_TRUE(Menu_IsLookOptionDisabled(LOOK_OPTION_HAIR, 107, 3, c13));
    EXPECT_FALSE(Menu_IsLookOptionDisabled(LOOK_OPTION_HAIR, 107, -1, c13));
    EXPECT_TRUE(Menu_IsLookOptionDisabled(LOOK_OPTION_ACCESSORY, 107, 18, c13));
    for (int v : {10, 12, 13, 15, 16, 17, 19, 20})
        EXPECT_TRUE(Menu_IsLookOptionDisabled(LOOK_OPTION_ACCESSORY, 100, v, c15)) << v;
    for (int v : {-1, 0, 11, 14, 18})
        EXPECT_FALSE(Menu_IsLookOptionDisabled(LOOK_OPTION_ACCESSORY, 100, v, c15)) << v;
    // An outfit allows only its colours and accessories.
    for (const auto& [outfit, colours] : g_OutfitColourVariants) {
        SUnitLook dressed;
        dressed.extraValue = outfit;
        for (int v = 1; v <= 18; ++v) {
            const bool allowed = std::find(colours.begin(), colours.end(), v) != colours.end();
            EXPECT_EQ(!allowed, Menu_IsLookOptionDisabled(LOOK_OPTION_COLOUR, 100, v, dressed)) << outfit << " " << v;
        }
        EXPECT_FALSE(Menu_IsLookOptionDisabled(LOOK_OPTION_COLOUR, 100, 0, dressed));
    }
}

// The open popup's frame: 18-px corners from the atlas's four corner cells at the popup's corners,
// the edges and the middle filled inside it.
TEST_F(LookOptions, ThePopupFrameHasEighteenPixelCornersInsideThePopup)
{
    CTexture* atlas = CTexture::CreateRenderTarget(1024, 1024, true);
    g_UnitDetailPictures.customization = atlas;
    CLookOptionList list(LOOK_OPTION_HAIR, 100, 400, 500);
    ASSERT_EQ(LOOK_OPTION_OPENED, Run(list, At(450, 520, INPUT_PRESSED)));
    const int l = list.popupX, t = list.popupY, r = l + list.popupWidth, b = t + list.popupHeight;
    struct Piece {
        int dl, dt, sl, st;
    };
    const Piece corners[] = {{l, t, 258, 228}, {r - 18, t, 288, 228}, {l, b - 18, 258, 258}, {r - 18, b - 18, 288, 258}};
    const std::vector<fetest::SQuad> quads = fetest::RecordQuads([&] { list.Draw(SUnitLook()); });
    // A quad's source rectangle in atlas pixels (the device samples half a texel inside it).
    auto source = [](const fetest::SQuad& q, float& sl, float& st, float& sr, float& sb) {
        sl = q.SourceLeft() * 1024.0f - 0.5f;
        sr = q.SourceRight() * 1024.0f + 0.5f;
        st = q.SourceTop() * 1024.0f - 0.5f;
        sb = q.SourceBottom() * 1024.0f + 0.5f;
    };
    int covered = 0;
    for (const Piece& c : corners) {
        int found = 0;
        for (const fetest::SQuad& q : quads) {
            float sl = 0, st = 0, sr = 0, sb = 0;
            source(q, sl, st, sr, sb);
            if (q.texture == fetest::Device(atlas) && int(q.Left()) == c.dl && int(q.Top()) == c.dt &&
                int(q.Right()) == c.dl + 18 && int(q.Bottom()) == c.dt + 18 && std::abs(sl - float(c.sl)) < 0.6f &&
                std::abs(st - float(c.st)) < 0.6f && std::abs(sr - sl - 18.0f) < 0.6f && std::abs(sb - st - 18.0f) < 0.6f)
                ++found;
        }
        EXPECT_EQ(1, found) << c.sl << "," << c.st;
    }
    // The frame pieces (atlas from (258, 228)) stay inside the popup and cover it.
    for (const fetest::SQuad& q : quads) {
        float sl = 0, st = 0, sr = 0, sb = 0;
        source(q, sl, st, sr, sb);
        if (q.texture != fetest::Device(atlas) || sl < 257.5f || sr > 306.5f || st < 227.5f || sb > 276.5f)
            continue;
        EXPECT_GE(int(q.Left()), l);
        EXPECT_LE(int(q.Right()), r);
        EXPECT_GE(int(q.Top()), t);
        EXPECT_LE(int(q.Bottom()), b);
        covered += int(q.Right() - q.Left()) * int(q.Bottom() - q.Top());
    }
    EXPECT_EQ(list.popupWidth * list.popupHeight, covered);
    g_UnitDetailPictures.customization = nullptr;
}

} // namespace
