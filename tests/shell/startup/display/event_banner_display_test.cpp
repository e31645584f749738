// Each seasonal event's banner strip on the OpenGL device with the kit's data, at 1280 x 720,
// 800 x 600 and 1600 x 900: the darkened screen, the white band and its lines, the event's logo above it, the
// figure beside it and the buttons below; and the story list of the winter present event. Frames go
// to build/frames/EventBanner_<id>_<width>.png and EventStoryList_<width>.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/archive/qza_file_op.h"
#include "frontend/event_banner_services.h"
#include "frontend/ui/menu_texts.h"
#include "frontend/ui/shared_label_buttons.h"
#include "seasonal/event_banner_strip.h"
#include "seasonal/event_banners.h"
#include "shell/menu_event_textures.h"
#include "shell/seasonal_events.h"
#include "tests/frontend/display/frontend_display_fixture.h"
#include "tests/support/frame_capture.h"
#include "tests/support/test_paths.h"

namespace {

struct SSize {
    int w, h;
};

class EventBannerScreen : public FrontendDisplay {
protected:
    void Start(int w, int h)
    {
        width = w;
        height = h;
        Open(w, h);
        QZAFileOp().Mount(testsupport::GameDir() + "/data/events.pak", "events", false);
        Menu_LoadMenuTexts();
        Menu_BuildSharedLabelButtons();
        g_SeasonLogos.xmas2017 = Game_LoadRegistryTexture("qzaadd/xmas2017logo");
        g_SeasonTutorials.xmas2017 = Game_LoadRegistryTexture("qzaadd/xmas2017_tutorial");
        g_SeasonLogos.val2018 = Game_LoadRegistryTexture("qzaadd/val2018_logo");
        g_SeasonLogos.spring2018 = Game_LoadRegistryTexture("qzaadd/spring2018_logo");
        g_SeasonLogos.summer2018 = Game_LoadRegistryTexture("qzaadd/summer2018_logo");
        g_SeasonLogos.halloween2018 = Game_LoadRegistryTexture("qzaadd/halloween2018_logo");
        Season_ResetAllEvents();
    }
    // What the exit releases of the strip, then the screen.
    void Stop()
    {
        Season_InitEventBannerStrip(g_MainMenuBanner);
        Season_ResetAllEvents();
        Game_ReleaseRegistrySlot(g_SeasonLogos.xmas2017);
        Game_ReleaseRegistrySlot(g_SeasonTutorials.xmas2017);
        for (CTexture** logo : {&g_SeasonLogos.val2018, &g_SeasonLogos.spring2018, &g_SeasonLogos.summer2018,
                                &g_SeasonLogos.halloween2018})
            Game_ReleaseRegistrySlot(*logo);
        Menu_ClearEventBannerFigure();
        Season_ReleaseBannerPictures();
        Close();
    }
    void TearDown() override { Stop(); }
    void Show(int32_t id)
    {
        CQZAEvent* e = Season_GetEventById(id);
        ASSERT_NE(e, nullptr);
        e->SetProgress(id >= 6 ? 1 : 25);
        Season_BuildEventBanner(*e, g_MainMenuBanner);
        Season_OpenEventBanner(g_MainMenuBanner);
        SInputState idle;
        for (int i = 0; i < 30; ++i)
            Season_UpdateEventBanner(g_MainMenuBanner, idle);
        BeginClearFrame(0x3080C0);
        Season_DrawEventBanner(g_MainMenuBanner);
        Eng_EndScene();
    }
    // The event's strip as it shows in the frame.
    void CheckStrip(int32_t id)
    {
        const int cy = Season_GetBannerCentreY(g_MainMenuBanner), v = g_MainMenuBanner.verticalOffset;
        // Outside the band the backdrop is darkened by half.
        EXPECT_TRUE(Near(Rgb(4, H() - 4), 0x18405F, 6) || v > 0) << id;
        // The band is white from cy - 84 to cy + 84 at its right end (nothing is drawn there).
        EXPECT_TRUE(Near(Rgb(W() - 3, cy - 80), 0xFFFFFF, 6)) << id;
        EXPECT_TRUE(Near(Rgb(W() - 3, cy + 80 + v), 0xFFFFFF, 6)) << id;
        // The lines in (255, 207, 138).
        EXPECT_TRUE(Near(Rgb(W() - 3, cy - 92), 0xFFCF8A, 6)) << id;
        EXPECT_TRUE(Near(Rgb(W() - 3, cy + 92 + v), 0xFFCF8A, 6)) << id;
        // The logo shows inside (cx - 256, cy - 292)..(cx + 256, cy - 36), offset by its event: looked
        // for above the band's upper line, so that the line does not stand in for it.
        const int cx = W() / 2 + g_MainMenuBanner.pictureOffset[0], top = cy + g_MainMenuBanner.pictureOffset[1];
        EXPECT_GT(Differing(cx - 200, std::max(0, top - 240), cx + 200, std::min(top - 60, cy - 101), 0x18405F, 30), 1000)
            << id;
        // The figure stands in cx - 448 .. cx - 192.
        EXPECT_GT(Differing(W() / 2 - 440, cy - 100, W() / 2 - 200, cy + 60, 0xFFFFFF, 30), 200) << id;
        // The buttons' row at cy + 130: next shows on page 0, previous does not.
        EXPECT_GT(Differing(W() / 2 + 100, cy + 120 + v, W() / 2 + 180, cy + 140 + v, 0x18405F, 30), 50) << id;
        EXPECT_EQ(Differing(W() / 2 - 180, cy + 120 + v, W() / 2 - 100, cy + 140 + v, 0x18405F, 30), 0) << id;
    }
    int W() const { return width; }
    int H() const { return height; }

    int width = 0, height = 0;
};

class EventBanners : public EventBannerScreen, public ::testing::WithParamInterface<SSize> {
protected:
    void SetUp() override { Start(GetParam().w, GetParam().h); }
};

TEST_P(EventBanners, EveryEventFillsTheStrip)
{
    for (int32_t id = 1; id <= 9; ++id) {
        Show(id);
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
        testsupport::SaveFramePng("EventBanner_" + std::to_string(id) + "_" + std::to_string(W()), frameWidth,
                                  frameHeight, frame);
        CheckStrip(id);
    }
}

// The screen made anew at another size (as a second display test in the same run does): the
// strip's figure and the pictures the banners loaded themselves come back from the new device.
// Summer 2018 loads its tutorial pages itself, Spring 2019 its logo and pages.
TEST_F(EventBannerScreen, TheStripShowsAgainOnAScreenMadeAnew)
{
    for (const SSize size : {SSize{1280, 720}, SSize{800, 600}}) {
        if (size.w != 1280)
            Stop();
        Start(size.w, size.h);
        SCOPED_TRACE(size.w);
        for (const int32_t id : {3, 8}) {
            Show(id);
            ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
            CheckStrip(id);
        }
    }
}

TEST_P(EventBanners, TheStoryListOfTheWinterEvent)
{
    Show(5);
    g_MainMenuBanner.storyListOpen = true;
    BeginClearFrame(0x3080C0);
    Season_DrawEventBanner(g_MainMenuBanner);
    Eng_EndScene();
    ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
    testsupport::SaveFramePng("EventStoryList_" + std::to_string(W()), frameWidth, frameHeight, frame);
    const int y0 = H() / 2 + 40 + 150;
    EXPECT_GT(Differing(W() / 2 - 360, y0 - 15, W() / 2 - 20, y0 + 15, 0x18405F, 30), 500) << "the first story";
    EXPECT_GT(Differing(W() / 2 - 360, y0 + 45, W() / 2 - 20, y0 + 75, 0x18405F, 30), 500) << "the second";
}

INSTANTIATE_TEST_SUITE_P(Sizes, EventBanners, ::testing::Values(SSize{1280, 720}, SSize{800, 600}, SSize{1600, 900}),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

} // namespace
