// The daily challenge window on the OpenGL device with the kit's sheets and texts, at 1280 x 720
// and 800 x 600, the challenges made on the embedded services: the window with its three rows,
// the vorns and the close button, and the reroll's confirmation over the dimmed screen. Frames go
// to build/frames/Sizes_ChallengeWindowDisplay.<test>_<width>.png.
#include "frontend/ui/tooltip.h"
#include "shell/base/frame_globals.h"
#include "shell/game_globals.h"
#include "shell/interface_sheets.h"
#include "shell/menu_event_textures.h"
#include "shell/save_data.h"
#include "shell/texture_registry.h"
#include "shop/challenge_texts.h"
#include "shop/daily_challenge_window.h"
#include "shop/daily_challenges.h"
#include "tests/frontend/display/frontend_display_fixture.h"
#include "tests/support/test_steam.h"

namespace {

struct SSize {
    int w, h;
};

constexpr uint32_t kClear = 0x5878A0u;

class ChallengeWindowDisplay : public FrontendDisplay, public ::testing::WithParamInterface<SSize> {
protected:
    void SetUp() override
    {
        Open(GetParam().w, GetParam().h);
        for (auto [slot, path] : {std::pair{&g_OptionsSheet, "system/config_system"}, {&g_BattleSheet, "system/battle_pic"},
                                  {&g_PrepareSheets[2], "system/prepar_pic2"}, {&g_PrepareSheets[5], "system/prepar_pic5"},
                                  {&g_PrepareSheets[6], "system/prepar_sys"}, {&g_PrepareSheets[7], "qzaadd/prepar_pic6"},
                                  {&g_VornPicture, "qzaadd/vorn"}})
            *slot = Game_LoadRegistryTexture(path);
        Shop_LoadChallengeTexts();
        testsupport::StartTestSteam();
        g_SaveData = SSaveData();
        g_SaveData.Stars = 2400;
        g_SaveData.Vorns = 120;
        for (SDailyChallenge& c : g_DailyChallenges)
            c = SDailyChallenge();
        window = std::make_unique<DailyChallengeWindow>(g_DailyChallenges, input);
        window->Show();
        window->Update();
    }
    void TearDown() override
    {
        window.reset();
        for (CTexture** slot : {&g_OptionsSheet, &g_BattleSheet, &g_PrepareSheets[2], &g_PrepareSheets[5],
                                &g_PrepareSheets[6], &g_PrepareSheets[7], &g_VornPicture})
            if (*slot) {
                (*slot)->Release();
                *slot = nullptr;
            }
        testsupport::StopTestSteam();
        for (SDailyChallenge& c : g_DailyChallenges)
            c = SDailyChallenge();
        Close();
    }
    void Frame()
    {
        BeginClearFrame(kClear);
        g_UpdateCounter = 0; // the buttons' bob at 4
        window->Draw();
        Eng_EndScene();
        Capture();
    }

    SInputState input;
    std::unique_ptr<DailyChallengeWindow> window;
};

TEST_P(ChallengeWindowDisplay, DailyChallenges)
{
    Frame();
    const SIntRect r = window->GetRect();
    EXPECT_GE(r.right - r.left, 320);
    EXPECT_EQ((r.left + r.right) / 2, GetParam().w / 2);
    // The frame covers the window's middle; the screen's corner keeps the clear colour.
    EXPECT_FALSE(Near(Rgb((r.left + r.right) / 2, r.bottom - 8), kClear, 8));
    EXPECT_TRUE(Near(Rgb(3, GetParam().h - 3), kClear, 2));
    // The close button's shadow has the button's shape: below the button it darkens, but its
    // box's far corner, off the rounded button, keeps the clear colour.
    const int cx = (r.left + r.right) / 2, cy = r.bottom + 30;
    EXPECT_FALSE(Near(Rgb(cx + 5, cy + 33), kClear, 8)) << std::hex << Rgb(cx + 5, cy + 33);
    EXPECT_TRUE(Near(Rgb(cx + 66, cy + 36), kClear, 2)) << std::hex << Rgb(cx + 66, cy + 36);
}

// The main menu's challenge button at 1:1: the medallion's cell holds nothing of the rules panel
// beside it on the sheet, so the icon's left edge is clear above and below the medallion.
TEST_P(ChallengeWindowDisplay, ChallengeButtonIcon)
{
    window->Hide();
    BeginClearFrame(kClear);
    Shop_DrawChallengeButtonIcon(100, 100, false);
    Eng_EndScene();
    Capture();
    for (int y : {102, 108, 150, 160})
        for (int x = 100; x < 105; ++x)
            EXPECT_TRUE(Near(Rgb(x, y), kClear, 2)) << x << "," << y << ": " << std::hex << Rgb(x, y);
    EXPECT_FALSE(Near(Rgb(132, 132), kClear, 8)) << "the medallion";
}

TEST_P(ChallengeWindowDisplay, ChallengeReroll)
{
    const SIntRect r = window->GetRect();
    input.pointerX = r.left + window->GetPadding().left + 5;
    input.pointerY = r.top + window->GetPadding().top + 20 + 48 + 2 + 10;
    input.leftButton = INPUT_PRESSED;
    window->Update();
    ASSERT_TRUE(window->confirmOpen);
    input.leftButton = 0;
    window->Update();
    // The confirmation shows once its tooltip's delay has passed.
    uint64_t (*clock)() = g_TooltipClock;
    g_TooltipClock = [] { return uint64_t(1) << 40; };
    Frame();
    g_TooltipClock = clock;
    // Black at half over the clear colour in the corner.
    const uint32_t dim = ((kClear >> 17) & 0x7F) << 16 | ((kClear >> 9) & 0x7F) << 8 | ((kClear >> 1) & 0x7F);
    EXPECT_TRUE(Near(Rgb(3, GetParam().h - 3), dim, 3)) << std::hex << Rgb(3, GetParam().h - 3);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ChallengeWindowDisplay, ::testing::Values(SSize{1280, 720}, SSize{800, 600}),
                         [](const auto& info) { return std::to_string(info.param.w); });

} // namespace
