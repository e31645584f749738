// Drawing the online room page, host and member alike, where its elements react to the pointer:
// the field preview, the four seat panels (tabs, the member's figure or its kind's portrait, name,
// level and wins, status badge), the spectator marker, the field line, the lobby panel with the
// speed, the rules panel, the countdown and challenge button, the right-side buttons and the
// dialogs.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "board/field_info.h"
#include "board/field_names.h"
#include "database/unit_figure_poses.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/game_mode_button.h"
#include "frontend/menu_character.h"
#include "frontend/room_state.h"
#include "frontend/ui/label_button.h"
#include "frontend/ui/lobby_text_drawing.h"
#include "frontend/ui/shared_label_buttons.h"
#include "match/state/match_globals.h"
#include "match/state/online_session.h"
#include "match/state/player_records.h"
#include "room/choice_countdown.h"
#include "room/online_room_join_wait.h"
#include "room/online_room_pages.h"
#include "room/room_field_lists.h"
#include "room/room_field_preview.h"
#include "room/room_figures.h"
#include "room/room_filter_windows.h"
#include "room/room_text_field_input.h"
#include "shell/base/display_state.h"
#include "shell/game_utils.h"
#include "shell/interface_sheets.h"
#include "shell/unit_availability.h"
#include "shop/daily_challenge_window.h"
#include "shop/daily_challenges.h"
#include "shop/pet_graphics.h"
#include "text/lobby_texts.h"
#include "text/text_object.h"

namespace {

// These index g_Room.sheets through Sheet and Rotated. Pictures of other sheets go through Pic
// with the texture itself.
constexpr int kPic = 1, kPic3 = 3, kPic4 = 4, kPic5 = 5, kSys = 6, kPic6 = 7;
// The top byte is the alpha, so kShadow is black at 64 of 255 and kEmptyPanel an opaque grey that
// tints an empty seat's pictures.
constexpr uint32_t kWhite = 0xFFFFFFFFu, kShadow = 0x40000000u, kEmptyPanel = 0xFF7F7F7Fu;
constexpr int kTextChangingOwner = 175, kTextLeaveConfirm = 167, kTextKickConfirm = 170,
              kTextToSpectatorConfirm = 184, kTextToPlayerConfirm = 185;
// Shared caption buttons: BEGIN, BACK, READY, SPECTATE, JOIN, and the dialogs' OK and cancel.
constexpr int kButtonBegin = 10, kButtonBack = 11, kButtonReady = 12, kButtonSpectate = 72, kButtonJoin = 73,
              kButtonOk = 6, kButtonCancel = 7;

struct SPage {
    bool host = false;
    // DrawPage computes b once per frame, so every pulsing element of the page moves in step.
    int W = 0, H = 0, b = 0; // screen and the pulse
};

// A picture of sheet n; the source's right and bottom are its last pixels.
void Pic(CTexture* sheet, int l, int t, int r, int bo, int sl, int st, int sr, int sb, uint32_t colour = kWhite)
{
    // A missing sheet draws nothing. DrawRect takes the source's end one past its last pixel, so a
    // source of 0 to 199 is passed as 0 and 200 and covers 200 pixels.
    if (sheet)
        sheet->DrawRect(l, t, r, bo, 0.0f, sl, st, sr + 1, sb + 1, colour, BLEND_ALPHA);
}

void Sheet(int n, int l, int t, int r, int bo, int sl, int st, int sr, int sb, uint32_t colour = kWhite)
{
    Pic(g_Room.sheets[n], l, t, r, bo, sl, st, sr, sb, colour);
}

void Rotated(int n, int l, int t, int r, int bo, int sl, int st, int sr, int sb, float degrees)
{
    // The angle is converted to units of 65536 per full turn and cut to an integer: the badges'
    // -10 degrees become -1820.
    if (CTexture* sheet = g_Room.sheets[n])
        sheet->DrawRectRotated(l, t, r, bo, 0.0f, sl, st, sr + 1, sb + 1, int(degrees * 65536.0f / 360.0f), kWhite,
                               BLEND_ALPHA, 0, 0.5f, 0.5f);
}

void Fill(int l, int t, int r, int b, uint32_t colour)
{
    // The blend mode is set by the opening call, so a colour with a low alpha darkens what is
    // already drawn instead of covering it. Whatever should stay bright has to be drawn after the
    // fill.
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_FillRect(l, t, r, b, colour);
    Eng_End2DDraw();
}

bool Human(int kind)
{
    return kind == kControllerLocalHuman || kind == kControllerRemoteHuman;
}

int MemberState(int i)
{
    // The cast turns a negative index into a huge one, so a single comparison rejects both ends.
    // An index without a record reads as state 0, which callers treat as no member.
    return size_t(i) < g_LobbyMembers.size() ? g_LobbyMembers[size_t(i)].state : 0;
}

// Glyph codes 70 + digit of the small letter sheet, size px square, the k-th digit from the right
// centred on centre(k).
template <class Centre>
void Digits(int n, int size, int y, Centre centre)
{
    const int count = Game_CountDigits(n);
    // k = 1 is the units digit: 240 draws its 0 first, then the 4, then the 2. The count goes to
    // the callback as well, so that a caller can centre the whole number. A digit without a glyph
    // is skipped and leaves its gap.
    for (int k = 1; k <= count; ++k) {
        CTexture* sheet = nullptr;
        int cell = 0;
        if (!Game_GetSmallLetterGlyph(70 + Game_GetDigit(n, k), &sheet, &cell) || !sheet)
            continue;
        // The letter sheet has ten cells of 24 pixels to a row: cell 37 is column 7 of row 3, so
        // its source starts at (168, 72).
        const int sx = 24 * (cell % 10), sy = 24 * (cell / 10);
        const int c = centre(k, count);
        sheet->DrawRectInclusive(c - size / 2, y - size / 2, c - size / 2 + size, y - size / 2 + size, 0.0f, sx, sy,
                                 sx + 23, sy + 23, kWhite, BLEND_ALPHA);
    }
}

// Where the figure of a unit goes, relative to its panel's centre; the listed units have their own
// offsets or size. The pulse moves the top edge alone, by 0 to 3 pixels, so the figure seems to
// breathe while its bottom stays in place. For the default case with b = 7 the top is y - 127 and
// the bottom y + 110.
SFigureRect FigureRect(int unit, int x, int y, int b)
{
    switch (unit) {
    case 107: case 10018: return {x - 120, y - 150 + b / 2, x + 120, y + 90};
    case 10019: return {x - 120, y - 140 + b / 2, x + 120, y + 100};
    case 10021: return {x - 110, y - 100 + b / 2, x + 90, y + 100};
    case 10022: return {x - 100, y - 80 + b / 2, x + 100, y + 120};
    case 10023: return {x - 100, y - 70 + b / 2, x + 100, y + 130};
    default: return {x - 120, y - 130 + b / 2, x + 120, y + 110};
    }
}

void DrawTabs(const SPage& pg, int i, int x, int y)
{
    const bool odd = i % 2 == 1;
    // t is the middle of the first tab. On the host's page before the match it moves left to x -
    // 38, covering x - 78 to x + 2, which leaves room for the kick tab starting at x + 24. In the
    // other cases no kick tab is drawn and the first tab sits at or near the middle.
    const int t = pg.host ? (g_Room.matchUnderWay ? x : x - 38) : x + 4;
    const int hover = g_Room.hoverId;
    // Odd panels have their tabs above, even ones below.
    const int st = odd ? 563 : 593, sb = odd ? 586 : 616;
    const int sy0 = odd ? y - 172 : y + 162, sy1 = odd ? y - 152 : y + 184;
    const int ty0 = odd ? y - 176 : y + 156, ty1 = odd ? y - 152 : y + 180;
    Sheet(kPic5, t - 36, sy0, t + 44, sy1, 652, st, 731, sb, kShadow);
    Sheet(kPic5, t - 40, ty0, t + 40, ty1, 652, st, 731, sb);
    // The lit picture is painted over part of the tab already drawn, so it has to come after it.
    if (hover == ROOMPAGE_INVITE + i) {
        if (odd)
            Sheet(kPic5, t - 30, y - 176, t + 40, y - 152, 662, 613, 731, 636);
        else
            Sheet(kPic5, t - 30, y + 156, t + 40, y + 170, 662, 643, 731, 656);
    }
    // The kick tab belongs to the host, and to the time before the match is under way.
    if (!pg.host || g_Room.matchUnderWay)
        return;
    Sheet(kPic5, x + 28, sy0, x + 88, sy1, 732, st, 791, sb, kShadow);
    Sheet(kPic5, x + 24, ty0, x + 84, ty1, 732, st, 791, sb);
    if (hover == ROOMPAGE_KICK + i) {
        if (odd)
            Sheet(kPic5, x + 24, y - 176, x + 74, y - 152, 732, 613, 781, 636);
        else
            Sheet(kPic5, x + 24, y + 156, x + 74, y + 170, 732, 643, 781, 656);
    }
}

// Draws one seat from two lists that share the index i: g_Players gives the controller kind, name
// and seat state, g_LobbyMembers the member's unit, pet, level and wins. The member record may be
// absent, as it can be for a computer player, so m is tested at each use. Layers are drawn from
// the back to the front, ending with the badge.
void DrawPanel(const SPage& pg, int i)
{
    const int x = OnlineRoom_PanelX(i), y = OnlineRoom_PanelY(i), b = pg.b;
    const bool exists = size_t(i) < g_Players.size();
    CInGamePlayer* p = exists ? &g_Players[size_t(i)] : nullptr;
    // A seat without a record counts as kind 0, the same as an empty one. The return for
    // unoccupied seats below therefore also covers a null p, and the code after it uses p without
    // a test.
    const int kind = p ? p->controllerKind : 0;
    const bool occupied = kind != 0;
    const uint32_t colour = occupied ? kWhite : kEmptyPanel;
    Fill(x - 96, y - 154, x + 104, y + 166, kShadow);
    Sheet(kPic3, x - 100, y - 160, x + 100, y + 160, 0, 0, 199, 319, colour);
    if (!occupied) {
        Sheet(kPic4, x - 90, y - 100, x + 90, y + 100, 300, 0, 479, 199, colour);
        return;
    }
    if (kind == kControllerRemoteHuman)
        DrawTabs(pg, i, x, y);
    // k picks the kind's caption, in rows of 30 pixels, and its portrait, in columns of 160. Kind
    // 2 takes caption rows 130 to 159 and portrait columns 410 to 569. The clamp keeps both within
    // their five pictures.
    const int k = std::clamp(kind, 0, 4);
    Sheet(kSys, x - 50, y + 115, x + 50, y + 145, 200, 70 + 30 * k, 299, 99 + 30 * k, colour);
    const SLobbyMember* m = size_t(i) < g_LobbyMembers.size() ? &g_LobbyMembers[size_t(i)] : nullptr;
    // The lobby member's unit goes before the one in the player record, which serves seats that
    // have no member.
    const int32_t unit = m ? m->unitId : p->unitId;
    const bool playable = Game_IsValidUnitId(unit, false);
    // The member's own figure with its pet, else the portrait of its kind (also while the seat's
    // figure has nothing loaded yet).
    CMenuCharacter& figure = g_RoomFigures[i];
    if (MemberState(i) == 1 && playable && !figure.GetLooks().empty()) {
        const SFigureRect dest = FigureRect(unit, x, y, b);
        figure.Draw(SFigureRect{0, 0, 255, 255}, dest, -1, kWhite, BLEND_ALPHA, 0, false);
        // A petId of -1 means no pet. The pet is drawn after the figure, into the same rectangle,
        // and follows the pose of the figure's first look; that look exists because the branch
        // requires a non-empty list.
        if (m && m->petId != -1) {
            Shop_AttachPetGraphics(i, m->petId);
            Shop_DrawPetInRect(dest, i, figure.GetLooks()[0].look.pose, kWhite, BLEND_ALPHA);
        }
    } else if (!pg.host || MemberState(i) != 1 || playable) {
        // The portrait is left out in one case: on the host's page, for a member of state 1 whose
        // unit is not playable. The panel then shows no picture.
        Sheet(kPic5, x - 70, y - 60 + b / 2, x + 70, y + 80, 90 + 160 * k, 700, 249 + 160 * k, 859);
    }
    // This machine's own player's name as typed; everybody else's through the word filter.
    if (!p->nameText.text.empty())
        Text_DrawMidline(p->nameText, x - 68, y - 130, 0, 0xFF646464u, 0, kind == kControllerLocalHuman, false);
    // On a member's page level and wins wait until the unit is a playable one; the host's page
    // shows them for any human.
    if (Human(kind) && (pg.host || playable)) {
        Sheet(kSys, x - 88, y - 106, x - 32, y - 83, 222, 222, 278, 245);
        Sheet(kSys, x + 27, y - 106, x + 83, y - 88, 222, 246, 278, 264);
        // A missing member record and negative numbers both count as 0, so the digit code gets no
        // negative value.
        const int level = m ? std::max(0, m->level) : 0, wins = m ? std::max(0, m->onlineWins) : 0;
        Digits(level, 24, y - 72, [x](int d, int count) {
            // s keeps numbers of up to three digits centred on x - 59 at 18 pixels a digit. One
            // digit sits at x - 59, two at x - 50 and x - 68, three at x - 41, x - 59 and x - 77.
            const int s = count == 1 ? 0 : (count == 3 ? 18 : 9);
            return x - 59 + s - 18 * (d - 1);
        });
        // The wins are aligned to the right instead: the units digit stays at x + 75 and further
        // digits grow leftwards by 13 pixels.
        Digits(wins, 16, y - 80, [x](int d, int) { return x + 67 - 13 * (d - 1) + 8; });
    }
    // The badge follows the seat state, tilted by ten degrees. States 0 and 5 share one, and that
    // badge and those of states 3 and 4 have a picture for each seat, chosen by s.
    switch (p->seatState) {
    case 0: case 5: {
        const int s = std::clamp(i, 0, 3);
        Rotated(kSys, x - 44, y + 37, x + 45, y + 64, 291, 265 + 26 * s, 379, 291 + 26 * s, -10.0f);
        break;
    }
    case 2:
        // On a member's page its own seat shows no badge in state 2; the other seats do.
        if (!pg.host && kind == kControllerLocalHuman)
            break;
        if (pg.host)
            Rotated(kSys, x - 62, y + 34, x + 63, y + 66, 11, 360, 136, 392, -10.0f);
        else
            Rotated(kSys, x - 62, y + 34, x + 63, y + 67, 11, 360, 136, 393, -10.0f);
        break;
    case 3: {
        const int s = std::clamp(i, 0, 3);
        Rotated(kSys, x - 55, y + 37, x + 55, y + 63, 379, 266 + 25 * s, 489, 292 + 25 * s, -10.0f);
        break;
    }
    case 4: {
        const int s = std::clamp(i, 0, 3);
        Rotated(kSys, x - 55, y + 37, x + 55, y + 63, 379, 366 + 26 * s, 489, 392 + 26 * s, -10.0f);
        break;
    }
    default:
        break;
    }
}

void DrawSpectators(const SPage& pg)
{
    // The first four records belong to the seats; spectators are looked for from the fifth on and
    // recognised by state 2.
    if (g_LobbyMembers.size() <= 4)
        return;
    int n = 0;
    for (size_t i = 4; i < g_LobbyMembers.size(); ++i)
        n += g_LobbyMembers[i].state == 2 ? 1 : 0;
    if (n < 1)
        return;
    Pic(g_HudInfoSheet, -1, pg.H / 2 - 112, 45, pg.H / 2 - 28, 417, 0, 462, 83);
    // The number beside the marker exists for 2 to 4 spectators, in rows of 30 pixels: three take
    // rows 164 to 187. A single spectator shows the bare marker.
    if (n >= 2 && n <= 4)
        Pic(g_HudInfoSheet, 11, pg.H / 2 - 54, 45, pg.H / 2 - 30, 512, 74 + 30 * n, 545, 97 + 30 * n);
}

void DrawFieldLine(const SPage& pg)
{
    const int W = pg.W, F = OnlineRoom_FieldLineY(), b = pg.b;
    Sheet(kPic3, W / 2 - 186, F - 16, W / 2 + 194, F + 24, 0, 410, 379, 449, 0x3F000000u);
    Sheet(kPic3, W / 2 - 190, F - 20, W / 2 + 190, F + 20, 0, 410, 379, 449);
    const int32_t field = g_MatchFieldNumber;
    // Any number outside the field list, -1 included, shows the random field's name. The reference
    // avoids copying a text object each frame.
    STextObject& name = field >= 0 && field < int32_t(g_FieldList.size()) ? g_FieldList[size_t(field)].nameText
                                                                          : g_RandomFieldNameText;
    Text_DrawMidline(name, W / 2 - 160, F, 0, 0xFF7C7C7Cu, 0, false, false);
    const int hover = g_Room.hoverId;
    // The filter button goes with the random field, -1. Without the pointer on it, it is drawn
    // slightly transparent.
    if (field == -1)
        Sheet(kPic6, W / 2 + 147, F - 13, W / 2 + 173, F + 13, 292, 30, 317, 55,
              hover == ROOMPAGE_RANDOM_FILTER ? kWhite : 0xC8FFFFFFu);
    // With fewer than two choices there is nothing to step to, so the arrows are hidden; the
    // host's StepField refuses under the same limit.
    if (pg.host && !g_Room.matchUnderWay && g_FieldChoices.size() >= 2) {
        // Each side moves outwards by b / 2, so the arrow grows from 24 to 30 pixels square around
        // a fixed centre.
        Sheet(kPic5, W / 2 - 222 - b / 2, F - 11 - b / 2, W / 2 - 198 + b / 2, F + 13 + b / 2, 938, 823, 961, 846,
              hover == ROOMPAGE_PREV_FIELD ? kWhite : 0xFFC0C0C0u);
        Sheet(kPic5, W / 2 + 202 - b / 2, F - 11 - b / 2, W / 2 + 226 + b / 2, F + 13 + b / 2, 940, 799, 963, 822,
              hover == ROOMPAGE_NEXT_FIELD ? kWhite : 0xFFC0C0C0u);
    }
}

void DrawLobbyPanel(const SPage& pg)
{
    // Screens of up to 640 lines get the panel 8 pixels higher; the rules panel makes the same
    // shift.
    const int X = pg.W / 2 - 143, T = pg.H / 2 + (pg.H <= 640 ? 220 : 228);
    Sheet(kPic6, X - 140, T + 29, X + 148, T + 87, 0, 439, 287, 497, kShadow);
    Sheet(kPic6, X - 144, T + 25, X + 144, T + 83, 0, 439, 287, 497);
    Sheet(kPic6, X - 140, T - 29, X + 148, T + 29, 0, 119, 287, 177, kShadow);
    Sheet(kPic6, X - 144, T - 29, X + 144, T + 29, 0, 119, 287, 177);
    // The source is a single pixel stretched over 18 by 19, which paints a plain patch over that
    // part of the panel drawn just before.
    Sheet(kPic6, X + 115, T - 26, X + 133, T - 7, 140, 119, 140, 119);
    Sheet(kPic6, X - 136, T + 29, X + 136, T + 49, 8, 229, 279, 249);
    STextObject& name = LobbyTextField_Object(LOBBY_FIELD_NAME);
    // As the host typed it on its own page, through the word filter on a member's.
    if (!name.text.empty())
        Text_DrawMidline(name, X - 126, T + 9, 0, 0xFF5A5A5Au, 0, pg.host, false);
    static const int kMarkerLeft[4] = {-7, 24, 61, 98};
    // A speed outside 1 to 4 is shown as 4, which also keeps the index into kMarkerLeft within its
    // four entries.
    const int speed = g_Room.gameSpeed >= 1 && g_Room.gameSpeed <= 4 ? g_Room.gameSpeed : 4;
    auto marker = [&](int s, uint32_t colour) {
        Pic(g_OptionsSheet, X + kMarkerLeft[s - 1], T + 18, X + kMarkerLeft[s - 1] + 30, T + 48, 720, 500, 749, 529,
            colour);
    };
    marker(speed, pg.host ? kWhite : 0xFFC0C0C0u);
    // Gives 1 to 4 on the speed elements. Other ids fall outside that range and are dropped by the
    // test below, so the second, half transparent marker appears on another speed than the chosen
    // one.
    const int hover = g_Room.hoverId - ROOMPAGE_SPEED + 1;
    if (pg.host && hover >= 1 && hover <= 4 && hover != speed)
        marker(hover, 0x80C0C0C0u);
}

void DrawRulesPanel(const SPage& pg)
{
    const int W = pg.W, B = pg.H / 2 + (pg.H <= 640 ? 243 : 251);
    Sheet(kPic3, W / 2 - 4, B - 56, W / 2 + 296, B + 64, 200, 220, 499, 339);
    const bool coop = g_GameMode == GameModeCoopBoss;
    // With the events switched off their names stay readable at half the alpha.
    const uint32_t colour = g_Room.eventsOn ? 0xFF606060u : 0x80606060u;
    for (int k = 0; k < 3; ++k) {
        const int y = B - 26 + 25 * k;
        if (coop) {
            // The boss captions may be fewer than three; the remaining rows stay empty.
            if (k < int(g_Room.coopBossCaption.size()))
                Text_DrawMidline(g_Room.coopBossCaption[size_t(k)], W / 2 + 40, y, 0, 0xFF606060u, 0, false, false);
        } else {
            // The event's own texts, not a copy: the page draws every frame without allocating.
            const auto it = g_FieldEventTexts.find(Room_EventSlot(k));
            // A slot whose number has no text, such as an emptied one, leaves its row blank.
            if (it != g_FieldEventTexts.end())
                Text_DrawMidline(it->second.name, W / 2 + 40, y, 0, colour, 0, false, false);
        }
    }
    if (!coop) {
        Sheet(kPic6, W / 2 + 121, pg.H / 2 + 197, W / 2 + 145, pg.H / 2 + 220, 450, 1, 474, 24);
        Sheet(kPic6, W / 2 + 139, pg.H / 2 + 199, W / 2 + 163, pg.H / 2 + 222, 342, 1, 366, 24);
        Sheet(kPic6, W / 2 + 162, pg.H / 2 + 199, W / 2 + 178, pg.H / 2 + 222, 365, 1, 381, 24);
        // The underline marks the active half of the switch: from W / 2 + 170 when events are on,
        // 51 pixels further right when they are off.
        const int on = g_Room.eventsOn ? 0 : 1;
        Fill(W / 2 + 170 + 51 * on, pg.H / 2 + 220, W / 2 + 218 + 51 * on, pg.H / 2 + 223, 0xFF606060u);
    }
    if (!pg.host || g_Room.matchUnderWay)
        return;
    for (int a = 0; a < (coop ? 4 : 6); ++a) {
        // Arrows are numbered row by row, left before right: number 3 is the right arrow of the
        // second row. Boss mode has two rows of arrows, the other modes three.
        const int j = a % 2, k = a / 2;
        const uint32_t c = g_Room.hoverId == ROOMPAGE_RULE_ARROW + a ? kWhite : 0xFFC0C0C0u;
        Sheet(kPic6, W / 2 + 6 + 252 * j, pg.H / 2 + 225 + 25 * k, W / 2 + 30 + 252 * j, pg.H / 2 + 249 + 25 * k,
              j ? 319 : 292, 1, j ? 341 : 314, 24, c);
    }
}

// The buttons are shared objects that keep their last position and colour, so both are set before
// each draw. Just the rectangle's centre is used: W - 130 to W - 10 and H - 65 to H - 15 put the
// caption at (W - 70, H - 40).
void Button(int n, int l, int t, int r, int b, bool lit)
{
    CQZALabelButton* button = Menu_GetSharedLabelButton(n);
    button->SetPosition(float((l + r) / 2), float((t + b) / 2));
    button->SetColor(lit ? kWhite : 0xFF808080u);
    button->Draw();
}

void DrawButtons(const SPage& pg)
{
    const int W = pg.W, H = pg.H, hover = g_Room.hoverId;
    if (pg.host) {
        // Once the match is under way BEGIN is gone and BACK takes its lower place.
        if (g_Room.matchUnderWay) {
            Button(kButtonBack, W - 130, H - 65, W - 10, H - 15, hover == ROOMPAGE_LEAVE);
            return;
        }
        Button(kButtonBack, W - 130, H - 135, W - 10, H - 85, hover == ROOMPAGE_LEAVE);
        Button(kButtonBegin, W - 130, H - 65, W - 10, H - 15, hover == ROOMPAGE_START);
        return;
    }
    if (OnlineRoom_MemberHasTwoButtons()) {
        Button(kButtonBack, W - 130, H - 135, W - 10, H - 82, hover == ROOMPAGE_LEAVE);
        Button(kButtonReady, W - 130, H - 65, W - 10, H - 12, hover == ROOMPAGE_START);
    } else {
        Button(kButtonBack, W - 130, H - 65, W - 10, H - 12, hover == ROOMPAGE_LEAVE);
    }
    // The seat switch is offered only while the host's seat has state 0, and the host's index is
    // checked against both the player list and the four seats before it is used.
    const bool hostReady = g_HostMemberIndex >= 0 && size_t(g_HostMemberIndex) < g_Players.size() &&
                           g_HostMemberIndex < 4 && g_Players[size_t(g_HostMemberIndex)].seatState == 0;
    if (!g_Room.matchUnderWay && !g_Room.slotRequestPending && !g_SpectatorJoin.midMatchJoin && hostReady) {
        const SLobbyMember* local = nullptr;
        // Numbers from 50 up stand for the record 50 lower: 54 is record 4.
        const int record = g_LocalPlayer >= 50 ? g_LocalPlayer - 50 : g_LocalPlayer;
        if (record >= 0 && size_t(record) < g_LobbyMembers.size())
            local = &g_LobbyMembers[size_t(record)];
        // Without a record the local player counts as seated and is offered SPECTATE; state 2 is
        // offered JOIN.
        const bool seated = !local || local->state != 2;
        Button(seated ? kButtonSpectate : kButtonJoin, W - 268, H - 65, W - 132, H - 12, hover == ROOMPAGE_SEAT_SWITCH);
    }
}

void DrawDialog(const SPage& pg, int text, bool buttons)
{
    const int W = pg.W, H = pg.H;
    // The veil dims all that was drawn before it, so the dialog has to follow the page's other
    // elements.
    Fill(0, 0, W, H, 0x80000000u);
    Sheet(kPic, W / 2 - 210, H / 2 - 100, W / 2 + 210, H / 2 + 100, 0, 0, 419, 199);
    Game_DrawLobbyTextCentred(text, W / 2, H / 2, 0xFF606060u);
    if (!buttons)
        return;
    // The cancel element's id is the OK id plus one, the same rule by which the host's
    // UpdateConfirm reads the press.
    const int ok = pg.host ? (g_Room.state == kHostKickConfirm ? ROOMPAGE_KICK_OK : ROOMPAGE_LEAVE_OK) : ROOMPAGE_LEAVE_OK;
    Button(kButtonOk, W / 2 - 209, H / 2 + 76, W / 2 + 11, H / 2 + 196, g_Room.hoverId == ok);
    Button(kButtonCancel, W / 2 - 9, H / 2 + 76, W / 2 + 211, H / 2 + 196, g_Room.hoverId == ok + 1);
}

void DrawDialogs(const SPage& pg)
{
    switch (g_Room.state) {
    // This dialog asks nothing; it stays until the state changes, hence no buttons.
    case kHostChangingOwner: case kMemberChangingOwner: DrawDialog(pg, kTextChangingOwner, false); break;
    case kHostLeaveConfirm: case kMemberLeaveConfirm: DrawDialog(pg, kTextLeaveConfirm, true); break;
    case kHostKickConfirm: DrawDialog(pg, kTextKickConfirm, true); break;
    case kMemberToSpectatorConfirm: DrawDialog(pg, kTextToSpectatorConfirm, true); break;
    case kMemberToPlayerConfirm: DrawDialog(pg, kTextToPlayerConfirm, true); break;
    default: break;
    }
}

void DrawPage(bool host)
{
    SPage pg;
    pg.host = host;
    pg.W = g_ResolutionWidth;
    pg.H = g_ResolutionHeight;
    // The sine is scaled to 4 and cut towards zero, so b runs between 1 and 7 and repeats every 50
    // frames.
    pg.b = 4 + int(4.0 * std::sin(2.0 * std::numbers::pi * (g_Room.frameCounter % 50) / 50.0));
    const int32_t field = g_MatchFieldNumber;
    // The random field and any number outside the list show the preview of field 0.
    Room_DrawFieldPreviewOf(field >= 0 && field < int32_t(g_FieldList.size()) ? field : 0);
    const int s = g_Room.state;
    // In these two states the preview is all that is drawn.
    if (s == 506 || s == kMemberLeft)
        return;
    for (int i = 0; i < 4; ++i)
        DrawPanel(pg, i);
    DrawSpectators(pg);
    DrawFieldLine(pg);
    DrawLobbyPanel(pg);
    DrawRulesPanel(pg);
    Menu_DrawChoiceCountdown(pg.W / 2, pg.H / 2 + 108);
    Shop_DrawChallengeButtonIcon(pg.W / 2 - 320, pg.H / 2 + 272, false);
    if (g_Room.gameModeButton)
        g_Room.gameModeButton->Draw();
    DrawButtons(pg);
    DrawDialogs(pg);
    if (host) {
        Room_DrawRulesFilterWindows();
    } else if (s == kMemberPage) {
        // Either window may not have been created yet, so the pointers are tested. The veil is
        // drawn just before the window to dim the page but not the window.
        for (RandomFilterWindow* w : {g_Room.memberFieldFilterWindow.get(), g_Room.memberEventFilterWindow.get()})
            if (w && w->IsVisible()) {
                Fill(0, 0, pg.W, pg.H, 0x80000000u);
                w->Draw();
            }
    }
    // Drawn last, so it lies over the page, its dialogs and the filter windows.
    if (g_Room.dailyChallengeWindow && g_Room.dailyChallengeWindow->IsVisible())
        g_Room.dailyChallengeWindow->Draw();
}

} // namespace

void OnlineRoom_DrawHost()
{
    DrawPage(true);
}

void OnlineRoom_DrawMember()
{
    DrawPage(false);
}
