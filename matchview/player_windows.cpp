/*
 * Draws the four player windows at the corners of the screen, from back to front. Each slot is
 * resolved to a player, and its window hangs on an anchor point: one column on the left, one on
 * the right, with the right one mirrored through SSide. A single alpha, worked out first, goes
 * into nearly every draw, so the window fades as a whole. The face goes through the portrait code
 * with a source rectangle from View_GetFaceSource. Drawing also moves state on: each pass turns
 * the player's stored window angle.
 */
#include "matchview/player_windows.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/board_sprites.h"
#include "database/head_anchors.h"
#include "ingame_events/xmas2018_graphics.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_records.h"
#include "match/state/player_resources.h"
#include "matchview/candy_icons.h"
#include "matchview/card_drawing.h"
#include "matchview/coop_role_pictures.h"
#include "matchview/hud_draw.h"
#include "matchview/player_portrait.h"
#include "matchview/view_log.h"
#include "rules/status_effects.h"
#include "seasonal/event_pictures.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/game_utils.h"
#include "shell/interface_sheets.h"
#include "text/text_object.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr uint32_t kNameColour = 0xFF303038u;

// Keeps only the low eight bits, so an alpha of 256 would come out as 0; the window's pulse stays
// within 71..255.
uint32_t WithAlpha(uint32_t rgb, int alpha)
{
    return (uint32_t(alpha & 0xFF) << 24) | (rgb & 0xFFFFFFu);
}

// Mirrors a horizontal offset for the right column.
struct SSide {
    int x;
    bool right;
    // With x 1180 on the right, X(14) is 1166 and X(-20) is 1200. A pair of rising offsets
    // therefore comes out in falling order there.
    int X(int d) const { return right ? x - d : x + d; }
};

// Hit points: the line of the HP plate, the heart 15 to the left of and 15 above the units digit.
void DrawHitPoints(const CInGamePlayer& p, int xs, int ys, uint32_t colour)
{
    View_DrawHitPointLine(p.hp, p.maxHp, xs, ys, colour);
    View_HudDraw(g_HudInfoSheet, {423, 316, 448, 333}, xs - 28, ys - 24, xs - 2, ys - 6, colour);
}

// The goal icons (star goal, wins goal) and under them the star and win counts.
void DrawGoal(const CInGamePlayer& p, const SSide& side, int y0, uint32_t colour)
{
    const bool starGoal = p.normaType < 6;
    bool first = starGoal, second = !starGoal;
    // Exactly one icon is lit in each case: in co-op the stars below level 4 and the wins from
    // there on; in snow castle the goal type decides until level 4, then the wins.
    if (g_GameMode == GameModeCoopBoss) {
        first = p.level < 4;
        second = !first;
    } else if (g_GameMode == GameModeSnowCastle) {
        second = p.level >= 4 || !starGoal;
        first = !second;
    }
    const int top = y0 + 98;
    const auto icon = [&](int d, int sl, bool lit) {
        const int t = lit ? 258 : 288;
        // Mirroring swaps the two edges, so they are sorted below and the smaller one is passed as
        // left in both columns.
        const int l = side.X(d), r = side.X(d + 46);
        View_HudDraw(g_HudInfoSheet, {sl, t, sl + 45, t + 21}, std::min(l, r), top, std::max(l, r),
                     top + 22, colour);
    };
    icon(14, 388, first);
    icon(64, 435, second);
    const auto count = [&](int d, int n) {
        const int cx = side.X(d + 23);
        View_DrawNumberCentred(g_PrepareSheets[6], kPrepareSmallDigits, n, cx, top + 24, top + 36, 12,
                               colour);
    };
    count(14, p.shownStars);
    count(64, p.wins);
}

void DrawLevelPips(const CInGamePlayer& p, const SSide& side, int y0, uint32_t colour, int alpha, int t)
{
    const int L = p.level;
    for (int i = 0; i < 5; ++i) {
        // Five pips at -40, -20, 0, 20 and 40 degrees on a circle of radius 90 around the face's
        // centre, which lies 80 outside the anchor: the middle pip lands at X(10), y0 + 90.
        const float a = float(-40 + 20 * i) * kPi / 180.0f;
        const int cx = side.X(-80 + int(90.0f * std::cos(a))), cy = y0 + 90 + int(90.0f * std::sin(a));
        // Level 2 gives pips 0 to 2 picture 2 and the others the empty one, 5. Above level 4 the
        // five pictures travel along the row, one step every ten updates.
        int kind = L >= i ? std::min(L, 4) : 5;
        if (L > 4)
            kind = (t / 10 + i) % 5;
        const bool empty = kind == 5;
        const SCardSheetRect src{40 * kind, 0, 40 * kind + 39, 39};
        const int shadow = empty ? 16 : 18, body = empty ? 14 : 16;
        View_HudDraw(g_HudPlayerSheet2, src, cx - shadow, cy - shadow, cx + shadow, cy + shadow,
                     WithAlpha(0x606060u, alpha));
        View_HudDraw(g_HudPlayerSheet2, src, cx - body, cy - body, cx + body, cy + body, colour);
    }
}

void DrawMiniHand(int player, const CInGamePlayer& p, const SSide& side, int y0, uint32_t colour, int alpha)
{
    for (size_t i = 0; i < p.hand.size(); ++i) {
        const int x = side.right ? side.x + 70 - 30 * int(i) : side.x + 130 + 30 * int(i);
        const int y = y0 + 155;
        // A black copy, slightly larger and at half the alpha, makes the shadow; it has to be
        // drawn before the card.
        View_DrawCard(0, 1, x, y, 0.16f, 0.16f, 0.0f, uint32_t(alpha / 2) << 24, false, false);
        // A card the local player may not see is drawn as id 0, so its real id does not reach the
        // drawing.
        const bool visible = Match_IsHandCardVisible(g_LocalPlayer, player, int(i));
        View_DrawCard(visible ? p.hand[i].cardId : 0, 1, x, y, 0.15f, 0.15f, 0.0f, colour, true, true);
    }
}

void DrawWindow(int slot)
{
    const int player = Game_FindPlayerIndexById(slot);
    CInGamePlayer* p = Match_GetPlayer(player);
    // The lookup's result is checked against the slot, so a player seated elsewhere is not drawn
    // in this window.
    if (!p || p->turnSlot != slot) {
        View_LogOnce("window " + std::to_string(slot), "No player sits in window slot %d.", slot);
        return;
    }
    const int W = g_ResolutionWidth;
    const SWindowAnchor a = View_GetWindowAnchor(slot);
    const SSide side{a.x, a.column == 1};
    const int x = a.x, y0 = a.y0, c = a.column, r = a.row;
    const int t = g_MatchState.matchUpdateCounter;
    const bool collection = Match_IsCollectionEventMode();

    // 1. Alpha: a computer standing in for a departed human pulses.
    int alpha = 255;
    // Swings between 71 and 255 over 500 updates, so the window never fades out fully.
    if (p->takeoverMember >= 0)
        alpha = 163 + int(92.0f * std::sin(float(t % 500) / 500.0f * 2.0f * kPi));
    const uint32_t colour = WithAlpha(0xFFFFFFu, alpha);
    // The held candies pulse with their window (a leaving one keeps fading on its own).
    if (g_GameMode == GameModeCandy)
        for (const auto& icon : p->candies)
            if (icon && !View_IsCandyIconLeaving(*icon))
                View_SetCandyIconAlpha(*icon, alpha);

    // 2. Name and stat plates.
    const bool raw = player == g_LocalPlayer;
    if (!collection) {
        View_HudDraw(g_HudInfoSheet, {200 * c, 50 * r, 200 * c + 199, 50 * r + 49}, side.X(-20), y0 + 5,
                     side.X(180), y0 + 55, colour);
        Text_DrawMidline(p->nameText, side.right ? x - 152 : x + 14, y0 + 32, 0, WithAlpha(kNameColour, alpha),
                         0, raw, true);
        View_HudDraw(g_HudInfoSheet, {150 * c, 120 * r + 101, 150 * c + 149, 120 * r + 220}, side.X(-15),
                     y0 + 35, side.X(135), y0 + 155, colour);
    } else {
        View_HudDraw(g_HudInfoSheet, {557, 149 * slot, 796, 149 * slot + 147}, side.X(-13), y0 + 5,
                     side.X(227), y0 + 153, colour);
        // The right column's name begins where its length puts it, at 14 pixels a character: 10
        // characters start at x - 144.
        const int used = View_UsedNameLength(p->encodedName);
        if (side.right)
            Text_DrawMidline(p->nameText, x - 14 * used - 4, y0 + 36, 2, WithAlpha(kNameColour, alpha), 0, raw,
                             true);
        else
            Text_DrawMidline(p->nameText, x + 16, y0 + 36, 0, WithAlpha(kNameColour, alpha), 0, raw, true);
    }

    // 3-5. Hit points, goal, the modes' counters.
    DrawHitPoints(*p, side.right ? x - 75 : x + 45, y0 + 78, colour);
    DrawGoal(*p, side, y0, colour);
    if (g_GameMode == GameModeChocolate) {
        View_DrawNumberCentred(g_PrepareSheets[6], kPrepareSmallDigits, p->chipsShown, side.X(140),
                               y0 + 122, y0 + 134, 12, colour);
        View_DrawNumberCentred(g_PrepareSheets[6], kPrepareSmallDigits, p->chipsBanked, side.X(140),
                               y0 + 138, y0 + 150, 12, colour);
    } else if (g_GameMode == GameModeCandy) {
        View_DrawCandyIcons(player);
    } else if (g_GameMode == GameModeSnowCastle) {
        Match_DrawSnowCounter(player, (side.right ? x - 152 : x + 14) + 60, y0, float(alpha) / 255.0f);
    }

    // 6. The emblem turns 0.8 degrees a drawn frame.
    p->windowAngle = std::fmod(p->windowAngle + 0.8f, 360.0f);
    const int es = slot;
    // The sheet holds the four emblems two by two: slot 3 takes 580, 330 to 759, 509.
    const SCardSheetRect emblem{400 + 180 * (es % 2), 150 + 180 * (es / 2), 400 + 180 * (es % 2) + 179,
                                150 + 180 * (es / 2) + 179};
    // The left column passes a rectangle whose x values fall, and the angle changes sign with it.
    if (side.right)
        View_HudDrawTurned(g_HudMenuSheet, emblem, x + 16, y0 + 26, x + 144, y0 + 154, p->windowAngle, colour);
    else
        View_HudDrawTurned(g_HudMenuSheet, emblem, x - 16, y0 + 26, x - 144, y0 + 154, -p->windowAngle, colour);

    // 7. The co-op role panel.
    if (g_GameMode == GameModeCoopBoss)
        View_DrawCoopPanel();

    // 8. The face.
    int expression = p->hp <= 0 ? 4 : 0;
    // Added here because the source rectangle is picked by the final expression. The portrait code
    // shifts only 0..5, so these are not shifted again.
    if ((p->unitId == 20020 && Rule_HasStatusEffect(player, 3001)) ||
        (p->unitId == 20024 && Rule_HasStatusEffect(player, 3005)))
        expression += 6;
    const SFigureRect source = View_GetFaceSource(player, expression);
    // Half the source height, so the face is centred on y0 + 90 and keeps its height: 124 rows
    // give 62 each way.
    const int half = p->unitId == 20034 ? 60 : (source.y1 - source.y0 + 1) / 2;
    // On the left x0 is larger than x1, and the portrait's cut to the source size leaves such a
    // rectangle at full width.
    SFigureRect face = side.right ? SFigureRect{x + 8, y0 + 90 - half, x + 128, y0 + 90 + half}
                                  : SFigureRect{x - 8, y0 + 90 - half, x - 128, y0 + 90 + half};
    const bool turn = player == Game_FindPlayerIndexById(g_CurrentPlayer);
    View_DrawPlayerPortrait(player, expression, face, 0, source, turn ? colour : WithAlpha(0xA4A4A4u, alpha), 1,
                            PORTRAIT_WINDOW, false);

    // 9. Frame and the turning inner ring.
    View_HudDraw(g_HudPlayerSheet, {180 * c, 180 * r, 180 * c + 179, 180 * r + 179}, side.X(-175), y0 - 5,
                 side.X(15), y0 + 185, WithAlpha(0x808080u, alpha));
    View_HudDrawTurned(g_HudPlayerSheet, {179 * c + 1, 179 * r + 1, 179 * c + 179, 179 * r + 179},
                       side.X(-170), y0, side.X(10), y0 + 180, side.right ? -p->windowAngle : p->windowAngle,
                       colour);

    // 10-12. Level pips, the controller icons and the hand.
    DrawLevelPips(*p, side, y0, colour, alpha, t);
    // Comes to 30 on the left and W - 30 on the right, so the icons, 30 to each side, touch the
    // screen's edge.
    const int xi = (side.right ? 170 : 30) + c * (W - 200);
    // The kind picks a row of the sheet, so it is held to the five rows 0..4.
    const int kind = std::clamp(p->controllerKind, 0, 4);
    View_HudDraw(g_HudInfoSheet, {310, 30 * kind + 70, 369, 30 * kind + 99}, xi - 30, y0 + 145, xi + 30,
                 y0 + 175, colour);
    View_HudDraw(g_HudInfoSheet, {310, 220, 369, 249}, xi - 30, y0 + 5, xi + 30, y0 + 35, colour);
    DrawMiniHand(player, *p, side, y0, colour, alpha);

    // 13-14. The co-op role icon; the crossover event's badge.
    if (g_GameMode == GameModeCoopBoss)
        View_DrawCoopRoleIcon(std::min(face.x0, face.x1) + (side.right ? -45 : 45), face.y0 + 96,
                              Match_GetCoopLevel(*p), Match_GetCoopRole(*p), alpha);
    if (!p->eventVariables.values.empty())
        Season_DrawCrossoverBadge(p->turnSlot % 2 == 0 ? x - 20 : x + 20, y0 + 70, alpha);
}

} // namespace

void Match_DrawSnowCounter(int player, int x, int y, float alpha)
{
    // Other modes give a null player here, so the call draws nothing outside snow castle.
    const CInGamePlayer* p = g_GameMode == GameModeSnowCastle ? Match_GetPlayer(player) : nullptr;
    if (!p)
        return;
    const bool even = p->turnSlot % 2 == 0;
    const int a[2] = {even ? x - 20 : x - 130, y + 78};
    const int b[2] = {even ? x + 80 : x - 206, y + 88};
    Evt_DrawSnowCounters(a, b, p->shownSnow, p->castles, alpha);
}

SWindowAnchor View_GetWindowAnchor(int slot)
{
    SWindowAnchor a;
    a.column = slot % 2;
    a.row = slot / 2;
    // At 1280 by 720, slot 3 gets x 1180 and y0 540.
    a.x = 100 + a.column * (g_ResolutionWidth - 200);
    a.y0 = a.row * (g_ResolutionHeight - 180);
    return a;
}

SFigureRect View_GetFaceSource(int player, int expression)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return {};
    const int look = std::clamp(p->activeLook, 0, 1);
    const auto& rects = p->portraitRects[look];
    // The player's own table comes first; an expression it does not cover falls back to the unit's
    // head rectangle, asked for at 120 by 124, or 120 by 120 for unit 20034.
    if (expression >= 0 && size_t(expression) < rects.size()) {
        const SPortraitRect& r = rects[size_t(expression)];
        return {r.left, r.top, r.right, r.bottom};
    }
    // A copy, so setting the pose does not change the player's stored look.
    SUnitLook pose = p->looks[look];
    pose.pose = expression;
    const int height = p->unitId == 20034 ? 120 : 124;
    const SHeadRect h = Db_GetUnitHeadRect(p->unitId, pose, 120, height);
    return {h.x0, h.y0, h.x1, h.y1};
}

void View_DrawPlayerWindows()
{
    for (int slot = 0; slot < 4; ++slot)
        DrawWindow(slot);
}
