// The look editor's drawing: the darkened room and the panel, the preset row, the preview figure
// (the pair with the figure not being edited dimmed), the labels of the unit, dice and home mark,
// the outfit buttons, the four option lists (the open one last) and the tooltips on top.
#include <cmath>
#include <numbers>
#include <string>

#include "engine/debug_log.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "database/outfits.h"
#include "frontend/look_editor.h"
#include "frontend/menu_character.h"
#include "frontend/ui/label_button.h"
#include "frontend/ui/tooltip_item_select.h"
#include "profile/profile_texts.h"
#include "shell/board_piece_textures.h"
#include "shell/base/display_state.h"
#include "shell/interface_sheets.h"
#include "shell/menu_event_textures.h"
#include "shell/save_data.h"
#include "shell/daily_challenge_slots.h"
#include "shop/pet_select_panel.h"
#include "text/font_slots.h"
#include "text/text_object.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kGrey = 0xFF606060u;

// The centre of a drawn button on the screen (its place, pivot and scale).
void ButtonCentre(const CBasicSprite& b, int& x, int& y)
{
    // The place is where the pivot lies, and pivot and size are both in unscaled units, so each is
    // scaled before use. With x 100, pivot 20, width 80 and scale 0.5 the left edge is 100 - 10 =
    // 90 and the centre 90 + 20 = 110.
    x = int(std::lround(b.GetX() - b.GetPivotX() * b.GetScaleX() + b.GetWidth() * b.GetScaleX() / 2.0f));
    y = int(std::lround(b.GetY() - b.GetPivotY() * b.GetScaleY() + b.GetHeight() * b.GetScaleY() / 2.0f));
}

// The log names where the Pet button and, once a page is drawn, the pet panel's cells are, so a
// run driven by clicks can find them; each place once until it changes.
void LogPetPlaces(const CQZALabelButton* petButton, const CPetSelectPanel& panel)
{
    // These keep the last lines logged across calls, so drawing every frame adds a line only when
    // a place changes. An empty s_Cells stands for a closed panel.
    static std::string s_Button, s_Cells;
    if (petButton) {
        int x = 0, y = 0;
        ButtonCentre(*petButton, x, y);
        std::string line = "Look editor: the Pet button at (" + std::to_string(x) + "," + std::to_string(y) + ")";
        if (line != s_Button) {
            s_Button = line;
            Eng_DebugLog("%s.", line.c_str());
        }
    }
    // The closing is logged once, because the text is cleared right after. Clearing also makes the
    // same page log its cells again when the panel is reopened.
    if (!panel.IsOpen()) {
        if (!s_Cells.empty())
            Eng_DebugLog("Look editor: the pet panel is closed.");
        s_Cells.clear();
        return;
    }
    // The page is counted from 0 in the panel and from 1 in the log.
    std::string cells = "Pets: page " + std::to_string(panel.page + 1) + " cells:";
    for (const auto& entry : panel.entries) {
        if (entry->empty)
            continue;
        int x = 0, y = 0;
        ButtonCentre(entry->button, x, y);
        cells += " " + std::to_string(entry->petId) + "=(" + std::to_string(x) + "," + std::to_string(y) + ")";
    }
    if (cells != s_Cells) {
        s_Cells = cells;
        Eng_DebugLog("%s", cells.c_str());
    }
}

// A text with a one-pixel dark outline (eight offsets) and white on top when hovered.
void Label(STextObject text, int x, int y, bool hovered, int alignment = 1)
{
    // The outline has to come first: the white text drawn below must cover its middle. Text that
    // is not hovered gets no outline and is drawn once in grey.
    if (hovered) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy)
                    Text_DrawMidline(text, x + dx, y + dy, alignment, 0xFF202020u, 0, false, false);
    }
    Text_DrawMidline(text, x, y, alignment, hovered ? kWhite : kGrey, 0, false, false);
}

void Number(int n, int x, int y, bool hovered)
{
    // The 31 by 31 text box has the size of a preset button, and the callers pass the button's
    // centre.
    STextObject t = Text_SetTextObject(g_FontSystemLarge, std::to_string(n), 31, 31);
    Label(t, x, y, hovered);
}

// presetX is the left edge of the first numbered button. The save button ends 5 pixels to its left
// and the load button follows the seventh number, so moving presetX moves the whole row.
void DrawPresetRow(const SLookEditor& e, CTexture* atlas)
{
    const int x = e.presetX, y = e.presetY;
    const int r = Menu_GetLookEditorRoster();
    const int fig = Menu_GetLookEditorFigure();
    const SUnitLook* edited = e.looks ? &e.looks[fig] : nullptr;
    // The save mode moves both the save and the load button to another column of the atlas; their
    // rows (387 and 421) stay the same.
    const int saveL = e.saveMode ? 440 : 368;
    atlas->DrawRect(x - 74, y, x - 5, y + 31, 0.0f, saveL, 387, saveL + 69, 387 + 31, kWhite, BLEND_ALPHA);
    Label(Profile_GetProfileText(470), x - 40, y + 15, e.hint == LOOK_HINT_SAVE);
    for (int k = 0; k < kLookEditorPresets; ++k) {
        bool same = false;
        // Without a roster place or a caller's looks no preset can match, and the size test keeps
        // the index inside the save's sets.
        if (r >= 0 && size_t(r) < g_SaveData.UnitLookSets.size() && edited) {
            const SUnitLookSet& set = g_SaveData.UnitLookSets[size_t(r)];
            // A preset counts as the current one only if it holds no pet (-1). One with a pet
            // keeps the other picture even when its look equals the edited one.
            same = set.looks[k] == *edited && set.pets[k] == -1;
        }
        // The step is 30 for buttons 31 wide, so neighbours share one pixel column. Preset 2
        // starts at x + 60 and ends at x + 91.
        const int bx = x + 30 * k;
        const int sl = same ? 444 : 478;
        atlas->DrawRect(bx, y, bx + 31, y + 31, 0.0f, sl, 353, sl + 31, 353 + 31, kWhite, BLEND_ALPHA);
        Number(k + 1, bx + 15, y + 15, e.hint == LOOK_HINT_PRESET + k);
    }
    // Seven steps of 30 plus a gap of 4 put the load button at x + 214.
    const int lx = x + 30 * kLookEditorPresets + 4;
    atlas->DrawRect(lx, y, lx + 69, y + 31, 0.0f, saveL, 421, saveL + 69, 421 + 31, kWhite, BLEND_ALPHA);
    Label(Profile_GetProfileText(471), lx + 34, y + 15, e.hint == LOOK_HINT_LOAD);
}

void DrawFigure(const SLookEditor& e, int32_t unit, int bob)
{
    // Unit 20034 stands six pixels lower. The bob is halved, so the figure rises by 0 to 3 pixels.
    const int cx = e.previewX, cy = e.previewY + (unit == 20034 ? 6 : 0) - bob / 2;
    const SFigureRect source{0, 0, 255, 255};
    const SFigureRect dest{cx - 128, cy - 128, cx + 128, cy + 128};
    CMenuCharacter& figure = g_SharedCharacterFigures[0];
    if (unit == 20018) {
        // Both passes use the same figure object and rectangle and differ only in layout and tint.
        // The edited figure comes second, so it lies over the other where they overlap.
        const int fig = Menu_GetLookEditorFigure();
        // The figure not being edited first, dimmed; layout 4 draws the first only, 3 the partner.
        figure.Draw(source, dest, -1, 0xFFC0C0C0u, BLEND_ALPHA, fig == 0 ? 3 : 4, true);
        figure.Draw(source, dest, -1, kWhite, BLEND_ALPHA, fig == 0 ? 4 : 3, true);
    } else {
        figure.Draw(source, dest, -1, kWhite, BLEND_ALPHA, 0, true);
    }
}

void DrawOutfits(const SLookEditor& e, CTexture* atlas, int32_t unit)
{
    // A single outfit leaves nothing to choose, so no buttons are drawn.
    if (e.outfits.size() < 2)
        return;
    const int column = Menu_GetOutfitIconColumn(unit);
    const int fig = Menu_GetLookEditorFigure();
    // Without the caller's looks outfit 0 counts as the one worn.
    const int32_t current = e.looks ? e.looks[fig].extraValue : 0;
    for (int k = 0; k < int(e.outfits.size()); ++k) {
        int x = 0, y = 0;
        Menu_GetLookEditorOutfitPlace(k, x, y);
        const int o = e.outfits[size_t(k)];
        // The unit picks the atlas column and the outfit number, not the button's place k, picks
        // the row. Column 2 with outfit 1 reads from (104, 565). A unit without a column gets the
        // one picture at (257, 403) for each of its outfits.
        const int sl = column >= 0 ? 52 * column : 257;
        const int st = column >= 0 ? 511 + 54 * o : 403;
        atlas->DrawRect(x, y - 27, x + 52, y + 27, 0.0f, sl, st, sl + 52, st + 54,
                        o == current ? kWhite : 0xFFC8C8C8u, BLEND_ALPHA);
    }
}

} // namespace

// The order of the calls is the stacking order: backdrop, presets, figure, labels, lists, close
// bar, tooltips, pet panel. A unit of 0 stands for the one at the editor's current index.
void Menu_DrawLookEditor(int32_t unit, int32_t frameCounter)
{
    const SLookEditor& e = g_LookEditor;
    if (unit == 0)
        unit = Menu_GetLookEditorUnit();
    CTexture* atlas = e.atlas ? e.atlas : g_UnitDetailPictures.customization;
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    // One swing takes 50 frames. Adding 50 before the second remainder keeps a negative counter in
    // 0..49: -1 gives 49.
    const double phase = 2.0 * std::numbers::pi * double(((frameCounter % 50) + 50) % 50) / 50.0;
    // The cast cuts towards zero and no whole frame hits the sine's peak, so the bob runs from 1
    // to 7 around 4. Frame 12 gives 4 + 3 = 7, frame 38 gives 4 - 3 = 1.
    const int bob = 4 - int(-4.0 * std::sin(phase));
    // Only room mode darkens the screen and draws a panel with its shadow, shifted by four pixels.
    // In profile mode the page beneath stays visible.
    if (e.mode == LOOK_EDITOR_ROOM) {
        Eng_Begin2DDraw(BLEND_ALPHA);
        Eng_FillRect(0, 0, W, H, 0x80000000u);
        Eng_FillRect(W / 2 - 320 + 4, H / 2 - 200 + 4, W / 2 + 320 + 4, H / 2 + 200 + 4, 0x40000000u);
        Eng_End2DDraw();
        if (CTexture* panel = g_PrepareSheets[7])
            panel->DrawRect(W / 2 - 320, H / 2 - 200, W / 2 + 320, H / 2 + 200, 0.0f, 0, 400, 640, 800, kWhite,
                            BLEND_ALPHA);
    }
    if (atlas)
        DrawPresetRow(e, atlas);
    DrawFigure(e, unit, bob);
    // Only these two units get this picture at the upper right of the preview; for 20034 it sits
    // 60 pixels higher.
    if (atlas && (unit == 20018 || unit == 20034))
        atlas->DrawRect(e.previewX + 84, e.previewY - 39 - (unit == 20034 ? 60 : 0), e.previewX + 116,
                        e.previewY - 2 - (unit == 20034 ? 60 : 0), 0.0f, 970, 802, 1001, 839, kWhite, BLEND_ALPHA);
    Label(Profile_GetProfileText(462), e.previewX, e.previewY + 150, e.hint == LOOK_HINT_CHANGE_UNIT);
    // The dice and the home mark with their labels.
    Label(Profile_GetProfileText(468), e.diceX, e.diceY - 52, e.hint == LOOK_HINT_DICE);
    const int dice = e.diceSkin ? *e.diceSkin : 0;
    // The range is tested before the value is used as an index. A skin out of range or without a
    // texture leaves the place empty.
    if (dice >= 0 && dice < kDiceSkinCount && g_DiceTextures[dice])
        g_DiceTextures[dice]->DrawRect(e.diceX - 32, e.diceY - 32, e.diceX + 32, e.diceY + 32, 0.0f, 192, 0, 256, 64,
                                       kWhite, BLEND_ALPHA);
    Label(Profile_GetProfileText(469), e.homeMarkX, e.homeMarkY - 52, e.hint == LOOK_HINT_HOME_MARK);
    const int mark = e.homeMark ? *e.homeMark : 0;
    if (mark >= 0 && mark < 64 && g_UnitDetailPictures.homeMarkIcons) {
        // Marks run down the sheet, eight to a column, with columns 256 pixels apart. Mark 10 is
        // column 1, row 2, so it is read from (256, 128).
        const int sx = 256 * (mark / 8), sy = 64 * (mark % 8);
        g_UnitDetailPictures.homeMarkIcons->DrawRect(e.homeMarkX - 32, e.homeMarkY - 32, e.homeMarkX + 32,
                                                     e.homeMarkY + 32, 0.0f, sx, sy, sx + 64, sy + 64, kWhite,
                                                     BLEND_ALPHA);
    }
    if (e.petButton)
        e.petButton->Draw();
    if (atlas) {
        DrawOutfits(e, atlas, unit);
        // The ring marks the caller's value; the disabled icons follow it too.
        const int fig = Menu_GetLookEditorFigure();
        const SUnitLook look = e.looks ? e.looks[fig] : SUnitLook();
        // Both values for "no list open" (-1 and -2) differ from each index, so then all the lists
        // are drawn here. An open list is held back until the others are done, so that they cannot
        // cover it.
        for (int i = 0; i < kLookEditorLists; ++i)
            if (i != e.openList)
                e.lists[i].Draw(look);
        if (e.openList >= 0 && e.openList < kLookEditorLists)
            e.lists[e.openList].Draw(look);
    }
    if (e.mode == LOOK_EDITOR_ROOM) {
        // The close bar below the panel.
        const int cx = W / 2, cy = H / 2;
        Eng_Begin2DDraw(BLEND_ALPHA);
        // The bar is 160 by 44 pixels, centred below the panel, and turns lighter while the close
        // hint is set.
        Eng_FillRect(cx - 80, cy + 204, cx + 80, cy + 248, e.hint == LOOK_HINT_CLOSE ? 0xFFFFB14Au : 0xFFE08A2Au);
        Eng_End2DDraw();
        STextObject ok = Text_SetTextObject(g_FontSystemLarge, "OK", 150, 40);
        Text_DrawMidline(ok, cx, cy + 226, 1, kWhite, 0, false, false);
    }
    if (e.diceTooltip && e.diceTooltip->IsVisible())
        e.diceTooltip->Draw();
    if (e.homeMarkTooltip && e.homeMarkTooltip->IsVisible())
        e.homeMarkTooltip->Draw();
    // The pet panel lies over everything.
    Shop_GetPetSelectPanel().Draw();
    // The cells' places are read after the panel's Draw.
    LogPetPlaces(e.petButton.get(), Shop_GetPetSelectPanel());
}
