/*
 * Draws the deck panel for the local seat and tells which of its elements lies under the mouse.
 * Both jobs call the same layout functions, which work from the current resolution, so a change
 * there moves a picture and its hit box together. Room_FitPoolGrid decides how many cards a pool
 * page holds, and the paging, card centres and pool hover codes build on its result.
 * Room_DrawDeckPanel paints back to front from g_RoomPanel and the local seat's record, changes
 * neither, and draws nothing without a valid seat.
 */
#include "room/room_deck_panel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "match/state/card_id_mappings.h"
#include "database/roster.h"
#include "database/unit_def.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/look_editor.h"
#include "frontend/menu_character.h"
#include "frontend/room_flags_stub.h"
#include "frontend/ui/shared_label_buttons.h"
#include "frontend/unit_picker.h"
#include "matchview/card_drawing.h"
#include "profile/coop_profile_stub.h"
#include "profile/profile_texts_stub.h"
#include "room/choice_countdown.h"
#include "room/room_scene_stub.h"
#include "shell/board_piece_textures.h"
#include "shell/base/display_state.h"
#include "shell/interface_sheets.h"
#include "match/state/match_state.h"
#include "shell/menu_event_textures.h"
#include "match/state/player_records.h"
#include "shell/save_data.h"
#include "frontend/screen_records.h"
#include "shell/owned_items_stub.h"
#include "shell/unit_availability.h"
#include "text/font_slots.h"
#include "text/text_object.h"

// Only read by the functions below; pool, page, hover code and frame counter must be up to date
// before they run.
SRoomPanelState g_RoomPanel;

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kHalf = 0xFF808080u;
constexpr uint32_t kShadow = 0x40000000u;

// The edges themselves do not count: a deck slot centred on 96 with a half width of 34 is hit from
// x = 63 to 129.
bool Inside(int x, int y, int l, int t, int r, int b)
{
    return x > l && x < r && y > t && y < b;
}

int Width()
{
    return g_ResolutionWidth;
}
int Height()
{
    return g_ResolutionHeight;
}
// The 253 px kept for the character column appear again in the width Room_FitPoolGrid works with,
// so the two must change together.
int Right()
{
    return Width() - 253;
}
// Halfway between the pool frame's top and bottom. At height 720 that is (96 + 185 + 720 - 14) / 2
// = 493, and the tabs, page buttons and page indicator are placed around it.
int PoolMiddle()
{
    return (Room_GetPanelTop(Height()) + 185 + Height() - 14) / 2;
}

bool Coop()
{
    return g_GameMode == GameModeCoopBoss;
}

// Null when the local seat is outside the seat list, so callers must test the result.
const SRoomPlayer* Local()
{
    const int i = g_RoomLocalSeat;
    return i >= 0 && i < int(g_RoomSeats.size()) ? &g_RoomSeats[size_t(i)] : nullptr;
}

int32_t Shown(int32_t card)
{
    return Coop() ? Db_GetCoopCardVariant(card, true) : card;
}

// A picture of the sheet over its shadow 5 px lower right.
void Shadowed(CTexture* sheet, int l, int t, int r, int b, int sl, int st, int sr, int sb)
{
    sheet->DrawRect(l + 5, t + 5, r + 5, b + 5, 0.0f, sl, st, sr, sb, kShadow, BLEND_ALPHA);
    sheet->DrawRect(l, t, r, b, 0.0f, sl, st, sr, sb, kWhite, BLEND_ALPHA);
}

// The pool frame from the sheet's 56-px edge strips: caps, stretched middles, top and bottom. The
// right strips stand clear of the deck points badge (501, 439)-(549, 485).
void PoolFrame(CTexture* sheet, int l, int t, int r, int b)
{
    // The caps are fixed at 56 px wide, 14 px high at the top and 16 px at the bottom; a frame
    // smaller than 112 by 30 px would give the stretched pieces negative sizes.
    const int rl = r - 56;
    Shadowed(sheet, l, t, l + 56, t + 14, 0, 188, 56, 202);
    Shadowed(sheet, l, t + 14, l + 56, b - 16, 0, 250, 56, 256);
    Shadowed(sheet, l, b - 16, l + 56, b, 0, 468, 56, 484);
    Shadowed(sheet, rl, t, r, t + 14, 568, 188, 624, 202);
    Shadowed(sheet, rl, t + 14, r, b - 16, 568, 250, 624, 256);
    Shadowed(sheet, rl, b - 16, r, b, 568, 468, 624, 484);
    Shadowed(sheet, l + 56, t, rl, t + 14, 60, 188, 496, 202);
    Shadowed(sheet, l + 56, b - 16, rl, b, 60, 468, 496, 484);
    // The fill has no shadow, since one would darken the right and bottom strips drawn before it.
    sheet->DrawRect(l + 56, t + 14, rl, b - 16, 0.0f, 60, 250, 496, 256, kWhite, BLEND_ALPHA);
}

// Draws the id exactly as given, so callers apply Shown first where the co-op variant is wanted.
void DrawCard(int32_t card, int x, int y, float scale, bool bright)
{
    View_DrawCard(card, 1, x, y, scale, scale, 0.0f, bright ? kWhite : kHalf, false, false);
}

void DrawNumber(const std::string& text, int x, int y, uint32_t colour)
{
    STextObject t = Text_SetTextObject(g_FontSystemLarge, text, 120, 40);
    Text_DrawMidline(t, x, y, 1, colour, 0, false, false);
}

// Digits and slashes from a letter sheet (glyph codes 70..79 the digits, 83 the slash), `size`
// pixels square and `advance` apart, the group centred on (x, y).
void DrawGlyphs(const std::string& text, bool large, int x, int y, int size, int advance, uint32_t colour)
{
    const int cell = large ? 48 : 24; // the sheets' cells, ten to a row
    // Two digits at size 24 and advance 15 span 39 px, halved to 19 in integers, so around x = 764
    // the first starts at 745.
    int left = x - (advance * (int(text.size()) - 1) + size) / 2;
    for (char ch : text) {
        const int code = ch == '/' ? 83 : 70 + (ch - '0');
        CTexture* sheet = nullptr;
        int n = 0;
        const bool found = large ? Game_GetLetterGlyph(code, &sheet, &n) : Game_GetSmallLetterGlyph(code, &sheet, &n);
        // Codes are computed for whatever character comes, so this test keeps others from drawing
        // a wrong cell; they still take up their advance.
        if (found && sheet && (ch == '/' || (ch >= '0' && ch <= '9'))) {
            const int sx = cell * (n % 10), sy = cell * (n / 10);
            sheet->DrawRectInclusive(left, y - size / 2, left + size, y - size / 2 + size, 0.0f, sx, sy, sx + cell - 1,
                                     sy + cell - 1, colour, BLEND_ALPHA);
        }
        left += advance;
    }
}

void DrawLabel(int id, int x, int y, bool hovered)
{
    STextObject t = Profile_GetProfileText(id);
    if (hovered)
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy)
                    Text_DrawMidline(t, x + dx, y + dy, 1, 0xFF202020u, 0, false, false);
    Text_DrawMidline(t, x, y, 1, hovered ? kWhite : 0xFF606060u, 0, false, false);
}

void DrawCharacterColumn(const SRoomPanelState& s, const SRoomPlayer& local)
{
    int cx = 0, py = 0, pickerY = 0, editorY = 0;
    Room_GetCharacterColumn(cx, py, pickerY, editorY);
    if (CTexture* sheet = g_PrepareSheets[5])
        Shadowed(sheet, cx - 125, py - 110, cx + 125, py + 190, 0, 500, 250, 850);
    // One swing takes 62.5 frames. bob runs from 2 to 6 and is subtracted, so the figure floats
    // that many pixels above its resting place.
    const double phase = 2.0 * std::numbers::pi * double((4 * s.frameCounter) % 250) / 250.0;
    const int bob = 4 - int(-4.0 * std::sin(phase)) / 2;
    const SFigureRect source{0, 0, 255, 255};
    const SFigureRect dest{cx - 128, py - 128 - bob, cx + 128, py + 128 - bob};
    // Figure slots are shifted by one against the seats: seat 0 uses slot 1, the slot
    // Room_PrepareDeckPage fills. The seat was checked by Local() before this function is called.
    CMenuCharacter& figure = g_SharedCharacterFigures[1 + g_RoomLocalSeat];
    const bool canChange = !g_RoomUnitChangeLocked;
    if (s.hover == ROOM_HOVER_UNIT_PICKER && canChange)
        figure.Draw(source, {dest.x0 + 4, dest.y0 + 4, dest.x1 + 4, dest.y1 + 4}, -1, 0xBF505050u,
                    BLEND_ALPHA, 0, true);
    // 20018 is a pair drawn in two passes: the part not being edited goes first and dimmed, the
    // edited one last at full brightness. With g_RoomEditedFigure 0 the order is 3 then 4, with 1
    // it is 4 then 3.
    if (local.unitId == 20018) {
        const int fig = g_RoomEditedFigure == 1 ? 1 : 0;
        figure.Draw(source, dest, -1, 0xFFC0C0C0u, BLEND_ALPHA, fig == 0 ? 3 : 4, true);
        figure.Draw(source, dest, -1, kWhite, BLEND_ALPHA, fig == 0 ? 4 : 3, true);
    } else {
        figure.Draw(source, dest, -1, kWhite, BLEND_ALPHA, 0, true);
    }
    if (Shop_HasExtraDice()) {
        const int dice = g_ProfileDiceSkin;
        // The profile value is checked against the array's bounds before it is used as an index.
        if (dice >= 0 && dice < kDiceSkinCount && g_DiceTextures[dice])
            g_DiceTextures[dice]->DrawRect(cx + 100 - 32, py - 32, cx + 100 + 32, py + 32, 0.0f, 192, 0, 256, 64, kWhite,
                                           BLEND_ALPHA);
    }
    // Both labels vanish while the unit change is locked and in sub-states from 702 up, except
    // 710. Room_FindPanelHover tests neither condition, so its codes do not say that a label is
    // visible.
    if (canChange && (g_RoomSubState < 702 || g_RoomSubState == 710)) {
        DrawLabel(462, cx, pickerY, s.hover == ROOM_HOVER_UNIT_PICKER);
        DrawLabel(463, cx, editorY, s.hover == ROOM_HOVER_LOOK_EDITOR);
    }
    // The look presets, numbered 1..7.
    if (CTexture* atlas = g_UnitDetailPictures.customization) {
        const int r = Text_GetUnitRosterIndex(local.unitId);
        for (int k = 0; k < kLookEditorPresets; ++k) {
            const int x = Right() + 12 + 15 + 30 * k, y = editorY + 20;
            bool same = false;
            // A preset is marked only if its look equals the local player's first look and its pet
            // entry is -1. A unit without a roster index, or with one past the saved sets, leaves
            // all seven unmarked.
            if (r >= 0 && size_t(r) < g_SaveData.UnitLookSets.size())
                same = g_SaveData.UnitLookSets[size_t(r)].looks[k] == local.looks[0] &&
                       g_SaveData.UnitLookSets[size_t(r)].pets[k] == -1;
            const int sl = same ? 444 : 478;
            atlas->DrawRect(x, y, x + 31, y + 31, 0.0f, sl, 353, sl + 31, 384, kWhite, BLEND_ALPHA);
            DrawNumber(std::to_string(k + 1), x + 15, y + 15, s.hover == ROOM_HOVER_PRESET + k ? kWhite : 0xFF606060u);
        }
    }
    if (g_RoomSubState == 700 && g_PrepareSheets[7])
        g_PrepareSheets[7]->DrawRect(cx - 125 - 100, py + 40, cx - 125, py + 90, 0.0f, 890, 700, 990, 750, kWhite,
                                     BLEND_ALPHA);
}

// The room's two shared label buttons (Room_GetButtonCentre places them), at scale 1.1.
void DrawRoomButtons()
{
    constexpr int kReadyStyle = 21, kBackStyle = 20;
    for (int b = 0; b < 2; ++b) {
        // The loop index is also the hover code, so g_RoomScene.hovered can be compared with it
        // directly.
        const bool ready = b == kRoomHoverBegin;
        if (!(ready ? Room_ShowsReadyButton() : Room_ShowsBackButton()))
            continue;
        int x = 0, y = 0;
        Room_GetButtonCentre(b, x, y);
        CQZALabelButton* button = Menu_GetSharedLabelButton(ready ? kReadyStyle : kBackStyle);
        // Scale, position and colour are set before each draw because the button objects are
        // shared and may still carry another user's values.
        button->SetScale(1.1f);
        button->SetPosition(float(x), float(y));
        button->SetColor(g_RoomScene.hovered == b ? kWhite : 0xFFBFBFBFu);
        button->Draw();
    }
}

} // namespace

void Room_DrawShadowedPicture(CTexture* sheet, int l, int t, int r, int b, int sl, int st, int sr, int sb)
{
    if (sheet)
        Shadowed(sheet, l, t, r, b, sl, st, sr, sb);
}

void Room_DrawCardFrame(CTexture* sheet, int l, int t, int r, int b)
{
    if (sheet)
        PoolFrame(sheet, l, t, r, b);
}

// Takes the plain card id and swaps in the co-op variant itself, unlike DrawCard.
void Room_DrawPanelCard(int32_t card, int x, int y, float scale, bool bright)
{
    DrawCard(Shown(card), x, y, scale, bright);
}

void Room_DrawPanelNumber(const std::string& text, int x, int y, uint32_t colour)
{
    DrawNumber(text, x, y, colour);
}

void Room_DrawPanelGlyphs(const std::string& text, bool large, int x, int y, int size, int advance, uint32_t colour)
{
    DrawGlyphs(text, large, x, y, size, advance, colour);
}

void Room_DrawPanelLabel(int textId, int x, int y, bool hovered)
{
    DrawLabel(textId, x, y, hovered);
}

bool Room_ShowsReadyButton()
{
    const SRoomPlayer* local = Local();
    // Asks with fixed values, as if the stats were ready and the session online, whatever the real
    // state of either.
    return local && Game_IsUnitAvailable({local->unitId, 1, 0, 1});
}

bool Room_ShowsBackButton()
{
    // BACK never shows without READY, and needs one of the two room flags as well.
    return Room_ShowsReadyButton() && (g_LocalRoomFlag != 0 || g_OnlineRoomFlag != 0);
}

int Room_GetPanelTop(int height)
{
    return height < 700 ? 60 : 96;
}

// Finds rows, columns and card scale for a window. A card is 180 by 250 units times the scale,
// with 2 px between cards. For 1280 by 720, U is 907 and Vi is 356; the result is 2 rows of 7
// cards at scale 0.708, 14 to a page, and two cards of 177 px plus the gap fill the 356 px
// exactly.
SPoolGrid Room_FitPoolGrid(int W, int H)
{
    const int y0 = Room_GetPanelTop(H);
    const float U = float(W - 253 - 120);
    const int Vi = (H - y0 - 248) - 20;
    const float V = float(Vi);
    // 189.5 is the height of one row at scale 0.75, 250 * 0.75 + 2, so q is the number of such
    // rows that fit. In the example it is about 1.88.
    const float q = V / 189.5f;
    int r = 0;
    float g = 0.75f;
    if (q < 2.0f) {
        // Below two rows the cards shrink so that two still fit: 377 is the height of two rows at
        // 0.75 less the last gap, so 356 lacks 21 px, 10 per card, and g becomes 0.71. From 2.8 up
        // to 3 a third row is squeezed in likewise; elsewhere the fraction of q is dropped.
        r = 2;
        g = 0.75f - float((377 - Vi) / 2) / 250.0f;
    } else if (q >= 2.8f && q < 3.0f) {
        r = 3;
        g = 0.75f - float((566 - Vi) / 3) / 250.0f;
    } else {
        r = int(q);
    }
    r = std::max(1, r); // a window too low for a row still shows one
    const int c = std::max(1, int((U + 5.0f) / (180.0f * g + 2.0f)));
    const float fc = float(c), fr = float(r);
    // s1 makes c columns fill the width. In s2 the s1 terms cancel, leaving the scale at which r
    // rows fill the height: (356 - 4) / 500 = 0.704.
    const float s1 = (U - (180.0f * g * fc + 2.0f * fc)) / fc / 180.0f + g;
    const float s2 = (V - (250.0f * s1 * fr + 2.0f * fr)) / fr / 250.0f + s1;
    // These two steps correct by whole pixels per card, first for width, then for height, so the
    // height has the last word. In the example the width changes nothing, and the 2 px still free
    // in height raise the scale by 1/250 to 0.708.
    const float s3 = s2 - float((int(180.0f * s2 * fc + 2.0f * fc - 2.0f) - int(U) + 2 * c - 2) / c) / 180.0f;
    const float s = s3 - float((int(250.0f * s3 * fr + 2.0f * fr - 2.0f) - Vi) / r) / 250.0f;
    SPoolGrid grid;
    grid.rows = r;
    grid.scale = s;
    grid.cellWidth = 180.0f * s + 2.0f;
    // Counted again because the scale has moved since c was chosen. Rows and columns are both at
    // least 1, which Room_GetPoolCardCentre relies on when it divides by the columns.
    grid.columns = std::max(1, int((U + 5.0f) / grid.cellWidth)); // a pool narrower than a card keeps one
    grid.perPage = grid.rows * grid.columns;
    return grid;
}

int Room_CountPoolPages(const SPoolGrid& grid, int poolSize)
{
    // Rounds up, and an empty pool still has one page: with 14 per page, 14 cards give 1 page and
    // 15 give 2.
    return std::max(1, (poolSize + grid.perPage - 1) / std::max(1, grid.perPage));
}

std::string Room_FormatPageIndicator(int page, int pages)
{
    return std::to_string(page + 1) + "/" + std::to_string(pages);
}

void Room_GetDeckSlotCentre(int j, int& x, int& y)
{
    // Slots 0 to 9 run from x = 96 to 726, which stays on the 800 px wide backing.
    x = 96 + 70 * j;
    y = Room_GetPanelTop(Height()) + 134;
}

void Room_GetPoolCardCentre(const SPoolGrid& g, int k, int& x, int& y)
{
    const float s = g.scale;
    // k counts within the page, row by row. With 7 columns at scale 0.708, k = 8 is column 1, row
    // 1, and at height 720 its centre is (255, 558).
    x = int(float(k % g.columns) * g.cellWidth + (90.0f * s + 62.0f));
    y = int(float(Room_GetPanelTop(Height()) + 195) + 125.0f * s + (250.0f * s + 2.0f) * float(k / g.columns));
}

void Room_GetTabRect(int tab, int& l, int& t, int& r, int& b)
{
    l = 17;
    r = 57;
    // Tab 1 sits on the middle and the others 95 px above and below. As each is 98 px high,
    // neighbours overlap by 3 px, where the hover search picks the upper one.
    t = PoolMiddle() - 49 + 95 * (tab - 1);
    b = t + 98;
}

void Room_GetPageButtonRect(int button, int& l, int& t, int& r, int& b)
{
    l = Right() - 56;
    r = Right() - 16;
    // The buttons end 30 px above and start 30 px below the middle, which leaves the gap the page
    // indicator is drawn in.
    t = PoolMiddle() - 90 + 180 * button - 60;
    b = t + 120;
}

void Room_GetCharacterColumn(int& x, int& previewY, int& pickerY, int& editorY)
{
    const int y0 = Room_GetPanelTop(Height());
    int top = y0 + 10 + (Height() < 700 ? 22 : 0);
    // Right() falls below 800 when the window is narrower than 1053 px. At 1024 by 720 the top
    // moves from 106 down to 284.
    if (Right() < 800)
        top = std::max(top, y0 + 188); // below the deck row where the two would meet
    x = Right() + 118;
    previewY = top + 120;
    pickerY = top + 235;
    editorY = pickerY + 30;
}

// Returns a base code plus an index, and the first match wins, so the order of the tests settles
// overlaps. A pool card's index is its place on the page, not in the pool.
int32_t Room_FindPanelHover(int mx, int my)
{
    const int W = Width(), H = Height();
    const SPoolGrid grid = Room_FitPoolGrid(W, H);
    for (int j = 0; j < 10; ++j) {
        int x = 0, y = 0;
        Room_GetDeckSlotCentre(j, x, y);
        if (Inside(mx, my, x - 34, y - 47, x + 34, y + 47))
            return ROOM_HOVER_DECK_SLOT + j;
    }
    // The page is used as stored, while Room_DrawDeckPanel clamps it, so it must be within the
    // page count for hover and picture to agree.
    const int first = g_RoomPanel.page * grid.perPage;
    const int halfW = int(90.0f * grid.scale), halfH = int(125.0f * grid.scale);
    for (int k = 0; k < grid.perPage && first + k < int(g_RoomPanel.pool.size()); ++k) {
        int x = 0, y = 0;
        Room_GetPoolCardCentre(grid, k, x, y);
        if (Inside(mx, my, x - halfW, y - halfH, x + halfW, y + halfH))
            return ROOM_HOVER_POOL_CARD + k;
    }
    for (int t = 0; t < 3; ++t) {
        int l = 0, tp = 0, r = 0, b = 0;
        Room_GetTabRect(t, l, tp, r, b);
        if (Inside(mx, my, l, tp, r, b))
            return ROOM_HOVER_TAB + t;
    }
    for (int p = 0; p < 2; ++p) {
        int l = 0, tp = 0, r = 0, b = 0;
        Room_GetPageButtonRect(p, l, tp, r, b);
        if (Inside(mx, my, l, tp, r, b))
            return ROOM_HOVER_PAGE + p;
    }
    int cx = 0, py = 0, pickerY = 0, editorY = 0;
    Room_GetCharacterColumn(cx, py, pickerY, editorY);
    if (Inside(mx, my, cx - 100, pickerY - 14, cx + 100, pickerY + 14))
        return ROOM_HOVER_UNIT_PICKER;
    if (Inside(mx, my, cx - 100, editorY - 14, cx + 100, editorY + 14))
        return ROOM_HOVER_LOOK_EDITOR;
    // The figure itself also counts as the unit picker. Its box ends 1 px above the label's, so
    // the two do not compete.
    if (Inside(mx, my, cx - 100, py - 128, cx + 100, py + 100))
        return ROOM_HOVER_UNIT_PICKER;
    for (int k = 0; k < kLookEditorPresets; ++k) {
        // Must match the position in DrawCharacterColumn, where it is computed separately.
        const int x = Right() + 12 + 15 + 30 * k, y = editorY + 20;
        if (Inside(mx, my, x - 1, y - 1, x + 32, y + 32))
            return ROOM_HOVER_PRESET + k;
    }
    return ROOM_HOVER_NONE;
}

void Room_DrawDeckPanel()
{
    const SRoomPanelState& s = g_RoomPanel;
    const SRoomPlayer* local = Local();
    if (!local)
        return;
    const int W = Width(), H = Height(), y0 = Room_GetPanelTop(H), R = Right();
    CTexture* sheet = g_PrepareSheets[5];
    if (sheet) {
        Shadowed(sheet, 0, y0, 800, y0 + 188, 0, 0, 800, 188);
        PoolFrame(sheet, 0, y0 + 185, R, H - 14);
    }
    // The co-op deck points left.
    if (Coop()) {
        if (sheet)
            Shadowed(sheet, 740, y0 + 10, 788, y0 + 56, 501, 439, 549, 485);
        // The clamp keeps the number to three digits, 54 px wide at this size and spacing.
        DrawGlyphs(std::to_string(std::clamp(s.coopPointsLeft, 0, 999)), true, 764, y0 + 33, 24, 15, 0xFFF9C287u);
        // An online co-op room: the deck points the role grants on a second badge, at the deck
        // backing's other end (READY and BACK stand between the two).
        if (g_OnlineSession) {
            if (sheet)
                Shadowed(sheet, 24, y0 + 6, 254, y0 + 64, 675, 887, 905, 945);
            DrawNumber(std::to_string(std::clamp(s.coopPointsTotal, 0, 999)), 170, y0 + 35, 0xFFF9C287u);
        }
    }
    // The deck row; the selected slot bobs.
    const double bobPhase = 2.0 * std::numbers::pi * double(s.frameCounter % 50) / 50.0;
    for (int j = 0; j < 10; ++j) {
        int x = 0, y = 0;
        Room_GetDeckSlotCentre(j, x, y);
        const bool selected = j == s.selectedSlot;
        // Only the drawing moves, by up to 6 px over 50 frames; the hit box stays at the resting
        // centre.
        if (selected)
            y += int(6.0 * std::sin(bobPhase));
        DrawCard(Shown(local->deck[j]), x, y, 0.375f, selected || s.hover == ROOM_HOVER_DECK_SLOT + j);
    }
    // The pool page.
    const SPoolGrid grid = Room_FitPoolGrid(W, H);
    const int pages = Room_CountPoolPages(grid, int(s.pool.size()));
    // Keeps a page left over from a longer pool from running past the end.
    const int page = std::clamp(s.page, 0, pages - 1);
    for (int k = 0; k < grid.perPage && page * grid.perPage + k < int(s.pool.size()); ++k) {
        const SRoomPoolCard& c = s.pool[size_t(page * grid.perPage + k)];
        int x = 0, y = 0;
        Room_GetPoolCardCentre(grid, k, x, y);
        bool bright = s.hover == ROOM_HOVER_POOL_CARD + k;
        // In co-op a card that is not allowed, or costs more than the points left, stays dim even
        // while hovered. The cost is looked up by the plain id, not the variant that is drawn.
        if (Coop() && (!c.allowed || Profile_GetCoopDeckPointCost(c.cardId) > s.coopPointsLeft))
            bright = false;
        DrawCard(Shown(c.cardId), x, y, grid.scale, bright);
        if (Coop())
            DrawNumber(std::to_string(Profile_GetCoopDeckPointCost(c.cardId)), x + int(70.0f * grid.scale),
                       y - int(110.0f * grid.scale), 0xFFF9C287u);
    }
    // Tabs, page buttons and the page indicator (any number of digits).
    if (CTexture* buttons = g_PrepareSheets[6]) {
        for (int t = 0; t < 3; ++t) {
            int l = 0, tp = 0, r = 0, b = 0;
            Room_GetTabRect(t, l, tp, r, b);
            // The tab pictures lie side by side, 40 px each: tab 2 is cut from 80 to 120. The
            // current tab stays bright without hover.
            buttons->DrawRect(l, tp, r, b, 0.0f, 40 * t, 101, 40 * t + 40, 199,
                              s.hover == ROOM_HOVER_TAB + t || s.tab == t ? kWhite : kHalf, BLEND_ALPHA);
        }
        for (int p = 0; p < 2; ++p) {
            int l = 0, tp = 0, r = 0, b = 0;
            Room_GetPageButtonRect(p, l, tp, r, b);
            buttons->DrawRect(l, tp, r, b, 0.0f, 300 + 40 * p, 100, 340 + 40 * p, 220,
                              s.hover == ROOM_HOVER_PAGE + p ? kWhite : kHalf, BLEND_ALPHA);
        }
    }
    // R - 36 is the centre line of the page buttons, which span R - 56 to R - 16.
    DrawGlyphs(Room_FormatPageIndicator(page, pages), false, R - 36, PoolMiddle(), 24, 14, 0xFF404040u);
    DrawCharacterColumn(s, *local);
    DrawRoomButtons();
    if (H >= 700)
        Menu_DrawChoiceCountdown(610, 140);
    else
        Menu_DrawChoiceCountdown(524, 104);
    // The unit's card, large, while its code is hovered.
    if (s.hover == ROOM_HOVER_UNIT_CARD) {
        Eng_Begin2DDraw(BLEND_ALPHA);
        Eng_FillRect(0, 0, W, H, 0x40000000u);
        Eng_End2DDraw();
        int32_t unit = local->unitId;
        // For the pair, the card follows the figure being edited.
        if (unit == 20018 && g_RoomEditedFigure == 1)
            unit = 20017;
        // An unknown unit leaves the window dimmed without a card.
        if (const SUnitDef* def = Db_FindUnit(unit)) {
            const float k = H < 700 || W < 1000 ? 0.75f : 1.0f;
            View_DrawCard(Shown(def->unitCard), 2, W / 2, H / 2, k, k, 0.0f, kWhite, false, false);
        }
    }
}
