// The screens' captions against what else is drawn, on the OpenGL device with the kit's data, at
// 800 x 600, 1280 x 720 and 1920 x 1080: the main menu, the title's menu, the save select with its
// confirmation and the room's two filter windows. Each screen is drawn twice, with its text and
// with every font's pages taken away; a caption's box is where the two frames differ inside the
// place its screen gives it. Under a caption's box the frame without text must be plain (no
// pixel steps to its neighbour by more than a gradient does), so that no icon, rule, rim or other
// widget runs under a caption; captions do not meet; and the pictures behind the title's strips
// and the buttons of the confirmation keep clear of what they must not cover.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "board/field_names.h"
#include "board/official_field_list.h"
#include "frontend/character_select_scene.h"
#include "frontend/main_menu_scene.h"
#include "frontend/random_filter_window.h"
#include "frontend/room_state.h"
#include "frontend/save_select_scene.h"
#include "frontend/save_slot_load.h"
#include "frontend/title_backdrop.h"
#include "frontend/title_scene.h"
#include "frontend/ui/tooltip.h"
#include "room/room_field_lists.h"
#include "room/room_filter_windows.h"
#include "shell/base/user_folder.h"
#include "shell/scene_switch.h"
#include "tests/frontend/display/frontend_display_fixture.h"
#include "tests/support/save_fixture.h"

namespace {

struct SSize {
    int w, h;
};

struct SBox {
    int l = 0, t = 0, r = -1, b = -1; // inclusive; empty when r < l
    bool Empty() const { return r < l; }
    bool Meets(const SBox& o) const { return !Empty() && !o.Empty() && l <= o.r && o.l <= r && t <= o.b && o.t <= b; }
};

std::ostream& operator<<(std::ostream& out, const SBox& b)
{
    return out << "(" << b.l << ", " << b.t << ")-(" << b.r << ", " << b.b << ")";
}

SBox Box(const SIntRect& r)
{
    return {r.left, r.top, r.right - 1, r.bottom - 1};
}

struct SCaption {
    std::string name;
    SBox box;
};

class ScreenLayout : public FrontendDisplay, public ::testing::WithParamInterface<SSize> {
protected:
    void SetUp() override
    {
        Open(GetParam().w, GetParam().h);
        m_SavedDir = std::filesystem::current_path().string();
        std::filesystem::current_path(testsupport::ScratchDir(testsupport::CurrentTestName()));
        g_SaveFolder.clear();
        std::vector<testsupport::SFixtureSlot> slots(3);
        slots[0].used = true;
        slots[0].name = "Anna";
        slots[0].unit = 100;
        slots[0].stars = 120;
        slots[0].cards = 17;
        slots[2].used = true;
        slots[2].name = "Bo";
        slots[2].unit = 20018;
        slots[2].stars = 7;
        slots[2].cards = 3;
        ASSERT_TRUE(testsupport::WriteSaveFile("user.dat", slots, -1));
    }
    void TearDown() override
    {
        g_DailyChallengeWindow.reset(); // its picture lives on this screen's device
        std::filesystem::current_path(m_SavedDir);
        Close();
    }
    int W() const { return GetParam().w; }
    int H() const { return GetParam().h; }
    std::string Size() const { return std::to_string(W()); }

    // The frame `draw` leaves, read back; with `text` false every font draws nothing.
    template <typename F>
    std::vector<uint8_t> Draw(F&& draw, bool text, bool endScene)
    {
        std::vector<std::vector<CTexture*>> pages;
        if (!text)
            for (SFontRecord& f : g_Fonts) {
                pages.push_back(f.pages);
                std::fill(f.pages.begin(), f.pages.end(), nullptr);
            }
        draw();
        std::vector<uint8_t> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(D3D9_ReadPixels(g_Device, nullptr, pixels, w, h));
        if (endScene)
            Eng_EndScene();
        if (!text)
            for (size_t i = 0; i < g_Fonts.size(); ++i)
                g_Fonts[i].pages = pages[i];
        return pixels;
    }
    // Both frames of a screen; the one with text is saved under build/frames/.
    // `endScene`: the drawing leaves its scene open (a widget drawn on a cleared frame).
    template <typename F>
    void DrawBoth(F&& draw, const std::string& name, bool endScene = false)
    {
        m_Bare = Draw(draw, false, endScene);
        m_Full = Draw(draw, true, endScene);
        frame = m_Full;
        frameWidth = W();
        frameHeight = H();
        testsupport::SaveFramePng(name + "_" + Size(), W(), H(), m_Full);
    }
    SPixel Pixel(const std::vector<uint8_t>& f, int x, int y) const
    {
        const size_t i = (size_t(y) * size_t(W()) + size_t(x)) * 4;
        return {f[i], f[i + 1], f[i + 2], f[i + 3]};
    }
    static int Step(const SPixel& a, const SPixel& b)
    {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    // The box of the text's ink inside the region (clipped to the screen).
    SBox Ink(SBox region) const
    {
        region.l = std::max(region.l, 0), region.t = std::max(region.t, 0);
        region.r = std::min(region.r, W() - 1), region.b = std::min(region.b, H() - 1);
        SBox ink{W(), H(), -1, -1};
        for (int y = region.t; y <= region.b; ++y)
            for (int x = region.l; x <= region.r; ++x)
                if (Step(Pixel(m_Full, x, y), Pixel(m_Bare, x, y)) >= 60) {
                    ink.l = std::min(ink.l, x), ink.r = std::max(ink.r, x);
                    ink.t = std::min(ink.t, y), ink.b = std::max(ink.b, y);
                }
        return ink;
    }
    // The lines of text inside the region: its ink split where a row of the region has none.
    std::vector<SBox> InkLines(const SBox& region) const
    {
        std::vector<SBox> lines;
        for (int y = region.t; y <= region.b; ++y) {
            const SBox row = Ink({region.l, y, region.r, y});
            if (row.Empty())
                continue;
            if (lines.empty() || lines.back().b != y - 1)
                lines.push_back(row);
            SBox& line = lines.back();
            line.l = std::min(line.l, row.l), line.r = std::max(line.r, row.r), line.b = y;
        }
        return lines;
    }
    // Where the frame without text steps inside the box: the first such pixel, or none.
    bool Plain(const SBox& box, int& sx, int& sy) const
    {
        for (int y = box.t; y <= box.b; ++y)
            for (int x = box.l; x <= box.r; ++x) {
                const SPixel p = Pixel(m_Bare, x, y);
                if ((x < box.r && Step(p, Pixel(m_Bare, x + 1, y)) > 40) ||
                    (y < box.b && Step(p, Pixel(m_Bare, x, y + 1)) > 40)) {
                    sx = x, sy = y;
                    return false;
                }
            }
        return true;
    }
    // Every caption found, on a plain ground, none meeting another.
    void ExpectReadable(const std::vector<SCaption>& captions) const
    {
        for (size_t i = 0; i < captions.size(); ++i) {
            const SCaption& c = captions[i];
            ASSERT_FALSE(c.box.Empty()) << c.name << " at " << W();
            int x = 0, y = 0;
            EXPECT_TRUE(Plain(c.box, x, y)) << c.name << " " << c.box << " runs over something at (" << x << ", "
                                            << y << "), " << W() << " x " << H();
            for (size_t k = i + 1; k < captions.size(); ++k)
                EXPECT_FALSE(c.box.Meets(captions[k].box))
                    << c.name << " " << c.box << " meets " << captions[k].name << " " << captions[k].box << ", " << W();
        }
    }
    // Pixels of a picture drawn alone on black that show inside the box.
    template <typename F>
    int Covered(F&& draw, const SBox& box)
    {
        BeginClearFrame(0x000000);
        draw();
        std::vector<uint8_t> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(D3D9_ReadPixels(g_Device, nullptr, pixels, w, h));
        Eng_EndScene();
        int n = 0;
        for (int y = std::max(box.t, 0); y <= std::min(box.b, H() - 1); ++y)
            for (int x = std::max(box.l, 0); x <= std::min(box.r, W() - 1); ++x)
                n += Step(Pixel(pixels, x, y), SPixel{0, 0, 0, 255}) > 30;
        return n;
    }

    std::vector<uint8_t> m_Full, m_Bare;
    std::string m_SavedDir;
};

TEST_P(ScreenLayout, MainMenuLabelsBesideTheirPictures)
{
    g_LetterTexture = Game_LoadRegistryTexture("system/letter");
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
    g_MainMenu.hover = -1;
    tooltip.Hide();
    DrawBoth([] { Menu_DrawMainMenu(); }, "MainMenuLayout");
    std::vector<SCaption> captions;
    for (int i = 0; i < kMainMenuItems; ++i) {
        int x = 0, y = 0, half = 0, top = 0, bottom = 0;
        Menu_GetMainMenuItemBox(i, x, y, half, top, bottom);
        captions.push_back({"item " + std::to_string(i), Ink({x - half, y - top, x + half, y + bottom})});
    }
    ExpectReadable(captions);
    g_Game.sharedTooltip = nullptr;
    g_MainMenuCharacter.ResetQuotes();
    g_MainMenuCharacter.Clear();
    Game_ReleaseRegistrySlot(g_LetterTexture);
}

TEST_P(ScreenLayout, TitleStripsClearOfTheLogoAndBadge)
{
    g_Title.state = TITLE_MENU;
    g_Title.menuTimer = 30;
    g_Title.hoveredStrip = -1;
    g_Title.cornerHovered = -1;
    g_TitleBubbleList.clear();
    DrawBoth([] { Menu_DrawTitle(); }, "TitleLayout");
    const int cx = W() / 2;
    std::vector<SCaption> captions;
    for (int i = 0; i < 4; ++i) {
        const int y = H() / 2 + 100 * i - 150;
        const SBox strip{cx - 200, y - 40, cx + 204, y + 44}; // with its shadow
        captions.push_back({"strip " + std::to_string(i), Ink(strip)});
        EXPECT_EQ(0, Covered([] { Menu_DrawTitleLogo(2, 200, 350, 255); }, strip)) << "logo under strip " << i << ", " << W();
        const int w = W();
        EXPECT_EQ(0, Covered([w] {
                      if (g_CrossoverBanner)
                          g_CrossoverBanner->DrawRectInclusive(w - 256, 0, w, 256, 0.0f, 0, 0, 255, 255, 0xFFEBEBEBu,
                                                               BLEND_ALPHA);
                  },
                             strip))
            << "corner badge over strip " << i << ", " << W();
    }
    ExpectReadable(captions);
}

TEST_P(ScreenLayout, SaveSelectConfirmationClearOfThePlates)
{
    g_Game.sceneInit = 1;
    Menu_UpdateSaveSelect();
    ASSERT_TRUE(g_SaveSelect.headers[0].Used());
    g_ScreenFade = SFadeLayer();
    for (int frame = 0; frame < 25; ++frame)
        Menu_UpdateTitleHeader();
    std::fill(std::begin(g_Snowfall.active), std::end(g_Snowfall.active), 0.0f); // no flake over a caption
    const int cx = W() / 2, cy = H() / 2;
    for (int chosen : {0, 2}) {
        g_SaveSelect.state = SAVE_SELECT_CONFIRM;
        g_SaveSelect.chosenSlot = chosen;
        g_SaveSelect.hovered = -1;
        DrawBoth([] { Menu_DrawSaveSelect(); }, "SaveSelectLayout_" + std::to_string(chosen));
        std::vector<SCaption> captions;
        for (int i = 0; i < 3; ++i) {
            const int y = cy - 130 + 130 * i;
            const std::string slot = "slot " + std::to_string(i);
            if (!g_SaveSelect.headers[i].Used()) {
                captions.push_back({slot + " empty text", Ink({cx - 240, y - 30, cx + 240, y + 30})});
                continue;
            }
            // The name, then the stars' and the cards' lines (each label with its count), left of
            // the portrait: two lines apart from each other.
            captions.push_back({slot + " name", Ink({cx - 240, y - 56, cx + 100, y - 22})});
            const std::vector<SBox> counts = InkLines({cx - 240, y - 20, cx + 100, y + 44});
            EXPECT_EQ(2u, counts.size()) << slot << ": the stars' and the cards' lines run together, " << W();
            for (size_t k = 0; k < counts.size(); ++k)
                captions.push_back({slot + (k == 0 ? " stars" : " cards"), counts[k]});
        }
        for (int k = 0; k < 2; ++k) {
            int x = 0, y = 0;
            SIntRect button;
            Menu_GetSaveConfirmButton(k, chosen, x, y, button);
            captions.push_back({k == 0 ? "OK" : "CANCEL", Ink(Box(button))});
            for (int i = 0; i < 3; ++i) {
                const int py = cy - 130 + 130 * i;
                EXPECT_FALSE(Box(button).Meets({cx - 250, py - 60, cx + 249, py + 59}))
                    << (k == 0 ? "OK" : "CANCEL") << " over plate " << i << ", slot " << chosen << " chosen, " << W();
            }
            EXPECT_TRUE(button.left >= 0 && button.right <= W()) << k << " " << W();
        }
        ExpectReadable(captions);
    }
    for (CMenuCharacter& figure : g_SaveSelect.slotFigures)
        figure.Clear();
}

// The character select asks before a used slot is started over: its Yes and No stand beside the
// plates as the save select's OK and CANCEL do.
TEST_P(ScreenLayout, CharacterSelectQuestionClearOfThePlates)
{
    g_Game.sceneInit = 1;
    Menu_InitCharacterSelect();
    g_ScreenFade = SFadeLayer();
    g_TransitionFade = SFadeLayer();
    for (int frame = 0; frame < 25; ++frame)
        Menu_UpdateTitleHeader();
    std::fill(std::begin(g_Snowfall.active), std::end(g_Snowfall.active), 0.0f);
    SCharacterSelect& s = g_CharacterSelect;
    s.pageAlpha[0] = s.pageAlpha[1] = 0.0f;
    s.pageAlpha[2] = 1.0f;
    const int cx = W() / 2, cy = H() / 2;
    for (int chosen : {0, 2}) {
        s.state = CHARSEL_SLOT_CONFIRM;
        s.chosenSlot = chosen;
        s.hovered = -1;
        DrawBoth([] { Menu_DrawCharacterSelect(); }, "CharacterSelectLayout_" + std::to_string(chosen));
        std::vector<SCaption> captions;
        for (int k = 0; k < 2; ++k) {
            int x = 0, y = 0;
            SIntRect button;
            Menu_GetSaveConfirmButton(k, chosen, x, y, button);
            captions.push_back({k == 0 ? "Yes" : "No", Ink(Box(button))});
            for (int i = 0; i < 3; ++i) {
                const int py = cy - 130 + 130 * i;
                EXPECT_FALSE(Box(button).Meets({cx - 250, py - 60, cx + 249, py + 59}))
                    << (k == 0 ? "Yes" : "No") << " over plate " << i << ", slot " << chosen << " chosen, " << W();
            }
        }
        ExpectReadable(captions);
    }
    for (CMenuCharacter& f : s.figures)
        f.Clear();
    for (CMenuCharacter& f : s.slotFigures)
        f.Clear();
}

TEST_P(ScreenLayout, RoomFilterWindowsHoldTheirLists)
{
    QZAFileOp files;
    const std::string data = testsupport::GameDir() + "/data/";
    for (const auto& [archive, point] :
         {std::pair{"fields.pak", "officialfieldtextures"}, {"animation.pak", "animation"}, {"field.pak", "field"}})
        files.Mount(data + archive, point, false);
    Board_LoadFieldNameTable();
    Board_CreateFieldList();
    Board_LoadFieldEventTable();
    Board_BuildFieldEventTexts();
    const std::vector<SFieldEventListEntry> savedEvents = g_FieldEventList;
    g_FieldEventList.clear();
    for (int n = 0; n <= 20; ++n)
        Board_AddFieldEventListEntry(n, n == 8 || n == 18 || n == 20 ? 0 : 1);
    // The rules page's two windows as the room makes them, on every ordinary field.
    g_Room.fieldFilterWindow = std::make_unique<RandomFilterWindow>(std::vector<SRandomFilterEntry>(), RANDOM_FILTER_FIELDS, 12);
    g_Room.eventFilterWindow = std::make_unique<RandomFilterWindow>(std::vector<SRandomFilterEntry>(), RANDOM_FILTER_EVENTS, 8);
    const std::vector<SRandomFilterEntry> savedFields = g_FieldEntries;
    g_FieldEntries.clear();
    for (int32_t f = 0; f <= kLastOrdinaryField; ++f)
        Room_AddFieldEntry(f, true);
    for (bool fields : {false, true}) {
        if (fields)
            Room_OpenFieldFilterWindow();
        else
            Room_OpenEventFilterWindow();
        RandomFilterWindow* w = fields ? g_Room.fieldFilterWindow.get() : g_Room.eventFilterWindow.get();
        ASSERT_FALSE(w->GetShown().empty());
        g_Room.input = SInputState();
        g_Room.input.pointerX = -100; // nothing hovered: no tooltip, no preview tick
        w->Update();
        DrawBoth(
            [this, w] {
                BeginClearFrame(0x304858);
                w->Draw();
            },
            std::string("RoomFilterLayout_") + (fields ? "1" : "0"), true);
        const SIntRect r = w->GetRect();
        const std::string name = fields ? "fields" : "field events";
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= W() && r.bottom <= H())
            << name << " window " << Box(r) << " off the screen, " << W();
        // The frame's rim: 8 px inside the rectangle every caption stays.
        const SBox inside{r.left + 8, r.top + 4, r.right - 9, r.bottom - 9};
        std::vector<SCaption> captions;
        captions.push_back({name + " title", Ink({r.left, r.top, r.right - 1, r.top + 30})});
        // Each entry from its checkbox's right to the next column (the last column to the screen's
        // edge).
        int i = 0;
        const std::vector<int32_t>& columns = w->GetColumns();
        for (size_t k = 0; k < columns.size(); ++k) {
            int right = W() - 1;
            if (k + 1 < columns.size()) {
                int nx = 0, ny = 0;
                w->GetEntryPosition(i + columns[k], nx, ny);
                right = nx - 1;
            }
            for (int row = 0; row < columns[k]; ++row, ++i) {
                int x = 0, y = 0;
                w->GetEntryPosition(i, x, y);
                captions.push_back({name + " entry " + std::to_string(i), Ink({x + 22, y + 1, right, y + 25})});
            }
        }
        for (const SCaption& c : captions)
            EXPECT_TRUE(!c.box.Empty() && c.box.l >= inside.l && c.box.r <= inside.r && c.box.t >= inside.t &&
                        c.box.b <= inside.b)
                << c.name << " " << c.box << " outside its window " << Box(r) << ", " << W();
        ExpectReadable(captions);
        w->Hide();
    }
    g_Room.fieldFilterWindow.reset();
    g_Room.eventFilterWindow.reset();
    g_FieldEntries = savedFields;
    g_FieldEventList = savedEvents;
    Board_ReleaseFieldList();
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenLayout,
                         ::testing::Values(SSize{800, 600}, SSize{1280, 720}, SSize{1920, 1080}),
                         [](const ::testing::TestParamInfo<SSize>& i) { return std::to_string(i.param.w); });

} // namespace
