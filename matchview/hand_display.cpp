/*
 * Draws the hand of the player whose turn it is and, if that is the local player, the row of turn
 * action buttons. A style number ties the row together: it selects the shared button, its icons,
 * its wait counter and the test for crossing it out. The drawing reads match state without
 * changing it, but it does set position, scale and colour on the shared buttons. The wait and
 * cross queries can also be called on their own and accept a player index that finds nobody.
 */
#include "matchview/hand_display.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/graphics/texture.h"
#include "frontend/ui/basic_sprite.h"
#include "frontend/ui/shared_label_buttons.h"
#include "ingame_events/snowball_fight_event.h"
#include "ingame_events/snowball_fight_start.h"
#include "ingame_events/snowball_objects.h"
#include "match/state/coop_profile_calls.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "match/state/player_records.h"
#include "matchview/card_drawing.h"
#include "matchview/coop_role_pictures.h"
#include "matchview/hud_draw.h"
#include "match/turn_action_layout.h"
#include "rules/card_use_rules.h"
#include "shell/base/display_state.h"
#include "shell/board_piece_textures.h"
#include "shell/game_utils.h"
#include "shell/interface_sheets.h"
#include "text/font_slots.h"
#include "text/text_object.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr uint32_t kGrey = 0xFF9B9B9Bu;

// These values are passed to Menu_GetSharedLabelButton, so they must agree with its numbering.
// MOVE and GIFT have no icon, wait or cross here and fall through to the defaults.
enum EStyle : int32_t {
    STYLE_MOVE = 33,
    STYLE_CARDS = 34,
    STYLE_PROTECT = 36,
    STYLE_GIFT = 37,
    STYLE_THROW = 38,
    STYLE_FURY = 39,
    STYLE_GUARDIAN = 40,
    STYLE_RESTORE = 41,
    STYLE_BEYOND = 42,
    STYLE_DEAL = 43,
    STYLE_DEMAND = 44,
};

// The ability wait counters by style: FURY, GUARDIANSPIRIT, RESTORINGLIGHT, FROMBEYOND, DEMAND.
int WaitIndex(int32_t style)
{
    // The result indexes abilityCooldowns, so this order must match that array; -1 marks a style
    // without a counter.
    switch (style) {
    case STYLE_FURY: return 0;
    case STYLE_GUARDIAN: return 1;
    case STYLE_RESTORE: return 2;
    case STYLE_BEYOND: return 3;
    case STYLE_DEMAND: return 4;
    default: return -1;
    }
}

bool ProtectBlocked(int player, const CInGamePlayer& p)
{
    // Outside the coop boss mode only a used turn action greys the button; hp and the card rule
    // are not looked at there.
    return p.turnActionUsed || (g_GameMode == GameModeCoopBoss && (p.hp <= 1 || !Rule_CanUseCard(2651, player, true, true)));
}

// An icon sprite: the texture at its size times the size factor, pivot at its middle, scaled by
// the button's scale times the scale factor; a shadow 2 right and 4 down first unless told not.
void Icon(CTexture* texture, float x, float y, float buttonScale, float sizeFactor, float scaleFactor,
          uint32_t colour, bool shadow = true)
{
    if (!texture)
        return;
    CBasicSprite icon;
    icon.SetTexture(texture);
    // The pivot is in unscaled units, so it follows the size factor but not the scale. A texture
    // 100 wide at factor 0.75 becomes 75 wide with its pivot at 37.5, and a button scale of 0.8
    // then draws it 60 wide around the same point.
    const float w = icon.GetWidth() * sizeFactor, h = icon.GetHeight() * sizeFactor;
    icon.SetSize(w, h, 0.0f);
    icon.SetPivot(w / 2.0f, h / 2.0f, 0.0f);
    icon.SetScale(buttonScale * scaleFactor, buttonScale * scaleFactor, 0.0f);
    if (shadow) {
        icon.SetPosition(x + 2.0f, y + 4.0f);
        icon.SetColor(0x40000000u);
        icon.Draw();
    }
    icon.SetPosition(x, y);
    icon.SetColor(colour);
    icon.Draw();
}

void DrawIcons(int32_t style, const CQZALabelButton& b, uint32_t colour)
{
    const float scale = b.GetScaleX(), sy = b.GetScaleY();
    // py lies half the scaled height above the button's position: height 100 at scale 0.8 and y
    // 500 give 460. Icons therefore move with the pulse of the button.
    const float bx = b.GetX(), by = b.GetY(), px = bx, py = by - b.GetHeight() / 2.0f * sy;
    switch (style) {
    case STYLE_PROTECT: Icon(View_GetCoopRoleIcon(1), px, py, scale, 0.75f, 1.0f, colour); break;
    case STYLE_FURY: Icon(View_GetCoopRoleIcon(0), px, py, scale, 0.75f, 1.0f, colour); break;
    case STYLE_RESTORE: Icon(View_GetCoopRoleIcon(2), px, py, scale, 0.75f, 1.0f, colour); break;
    case STYLE_BEYOND: Icon(View_GetCoopRoleIcon(3), px, py, scale, 0.75f, 1.0f, colour); break;
    case STYLE_DEAL: Icon(View_GetCoopRoleIcon(4), px, py, scale, 0.75f, 1.0f, colour); break;
    case STYLE_DEMAND: Icon(View_GetCoopIcon(8), px, py, scale, 0.25f, 1.0f, colour); break;
    case STYLE_GUARDIAN:
        // The two smaller side icons come first so that the middle one overlaps them.
        Icon(View_GetCoopRoleIcon(1), bx + 26.0f, py + 5.0f, scale, 0.75f, 0.75f, colour);
        Icon(View_GetCoopRoleIcon(1), bx - 24.0f, py + 5.0f, scale, 0.75f, 0.75f, colour);
        Icon(View_GetCoopRoleIcon(1), px, py, scale, 0.75f, 1.0f, colour);
        break;
    case STYLE_THROW: {
        Icon(CQZAGameEvent_SnowballFight::GetLogoBallTexture(), px, py, scale, 0.75f, 0.4f, colour);
        const float ballX = bx - 10.0f, ballY = by - 0.005f * b.GetHeight() * sy + 22.0f;
        Icon(CQZAGameObject_Snowball::GetTexture(), ballX, ballY, scale, 0.75f, 0.8f, colour, false);
        STextFitSpec spec;
        spec.text = Evt_GetSnowFightCostText();
        spec.scale = sy * 0.8f;
        spec.maxWidth = 9999;
        spec.maxHeight = 9999;
        STextObject cost = Text_MakeFittedTextObject(g_FontSystemLarger, spec);
        Text_DrawMidlineF(cost, ballX + 12.0f, ballY + 1.0f, 0.0f, 0xFF606060u, 0, true, false);
        break;
    }
    default: break;
    }
}

void DrawWait(int value, int x, int y)
{
    const int m = Game_CountDigits(value);
    // Shifts the number by its digit count: a value of 7 is passed x - 18, a value of 12 is passed
    // x - 5.
    const int L = m >= 2 ? x - 5 * (m / 2) : x;
    View_DrawNumber(g_BattleSheet, kBattleDigits, value, L + 18 * m - 36, y + 27, 36, 36, 30, 0xFFFFFFFFu);
}

void DrawButtonRow(int player, const CInGamePlayer& p)
{
    const std::vector<int32_t> list = View_ListTurnActionButtons(player);
    const int n = int(list.size()), y = View_GetTurnActionRowY();
    const int t = g_MatchState.matchUpdateCounter;
    // All buttons pulse together between 0.81 and 0.89, one cycle per 250 match updates. The
    // remainder is taken before the division, so the float stays exact however long the match
    // runs.
    const float scale = 0.85f + 0.04f * std::sin(float(t % 250) / 250.0f * 2.0f * kPi);
    const bool canPlay = View_CanPlayFromHand(player);
    const bool human = p.controllerKind == kControllerLocalHuman;
    for (int i = 0; i < n; ++i) {
        const int32_t style = list[size_t(i)];
        const int x = View_GetTurnActionButtonX(i, n);
        CQZALabelButton* b = Menu_GetSharedLabelButton(style);
        // The button object is shared, so everything that matters for this row is set again before
        // each draw. Its own pulse is off because the scale above already supplies one.
        b->SetPosition(float(x), float(y - 5));
        b->SetHoverHighlight(false);
        b->SetPulse(false);
        b->SetScale(scale, scale, 0.0f);
        // selectedAction is a position in this list, not a style. Only a local human's selection
        // is shown in white, and the test below can still grey it.
        uint32_t colour = i == g_MatchState.tallies.selectedAction && human ? 0xFFFFFFFFu : kGrey;
        if ((style == STYLE_CARDS && p.cardPlayed && canPlay) || (style == STYLE_PROTECT && ProtectBlocked(player, p)))
            colour = kGrey;
        b->SetColor(colour);
        b->Draw();
        DrawIcons(style, *b, colour);
        if (View_IsTurnActionCrossed(player, style))
            View_HudDraw(g_NoSelectMark, {0, 0, 127, 127}, x - 60, y - 60, x + 60, y + 60, 0xFFFFFFFFu);
        // Drawn after the cross so the number stays readable on top; a style with a running wait
        // is always crossed as well.
        const int wait = View_GetTurnActionWait(player, style);
        if (wait > 0)
            DrawWait(wait, x, y);
    }
}

} // namespace

int View_GetTurnActionWait(int player, int32_t style)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    const int w = WaitIndex(style);
    // An unknown player or a style without a counter gives 0, and a negative counter is raised to
    // 0.
    return p && w >= 0 ? std::max(0, p->abilityCooldowns[w]) : 0;
}

bool View_IsTurnActionCrossed(int player, int32_t style)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return false;
    switch (style) {
    // DrawButtonRow greys the button on the same two conditions; change both together.
    case STYLE_CARDS: return p->cardPlayed && View_CanPlayFromHand(player);
    case STYLE_PROTECT: {
        // r is the highest hp that still blocks the action: with 2 hp the button is crossed
        // without unlock 9, but with it the hp test passes.
        const int r = Match_HasCoopUnlock(player, 9) ? 1 : 2;
        return p->turnActionUsed || g_GameMode != GameModeCoopBoss || p->hp <= r ||
               !Rule_CanUseCard(2651, player, true, true);
    }
    case STYLE_THROW:
        return p->turnActionUsed || g_GameMode != GameModeSnowCastle || !Evt_CanStartSnowballFight(player);
    case STYLE_RESTORE:
        return View_GetTurnActionWait(player, style) > 0 || !Rule_CanUseCard(2658, player, true, true);
    case STYLE_DEAL:
        // Needs at least two cards in hand, besides the mode and the card rule.
        return p->turnActionUsed || g_GameMode != GameModeCoopBoss || p->hand.size() < 2 ||
               !Rule_CanUseCard(2686, player, true, true);
    case STYLE_FURY:
    case STYLE_GUARDIAN:
    case STYLE_BEYOND:
    case STYLE_DEMAND: return View_GetTurnActionWait(player, style) > 0;
    default: return false;
    }
}

void View_DrawHandDisplay()
{
    const int player = Game_FindPlayerIndexById(g_CurrentPlayer);
    const CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return;
    // The hand row below is drawn for any current player, the buttons only on that player's own
    // screen.
    if (player == g_LocalPlayer)
        DrawButtonRow(player, *p);
    const SHandRowLayout row = View_LayOutHandRow(player);
    for (size_t i = 0; i < row.cards.size(); ++i) {
        // A card the local player may not see is drawn as card id 2, so the number of cards shows
        // but not which they are. The index i is used for both lists, so the layout must not hold
        // more entries than the hand.
        const bool visible = Match_IsHandCardVisible(g_LocalPlayer, player, int(i));
        View_DrawCard(visible ? p->hand[i].cardId : 2, 1, row.cards[i].x, row.cards[i].y, row.scale, row.scale,
                      0.0f, 0xFFFFFFFFu, true, true);
    }
}
