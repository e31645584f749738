// The heart's receiver choice on the shown match at 1280 x 720 and 800 x 600, with the match
// view's portrait buttons (build/frames/HeartChooser_<size>.png): one button for each of the
// three other players side by side across the middle, none for the person choosing. The checks:
// each button's square changes the frame where the choice puts it, nothing is drawn where a
// fourth one would be, and the bubble above them reads its line in the bubble's grey.
#include <cstdlib>

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/surface.h"
#include "frontend/ui/menu_texts.h"
#include "ingame_events/heart_item_event.h"
#include "ingame_events/match_event_creation.h"
#include "match/match_event_calls.h"
#include "match/state/game_event_stack.h"
#include "match/state/game_message_texts.h"
#include "matchview/message_bubble.h"
#include "matchview/unit_sprites.h"
#include "shell/startup/match_view_hooks.h"
#include "tests/matchview/display/match_view_display.h"
#include "text/bitmap_font.h"
#include "text/font_slots.h"

namespace {

using viewdisplay::MatchViewDisplay;

class HeartChooserDisplay : public MatchViewDisplay {
protected:
    void SetUp() override
    {
        MatchViewDisplay::SetUp();
        if (HasFatalFailure())
            return;
        // The game's fonts, as the start-up loads them: the bubble's line is laid out in one.
        g_Fonts.clear();
        Text_LoadFonts();
        Menu_LoadMenuTexts();
        View_LoadGameMessageTexts();
        SetUpSixBySixBoard();
        StartMatchView();
        Evt_CreateMatchEvents();
    }
    void TearDown() override
    {
        View_HideMessageBubble();
        g_GameEventStack.clear();
        Game_InstallMatchViewHooks();
        MatchViewDisplay::TearDown();
    }
    void DrawChoice()
    {
        // The players' faces as the match draw renders them before the frame.
        for (size_t i = 0; i < g_Players.size(); ++i) {
            Eng_SetIndexedRenderTarget(int(i), true);
            if (!Eng_BeginScene())
                continue;
            Eng_ClearColor(0x00000000u);
            View_RenderUnitGraphic(int(i), 1);
            Eng_EndScene();
        }
        Eng_SetBackBufferRenderTarget();
        DrawFrame();
        ASSERT_TRUE(Eng_BeginScene());
        Evt_DrawEventLayer(0);
        View_DrawMessageBubble();
        Evt_DrawEventLayer(1);
        Eng_EndScene();
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
    }
};

TEST_P(HeartChooserDisplay, ThreePortraitsForTheOtherPlayers)
{
    ASSERT_TRUE(Evt_StartHeartChooser());
    CQZAGameEvent_Item_Heart* event = Evt_GetItemHeartEvent();
    ASSERT_NE(event, nullptr);
    ASSERT_EQ(event->m_Portraits.size(), 3u);
    for (const SHeartPortrait& p : event->m_Portraits)
        EXPECT_NE(p.player, g_LocalPlayer) << "no button for the person choosing";
    Evt_SetHeartPortraitDraw(nullptr);
    DrawChoice();
    const std::vector<uint8_t> bare = frame;
    Game_InstallMatchViewHooks();
    DrawChoice();
    Save("HeartChooser_" + viewdisplay::SizeName(GetParam()));
    const int half = int(kHeartPortraitHalf) / 2;
    for (const SHeartPortrait& p : event->m_Portraits) {
        const int x = int(p.x), y = int(p.y);
        EXPECT_GT(ChangedBox(bare, x - half, y - half, x + half, y + half), half * half)
            << "the button of player " << p.player << " at " << x << "," << y;
    }
    const int firstX = int(event->m_Portraits.front().x), y = int(event->m_Portraits.front().y);
    EXPECT_EQ(ChangedBox(bare, firstX - 190 - half, y - half, firstX - 190 + half, y + half), 0)
        << "no fourth button";
    // The line inside the bubble's white middle: grey text pixels (0x606060 on white, blended at
    // their edges), which a bubble without its text lacks.
    const int cx = frameWidth / 2, cy = frameHeight / 2 - 150;
    int grey = 0;
    for (int y = cy - 16; y <= cy + 10; ++y)
        for (int x = cx - 110; x <= cx + 110; ++x) {
            const uint32_t c = Rgb(x, y);
            const int r = int(c >> 16), g = int((c >> 8) & 0xFF), b = int(c & 0xFF);
            if (r < 0xA0 && std::abs(r - g) < 12 && std::abs(g - b) < 12)
                ++grey;
        }
    EXPECT_GT(grey, 60) << "the chooser's line is written in its bubble";
}

INSTANTIATE_TEST_SUITE_P(Sizes, HeartChooserDisplay,
                         ::testing::Values(viewdisplay::SScreen{1280, 720}, viewdisplay::SScreen{800, 600}),
                         [](const ::testing::TestParamInfo<viewdisplay::SScreen>& i) {
                             return viewdisplay::SizeName(i.param);
                         });

} // namespace
