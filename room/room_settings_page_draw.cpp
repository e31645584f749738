// The rules page's drawing: the field preview, the game-mode button, the random-field filter
// button, the rules panel (locally) or the lobby panel (online), the three rule rows, the lobby
// creation's dialogs and, last, an open filter window over a dimmed backdrop.
#include <cmath>
#include <numbers>

#include "board/field_names.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/game_mode_button.h"
#include "frontend/room_state.h"
#include "frontend/ui/shared_label_buttons.h"
#include "match/state/match_globals.h"
#include "text/lobby_texts.h"
#include "room/room_field_lists.h"
#include "room/room_field_preview.h"
#include "room/room_filter_windows.h"
#include "room/room_settings_page.h"
#include "room/room_text_field_input.h"
#include "shell/base/display_state.h"
#include "shell/game_globals.h"
#include "shell/interface_sheets.h"
#include "text/font_slots.h"
#include "text/text_object.h"

namespace {

// Sheet numbers index g_PrepareSheets; kPic6 is entry 7, so a constant's name does not give its
// index.
constexpr int kPic = 1;   // system/prepar_pic
constexpr int kPic3 = 3;  // system/prepar_pic3
constexpr int kPic6 = 7;  // qzaadd/prepar_pic6
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kShadow = 0x40000000u;
constexpr int kLobbyCreating = 152;
constexpr int kLobbyCreateFailed = 153;

// Screen size plus the lower-right anchor the panels hang from: r is an x near the right edge, b a
// y above the bottom edge.
struct SLayout {
    int w, h, r, b;
};

// Only the 10-pixel margins scale with the resolution; the 176 below the panels' anchor stays in
// real pixels. At 800x600 this gives r = 790 and b = 414, at 1600x900 r = 1580 and b = 709.
SLayout Layout()
{
    SLayout l;
    l.w = g_ResolutionWidth;
    l.h = g_ResolutionHeight;
    const float sx = float(l.w) / 800.0f, sy = float(l.h) / 600.0f;
    l.r = l.w - int(10 * sx);
    l.b = l.h - int(10 * sy) - 176;
    return l;
}

// Draws the part (sl, st, sr, sb) of a sheet into the screen box (l, t, r, b). A sheet that is not
// loaded is skipped, so the rest of the page still draws.
void Sheet(int sheet, int l, int t, int r, int b, int sl, int st, int sr, int sb, uint32_t colour)
{
    if (CTexture* s = g_PrepareSheets[sheet])
        s->DrawRect(l, t, r, b, 0.0f, sl, st, sr, sb, colour, BLEND_ALPHA);
}

// The same picture twice: first as a quarter-opaque black copy 4 pixels right and down, then in
// full colour on top. The shadow has to come first or it would darken the picture.
void Shadowed(int sheet, int l, int t, int r, int b, int sl, int st, int sr, int sb)
{
    Sheet(sheet, l + 4, t + 4, r + 4, b + 4, sl, st, sr, sb, kShadow);
    Sheet(sheet, l, t, r, b, sl, st, sr, sb, kWhite);
}

void Fill(int l, int t, int r, int b, uint32_t colour)
{
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_FillRect(l, t, r, b, colour);
    Eng_End2DDraw();
}

// A bobbing height on a 50-frame sine. The cast cuts toward zero, so frame 0 gives 4, frame 12
// gives 7 and frame 37 gives 1.
int Bounce()
{
    return 4 + int(4.0 * std::sin(2.0 * std::numbers::pi * (g_Room.frameCounter % 50) / 50.0));
}

// A 40x40 part of the sheet shown at half size, with y as its vertical middle.
void DrawCaret(int x, int y)
{
    if (CTexture* s = g_HudPlayerSheet2)
        s->DrawRect(x, y - 10, x + 20, y + 10, 0.0f, 81, 0, 121, 40, kWhite, BLEND_ALPHA);
}

// Draws a field's laid-out text with y as its middle line. `shown` governs the caret alone; the
// text is drawn either way.
void DrawField(int field, int x, int y, bool shown)
{
    STextObject& text = LobbyTextField_Object(field);
    int height = 0;
    if (!text.text.empty()) {
        height = Text_GetLineBlockHeight(text);
        Text_Draw(text, x, y - height / 2, 0.0f, 0xFF5A5A5Au, false, false);
    }
    // An empty field has no width to measure, so its caret stands 2 pixels right of the field's
    // start; otherwise it follows the last character by 2.
    if (shown && g_Room.caretVisible)
        DrawCaret(x + (text.text.empty() ? 0 : Text_GetAdvanceWidth(text)) + 2, y);
}

// The three rule rows, 24 apart, each from just right of its previous arrow (its first row on the
// first arrows' middle), whatever panel is under them.
void DrawRules(const SLayout& l)
{
    // With events off the names keep their colour but drop to half opacity. The co-op boss
    // captions below ignore this and stay opaque.
    const uint32_t colour = g_Room.eventsOn ? 0xFF606060u : 0x80606060u;
    const int left = l.r - 271 + 10;
    for (int k = 0; k < 3; ++k) {
        const int y = l.b + 39 + 24 * k;
        if (g_GameMode == GameModeCoopBoss) {
            // The caption list may hold fewer than three entries; the rows beyond it stay blank.
            if (k < int(g_Room.coopBossCaption.size()))
                Text_DrawMidline(g_Room.coopBossCaption[size_t(k)], left, y, 0, 0xFF606060u, 0, false, false);
        } else {
            SFieldEventTexts texts = Board_GetFieldEventTexts(Room_EventSlot(k));
            Text_DrawMidline(texts.name, left, y, 0, colour, 0, false, false);
        }
        // In the co-op boss mode the third row is text alone, without arrows to point at.
        const int arrows = g_GameMode == GameModeCoopBoss ? 2 : 3;
        if (k >= arrows)
            continue;
        for (int j = 0; j < 2; ++j) {
            // Arrow codes run row by row, left before right: row 2's right arrow is
            // SETUP_RULE_ARROW + 5. Only the arrow under the pointer is drawn here.
            const int id = SETUP_RULE_ARROW + 2 * k + j;
            if (g_Room.hoverId != id)
                continue;
            const int x0 = l.r - 295 + 252 * j;
            Sheet(kPic6, x0, l.b + 27 + 25 * k, x0 + 24, l.b + 51 + 25 * k, j ? 319 : 292, 1, j ? 342 : 315, 25, kWhite);
        }
    }
}

// Covers the whole screen with half-opaque black before drawing its box, so everything meant to
// look dimmed must already be drawn. States 202 and 203 show progress; the remaining one, 204,
// shows the failure and two buttons.
void DrawCreationDialog(const SLayout& l)
{
    Fill(0, 0, l.w, l.h, 0x80000000u);
    Shadowed(kPic, l.w / 2 - 210, l.h / 2 - 100, l.w / 2 + 210, l.h / 2 + 100, 0, 0, 420, 200);
    const int state = g_Room.state;
    if (state == 202 || state == 203) {
        if (STextObject* t = Room_GetLobbyText(kLobbyCreating))
            Text_DrawMidline(*t, l.w / 2, l.h / 2 - 15, 1, 0xFF5A5A5Au, 0, false, false);
        for (int i = 0; i < 9; ++i) {
            // One of nine squares is lit, moving on every 6 frames and starting over after 54. At
            // frame 20 it is square 3, counted from 0.
            const int lit = (g_Room.frameCounter / 6) % 9;
            Fill(l.w / 2 - 44 + 11 * i, l.h / 2 + 20, l.w / 2 - 38 + 11 * i, l.h / 2 + 26,
                 i == lit ? 0xFF5A5A5Au : 0x805A5A5Au);
        }
        return;
    }
    if (STextObject* t = Room_GetLobbyText(kLobbyCreateFailed))
        Text_DrawMidline(*t, l.w / 2, l.h / 2 - 15, 1, 0xFF5A5A5Au, 0, false, false);
    const int bob = Bounce();
    for (int i = 0; i < 2; ++i) {
        const int cx = i ? l.w / 2 + 120 : l.w / 2 - 120, cy = l.h / 2 + 120;
        // While this dialog is up, hoverId is compared with the plain button index 0 or 1, not
        // with a SETUP_ code.
        const uint32_t c = g_Room.hoverId == i ? kWhite : 0xFF808080u;
        Sheet(kPic, cx - 100, cy - 50 - bob, cx + 100, cy + 50 - bob, 200 * i, 400, 200 * i + 200, 500, c);
    }
}

// Back and OK in their click boxes at the lower right (the name page's two shared buttons, which
// answer to the same codes), lit while pointed at.
void DrawBackAndOk(const SLayout& l)
{
    const int y = l.h - int(10 * (float(l.h) / 600.0f)) - 27; // the boxes' middle
    const struct {
        int style;
        int32_t id;
        int x;
    } buttons[] = {{58, SETUP_BACK, l.r - 190}, {59, SETUP_OK, l.r - 70}};
    for (const auto& button : buttons) {
        CQZALabelButton* b = Menu_GetSharedLabelButton(button.style);
        if (!b)
            continue;
        b->SetPosition(float(button.x), float(y));
        b->SetColor(g_Room.hoverId == button.id ? kWhite : 0xFF7F7F7Fu);
        // The button objects are shared, so their scale is put back after drawing. Without that
        // each frame would shrink them further: 0.9, 0.81, 0.73 and so on.
        const float oldX = b->GetScaleX(), oldY = b->GetScaleY(), oldZ = b->GetScaleZ();
        b->SetScale(oldX * 0.9f, oldY * 0.9f, oldZ);
        b->Draw();
        b->SetScale(oldX, oldY, oldZ);
    }
}

} // namespace

// The order of calls is the layering. The creation dialog must follow the panels and
// DrawBackAndOk, otherwise those would show undimmed above its backdrop.
void RoomSetup_Draw()
{
    const SLayout l = Layout();
    Room_DrawFieldPreview();
    if (g_Room.gameModeButton)
        g_Room.gameModeButton->Draw();
    // The filter button belongs to the random choice, field -1, and is absent once a particular
    // field is chosen. Its x is fixed in pixels, while its y follows the screen's middle.
    if (g_Room.chosenField == -1)
        Sheet(kPic6, 347, l.h / 2 - 13, 373, l.h / 2 + 13, 292, 30, 318, 56,
              g_Room.hoverId == SETUP_RANDOM_FILTER ? kWhite : 0xC8FFFFFFu);
    // The panels' centre line; the local panel reaches 150 to each side of it, the online ones
    // 144.
    const int x = l.r - 159;
    if (g_LocalRoomFlag) {
        Shadowed(kPic3, x - 150, l.b - 9, x + 150, l.b + 111, 200, 100, 500, 220);
        Sheet(kPic6, x - 137, l.b + 6, x + 137, l.b + 97, 7, 268, 281, 359, kWhite);
        // The rows take their place from the layout alone, so all three panels share this call. It
        // must come after the panel, which would otherwise cover the text.
        DrawRules(l);
    } else if (g_Room.state == 201) {
        Shadowed(kPic6, x - 144, l.b - 9, x + 144, l.b + 107, 0, 0, 288, 116);
        DrawRules(l);
    } else {
        Shadowed(kPic6, x - 144, l.b - 128, x + 144, l.b + 128, 0, 119, 288, 375);
        const int hover = g_Room.hoverId;
        // The caret appears in a field that is merely pointed at as well as in the active one.
        DrawField(LOBBY_FIELD_NAME, x - 126, l.b - 90, hover == SETUP_NAME_FIELD || g_Room.nameFieldActive);
        DrawField(LOBBY_FIELD_PASSWORD, x - 126, l.b - 35,
                  hover == SETUP_PASSWORD_FIELD || g_Room.passwordFieldActive);
        const int sl[4] = {l.r - 168, l.r - 136, l.r - 100, l.r - 63};
        // A speed outside 1 to 4 is shown as 4, which also keeps the index into sl in range. Speed
        // 2 uses sl[1], so its underline runs from l.r - 132 to l.r - 110.
        const int speed = g_Room.gameSpeed >= 1 && g_Room.gameSpeed <= 4 ? g_Room.gameSpeed : 4;
        Fill(sl[speed - 1] + 4, l.b + 1, sl[speed - 1] + 26, l.b + 3, 0xFF5A5A5Au);
        if (hover == SETUP_FOLD)
            Sheet(kPic6, l.r - 45, l.b - 126, l.r - 25, l.b - 106, 427, 3, 447, 23, kWhite);
        DrawRules(l);
    }
    DrawBackAndOk(l);
    if (g_Room.state >= 202 && g_Room.state <= 204)
        DrawCreationDialog(l);
    Room_DrawRulesFilterWindows();
}
