// The new-game screen and the main menu drawn on the OpenGL device with the kit's data, at
// 1280 x 720 and 800 x 600: the name page with "AB" typed, the chosen character, the slot page's
// question; the menu with its items, figure and a tooltip pushed inside the right edge, the
// introduction over it, and the Steam notice. Frames under build/frames/, pixels checked inside
// and just outside the drawn rectangles.
#include <filesystem>
#include <numbers>

#include "database/unit_figure_drawing.h"
#include "frontend/character_select_scene.h"
#include "frontend/main_menu_scene.h"
#include "frontend/menu_interactable_character.h"
#include "frontend/save_select_scene.h"
#include "frontend/save_slot_load.h"
#include "frontend/title_backdrop.h"
#include "frontend/ui/menu_texts.h"
#include "frontend/ui/tooltip.h"
#include "match/state/player_records.h"
#include "shell/base/user_folder.h"
#include "shell/scene_switch.h"
#include "tests/frontend/display/frontend_display_fixture.h"
#include "tests/support/save_fixture.h"
#include "text/text_format.h"

namespace {

uint64_t g_Now = 0;

int W2_(int w)
{
    return w / 2;
}
int H2_(int h)
{
    return h / 2;
}

struct SSize {
    int w, h;
};

class MenuScenesDisplay : public FrontendDisplay, public ::testing::WithParamInterface<SSize> {
protected:
    void SetUp() override
    {
        Open(GetParam().w, GetParam().h);
        g_LetterTexture = Game_LoadRegistryTexture("system/letter");
        m_SavedDir = std::filesystem::current_path().string();
        std::filesystem::current_path(testsupport::ScratchDir(testsupport::CurrentTestName()));
        g_SaveFolder.clear();
        std::vector<testsupport::SFixtureSlot> slots(3);
        slots[0].used = true;
        slots[0].name = "Anna";
        slots[0].unit = 100;
        slots[0].stars = 120;
        slots[0].cards = 42;
        ASSERT_TRUE(testsupport::WriteSaveFile("user.dat", slots, -1));
        g_TooltipClock = [] { return g_Now; };
        g_Now = 5000;
    }
    void TearDown() override
    {
        g_TooltipClock = Menu_TooltipClockNow;
        for (CMenuCharacter& f : g_CharacterSelect.figures)
            f.Clear();
        for (CMenuCharacter& f : g_CharacterSelect.slotFigures)
            f.Clear();
        g_MainMenuCharacter.ResetQuotes();
        g_MainMenuCharacter.Clear();
        g_DailyChallengeWindow.reset(); // its picture lives on this screen's device
        Game_ReleaseRegistrySlot(g_LetterTexture);
        std::filesystem::current_path(m_SavedDir);
        Close();
    }
    std::string Size() const { return std::to_string(GetParam().w); }
    // The character select initialised, its fades over.
    void OpenCharacterSelect()
    {
        g_Game.sceneInit = 1;
        Menu_InitCharacterSelect();
        g_ScreenFade = SFadeLayer();
        g_TransitionFade = SFadeLayer();
        for (int frame = 0; frame < 25; ++frame)
            Menu_UpdateTitleHeader();
    }
    // Ink darker than the level inside the rectangle.
    int Dark(int l, int t, int r, int b, int level) const
    {
        int n = 0;
        for (int y = t; y < b; ++y)
            for (int x = l; x < r; ++x)
                n += Light(x, y) < level;
        return n;
    }

    std::string m_SavedDir;
};

TEST_P(MenuScenesDisplay, CharacterSelect)
{
    const int w = GetParam().w, h = GetParam().h, cx = w / 2, cy = h / 2;
    OpenCharacterSelect();
    SCharacterSelect& s = g_CharacterSelect;

    // Page 2 with "AB" typed and the cursor at 2.
    s.state = CHARSEL_NAME;
    s.pageAlpha[1] = 1.0f;
    s.name[0] = uint8_t(Text_CharToNameCode('A'));
    s.name[1] = uint8_t(Text_CharToNameCode('B'));
    s.cursor = 2;
    s.hovered = -1;
    Menu_DrawCharacterSelect();
    Capture("_name" + Size());
    // The keyboard panel (cx - 375, cy - 155)-(cx + 375, cy + 195): its wood inside its left edge,
    // the backdrop outside.
    EXPECT_FALSE(Near(Rgb(cx - 370, cy + 20), Rgb(cx - 380, cy + 20), 20)) << w;
    // Key faces: the key of 'a' at (cx - 260, cy - 100) is a light face with a dark letter.
    EXPECT_GT(Dark(cx - 278, cy - 118, cx - 242, cy - 82, 110), 20) << w;
    EXPECT_GT(Light(cx - 275, cy - 115), 100) << w;
    // The two letters in the first two squares (cx - 209 + 42 k, cy - 192, 40 px); the fifth
    // square is blank.
    EXPECT_GT(Dark(cx - 209, cy - 192, cx - 169, cy - 152, 120), 30) << w;
    EXPECT_GT(Dark(cx - 167, cy - 192, cx - 127, cy - 152, 120), 30) << w;
    EXPECT_LT(Dark(cx - 41, cy - 192, cx - 1, cy - 152, 120), 5) << w;
    // The cursor's gold over the third square.
    int gold = 0;
    for (int y = cy - 215; y < cy - 130; ++y)
        for (int x = cx - 130; x < cx - 45; ++x) {
            const SPixel p = At(x, y);
            gold += p.r > 200 && p.g > 140 && p.b < 90;
        }
    EXPECT_GT(gold, 40) << w;

    // Page 1 with character 1 chosen, turned for 30 frames (a whole turn, then pose 3).
    s.state = CHARSEL_CHARACTER_CONFIRM;
    s.pageAlpha[0] = 1.0f;
    s.pageAlpha[1] = 0.0f;
    s.chosenUnit = 101;
    s.hovered = 0;
    s.turnAngle[1] = 2.0f * std::numbers::pi_v<float>;
    Menu_DrawCharacterSelect();
    Capture("_character" + Size());
    // The light-green band from cy - 140 to cy - 40 and the dark line at cy - 143..cy - 137.
    EXPECT_TRUE(Near(Rgb(8, cy - 90), 0xC0FFC0, 8)) << w;
    EXPECT_TRUE(Near(Rgb(8, cy - 140), 0x646464, 8)) << w;
    EXPECT_FALSE(Near(Rgb(8, cy - 150), 0xC0FFC0, 8)) << w;
    // Figure 1 (centre cx - 80) drawn in full; the others in a darker grey.
    const int figure = Differing(cx - 140, cy - 130, cx - 20, cy + 100, 0xC0FFC0, 30);
    EXPECT_GT(figure, 2000) << w;
    // The description window above the band, and the yes and no buttons at (cx -+ 120, cy + 150).
    EXPECT_GT(Dark(cx - 200, cy - 260, cx + 200, cy - 160, 140), 40) << w;
    EXPECT_FALSE(Near(Rgb(cx - 120, cy + 150), Rgb(cx, cy + 150), 20)) << w;
    EXPECT_FALSE(Near(Rgb(cx + 120, cy + 150), Rgb(cx, cy + 150), 20)) << w;

    // The slot page with the question for slot 0.
    s.state = CHARSEL_SLOT_CONFIRM;
    s.pageAlpha[0] = 0.0f;
    s.pageAlpha[2] = 1.0f;
    s.chosenSlot = 0;
    s.hovered = 0;
    Menu_DrawCharacterSelect();
    Capture("_slot" + Size());
    // The chosen plate at full brightness, the others at half; the yes button (hovered, lit)
    // brighter than no, both beside the plate.
    EXPECT_GT(Light(cx - 230, cy - 130 + 50), Light(cx - 230, cy + 130 + 50) + 40) << w;
    EXPECT_FALSE(Near(Rgb(cx - 246, cy - 130 + 20), Rgb(cx - 256, cy - 130 + 20), 12)) << w;
    int yesX = 0, yesY = 0, noX = 0, noY = 0;
    SIntRect box;
    Menu_GetSaveConfirmButton(0, 0, yesX, yesY, box);
    Menu_GetSaveConfirmButton(1, 0, noX, noY, box);
    const SPixel yes = At(yesX, yesY + 20), no = At(noX, noY + 20);
    EXPECT_GT(int(yes.r) + yes.g + yes.b, int(no.r) + no.g + no.b) << w;
}

TEST_P(MenuScenesDisplay, MainMenu)
{
    const int w = GetParam().w, h = GetParam().h;
    const float s = std::min(float(w) / 800.0f, float(h) / 600.0f);
    auto T = [s](float k) { return int(k * s); };
    ASSERT_TRUE(Game_LoadSaveSlot(0));
    Game_FinishSaveSlotLoad();
    CQZATooltip tooltip;
    g_Game.sharedTooltip = &tooltip;
    g_Game.previousSceneId = SCENE_SAVE_SELECT;
    g_Game.sceneInit = 1;
    Menu_EnterMainMenu();
    g_ScreenFade = SFadeLayer();
    g_MainMenu.state = MAIN_MENU_ITEMS;
    g_MainMenu.slideIn = 0;
    g_MainMenu.hover = 0;
    // The tooltip of item 0 at the right edge, 600 ms after its delay began.
    tooltip.SetText(Menu_GetMenuString(594), 4, w - 120, h - 120);
    tooltip.SetPosition(w - 30, h / 2);
    tooltip.SetOffset(10, 10);
    tooltip.Show();
    tooltip.RestartShowDelay();
    g_Now += 600;
    g_MainMenu.hover = -1;
    Menu_DrawMainMenu();
    Capture("_rest" + Size());
    const int x0 = W2_(w) - T(160), y0 = H2_(h) - T(114);
    const int resting = Light(x0 + T(60), y0 + T(20));
    g_MainMenu.hover = 0;
    Menu_DrawMainMenu();
    Capture("_items" + Size());
    const int W2 = W2_(w), H2 = H2_(h);
    // The bars (255, 190, 100) above T(40 s) and below H - T(40 s); the backdrop (255, 242, 223)
    // between them.
    EXPECT_TRUE(Near(Rgb(W2, T(40) - 2), 0xFFBE64, 4)) << w;
    EXPECT_FALSE(Near(Rgb(W2, T(40) + 2), 0xFFBE64, 10)) << w;
    EXPECT_TRUE(Near(Rgb(W2 - T(320), T(60)), 0xFFF2DF, 6)) << w;
    // Item 0's tile around its centre (W/2 - T(160 s), H/2 - T(114 s)): (240, 186) at 800 x 600,
    // hovered at full brightness; the backdrop just outside its left edge.
    if (w == 800) {
        EXPECT_EQ(240, x0);
        EXPECT_EQ(186, y0);
    }
    EXPECT_GT(Differing(x0 - T(90), y0 - T(34), x0 + T(90), y0 + T(34), 0xFFF2DF, 20), T(150) * T(60)) << w;
    EXPECT_TRUE(Near(Rgb(x0 - T(100) - 3, y0), 0xFFF2DF, 8)) << w;
    // Hovered, the tile is at full brightness; at rest at half.
    EXPECT_GT(Light(x0 + T(60), y0 + T(20)), resting + 30) << w;
    // The figure on the right of the centre.
    const int fx = W2 + T(186), fy = H2 + T(66);
    EXPECT_GT(Differing(fx - T(60), fy - T(70), fx + T(60), fy + T(60), 0xFFF2DF, 30), 1500) << w;
    // The figure asks for the saved pet beside it (which the figure drawer places, or leaves out
    // when none is chosen).
    {
        static int s_PetAsks = 0;
        s_PetAsks = 0;
        const SFigureDrawHooks real = Db_GetFigureDrawHooks();
        SFigureDrawHooks counting = real;
        counting.drawPet = [](const SFigureRect&, int32_t, uint32_t, int) { ++s_PetAsks; };
        Db_SetFigureDrawHooks(counting);
        Menu_DrawMainMenu();
        Db_SetFigureDrawHooks(real);
        EXPECT_GT(s_PetAsks, 0) << w;
    }
    // The tooltip pushed inside the right edge by 10 px.
    const SIntRect placed = tooltip.GetPlacedRect();
    EXPECT_EQ(w - 10, placed.right) << w;
    EXPECT_GT(Dark(placed.left + 10, placed.top + 10, placed.right - 10, placed.bottom - 10, 130), 60) << w;
    EXPECT_LT(Light(placed.right - 1, (placed.top + placed.bottom) / 2), 150) << w; // the frame's rim
    EXPECT_FALSE(Near(Rgb(w - 4, (placed.top + placed.bottom) / 2), Rgb(placed.right - 1, (placed.top + placed.bottom) / 2), 40)) << w;

    // The introduction from the splash: bubbles and the logo over the menu.
    g_MainMenu.state = MAIN_MENU_INTRO_LOGO;
    g_MainMenu.introOpacity = 255;
    g_MainMenu.timer = 250;
    tooltip.Hide();
    Menu_InitTitleBubbles();
    Menu_DrawMainMenu();
    Capture("_intro" + Size());
    // The logo's ribbon above the middle (picture row 268 of the 700-pixel logo about
    // (W / 2, H / 2 - 50)), red; the bars hidden.
    EXPECT_TRUE(At(W2 - 285, H2 - 50 - 167).r > 130 && At(W2 - 285, H2 - 50 - 167).g < 90)
        << w << " " << std::hex << Rgb(W2 - 285, H2 - 50 - 167);
    EXPECT_FALSE(Near(Rgb(W2, 4), 0xFFBE64, 10)) << w;
    g_Game.sharedTooltip = nullptr;
}

TEST_P(MenuScenesDisplay, MainMenuNotice)
{
    const int w = GetParam().w, h = GetParam().h, cx = w / 2, cy = h / 2;
    ASSERT_TRUE(Game_LoadSaveSlot(0));
    g_Game.previousSceneId = SCENE_SAVE_SELECT;
    Menu_EnterMainMenu();
    g_ScreenFade = SFadeLayer();
    g_MainMenu.state = MAIN_MENU_ITEMS;
    g_MainMenu.hover = -1;
    Menu_DrawMainMenu();
    Capture("_before" + Size());
    const int before = Light(20, cy);
    g_MainMenu.state = MAIN_MENU_STEAM_NOTICE;
    g_MainMenu.hover = kMainMenuHoverNoticeOk;
    Menu_DrawMainMenu();
    Capture(Size());
    EXPECT_LT(Light(20, cy), before - 40) << w; // the veil
    // The window (cx - 210, cy - 100)-(cx + 210, cy + 100), bright inside, veiled outside.
    EXPECT_GT(Light(cx - 190, cy + 80), Light(cx - 220, cy + 80) + 40) << w;
    // The notice's text about the centre and the OK button at (cx, cy + 136), lit.
    EXPECT_GT(Dark(cx - 160, cy - 40, cx + 160, cy + 40, 140), 60) << w;
    EXPECT_FALSE(Near(Rgb(cx, cy + 136), Rgb(cx - 200, cy + 136), 20)) << w;
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuScenesDisplay, ::testing::Values(SSize{1280, 720}, SSize{800, 600}),
                         [](const ::testing::TestParamInfo<SSize>& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

} // namespace
