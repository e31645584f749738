// The road to the title drawn on the OpenGL device with the kit's data: the splash's first logo,
// the title before and after the click, the save slots with their confirmation and the load
// error. Each frame is saved under build/frames/ and checked at points inside and just outside
// the rectangles the scenes draw.
#include <filesystem>

#include "engine/random.h"
#include "frontend/save_select_scene.h"
#include "frontend/splash_scene.h"
#include "frontend/title_backdrop.h"
#include "frontend/title_scene.h"
#include "shell/save_data.h"
#include "shell/base/user_folder.h"
#include "tests/frontend/display/frontend_display_fixture.h"
#include "tests/support/save_fixture.h"

namespace {

class ScenesDisplay : public FrontendDisplay {
protected:
    void TearDown() override
    {
        if (!m_SavedDir.empty())
            std::filesystem::current_path(m_SavedDir);
        FrontendDisplay::TearDown();
    }
    // A scratch folder with the fixture's user.dat as the working folder.
    void UseFixtureSave()
    {
        m_SavedDir = std::filesystem::current_path().string();
        std::filesystem::current_path(testsupport::ScratchDir(testsupport::CurrentTestName()));
        g_SaveFolder.clear();
        std::vector<testsupport::SFixtureSlot> slots(3);
        slots[0].used = true;
        slots[0].name = "Anna";
        slots[0].unit = 100;
        slots[0].looks[0] = {1, 3, 5, 0, 2};
        slots[0].stars = 120;
        slots[0].cards = 42;
        slots[2].used = true;
        slots[2].name = "Bo";
        slots[2].unit = 20018;
        slots[2].stars = 7;
        slots[2].cards = 3;
        ASSERT_TRUE(testsupport::WriteSaveFile("user.dat", slots, -1));
    }
    std::string m_SavedDir;
};

TEST_F(ScenesDisplay, SplashShowsTheFirstLogoCentredOnWhite)
{
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        Open(w, h);
        g_Game.sceneInit = 1;
        for (int update = 0; update < 100; ++update)
            Menu_UpdateSplash();
        ASSERT_EQ(SPLASH_FIRST_LOGO, g_Splash.state);
        Capture(std::to_string(w));
        const int l = w / 2 - 400, t = h / 2 - 300;
        // The mark's ring (radius 143 about (400, 230) of the picture) on both sides, its name
        // below, white around.
        EXPECT_GT(Differing(l + 250, t + 228, l + 264, t + 232, 0xFFFFFF), 20) << w;
        EXPECT_GT(Differing(l + 536, t + 228, l + 550, t + 232, 0xFFFFFF), 20) << w;
        EXPECT_GT(Differing(l + 200, t + 410, l + 600, t + 480, 0xFFFFFF), 500) << w;
        EXPECT_TRUE(Near(Rgb(l + 100, t + 100), 0xFFFFFF, 3)) << w;
        EXPECT_TRUE(Near(Rgb(2, 2), 0xFFFFFF, 3)) << w;
        Game_ReleaseRegistrySlot(g_Splash.logos[0]);
        Game_ReleaseRegistrySlot(g_Splash.logos[1]);
        Close();
    }
}

TEST_F(ScenesDisplay, TitleLogoAndClickLineBeforeTheClick)
{
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        Open(w, h);
        g_Random.Seed(5);
        Menu_InitTitleBubbles();
        ASSERT_EQ(size_t(h * 100 / 600), g_TitleBubbleList.size()) << w;
        g_Title.state = TITLE_LOGO;
        g_Title.introTimer = 250; // the logo at its half-size 350, the click line showing
        Menu_DrawTitle();
        Capture(std::to_string(w));
        // The logo square of 700 px about (w / 2, h / 2 - 50), 700/1024 of the picture: the
        // ribbon with the lettering at picture y 232..304, above the strips' rows.
        const int cx = w / 2, cy = h / 2 - 50;
        EXPECT_TRUE(At(cx - 285, cy - 167).r > 130 && At(cx - 285, cy - 167).g < 90)
            << w << " " << std::hex << Rgb(cx - 285, cy - 167);
        EXPECT_GT(Differing(cx - 260, cy - 190, cx + 280, cy - 145, Rgb(cx, h - 30), 40), 5000) << w;
        // The click line centred at (w / 2, h / 2 + 150): grey letters with a white rim.
        int inked = 0;
        for (int y = h / 2 + 135; y < h / 2 + 170; ++y)
            for (int x = cx - 100; x < cx + 100; ++x)
                inked += Light(x, y) < 130;
        EXPECT_GT(inked, 80) << w;
        Close();
    }
}

TEST_F(ScenesDisplay, TitleMenuWithTheSecondStripHovered)
{
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        Open(w, h);
        g_Random.Seed(5);
        Menu_InitTitleBubbles();
        g_Title.state = TITLE_MENU;
        g_Title.menuTimer = 30; // the bars faded in
        g_Title.hoveredStrip = 1;
        g_Title.cornerHovered = -1;
        Menu_DrawTitle();
        Capture(std::to_string(w));
        const int cx = w / 2, cy = h / 2;
        const int y1 = cy - 50, y0 = cy - 150;
        // The hovered strip at full brightness, the others at half.
        EXPECT_GT(Light(cx + 100, y1 - 30), Light(cx + 100, y0 - 30) + 40) << w;
        // The strip's rim just inside its left edge (its picture keeps a clear margin of 4), the
        // backdrop just outside.
        EXPECT_FALSE(Near(Rgb(cx - 193, y1), Rgb(cx - 206, y1), 20)) << w;
        // The bars: (255, 190, 100) from the top to y 60 and from h - 60 to the bottom.
        EXPECT_TRUE(Near(Rgb(200, 30), 0xFFBE64, 3)) << w;
        EXPECT_TRUE(Near(Rgb(200, 59), 0xFFBE64, 3)) << w;
        EXPECT_FALSE(Near(Rgb(200, 61), 0xFFBE64, 8)) << w;
        EXPECT_TRUE(Near(Rgb(200, h - 60), 0xFFBE64, 3)) << w;
        EXPECT_FALSE(Near(Rgb(200, h - 62), 0xFFBE64, 8)) << w;
        // The corner badge in (w - 256, 0)-(w, 256), grey 235 when not hovered.
        EXPECT_GT(Differing(w - 200, 60, w - 56, 200, Rgb(w - 258, 150), 30), 4000) << w;
        // The label of the hovered strip.
        int inked = 0;
        for (int y = y1 - 15; y < y1 + 15; ++y)
            for (int x = cx - 80; x < cx + 80; ++x)
                inked += Light(x, y) < 110;
        EXPECT_GT(inked, 60) << w;
        Close();
    }
}

TEST_F(ScenesDisplay, SaveSlotsWithTheConfirmationAndTheLoadError)
{
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        Open(w, h);
        UseFixtureSave();
        g_Game.sceneInit = 1;
        Menu_UpdateSaveSelect(); // initialises: headers, figures, names
        ASSERT_TRUE(g_SaveSelect.headers[0].Used());
        ASSERT_EQ(100, g_SlotFigureUnits[0]);
        ASSERT_EQ(20018, g_SlotFigureUnits[2]);
        g_ScreenFade = SFadeLayer();
        for (int frame = 0; frame < 25; ++frame)
            Menu_UpdateTitleHeader(); // the header in place
        g_SaveSelect.state = SAVE_SELECT_CONFIRM;
        g_SaveSelect.chosenSlot = 0;
        g_SaveSelect.hovered = 0;
        Menu_DrawSaveSelect();
        Capture("_confirm" + std::to_string(w));
        const int cx = w / 2, cy = h / 2;
        // Plates (cx - 250, y - 60, cx + 250, y + 60): the chosen slot's at full brightness.
        for (int i = 0; i < 3; ++i) {
            const int y = cy - 130 + 130 * i;
            EXPECT_FALSE(Near(Rgb(cx - 246, y + 20), Rgb(cx - 256, y + 20), 12)) << w << " " << i;
        }
        EXPECT_GT(Light(cx - 150, cy - 130 + 50), Light(cx - 150, cy + 130 + 50) + 40) << w;
        // The portrait in its window (cx + 113, y - 52)-(cx + 241, y + 46) of slot 0.
        EXPECT_GT(Differing(cx + 130, cy - 182, cx + 230, cy - 90, Rgb(cx + 237, cy - 180), 30), 400) << w;
        // OK (green, hovered, white) and CANCEL (grey 127) beside the chosen plate, on its row.
        int okX = 0, okY = 0, cancelX = 0, cancelY = 0;
        SIntRect box;
        Menu_GetSaveConfirmButton(0, 0, okX, okY, box);
        Menu_GetSaveConfirmButton(1, 0, cancelX, cancelY, box);
        EXPECT_EQ(cy - 130, okY);
        EXPECT_LT(okX, cx - 250);
        EXPECT_GT(cancelX, cx + 250);
        const SPixel ok = At(okX, okY + 25), cancel = At(cancelX, cancelY + 25);
        EXPECT_GT(int(ok.g), int(ok.r) + 20) << w;
        EXPECT_LT(int(cancel.r) + cancel.g + cancel.b, int(ok.r) + ok.g + ok.b) << w;
        // The name on the first plate.
        int inked = 0;
        for (int y = cy - 130 - 48; y < cy - 130 - 24; ++y)
            for (int x = cx - 218; x < cx - 150; ++x)
                inked += Light(x, y) < 130;
        EXPECT_GT(inked, 30) << w;

        const int backgroundBefore = Light(20, cy);
        g_SaveSelect.state = SAVE_SELECT_LOAD_ERROR;
        g_SaveSelect.hovered = -1;
        Menu_DrawSaveSelect();
        Capture("_error" + std::to_string(w));
        EXPECT_LT(Light(20, cy), backgroundBefore - 40) << w; // the veil
        // The dialog (cx - 210, cy - 100)-(cx + 210, cy + 100) with the two message strips.
        EXPECT_GT(Light(cx - 150, cy + 70), Light(cx - 215, cy + 70) + 40) << w;
        int message = 0;
        for (int y = cy - 25; y < cy + 35; ++y)
            for (int x = cx - 200; x < cx + 200; ++x)
                message += Light(x, y) < 140;
        EXPECT_GT(message, 300) << w;
        for (CMenuCharacter& figure : g_SaveSelect.slotFigures)
            figure.Clear();
        std::filesystem::current_path(m_SavedDir);
        m_SavedDir.clear();
        Close();
    }
}

} // namespace
