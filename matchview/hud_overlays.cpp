/*
 * Reads the match globals afresh in each call and draws from them at once. The chapter counter
 * follows the board's centre and the camera scale, while the other pieces are placed from the
 * screen resolution. Hover effects on the recent cards and the seat request compare the shared
 * hover index with fixed codes, but the info tab tests the pointer itself. Animations run on the
 * match update counter, not on clock time.
 */
#include "matchview/hud_overlays.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ingame_events/party_items.h"
#include "match/hud_input_stub.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "matchview/board_pass.h"
#include "matchview/card_drawing.h"
#include "matchview/hud_draw.h"
#include "match/state/match_camera.h"
#include "matchview/match_info_panel.h"
#include "matchview/view_log.h"
#include "match/state/online_session.h"
#include "platform/win32/timers.h"
#include "rules/status_effects.h"
#include "shell/base/display_state.h"
#include "shell/game_utils.h"
#include "shell/interface_sheets.h"
#include "match/state/match_state.h"
#include "match/state/player_records.h"
#include "shell/window_frames.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kHoverSeatRequest = 1010;
constexpr int kHoverRecentCard = 2000;

int Clock()
{
    return g_MatchState.matchUpdateCounter;
}

int Hovered()
{
    return g_MatchState.hudInput.hoverIndex;
}

// The chapter counter's digits: the units digit at (cx + v (n - 2), y - v)-(cx + v n, y + v),
// each further digit u further.
void CounterDigits(int value, int cx, int y, float s, uint32_t colour)
{
    // A larger s makes the digits smaller, and s must not be 0. At s = 1 a single digit covers cx
    // - 18 to cx + 18; with two digits the units start at cx and the tens at cx - 30.
    const int u = int(-30.0f / s), v = int(18.0f / s);
    const int n = Game_CountDigits(value);
    // From three digits on the whole number shifts left, by 5 / s pixels for three.
    if (n > 2)
        cx += (n / 2) * int(-5.0f / s);
    for (int k = 1; k <= n; ++k) {
        const int l = cx + v * (n - 2) + u * (k - 1);
        View_HudDraw(g_BattleSheet, kBattleDigits.Cell(Game_GetDigit(value, k)), l, y - v, l + 2 * v, y + v,
                     colour);
    }
}

// True while the current player, holding at least four cards, is in phase 201 or has a discard
// prompt open; the recent cards then give way.
bool ChoiceOpenForLargeHand()
{
    const CInGamePlayer* p = Match_GetPlayer(Game_FindPlayerIndexById(g_CurrentPlayer));
    if (!p || p->hand.size() < 4)
        return false;
    return g_MatchPhase == 201 || g_MatchState.discardPrompt.active != 0;
}

} // namespace

void View_DrawTurnCounter()
{
    const float s = View_GetCameraScale() * 1.1f;
    // All offsets below are divided by s, so a scale of zero or less has to end here.
    if (s <= 0.0f)
        return;
    int cx = g_BoardCentreScreenPos[0], cy = g_BoardCentreScreenPos[1] - int(20.0f / s);
    // The negative offset moves the counter and its label up while the local player has status
    // 1003.
    if (Rule_HasStatusEffect(g_LocalPlayer, 1003))
        cy += int(-80.0f / s);
    View_HudDraw(g_BattleSheet, {340, 196, 437, 215}, cx - int(49.0f / s), cy - int(10.0f / s),
                 cx + int(49.0f / s), cy + int(10.0f / s), 0xFFFFFFFFu);
    const int y = cy - int(-30.0f / s);
    CounterDigits(g_ChapterCounter, cx, y, s, 0xFFFFFFFFu);
    // The chapters left before the party items come, while they are on.
    if (g_PartyItemsEnabled && g_ChapterCounter <= 9) {
        const float t = float(Clock());
        // Each channel swings between 200 and 255, so the tint stays bright. Blue runs at half the
        // rate of red and green, which makes the hue drift.
        const int R = int(227.5f + 27.5f * std::sin(t * 0.02f + 3.0f * kPi / 4.0f));
        const int G = int(227.5f + 27.5f * std::sin(t * 0.02f + kPi / 2.0f));
        const int B = int(227.5f + 27.5f * std::sin(t * 0.01f));
        const uint32_t tint = 0xFF000000u | (uint32_t(R) << 16) | (uint32_t(G) << 8) | uint32_t(B);
        const int y2 = y - int(80.0f / s);
        // In chapter 7 this shows 3, and in chapter 9 the last value, 1.
        CounterDigits(10 - g_ChapterCounter, cx, y2, s, tint);
        const int half = int(15.0f / s), side = int(40.0f / s);
        View_HudDraw(g_PartyItemTextures[1], {0, 0, 255, 255}, cx - side - half, y2 - half, cx - side + half,
                     y2 + half, 0xFFFFFFFFu);
        View_HudDraw(g_PartyItemTextures[3], {0, 0, 255, 255}, cx + side - half, y2 - half, cx + side + half,
                     y2 + half, 0xFFFFFFFFu);
    }
}

void View_DrawActionCountdowns()
{
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    const bool collection = Match_IsCollectionEventMode();
    static const SCardSheetRect kPictures[4] = {
        {375, 99, 440, 172}, {442, 99, 507, 172}, {375, 173, 440, 246}, {442, 173, 507, 246}};
    for (size_t i = 0; i < g_Players.size() && i < 4; ++i) {
        const CInGamePlayer& p = g_Players[i];
        // A player on auto play gets an entry even when the timer is not shown.
        if (!p.idleTimer.IsShown() && !p.autoPlay)
            continue;
        const int g = p.turnSlot;
        // The slot indexes kPictures below, so a value outside 0 to 3 must not get past this
        // point.
        if (g < 0 || g > 3) {
            View_LogOnce("countdown colour " + std::to_string(g), "No action countdown for colour index %d.", g);
            continue;
        }
        const int inwards = collection ? 190 : 150;
        // Odd slots mirror even ones: at W = 1280 without the collection event, slot 0 is at x =
        // 250 and slot 1 at 1030. Slots 2 and 3 use the lower row.
        const int x = 100 + (g % 2) * (W - 200) + (g % 2 ? -inwards : inwards);
        const int y0 = (g / 2) * (H - 180);
        int y = y0 + 32;
        if (!collection) {
            View_HudDraw(g_HudInfoSheet, kPictures[g], x - 33, y0 + 57, x + 33, y0 + 131, 0xFFFFFFFFu);
            // This is the middle of the picture just drawn, from y0 + 57 to y0 + 131. The
            // collection event has no picture and keeps the higher position.
            y = y0 + 94;
        }
        if (p.autoPlay)
            View_HudDraw(g_HudInfoSheet, {320, 260, 360, 278}, x - 20, y - 9, x + 20, y + 9, 0xFFFF736Du);
        else
            p.idleTimer.Draw(x, y);
    }
}

void View_DrawSpectatorBadge()
{
    const int H = g_ResolutionHeight;
    int watching = 0;
    // The first four entries are passed over; later ones count when their state is 2.
    for (size_t i = 4; i < g_LobbyMembers.size(); ++i)
        watching += g_LobbyMembers[i].state == 2 ? 1 : 0;
    if (watching < 1)
        return;
    View_HudDraw(g_HudInfoSheet, {417, 0, 462, 83}, -1, H / 2 - 112, 45, H / 2 - 28, 0xFFFFFFFFu);
    // The sheet is read for the numbers 2 to 4, spaced 30 texels apart. One spectator, or more
    // than four, shows the badge alone.
    if (watching >= 2 && watching <= 4)
        View_HudDraw(g_HudInfoSheet, {512, 30 * watching + 74, 545, 30 * watching + 97}, 11, H / 2 - 54, 45,
                     H / 2 - 30, 0xFFFFFFFFu);
}

// Tests the same rectangle that View_DrawInfoTab gives its frame, without the border pixels; the
// two must change together. Its right part lies beyond the screen edge.
bool View_IsPointerOnInfoTab()
{
    const int W = g_ResolutionWidth;
    const int x = g_MatchInput.mouseX, y = g_MatchInput.mouseY;
    return x > W - 34 && x < W + 62 && y > 190 && y < 292;
}

void View_DrawInfoTab()
{
    const int W = g_ResolutionWidth;
    Game_DrawWindowFrame(W - 34, 190, W + 62, 292, 5, 0xFFFFFFFFu);
    if (View_IsPointerOnInfoTab())
        View_DrawMatchInfoPanel();
}

void View_DrawRecentCards()
{
    if (ChoiceOpenForLargeHand())
        return;
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    // Entry 0 is nearest the right edge and each later one 42 pixels further left.
    for (size_t i = 0; i < g_RecentCards.size(); ++i)
        View_DrawCard(g_RecentCards[i].cardId, 1, W - 42 * int(i) - 22, H - 208, 0.2f, 0.2f, 0.0f, 0xFFFFFFFFu,
                      true, true);
    // Hover codes from 2000 on stand for entries of this list. Other codes fall outside the range
    // and show no enlarged card, nor does an entry with card 0.
    const int h = Hovered() - kHoverRecentCard;
    if (h < 0 || size_t(h) >= g_RecentCards.size() || g_RecentCards[size_t(h)].cardId == 0)
        return;
    const SRecentCard& entry = g_RecentCards[size_t(h)];
    const float f = H > 600 ? 1.0f : 0.75f;
    const int x = W - 42 * h - 22 - int(180.0f * f + 10.0f);
    int y = H - int(250.0f * f + 10.0f) - 208;
    if (H < 800)
        y -= 168;
    View_DrawCard(entry.cardId, 2, x, y, f, f, 0.0f, 0xFFFFFFFFu, true, true);
    if (CInGamePlayer* p = Match_GetPlayer(entry.player)) {
        const int n = View_UsedNameLength(p->encodedName);
        // n is the index of the last used character, so the name has n + 1 characters counted at
        // 14 pixels. For n = 3 the shift is 56 / 2 - 7 = 21 pixels left.
        Text_DrawMidline(p->nameText, x - ((14 * n + 14) / 2 - 7), y - int(250.0f * f + 4.0f), 0, 0xFFFFFFFFu, 0,
                         entry.player == g_LocalPlayer, true);
    }
}

void View_DrawSlotRequestButton()
{
    if (!g_OnlineSession || g_SeatRequestLock || g_MatchState.resultSequence.active)
        return;
    const int local = g_MatchState.tallies.localSlot;
    if (local < 0 || size_t(local) >= g_LobbyMembers.size())
        return;
    const SLobbyMember& member = g_LobbyMembers[size_t(local)];
    // The button stays hidden for 120000 ms after the member's last request: one made at 50000
    // brings it back at 170000.
    if (member.state != 2 || g_OnlineMatchNotice.kind == 11 ||
        uint64_t(timeGetTime()) < member.lastRequestTime + 120000u)
        return;
    int seated = 0;
    // A seat is taken with controller kind 1 or 2, or when a member has taken it over. The button
    // needs at least one of the first four left.
    for (size_t i = 0; i < g_Players.size() && i < 4; ++i)
        if (g_Players[i].controllerKind == 1 || g_Players[i].controllerKind == 2 || g_Players[i].takeoverMember >= 0)
            ++seated;
    if (seated >= 4)
        return;
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    // One pulse lasts 250 updates; o runs from 0 to 4 pixels and is added on all four sides.
    const int pulse = 4 + int(4.0f * std::sin(float(Clock() % 250) / 250.0f * 2.0f * kPi)), o = pulse / 2;
    View_HudDraw(g_HudInfoSheet, {240, 460, 441, 518}, W / 2 - o - 100, H - o - 129, W / 2 + o + 101, H + o - 71,
                 Hovered() == kHoverSeatRequest ? 0xFFFFFFFFu : 0xFF7F7F7Fu);
}

void View_DrawChapterBanner()
{
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    // The bars are filled in a 2-D pass of their own, closed before the caption and number are
    // drawn over them.
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_FillRect(0, H / 2 - 50, W, H / 2 + 50, 0xFFFFBE64u);
    Eng_FillRect(0, H / 2 - 52, W, H / 2 - 48, 0xFF646464u);
    Eng_FillRect(0, H / 2 + 48, W, H / 2 + 52, 0xFF646464u);
    Eng_End2DDraw();
    View_HudDraw(g_HudFieldSheet, {160, 100, 459, 149}, W / 2 - 225, H / 2 - 25, W / 2 + 75, H / 2 + 25,
                 0xFFFFFFFFu);
    const int n = Game_CountDigits(std::max(g_ChapterCounter, 0));
    // The number is centred on W / 2 + 125. One digit starts at W / 2 + 100; two start at W / 2 +
    // 75, where the caption ends.
    View_DrawNumber(g_HudFieldSheet, kFieldLargeDigits, g_ChapterCounter, W / 2 + 125 + 25 * n - 50, H / 2 - 25, 50,
                    50, 50, 0xFFFFFFFFu);
}
