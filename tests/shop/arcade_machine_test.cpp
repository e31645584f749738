// The capsule machine and the prize display with a frame clock: the order of the phases, the skip
// rules, the common prize's vorns and save, the achievements by rarity, the six clicks of the prize
// display and the colour conversion.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/steam/steam_test_hooks.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"
#include "shell/save_data.h"
#include "shop/arcade_machine.h"
#include "shop/arcade_screen.h"
#include "shop/pet_ownership.h"
#include "tests/shop/shop_fixture.h"
#include "text/font_slots.h"
#include "tests/support/test_steam.h"

namespace {

// Drives the capsule machine and the prize display through their global objects, feeding them
// frames of 25 ms and a made-up input record. A test starts a machine with a prize, then either
// lets frames carry it from phase to phase or jumps ahead with ArcadeMachine_NextPhase and sets
// the phase time by hand. Phase 11 of the machine and phase 6 of the display are their resting
// ends, and the teardown puts both there because the objects outlive each test.
class ArcadeMachine : public shoptest::ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        g_ScaleX = g_ScaleY = 1.0f;
        g_FrameDeltaMs = 25.0f;
    }
    void TearDown() override
    {
        // A test may stop halfway through a run; without these two lines the next test in the
        // process would find a machine or display still running.
        g_ArcadeMachine.phase = 11;
        g_ArcadePrizeDisplay.phase = 6;
        ShopTest::TearDown();
    }
    // The same input goes to each of the n frames, so with `click` the button reads as pressed in
    // all of them, not only in the first.
    static void Frames(int n, bool click = false)
    {
        SInputState input;
        input.leftButton = click ? INPUT_PRESSED : 0;
        for (int i = 0; i < n; ++i)
            ArcadeMachine_Update(input);
    }
    // Runs frames until the phase changes; the phase reached.
    static int RunPhase()
    {
        const int phase = g_ArcadeMachine.phase;
        // The limit of 2000 frames (50 s at 25 ms) keeps a stuck phase from hanging the test: the
        // old phase number is returned and shows up twice in the caller's list.
        for (int i = 0; i < 2000 && g_ArcadeMachine.phase == phase; ++i)
            Frames(1);
        return g_ArcadeMachine.phase;
    }
    // Only the prize varies; the other arguments stay fixed, so a difference between two runs
    // comes from the prize or from globals set before the call.
    static void Start(int32_t def) { ArcadeMachine_Start(def, 0, 0, 0, 800, 240, 0); }
};

TEST_F(ArcadeMachine, PhasesRunInOrderAndTheBonusRevealOnlyWithABonusPet)
{
    for (const bool bonus : {false, true}) {
        Start(12);
        std::vector<int> seen{g_ArcadeMachine.phase};
        while (g_ArcadeMachine.phase != 11 && seen.size() < 20) {
            // The bonus is handed over once, on reaching phase 8 and before any of its frames run.
            // Its presence decides whether phase 8 leads to 9 or straight to 10.
            if (bonus && g_ArcadeMachine.phase == 8 && g_ArcadeMachine.bonusDef == 0)
                ArcadeMachine_SetBonusPrize(30, nullptr, 861);
            seen.push_back(RunPhase());
        }
        const std::vector<int> expected = bonus ? std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}
                                                : std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11};
        EXPECT_EQ(seen, expected) << bonus;
        EXPECT_EQ(g_ArcadeMachine.craneStep, 5) << "every crane step ran";
    }
}

TEST_F(ArcadeMachine, AClickBeforeTheFlashJumpsToIt)
{
    for (int phase = 0; phase <= 6; ++phase) {
        Start(12);
        while (g_ArcadeMachine.phase < phase)
            ArcadeMachine_NextPhase();
        Frames(1, true);
        EXPECT_EQ(g_ArcadeMachine.phase, 7) << phase;
        // The frame of the click does not add its own 25 ms to the new phase, unlike the ignored
        // click in the flash below.
        EXPECT_FLOAT_EQ(g_ArcadeMachine.phaseTime, 0.0f);
    }
    // In the flash the click is ignored and the phase runs on.
    Start(12);
    while (g_ArcadeMachine.phase < 7)
        ArcadeMachine_NextPhase();
    Frames(1, true);
    EXPECT_EQ(g_ArcadeMachine.phase, 7);
    EXPECT_FLOAT_EQ(g_ArcadeMachine.phaseTime, 25.0f);
}

TEST_F(ArcadeMachine, TheRevealIsSkippedOnlyAfterItsShortestTime)
{
    struct Row {
        int32_t prize;
        bool bonus;
        // The limit itself does not yet allow the skip: a click at 1600 ms leaves the phase alone,
        // one at 1601 ms goes to phase 10. A common prize has the shorter limit, and with a bonus
        // the limit is tested in phase 9.
        float limit;
    } rows[] = {{12, false, 1600.0f}, {11001, false, 800.0f}, {12, true, 3000.0f}};
    for (const Row& r : rows) {
        for (const bool after : {false, true}) {
            Start(r.prize);
            // The bonus must be set before the walk through the phases, since phase 9 is entered
            // only with one.
            if (r.bonus)
                ArcadeMachine_SetBonusPrize(30, nullptr, 826);
            while (g_ArcadeMachine.phase < (r.bonus ? 9 : 8))
                ArcadeMachine_NextPhase();
            g_ArcadeMachine.phaseTime = after ? r.limit + 1.0f : r.limit;
            const int phase = g_ArcadeMachine.phase;
            Frames(1, true);
            EXPECT_EQ(g_ArcadeMachine.phase, after ? 10 : phase)
                << r.prize << " " << r.bonus << " " << after;
            if (!after) {
                EXPECT_FLOAT_EQ(g_ArcadeMachine.phaseTime, r.limit) << "the frame does nothing else";
            }
        }
    }
}

// The revealed pet takes the player figure's frame: 180 s square, its pivot at 0.67 of the width
// on the halo's x, at every scale of the arcade.
TEST_F(ArcadeMachine, TheRevealedPetIsAsLargeAsThePlayersFigure)
{
    for (const float scale : {1.0f, 1.5f}) {
        g_ScaleX = g_ScaleY = scale;
        Start(12);
        while (g_ArcadeMachine.phase < 8)
            ArcadeMachine_NextPhase();
        // The phase time starts at 0, so this is 120 frames of 25 ms, enough for the pet to have
        // come in.
        while (g_ArcadeMachine.phaseTime < 3000.0f)
            Frames(1);
        const CArcadeAvatar& pet = g_ArcadeMachine.prizePet;
        ASSERT_NE(pet.GetColor(), 0u);
        const SIntRect r = pet.GetScreenRect();
        const float size = 180.0f * scale;
        // A mirrored sprite has its left and right swapped, hence the absolute width here and the
        // smaller of the two as the left edge below. At scale 1 the pivot lies 120.6 into a width
        // of 180, so the left edge is near 279.4; at 1.5 it is near 219.1.
        EXPECT_NEAR(std::abs(r.right - r.left), size, 2.0f) << scale;
        EXPECT_NEAR(r.bottom - r.top, size, 2.0f) << scale;
        EXPECT_NEAR(std::min(r.left, r.right) + 0.67f * size, 400.0f, 2.0f) << "on the halo, " << scale;
    }
}

// The cabinets and the machine take the player figure's colour: unseen while the band opens,
// fading in with the walk, then fully there.
TEST_F(ArcadeMachine, TheMachineComesInWithThePlayer)
{
    Start(12);
    EXPECT_EQ(g_ArcadeMachine.machineBody.GetColor() >> 24, 0u) << "not even before the first update";
    Frames(1);
    ASSERT_EQ(g_ArcadeMachine.phase, 0);
    EXPECT_EQ(g_ArcadeMachine.machineBody.GetColor() >> 24, 0u);
    EXPECT_EQ(g_ArcadeMachine.machinesBackdrop.GetColor() >> 24, 0u);
    while (g_ArcadeMachine.phase < 1)
        Frames(1);
    while (g_ArcadeMachine.phaseTime < 400.0f)
        Frames(1);
    // The top byte of the colour is the alpha. The bounds are a quarter and three quarters of
    // full, so the check asks for a fade under way, not for an exact curve.
    const uint32_t half = g_ArcadeMachine.machineBody.GetColor() >> 24;
    EXPECT_GT(half, 64u);
    EXPECT_LT(half, 192u);
    while (g_ArcadeMachine.phase < 2)
        Frames(1);
    // One frame of phase 2 runs first, so that the colour checked is the one set by that phase's
    // update.
    Frames(1);
    EXPECT_EQ(g_ArcadeMachine.machineBody.GetColor(), 0xFFFFFFFFu);
    EXPECT_EQ(g_ArcadeMachine.machinesBackdrop.GetColor(), 0xFFFFFFFFu);
}

// A common prize's caption is half size, and 1.6 times that in the smaller font of some languages.
TEST_F(ArcadeMachine, TheCaptionScaleByPrizeAndFont)
{
    const int large = g_FontGameSystemLarge, medium = g_FontGameSystemMedium;
    // The scale depends on which slot the caption's font id equals, so the two slots need
    // different ids here; the old ones are put back at the end.
    g_FontGameSystemLarge = 3;
    g_FontGameSystemMedium = 4;
    Start(12);
    g_ArcadeMachine.phaseTime = 0.0f;
    g_ArcadeMachine.caption.fontId = g_FontGameSystemLarge;
    EXPECT_FLOAT_EQ(ArcadeMachine_CaptionScale(g_ArcadeMachine, 1.0f), 1.2f);
    g_ArcadeMachine.prizeDef = 11001;
    EXPECT_FLOAT_EQ(ArcadeMachine_CaptionScale(g_ArcadeMachine, 1.0f), 0.6f);
    g_ArcadeMachine.caption.fontId = g_FontGameSystemMedium;
    EXPECT_FLOAT_EQ(ArcadeMachine_CaptionScale(g_ArcadeMachine, 1.0f), 0.96f);
    g_ArcadeMachine.phase = 9; // the bonus pet of a common prize
    EXPECT_FLOAT_EQ(ArcadeMachine_CaptionScale(g_ArcadeMachine, 1.0f), 1.2f);
    g_FontGameSystemLarge = large;
    g_FontGameSystemMedium = medium;
}

TEST_F(ArcadeMachine, ACommonPrizePaysTenVornsAndSavesAtTheStartCapped)
{
    // The payment stops at 999: 995 + 10 would be 1005 and becomes 999, and a full purse stays as
    // it is.
    const std::pair<int32_t, int32_t> vorns[] = {{100, 110}, {995, 999}, {999, 999}};
    for (const auto& [before, after] : vorns) {
        g_SaveData.Vorns = before;
        std::filesystem::remove_all("save");
        Start(11020);
        EXPECT_EQ(g_SaveData.Vorns, after) << before;
        EXPECT_EQ(g_ArcadeMachine.rarity, 0);
        Frames(1, true); // skipped at once: the vorns stay paid
        EXPECT_EQ(g_SaveData.Vorns, after);
    }
    g_SaveData.Vorns = 100;
    Start(12);
    EXPECT_EQ(g_SaveData.Vorns, 100) << "a pet brings no vorns";
    EXPECT_EQ(g_ArcadeMachine.rarity, Shop_GetPetRarity(Shop_GetPetFromItemDef(12)));
}

TEST_F(ArcadeMachine, RarityAchievementsAndTheExchangeOne)
{
    testsupport::StartTestSteam();
    // Rarities 0 and 1 unlock nothing, and 3 and 4 share one achievement. The list is cleared
    // before each row, so the set compared holds that row's unlocks alone.
    const std::pair<int32_t, std::set<int32_t>> rows[] = {{0, {}}, {1, {}}, {2, {144}}, {3, {145}}, {4, {145}}};
    for (const auto& [rarity, unlocked] : rows) {
        testsupport::ClearTestAchievements();
        ArcadeMachine_UnlockRarityAchievement(rarity);
        EXPECT_EQ(testsupport::TestAchievements(), unlocked) << rarity;
    }
    testsupport::ClearTestAchievements();
    // Starting the display is enough to unlock the exchange's achievement; no frame has to run.
    ArcadePrizeDisplay_Start(41, 42, 0, 0, 0, 800, 240, 0);
    EXPECT_EQ(testsupport::TestAchievements(), std::set<int32_t>{146});
}

TEST_F(ArcadeMachine, SixClicksEndThePrizeDisplayAndUntouchedItEndsByItself)
{
    ArcadePrizeDisplay_Start(41, 42, 0, 0, 0, 800, 240, 0);
    SInputState click;
    click.rightButton = INPUT_PRESSED;
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(ArcadePrizeDisplay_IsIdle()) << i;
        // The button stays pressed in the record all along, yet each update ends just one phase.
        // The right button serves here, where the machine's tests use the left.
        ArcadePrizeDisplay_Update(click);
        EXPECT_EQ(g_ArcadePrizeDisplay.phase, i + 1);
    }
    EXPECT_TRUE(ArcadePrizeDisplay_IsIdle());

    ArcadePrizeDisplay_Start(41, 42, 0, 0, 0, 800, 240, 0);
    int frames = 0;
    for (; frames < 1000 && !ArcadePrizeDisplay_IsIdle(); ++frames)
        ArcadePrizeDisplay_Update(SInputState());
    // The phases add up to 11600 ms, or 464 frames. Each of the six can overrun by up to one frame
    // before it ends, which gives the tolerance of 150 ms.
    EXPECT_NEAR(frames * 25.0f, 300 + 2000 + 1000 + 2000 + 6000 + 300, 6 * 25.0f);
}

TEST_F(ArcadeMachine, HsvConversion)
{
    // Hue is held at 360 and not wrapped, so 400 gives red and not the orange of 40; a saturation
    // below 0 counts as 0. Channels are cut, not rounded: 0.9 x 255 = 229.5 gives E5, and 0.9 x
    // 0.8 x 255 = 183.6 gives B7.
    const struct {
        float h, s, v;
        uint32_t argb;
    } rows[] = {{0, 1, 1, 0xFFFF0000u},   {120, 1, 1, 0xFF00FF00u}, {240, 1, 1, 0xFF0000FFu},
                {360, 1, 1, 0xFFFF0000u}, {400, 1, 1, 0xFFFF0000u}, {60, 0, 0.5f, 0xFF7F7F7Fu},
                {60, -1, 1, 0xFFFFFFFFu}, {0, 0.2f, 0.9f, 0xFFE5B7B7u}};
    for (const auto& r : rows)
        EXPECT_EQ(Arcade_HsvToArgb(r.h, r.s, r.v), r.argb) << r.h << " " << r.s << " " << r.v;
}

} // namespace
