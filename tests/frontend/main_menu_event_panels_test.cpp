// The main menu's event panels on the null device: the chocolate heap's thresholds and places, the
// community chest's five digits, event 2's closed arrangement and its normal one, event 5's count
// under the box, event 7's share of rewarded units, nothing for an event not started, and the
// chest staying opaque while the introduction hides every other panel.
#include <algorithm>
#include <cstdint>

#include "database/roster.h"
#include "frontend/main_menu_event_panels.h"
#include "frontend/main_menu_scene.h"
#include "platform/steam/steam_platform.h"
#include "seasonal/event_pictures.h"
#include "shell/seasonal_events.h"
#include "shell/community_flags.h"
#include "shell/interface_sheets.h"
#include "shell/menu_event_textures.h"
#include "shell/save_data.h"
#include "shell/base/save_keys.h"
#include "shell/texture_registry.h"
#include "tests/frontend/frontend_fixture.h"
#include "tests/support/test_steam.h"

namespace {

using fetest::SQuad;

class EventPanels : public fetest::NullScreenTest {
protected:
    void SetUp() override
    {
        fetest::NullScreenTest::SetUp();
        g_MainMenu = SMainMenu();
        m_Digits = Texture(512, 128);
        g_PrepareSheets[6] = m_Digits;
    }
    void TearDown() override
    {
        g_PrepareSheets[6] = nullptr;
        g_TreasureChests[2] = nullptr;
        g_PresentBoxes[0] = nullptr;
        for (CTexture*& t : g_ChocolateMenuPictures)
            t = nullptr;
        for (CTexture*& t : g_SpringPartPictures)
            t = nullptr;
        Season_SetStubCurrentEventId(0);
        const int ids[4] = {1, 2, 5, 7};
        for (int i = 0; i < 4; ++i)
            if (m_Touched[i])
                Season_SetStubEvent(ids[i], m_Saved[i]);
        testsupport::StopTestSteam();
        fetest::NullScreenTest::TearDown();
    }
    void Current(int id, CQZAEvent* event)
    {
        const int slot = id == 1 ? 0 : id == 2 ? 1 : id == 5 ? 2 : 3;
        if (!m_Touched[slot]) {
            m_Saved[slot] = Season_GetEventById(id);
            m_Touched[slot] = true;
        }
        Season_SetStubEvent(id, event);
        Season_SetStubCurrentEventId(id);
    }
    static std::vector<SQuad> With(const std::vector<SQuad>& quads, CTexture* texture)
    {
        std::vector<SQuad> out;
        for (const SQuad& q : quads)
            if (q.texture == fetest::Device(texture))
                out.push_back(q);
        return out;
    }
    // The digits (by source column) of the quads on the digit sheet, left to right.
    std::vector<int> Digits(std::vector<SQuad> quads, int cell)
    {
        quads = With(quads, m_Digits);
        std::sort(quads.begin(), quads.end(), [](const SQuad& a, const SQuad& b) { return a.Left() < b.Left(); });
        std::vector<int> digits;
        for (const SQuad& q : quads)
            digits.push_back(int(std::min(q.u[0], q.u[1]) * 512.0f + 0.5f) / cell);
        return digits;
    }

    CTexture* m_Digits = nullptr;
    CQZAEvent* m_Saved[4] = {};
    bool m_Touched[4] = {};
};

TEST_F(EventPanels, TheChocolateHeapGrowsAtItsThresholds)
{
    const struct {
        uint64_t n;
        int stage;
    } cases[] = {{0, -1}, {10, -1}, {11, 0}, {3900, 0}, {3901, 1}, {4800, 1}, {4801, 2},
                 {12700, 2}, {12701, 3}, {16600, 3}, {16601, 4}, {~0ull, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(Menu_GetChocolateHeapStage(c.n), c.stage) << c.n;

    CQZAEvent_Valentine2018 valentine;
    Current(1, &valentine);
    for (int k = 0; k < 5; ++k)
        g_ChocolateMenuPictures[k] = Texture(k < 2 ? 256 : (k < 4 ? 512 : 1024), 256);
    // Stage, collected count, destination left and top about cx = W/2 + 110.
    const struct {
        uint64_t n;
        int stage, left, top;
    } places[] = {{11, 0, 750 - 128, 360 + 102}, {3901, 1, 750 - 128, 360 + 148}, {12701, 3, 750 - 256, 360 + 148},
                  {20000, 4, 750 - 512, 360 + 126}};
    for (const auto& p : places) {
        valentine.words[0] = int64_t(p.n);
        const std::vector<SQuad> heap = With(Record([] { Menu_DrawEventBackdrop(); }), g_ChocolateMenuPictures[p.stage]);
        ASSERT_EQ(heap.size(), 1u) << p.n;
        EXPECT_EQ(heap[0].Left(), float(p.left)) << p.n;
        EXPECT_EQ(heap[0].Top(), float(p.top)) << p.n;
    }
    valentine.words[0] = 10;
    for (CTexture* t : g_ChocolateMenuPictures)
        EXPECT_TRUE(With(Record([] { Menu_DrawEventBackdrop(); }), t).empty());
}

TEST_F(EventPanels, TheCommunityChestCountsWhatIsMissing)
{
    g_TreasureChests[2] = Texture(256, 256);
    // Without Steam the switch is off: no chest.
    EXPECT_TRUE(Record([] { Menu_DrawCommunityCounter(); }).empty());
    testsupport::StartTestSteam();
    testsupport::SetTestGlobalStat(STAT_EVT_9, 1);
    const struct {
        int64_t total;
        std::vector<int> digits;
    } cases[] = {{49990, {0, 0, 0, 1, 0}}, {0, {5, 0, 0, 0, 0}}, {12345, {3, 7, 6, 5, 5}},
                 {50000, {0, 0, 0, 0, 0}}, {90000, {0, 0, 0, 0, 0}}};
    for (const auto& c : cases) {
        testsupport::SetTestGlobalStat(STAT_EVT_9G, c.total);
        const std::vector<SQuad> quads = Record([] { Menu_DrawCommunityCounter(); });
        EXPECT_EQ(Digits(quads, 36), c.digits) << c.total;
        // The chest, mirrored: its left texture edge on the right.
        const std::vector<SQuad> chest = With(quads, g_TreasureChests[2]);
        ASSERT_EQ(chest.size(), 1u);
        EXPECT_EQ(chest[0].Left(), 640.0f - 18.0f);
        EXPECT_EQ(chest[0].Right(), 640.0f + 238.0f);
    }
    // A statistic that reads -1, or one at the bottom of its range, counts up from 50000 without
    // wrapping around to nothing missing.
    testsupport::SetTestGlobalStat(STAT_EVT_9G, -1);
    EXPECT_EQ(Menu_GetCommunityCounterValue(), 50001);
    testsupport::SetTestGlobalStat(STAT_EVT_9G, INT32_MIN);
    EXPECT_EQ(Menu_GetCommunityCounterValue(), INT32_MAX);
    // The introduction does not fade the chest or its digits.
    g_MainMenu.introOpacity = 255;
    for (const SQuad& q : Record([] { Menu_DrawCommunityCounter(); }))
        EXPECT_EQ(q.colour, 0xFFFFFFFFu);
}

TEST_F(EventPanels, EventTwoClosesUpWhenOnlyTheSecondPartIsMissing)
{
    CQZAEvent_Spring2018 spring;
    spring.progress = 0;
    Current(2, &spring);
    for (int k = 0; k < 6; ++k)
        g_SpringPartPictures[k] = Texture(k == 0 ? 128 : 64, k == 3 ? 128 : 64);
    const int cx = 640 + 114, h2 = 360;
    auto drawn = [&](int part) { return With(Record([] { Menu_DrawEventPanel(); }), g_SpringPartPictures[part]); };
    // Slots 0, 2 and 3: parts 0, 1, 2, 4, 5 closed up; part 3 not drawn.
    spring.words[2] = 0b1101;
    const struct {
        int part, left, top;
    } closed[] = {{0, cx - 55, h2 + 42}, {1, cx - 3, h2 + 117}, {2, cx - 63, h2 + 117}, {4, cx - 5, h2 + 157}, {5, cx - 63, h2 + 157}};
    for (const auto& c : closed) {
        const std::vector<SQuad> q = drawn(c.part);
        ASSERT_EQ(q.size(), 1u) << c.part;
        EXPECT_EQ(q[0].Left(), float(c.left)) << c.part;
        EXPECT_EQ(q[0].Top(), float(c.top)) << c.part;
    }
    EXPECT_TRUE(drawn(3).empty());
    // All four found: the six parts at their own places.
    spring.words[2] = 0b1111;
    const struct {
        int part, cx, cy;
    } normal[] = {{0, cx + 3, h2 + 80}, {1, cx + 29, h2 + 150}, {2, cx - 30, h2 + 150}, {3, cx - 2, h2 + 149}, {4, cx + 8, h2 + 196}, {5, cx - 20, h2 + 196}};
    for (const auto& c : normal) {
        const std::vector<SQuad> q = drawn(c.part);
        ASSERT_EQ(q.size(), 1u) << c.part;
        EXPECT_EQ((q[0].Left() + q[0].Right()) / 2.0f, float(c.cx)) << c.part;
        EXPECT_EQ((q[0].Top() + q[0].Bottom()) / 2.0f, float(c.cy)) << c.part;
    }
    // Only what was found, and nothing once completed or before the start.
    spring.words[2] = 0b0001;
    EXPECT_EQ(drawn(2).size(), 1u);
    EXPECT_TRUE(drawn(3).empty());
    spring.completed = 1;
    EXPECT_TRUE(Record([] { Menu_DrawEventPanel(); }).empty());
    spring.completed = 0;
    spring.progress = -1;
    EXPECT_TRUE(Record([] { Menu_DrawEventPanel(); }).empty());
}

TEST_F(EventPanels, ThePresentCountStandsCentredUnderTheBox)
{
    CQZAEvent presents;
    presents.eventId = 5;
    presents.progress = 0;
    Current(5, &presents);
    g_PresentBoxes[0] = Texture(256, 256);
    const int cx = 640 + int(74 * 1.2f);
    const struct {
        int32_t count;
        std::vector<int> digits;
        float left;
    } cases[] = {{0, {0}, float(cx - 12)}, {123, {1, 2, 3}, float(cx - 20 - 12)}};
    for (const auto& c : cases) {
        presents.words[0] = c.count;
        const std::vector<SQuad> quads = Record([] { Menu_DrawEventPanel(); });
        EXPECT_EQ(Digits(quads, 50), c.digits) << c.count;
        std::vector<SQuad> digits = With(quads, m_Digits);
        float left = 1e9f;
        for (const SQuad& q : digits)
            left = std::min(left, q.Left());
        EXPECT_EQ(left, c.left) << c.count;
        // The box mirrored, its top bobbing and its bottom fixed.
        const std::vector<SQuad> box = With(quads, g_PresentBoxes[0]);
        ASSERT_EQ(box.size(), 1u);
        EXPECT_EQ(box[0].Bottom(), float(360 + int(98 * 1.2f) + int(64 * 1.2f)));
    }
    // During the introduction the panel is there but transparent.
    g_MainMenu.introOpacity = 255;
    for (const SQuad& q : Record([] { Menu_DrawEventPanel(); }))
        EXPECT_EQ(q.colour >> 24, 0u);
}

TEST_F(EventPanels, EventSevenGrowsWithTheUnitsRewarded)
{
    g_SaveData = SSaveData();
    EXPECT_FLOAT_EQ(Menu_GetCrossoverRewardShare(), 0.0f);
    // Unit 102 does not count; every other unit does.
    const int r102 = Text_GetUnitRosterIndex(102);
    ASSERT_GE(r102, 0);
    g_SaveData.HatUnlocks[r102][18] = savemark::kHat;
    EXPECT_FLOAT_EQ(Menu_GetCrossoverRewardShare(), 0.0f);
    for (int r = 0; r < 54; ++r)
        g_SaveData.HatUnlocks[r][18] = savemark::kHat;
    EXPECT_FLOAT_EQ(Menu_GetCrossoverRewardShare(), 1.0f);
    g_SaveData.HatUnlocks[0][18] = 0;
    EXPECT_FLOAT_EQ(Menu_GetCrossoverRewardShare(), 52.0f / 53.0f);

    // Every unit rewarded: the coin at 0.9 of its size (breathing by 1 %) over its silhouette,
    // which is drawn at 0.9 in black at half the alpha.
    g_SaveData.HatUnlocks[0][18] = savemark::kHat;
    CQZAEvent crossover;
    crossover.eventId = 7;
    crossover.progress = 0;
    Current(7, &crossover);
    g_CrossoverCurrencyPicture = Texture(256, 256);
    const std::vector<SQuad> quads = With(Record([] { Menu_DrawEventPanel(); }), g_CrossoverCurrencyPicture);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(quads[0].Right() - quads[0].Left(), 0.9f * 256.0f);
    EXPECT_EQ(quads[0].colour, 0x7F000000u);
    EXPECT_NEAR(quads[1].Right() - quads[1].Left(), 0.9f * 256.0f, 0.011f * 256.0f);
    EXPECT_EQ(quads[1].colour, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ((quads[1].Left() + quads[1].Right()) / 2.0f, 640.0f + 110.0f);
    g_CrossoverCurrencyPicture = nullptr;
    g_SaveData = SSaveData();
}

TEST_F(EventPanels, TheCounterOfEventsEightAndNineStandsRightOfTheBackButton)
{
    CQZAEvent_Summer2019& summer = *dynamic_cast<CQZAEvent_Summer2019*>(Season_GetEventById(9));
    CQZAEventCounter_Spring2019& counter = summer.GetCounterWidget();
    Season_SetStubCurrentEventId(9);
    Menu_DrawEventCounterWidget(700, 400);
    EXPECT_EQ(counter.draws, 1);
    EXPECT_EQ(counter.lastX, 700 + int(2 * 1.2f));
    EXPECT_EQ(counter.lastY, 400 + int(28 * 1.2f));
    // Another event's id: the widget is not asked.
    Season_SetStubCurrentEventId(5);
    Menu_DrawEventCounterWidget(700, 400);
    EXPECT_EQ(counter.draws, 1);
}

} // namespace
