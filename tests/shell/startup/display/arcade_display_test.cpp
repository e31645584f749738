// The capsule arcade in the shop's arcade tab, on the OpenGL device with the kit's pictures, at
// 1280 x 720 and 800 x 600: the idle tab with its buttons, token count and attendants; a message
// over the dimmed area; the machine mid-drop with its dome of pets; a super rare pet's reveal with
// five stars; a pet exchange's prize display. Frames go to build/frames/Sizes_ArcadeDisplay.<test>_<width>.png.
#include <algorithm>
#include <cmath>
#include <vector>

#include "database/unit_look.h"
#include "frontend/menu_interactable_character.h"
#include "shell/interface_sheets.h"
#include "shell/save_data.h"
#include "shop/arcade_machine.h"
#include "shop/arcade_screen.h"
#include "shop/arcade_texts.h"
#include "shop/currency_window.h"
#include "shop/inventory/steam_inventory.h"
#include "shop/pet_graphics.h"
#include "shop/pet_ownership.h"
#include "shop/shop_item_window_build.h"
#include "shop/shop_scene.h"
#include "shop/shop_scene_draw.h"
#include "shop/shop_texts.h"
#include "tests/frontend/display/frontend_display_fixture.h"

namespace {

struct SSize {
    int w, h;
};

class ArcadeDisplay : public FrontendDisplay, public ::testing::WithParamInterface<SSize> {
protected:
    void SetUp() override
    {
        const SSize s = GetParam();
        Open(s.w, s.h);
        QZAFileOp().Mount(testsupport::GameDir() + "/data/shop.pak", "shop", false);
        QZAFileOp().Mount(testsupport::GameDir() + "/data/pets.pak", "pets", false);
        Game_LoadLoginMenuAndShopSheets();
        Shop_LoadTexts();
        g_SaveData = SSaveData();
        g_ShopItems.clear();
        g_ShopState = SHOP_STATE_BROWSING;
        CSteamInventory& inventory = Shop_GetSteamInventory();
        inventory.Reset();
        inventory.items = {{kArcadeTokenDef, 7, 1}};
        inventory.loaded = true;
        g_FrameDeltaMs = 25.0f;
        Shop_BuildItemWindow();
        Shop_CreateCurrencyWindow();
        g_ShopItemWindow->GetHeader()->SelectTab(SHOP_CATEGORY_ARCADE);
        g_ArcadeState = ARCADE_IDLE;
        g_ArcadeMachine.phase = 11;
        g_ArcadePrizeDisplay.phase = 6;
        Arcade_Open();
        inventory.available = true;
    }
    void TearDown() override
    {
        g_ArcadeState = ARCADE_IDLE;
        g_ArcadeDisplay = ARCADE_DISPLAY_NONE;
        g_ArcadeMachine.phase = 11;
        g_ArcadeMessageBox.shown = false;
        g_MainMenuCharacter.Clear();
        Arcade_ReleaseGraphics();
        Shop_ReleasePetGraphics(1);
        Shop_ReleaseItemWindow();
        g_ShopCurrencyWindow.reset();
        Shop_GetSteamInventory().Reset();
        Game_ReleaseLoginAndMenuSheets();
        Game_ReleaseShopAndTitleSheets();
        Close();
    }
    // One frame of the shop with the arcade's passes.
    void Draw()
    {
        Shop_DrawScene();
    }
    // The machine run with frames of 25 ms until the phase (and crane step) is reached.
    static void RunMachineTo(int phase, int step, float phaseTime)
    {
        SInputState none;
        for (int i = 0; i < 4000; ++i) {
            const SArcadeCapsuleMachine& m = g_ArcadeMachine;
            if (m.phase == phase && (step < 0 || m.craneStep == step) && (step >= 0 ? m.stepTime : m.phaseTime) >= phaseTime)
                return;
            ArcadeMachine_Update(none);
        }
        ADD_FAILURE() << "phase " << phase << " not reached";
    }
    float Scale() const { return std::min(g_ScaleX, g_ScaleY); }
};

TEST_P(ArcadeDisplay, ArcadeIdle)
{
    Draw();
    Capture();
    const SArcadeArea a = g_ArcadeArea;
    ASSERT_GT(a.width, 0.0f);
    // The area's gradient: light at its top, the rose of 0xD65A79 at its bottom corners.
    const int l = int(a.left) + 3, b = int(a.top + a.height) - 3;
    EXPECT_TRUE(Near(Rgb(l, b), 0xD65A79, 40)) << std::hex << Rgb(l, b);
    EXPECT_GT(Light(l, int(a.top) + 3), 200);
    // The two buttons 100 s either side of the centre at 45 percent of the height.
    const float s = Scale();
    const int cx = int(a.left + a.width / 2.0f), y = int(a.top + 0.45f * a.height);
    const int off = int(0.6f * 150.0f * s + 10.0f * s);
    for (const int x : {cx - off, cx + off})
        EXPECT_GT(Differing(x - 5, y - 5, x + 5, y + 5, Rgb(cx, y), 30), 0) << x;
    EXPECT_EQ(g_ArcadeTokenCount, 7u);
    // The player's own figure, mirrored, stands 0.9 button widths left of the play button, its feet
    // at 85 percent of the height: the frame with the figure dressed differs there from one without.
    const std::vector<uint8_t> without = frame;
    g_MainMenuCharacter.SetLooks(Match_MakeUnitLookList(103, SUnitLook(), SUnitLook()), 0);
    Draw();
    Capture("_player");
    const int fx = cx - off - int(0.9f * 150.0f * s), feet = int(a.top + 0.85f * a.height);
    int changed = 0;
    for (int py = feet - int(150.0f * s); py < feet - int(20.0f * s); ++py)
        for (int px = fx - int(50.0f * s); px < fx + int(50.0f * s); ++px) {
            const size_t k = (size_t(py) * size_t(frameWidth) + size_t(px)) * 4;
            changed += !Near(Rgb(px, py), uint32_t(without[k]) << 16 | uint32_t(without[k + 1]) << 8 | without[k + 2], 16);
        }
    EXPECT_GT(changed, int(1000.0f * s * s)) << "the player's figure left of the play button";
}

TEST_P(ArcadeDisplay, ArcadeMessage)
{
    Draw();
    Capture(); // the frame before the message (saved over by the next)
    const SArcadeArea a = g_ArcadeArea;
    const int x = int(a.left) + 8, y = int(a.top + a.height) - 8;
    const uint32_t before = Rgb(x, y);
    Shop_GetSteamInventory().items = {{kArcadeTokenDef, 2, 1}};
    Arcade_StartPlay();
    ASSERT_TRUE(g_ArcadeMessageBox.shown);
    Draw();
    Capture();
    // The 0x96000000 dim over the area: every channel at (255 - 150) / 255 of its own.
    const uint32_t after = Rgb(x, y);
    auto dimmed = [](uint32_t c, int shift) { return int((c >> shift) & 0xFF) * 105 / 255; };
    for (const int shift : {0, 8, 16})
        EXPECT_NEAR(int((after >> shift) & 0xFF), dimmed(before, shift), 3) << std::hex << before << " " << after;
    // The box stands at half the area's height (30 percent at 699 px and below), in white.
    const int boxY = int(Arcade_MessageBoxCentreY(a, g_ResolutionHeight));
    EXPECT_GT(Light(int(a.left + a.width / 2.0f) - 150, boxY - 40), 200);
}

TEST_P(ArcadeDisplay, ArcadeMachine)
{
    Draw();
    const SArcadeArea a = g_ArcadeArea;
    Arcade_StartMachine(12);
    RunMachineTo(6, 3, 500.0f); // the capsule dropping
    Draw(); // the dome's pets are rendered after the display: the next frame shows them
    Draw();
    Capture();
    EXPECT_EQ(g_ArcadeDomePets.size(), 60u);
    const float s = Scale();
    const float p = ArcadeMachine_GetOpenness();
    EXPECT_FLOAT_EQ(p, 1.0f);
    // The display band, 240 s p high, centred at A.top + H / 2; above it the area darkened by 200.
    const int x = int(a.left + 6.0f);
    const int top = int(a.top + a.height / 2.0f - 120.0f * s * p);
    EXPECT_LT(Light(x, top - 4), 90) << std::hex << Rgb(x, top - 4);
    EXPECT_GT(Light(x, top + 4), 150) << "the band's own white top" << std::hex << Rgb(x, top + 4);
    EXPECT_LT(Light(x, int(a.top + a.height / 2.0f + 120.0f * s * p) + 4), 90);
    // The dome's pets: the same frame with an empty dome differs at the dome's bottom.
    const std::vector<uint8_t> withPets = frame;
    g_ArcadeDomePets.clear();
    Draw();
    Draw();
    Capture("_empty_dome");
    const int cx = int(a.left + a.width / 2.0f), bottom = int(a.top + a.height / 2.0f + 120.0f * s);
    int differing = 0;
    for (int y = bottom - int(70.0f * s); y < bottom - int(30.0f * s); ++y)
        for (int px = cx - int(150.0f * s); px < cx + int(150.0f * s); ++px) {
            const size_t k = (size_t(y) * size_t(frameWidth) + size_t(px)) * 4;
            differing += !Near(Rgb(px, y), uint32_t(withPets[k]) << 16 | uint32_t(withPets[k + 1]) << 8 | withPets[k + 2], 16);
        }
    EXPECT_GT(differing, 300);
}

TEST_P(ArcadeDisplay, ArcadePrize)
{
    Draw();
    const SArcadeArea a = g_ArcadeArea;
    Arcade_StartMachine(61); // a barrel: super rare
    ASSERT_EQ(g_ArcadeMachine.rarity, 4);
    while (g_ArcadeMachine.phase < 8)
        ArcadeMachine_NextPhase();
    RunMachineTo(8, -1, 3000.0f);
    // The same frame without stars (rarity 1) tells where they are.
    g_ArcadeMachine.rarity = 1;
    Draw();
    Capture(); // saved over by the frame with the stars
    const float s = Scale();
    const float width = 41.0f * s * 1.2f;
    const float bandTop = a.top + a.height / 2.0f - 120.0f * s;
    const int y = int(bandTop + 240.0f * s * 0.36f + 15.0f);
    auto column = [&](int i) { return int(a.left + a.width / 2.0f - width * 2.0f + width * float(i)); };
    const std::vector<uint8_t> plain = frame;
    g_ArcadeMachine.rarity = 4;
    Draw();
    Capture();
    // Five stars in a row centred on the band, spaced 1.2 star widths, and none beyond: the pixels
    // of each star's lower half (below the caption) that the stars changed.
    auto changed = [&](int i) {
        int n = 0;
        for (int py = y; py < y + int(14.0f * s); ++py)
            for (int px = column(i) - int(6.0f * s); px <= column(i) + int(6.0f * s); ++px) {
                const size_t k = (size_t(py) * size_t(frameWidth) + size_t(px)) * 4;
                const uint32_t before = uint32_t(plain[k]) << 16 | uint32_t(plain[k + 1]) << 8 | plain[k + 2];
                n += !Near(Rgb(px, py), before, 12);
            }
        return n;
    };
    for (int i = -1; i <= 5; ++i) {
        if (i >= 0 && i < 5)
            EXPECT_GT(changed(i), 10) << i;
        else
            EXPECT_EQ(changed(i), 0) << i;
    }
}

// A pet exchange answered by the services: the prize display in the area's band, two copies of the
// old pet either side of the centre, then the new colour spinning into view at the centre.
TEST_P(ArcadeDisplay, PrizeDisplay)
{
    Draw();
    const SArcadeArea a = g_ArcadeArea;
    const float s = Scale();
    // The services' answer to the exchange of two of pet 37 (a cat) asked for: pet 38.
    g_ArcadeExchangePet = 37;
    g_ArcadeState = ARCADE_EXCHANGE_REQUESTED;
    g_ArcadePendingRequest = 77;
    Arcade_OnExchangeResult(77, 1, {{Shop_GetPetItemDef(38), 1, 1}});
    ASSERT_EQ(g_ArcadeState, ARCADE_PRIZE_DISPLAY_RUNNING);
    ASSERT_EQ(g_ArcadeDisplay, ARCADE_DISPLAY_PRIZE);
    while (g_ArcadePrizeDisplay.phase < 1 || g_ArcadePrizeDisplay.phaseTime < 700.0f)
        Arcade_Update();
    Draw();
    Capture("_copies");
    const std::vector<uint8_t> copies = frame;
    SArcadePrizeDisplay& d = g_ArcadePrizeDisplay;
    // The band's top in the colour of the hue the display has reached (saturation 0.2, value 0.9)
    // under the background's 0x32000000 shade.
    const int bandTop = int(a.top + a.height / 2.0f - 120.0f * s);
    const uint32_t top = Arcade_HsvToArgb(std::fmod(d.elapsedTotal * 0.1f, 360.0f), 0.2f, 0.9f);
    uint32_t hue = 0;
    for (const int shift : {0, 8, 16})
        hue |= uint32_t(((top >> shift) & 0xFF) * 205 / 255) << shift;
    EXPECT_TRUE(Near(Rgb(int(a.left) + 4, bandTop + 1), hue, 24)) << std::hex << Rgb(int(a.left) + 4, bandTop + 1) << " " << hue;
    // Without the copies the frame differs only where they stand: 100 s either side of the centre.
    const uint32_t left = d.leftCopy.GetColor(), right = d.rightCopy.GetColor();
    d.leftCopy.SetColor(0);
    d.rightCopy.SetColor(0);
    Draw();
    Capture("_no_copies");
    d.leftCopy.SetColor(left);
    d.rightCopy.SetColor(right);
    const int cx = int(a.left + a.width / 2.0f), mid = int(a.top + a.height / 2.0f);
    auto changed = [&](int x0, int x1) {
        int n = 0;
        for (int y = mid - int(40.0f * s); y < mid + int(110.0f * s); ++y)
            for (int x = x0; x < x1; ++x) {
                const size_t k = (size_t(y) * size_t(frameWidth) + size_t(x)) * 4;
                n += !Near(Rgb(x, y), uint32_t(copies[k]) << 16 | uint32_t(copies[k + 1]) << 8 | copies[k + 2], 16);
            }
        return n;
    };
    const int d100 = int(100.0f * s), d60 = int(60.0f * s), d25 = int(25.0f * s);
    EXPECT_GT(changed(cx - d100 - d60, cx - d100 + d60), int(400.0f * s * s)) << "the left copy";
    EXPECT_GT(changed(cx + d100 - d60, cx + d100 + d60), int(400.0f * s * s)) << "the right copy";
    EXPECT_EQ(changed(cx - d25, cx + d25), 0) << "nothing between them";

    // The new colour at the centre once it has turned to face the front.
    while (d.phase < 4 || d.phaseTime < 1200.0f)
        Arcade_Update();
    Draw();
    Capture();
    const std::vector<uint8_t> shown = frame;
    const uint32_t colour = d.newPetFrame.GetColor();
    d.newPetFrame.SetColor(0);
    Draw();
    Capture("_no_new_pet");
    d.newPetFrame.SetColor(colour);
    int centre = 0;
    for (int y = mid - int(40.0f * s); y < mid + int(110.0f * s); ++y)
        for (int x = cx - d60; x < cx + d60; ++x) {
            const size_t k = (size_t(y) * size_t(frameWidth) + size_t(x)) * 4;
            centre += !Near(Rgb(x, y), uint32_t(shown[k]) << 16 | uint32_t(shown[k + 1]) << 8 | shown[k + 2], 16);
        }
    EXPECT_GT(centre, int(400.0f * s * s)) << "the new pet at the centre";
    // A click ends each phase: two more end the display and the arcade is idle again.
    for (int i = 0; i < 2; ++i) {
        g_ShopInput.leftButton = INPUT_PRESSED;
        Arcade_Update();
    }
    g_ShopInput.leftButton = INPUT_UP;
    Arcade_Update();
    EXPECT_EQ(g_ArcadeState, ARCADE_IDLE);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ArcadeDisplay, ::testing::Values(SSize{1280, 720}, SSize{800, 600}),
                         [](const auto& info) { return std::to_string(info.param.w); });

} // namespace
