// Drawing the settings screen from the options sheet (system/config_system) and the config texts.
#include <cmath>

#include "database/unit_def.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/help_line.h"
#include "frontend/title_header.h"
#include "frontend/ui/menu_snowfall.h"
#include "frontend/ui/mouse_pointer.h"
#include "frontend/ui/shared_label_buttons.h"
#include "match/pause_menu.h"
#include "shell/base/display_state.h"
#include "shell/base/settings_record.h"
#include "shell/base/window_services.h"
#include "shell/interface_sheets.h"
#include "shell/screen_fade.h"
#include "shell/screens/settings_screen.h"
#include "sound/character_voices.h"
#include "text/font_slots.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kShadow = 0xFF909090u;
constexpr uint32_t kTextColour = 0xFF606060u;

// Corners in the sheet's pixels, both ends included: kBullet from 3 to 32 is 30 wide.
struct SSource {
    int l, t, r, b;
};
const SSource kPanel{0, 0, 699, 379};
const SSource kBullet{3, 730, 32, 759};
const SSource kRadio{7, 760, 28, 783};
const SSource kSelection{720, 500, 749, 529};
const SSource kBoxFilled{760, 770, 789, 799};
const SSource kBoxEmpty{790, 770, 819, 799};
const SSource kEndLow{700, 770, 729, 799};
const SSource kEndHigh{730, 770, 759, 799};
const SSource kRowIcon{7, 810, 28, 833};
const SSource kRestartIcon{7, 787, 28, 810};
const SSource kAnnouncerPrevious{896, 114, 956, 145};
const SSource kAnnouncerNext{896, 81, 956, 112};
const SSource kVoiceUp{896, 19, 927, 79};
const SSource kVoiceDown{929, 19, 960, 79};

// The middle of the screen. Game_DrawSettingsPicture sets it before it calls the helpers below,
// which place everything relative to it.
int g_Cx = 0, g_Cy = 0;

// A piece of the sheet into the rectangle (relative to the middle of the screen).
void Piece(const SSource& s, int l, int t, int r, int b, uint32_t colour = kWhite)
{
    if (!g_OptionsSheet)
        return;
    g_OptionsSheet->DrawRectInclusive(g_Cx + l, g_Cy + t, g_Cx + r, g_Cy + b, 0.0f, s.l, s.t, s.r,
                                      s.b, colour, BLEND_ALPHA);
}

// A piece at its own size with its middle at (x, y).
void PieceAt(const SSource& s, int x, int y, uint32_t colour = kWhite)
{
    // The target's far edges are left plus width and top plus height. kRadio is 22 by 24, so at x
    // = -280 it runs from -291 to -269.
    const int w = s.r - s.l + 1, h = s.b - s.t + 1;
    Piece(s, x - w / 2, y - h / 2, x - w / 2 + w, y - h / 2 + h, colour);
}

// A config text, its left edge at x and its middle at y.
void Label(int id, int x, int y, uint32_t colour = kTextColour)
{
    // Looked up with find so that a missing text is skipped and no empty entry is added to the
    // map.
    auto it = g_SettingsTexts.find(id);
    if (it != g_SettingsTexts.end())
        Text_DrawMidline(it->second, g_Cx + x, g_Cy + y, 0, colour, 0, true, false);
}

void CentredLabel(int id, int x, int y)
{
    auto it = g_SettingsTexts.find(id);
    if (it != g_SettingsTexts.end())
        Text_DrawMidline(it->second, g_Cx + x, g_Cy + y, 1, kTextColour, 0, true, false);
}

// An option's bullet and label.
void Option(int id, int y, int bulletX = -320, int labelX = -285)
{
    Piece(kBullet, bulletX, y - 15, bulletX + 30, y + 15);
    Label(id, labelX, y);
}

// A radio circle centred at (x, y) with, when chosen, the selection sign over it. A choice's
// text starts 15 pixels right of x (kChoiceTextOffset), just clear of the circle, so that each
// text ends inside its choice's hit area and before the next circle.
constexpr int kChoiceTextOffset = 15;

void Radio(int x, int y, bool chosen)
{
    PieceAt(kRadio, x, y);
    if (chosen)
        PieceAt(kSelection, x, y);
}

void Choice(int textId, int x, int y, bool chosen)
{
    Radio(x, y, chosen);
    Label(textId, x + kChoiceTextOffset, y);
}

void OnOff(int x0, int step, int y, bool on)
{
    Choice(394, x0, y, on);
    Choice(395, x0 + step, y, !on);
}

// A level row: icon, text, ten boxes 25 pixels apart from `firstBox`, the end marks.
void LevelRow(int row, const STextObject* text, int firstBox, int level)
{
    const int y = -50 + 30 * row;
    Piece(kRowIcon, -296, y - 12, -274, y + 12);
    if (text) {
        STextObject copy = *text;
        Text_DrawMidline(copy, g_Cx - 271, g_Cy + y, 0, kTextColour, 0, true, false);
    }
    Piece(kEndLow, -166, y - 15, -136, y + 15);
    Piece(kEndHigh, 119, y - 15, 149, y + 15);
    // Boxes are 30 wide and 25 apart, so each overlaps the one before by 5. Level 0 still fills
    // the first box and level 9 all ten.
    for (int j = 0; j < 10; ++j)
        Piece(j <= level ? kBoxFilled : kBoxEmpty, firstBox + 25 * j, y - 15, firstBox + 25 * j + 30,
              y + 15);
}

void SystemPage()
{
    Option(396, -92);
    // Circles at -280, -150, -20 and 110, each 15 inside the left edge of its click area in
    // settings_screen.cpp; move one and the other must follow.
    for (int c = 0; c < 4; ++c)
        Choice(397 + c, -280 + 130 * c, -50, g_Settings.gameSpeed == uint32_t(c + 1));
    Option(401, 12);
    Choice(402, -280, 60, g_Settings.computerCharacters != 0);
    Choice(403, -100, 60, g_Settings.computerCharacters == 0);
    Option(404, 102);
    Choice(394, -280, 150, g_Settings.profanityFilter == 1);
    Choice(395, -100, 150, g_Settings.profanityFilter == 0);
}

void ScreenPage()
{
    Option(405, -92);
    // Mode c goes with text 406 + c, so the mode numbers and the text ids must keep the same
    // order. The third is drawn even where borderless cannot be chosen.
    for (int c = 0; c < 3; ++c)
        Choice(406 + c, -280 + 150 * c, -57, g_Settings.screenMode == c);
    Option(409, 0);
    OnOff(-280, 120, 44, g_Settings.fullColourScreen != 0);
    Option(410, 102);
    OnOff(-280, 120, 146, g_Settings.fullColourTextures != 0);
    Option(411, 0, -29, 6);
    // Counts from 1, so level 3 fills three boxes, while a volume of 3 fills four.
    for (int k = 1; k <= 10; ++k)
        Piece(k <= g_Settings.backgroundAnimation ? kBoxFilled : kBoxEmpty, 10 + 25 * (k - 1), 34,
              40 + 25 * (k - 1), 64);
    Piece(kRestartIcon, -316, 188, -294, 212);
    Label(412, -285, 200);
}

void SoundPage()
{
    const SSettingsScreen& s = g_SettingsScreen;
    Option(413, -92);
    const int levels[3] = {g_Settings.musicVolume, g_Settings.effectVolume, g_Settings.voiceVolume};
    for (int row = 0; row < 3; ++row) {
        auto it = g_SettingsTexts.find(414 + row);
        LevelRow(row, it == g_SettingsTexts.end() ? nullptr : &it->second, -100, levels[row]);
    }
    Option(417, 55);
    for (int j = 0; j < 4; ++j) {
        const size_t position = size_t(s.announcerPage * 4 + j);
        if (position >= s.announcerChoices.size())
            break;
        // Circles 15 pixels inside the left edge of each column's hit area, as elsewhere.
        const int x = j % 2 == 0 ? -280 : -100, y = 30 * (j / 2) + 90;
        const int32_t entry = s.announcerChoices[position];
        // Has to be worked out as the click code does it, or the selection would not show on the
        // chosen entry: built-in sets are their position, characters 4 plus their voice index.
        const uint32_t value =
            uint32_t(position < 4 ? entry : 4 + Snd_GetVoiceIndexForUnit(entry));
        Radio(x, y, g_Settings.announcer == value);
        if (position < 4) {
            Label(418 + int(position), x + kChoiceTextOffset, y);
        } else {
            // Character names are not among the config texts, so they are laid out here again at
            // each draw.
            STextObject name = Text_SetTextObject(g_FontSystemLarge, Db_GetUnitName(entry, false),
                                                  120, 30);
            Text_DrawMidline(name, g_Cx + x + kChoiceTextOffset, g_Cy + y, 0, kTextColour, 0,
                             true, false);
        }
    }
    if (s.announcerChoices.size() >= 5) {
        Piece(kAnnouncerPrevious, -270, 142, -210, 174);
        Piece(kAnnouncerNext, -90, 142, -30, 174);
    }
    Option(422, 55, 16, 51);
    OnOff(51, 120, 90, g_Settings.muteWhenUnfocused != 0);
}

void VoicePage()
{
    const SSettingsScreen& s = g_SettingsScreen;
    // The lighter grey shows an empty voice list. The arrows need five characters, so in practice
    // only the heading takes it.
    const uint32_t pageColour = s.voiceCharacters.empty() ? 0xFFC0C0C0u : 0xFF606060u;
    Label(423, -285, -92, pageColour);
    for (int k = 0; k < 4; ++k) {
        const size_t position = size_t(s.voicePage * 4 + k);
        if (position >= s.voiceCharacters.size())
            break;
        const int32_t unit = s.voiceCharacters[position];
        const STextObject name =
            Text_SetTextObject(g_FontSystemLarge, Db_GetUnitName(unit, false), 120, 30);
        // The level comes from the sound code; the click code sets it there as well as in
        // g_Settings.
        LevelRow(k, &name, -150, Snd_GetCharacterVoiceLevel(Snd_GetVoiceIndexForUnit(unit)));
    }
    if (s.voiceCharacters.size() >= 5) {
        Piece(kVoiceUp, 119, -79, 150, -19, pageColour);
        Piece(kVoiceDown, 119, 1, 150, 61, pageColour);
    }
    Option(424, 72);
    OnOff(-285, 120, 120, g_Settings.voicesOnlyForMe != 0);
    Option(425, 72, 16, 51);
    OnOff(51, 120, 120, g_Settings.showVoiceText != 0);
    Option(426, 160);
    OnOff(-285, 120, 190, g_Settings.avoidVoiceOverlap != 0);
}

} // namespace

void Game_DrawSettingsPicture()
{
    const SSettingsScreen& s = g_SettingsScreen;
    g_Cx = g_ResolutionWidth / 2;
    g_Cy = g_ResolutionHeight / 2;
    const bool scene = !s.menuOpen;
    // Only a scene clears the screen and paints a background; a menu leaves the match's picture
    // showing round the panel.
    if (scene) {
        Eng_ClearColor(0xFF5599DDu);
        Eng_ClearDepth(1.0f);
        Eng_Begin2DDraw(BLEND_ALPHA);
        Eng_DrawGradientRect(0, 0, g_ResolutionWidth, g_ResolutionHeight, 0xFFFFFFFFu, 0xFFFFE6C8u,
                             0xFFFFC896u, 0xFFFFE1C8u);
        Eng_End2DDraw();
        Menu_DrawSnowfallBack(g_Snowfall, 60.0f, g_ResolutionHeight);
        Menu_DrawSnowfallFront(g_Snowfall, 60.0f, g_ResolutionHeight);
    }

    // Tabs, the panel and the page's header strip.
    for (int t = 0; t < 4; ++t) {
        // Tabs are 182 wide but 173 apart, so each covers 9 pixels of the one before. The last is
        // narrowed by 1 so that it ends at 350, level with the panel: 173 x 3 - 168 - 1.
        const SSource tab{177 * t, 540, 177 * t + 181, 659};
        const int right = 173 * t - 168 - (t == 3 ? 1 : 0);
        Piece(tab, 173 * t - 346, -196, 173 * t - 164, -76, kShadow);
        Piece(tab, 173 * t - 350, -200, right, -80);
        CentredLabel(390 + t, 173 * t - 350 + 91, -200 + 26);
    }
    // Drawn after the tabs so that the panel covers their lower part; of their 120 pixels the top
    // 50, from -200 to -150, stay visible.
    Piece(kPanel, -346, -146, 354, 234, kShadow);
    Piece(kPanel, -350, -150, 350, 230);
    // One strip per page, 40 high, stacked in the sheet below the panel: page 2 uses rows 460 to
    // 499.
    Piece({0, 380 + 40 * s.page, 699, 419 + 40 * s.page}, -350, -150, 350, -110);

    switch (s.page) {
    case SETTINGS_PAGE_SYSTEM: SystemPage(); break;
    case SETTINGS_PAGE_SCREEN: ScreenPage(); break;
    case SETTINGS_PAGE_SOUND: SoundPage(); break;
    default: VoicePage(); break;
    }

    // The button is a shared object, so its place, colour, scale and pulse are all set before each
    // draw and none is left as its last user had it. If there is none, it is skipped.
    if (CQZALabelButton* back = Menu_GetSharedLabelButton(32)) {
        back->SetPosition(g_Cx + 280, g_Cy + 266);
        back->SetColor(s.hover == kSettingsHoverBack ? 0xFFFFFFFFu : 0xFF7F7F7Fu);
        if (scene) {
            back->SetScale(1.0f);
            back->SetPulse(true);
        } else {
            back->SetPulse(false);
            // The menu's pulse follows the pause menu's clock in place of the button's own:
            // between 0.95 and 1.05 times the size, one full swing in about 42 clock steps, and
            // only in state 100.
            back->SetScale(g_PauseMenu.state == 100
                               ? 1.0f + 0.05f * std::sin(0.15f * float(g_PauseMenu.clock))
                               : 1.0f);
        }
        back->Draw();
    }

    // Over the match the match's last pass draws the one pointer, over its screen fade.
    if (scene) {
        Menu_LayoutHeaderEmblem();
        Menu_DrawTitleHeader(1);
        Menu_DrawHelpLine();
        // After everything else so that the fade covers it, and before the pointer, which stays
        // visible during a fade.
        Game_DrawScreenFade();
        Menu_DrawPointer();
    }
}

void Game_DrawSettingsScene()
{
    // A scene that did not begin is neither drawn, ended nor presented; the next call tries again.
    if (!Eng_BeginScene())
        return;
    Game_DrawSettingsPicture();
    if (g_SettingsScreen.menuOpen) {
        Eng_EndScene(); // the match presents the frame
        return;
    }
    Game_PresentScaledScreen();
    Eng_EndScene();
    // After a successful present the borderless target is set again, so that the next frame is
    // drawn into it.
    if (Eng_Present() == D3D_OK && g_BorderlessMode && g_BorderlessTarget)
        g_BorderlessTarget->SetAsRenderTarget();
}
