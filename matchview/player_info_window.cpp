/*
 * Draws the player info window and the enlarged card, both chosen by one number, the HUD's hover
 * index. Low values are player ids and open the window; two higher ranges stand for hand cards and
 * boss action cards. The window is a 360 pixel panel with two card places to its right, centred as
 * one group. View_GetInfoWindowScale and View_GetInfoRowPos supply its measures, so panel, rows
 * and cards must keep to the same layout sums. Nothing here changes the match.
 */
#include "matchview/player_info_window.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "database/card_def.h"
#include "match/state/card_id_mappings.h"
#include "database/unit_def.h"
#include "ingame_events/party_items.h"
#include "match/hud_input_stub.h"
#include "match/state/match_globals.h"
#include "match/state/norma_goals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "matchview/card_drawing.h"
#include "matchview/hud_draw.h"
#include "matchview/view_log.h"
#include "seasonal/coop_boss_controller.h"
#include "shell/board_piece_textures.h"
#include "shell/game_globals.h"
#include "shell/base/display_state.h"
#include "shell/interface_sheets.h"
#include "match/state/match_state.h"
#include "match/state/player_records.h"
#include "text/font_slots.h"
#include "text/text_object.h"
#include "engine/graphics/texture.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu, kTextColour = 0xFF606060u;
// A hand card's index is 100 x (player id + 1) + its place in the hand, so 203 is card 3 of player
// id 1. Boss action card j is 3000 + j.
constexpr int kFirstHandHover = 100, kHandHoverEnd = 500, kFirstBossCardHover = 3000;

int Hovered()
{
    return g_MatchState.hudInput.hoverIndex;
}

void Number14(int n, int x0, int top)
{
    View_DrawNumberCentred(g_HudFieldSheet, kFieldSmallDigits, n, x0, top, top + 20, 14, kWhite);
}

void Number8(int n, int x0, int top, int bottom)
{
    View_DrawNumberCentred(g_HudFieldSheet, kFieldSmallDigits, n, x0, top, bottom, 8, kWhite);
}

void LastingSign(int x, int y)
{
    View_HudDraw(g_HudFieldSheet, {149, 265, 165, 276}, x - 7, y - 4, x + 7, y + 5, kWhite);
}

void DrawText(STextObject text, int x, int y)
{
    float top = 0.0f;
    const int h = Text_GetScaledHeight(text, &top);
    Text_Draw(text, x, y - h / 2, 0.0f, kTextColour, true, false);
}

void DrawGoal(const CInGamePlayer& p, int c, int cx, int cy)
{
    const bool seasonal = g_GameMode == GameModeCoopBoss || g_GameMode == GameModeSnowCastle;
    const bool hidden = View_IsInfoGoalHidden(c);
    // A visible goal in the seasonal modes sits 6 pixels higher, which leaves room for the second
    // goal line at cy - 16.
    const int y = seasonal && !hidden ? cy - 34 : cy - 28;
    if (hidden) {
        DrawText(Text_SetTextObject(g_FontSystemMedium, "MAX!", 9999, 9999), cx - 80, y);
        return;
    }
    DrawText(Match_MakeNormaText(Match_GetNormaTextId(p.normaType), c, 0), cx - 80, y);
    // The level is checked before it indexes g_NormaChoices. The second line appears only when
    // that level offers more than one goal.
    if (g_GameMode == GameModeCoopBoss && p.level >= 0 && p.level < 5 && g_NormaChoices[p.level].size() > 1) {
        const int32_t g2 = g_NormaChoices[p.level][1];
        DrawText(Match_MakeNormaText(Match_GetNormaTextId(g2), c, g2), cx - 80, cy - 16);
    }
}

void DrawStatusAndGifts(const CInGamePlayer& p)
{
    // Statuses and gifts share the row counter, and it advances only for an entry that is drawn,
    // so skipped ones leave no gap.
    int k = 0;
    for (const SStatusEffect& e : p.statusEffects) {
        const SCardDef* card = Db_FindCard(e.cardId);
        if (!card)
            View_LogOnce("status " + std::to_string(e.cardId), "Status %d is not in the card table; it is not listed.",
                         int(e.cardId));
        if (!card || card->hideAsStatus)
            continue;
        SInfoRowPos at = View_GetInfoRowPos(k);
        View_DrawCardNamePlate(e.cardId, 1, at.x, at.y, 1.0f, 0.0f, 0xC8FFFFFFu);
        // The columns build up from the left: turns stand at 84 without a stack count and at 92 +
        // 84 = 176 with one.
        int x = at.x;
        if (e.stacks > 0) {
            x += 92;
            Number8(e.stacks, x, at.y - 7, at.y + 3);
        }
        if (e.turns > 0) {
            x += 84;
            // The shown number is half the stored turns, rounded down but at least 1: 1 gives 1, 5
            // gives 2 and 90 gives 45. Above 90 the lasting sign replaces the number.
            if (e.turns <= 90)
                Number8(std::max(1, e.turns / 2), x, at.y - 7, at.y + 3);
            else
                LastingSign(x, at.y);
        }
        ++k;
    }
    // Copies of one gift card share a row. The set lets the first copy through, and the number
    // beside it counts them all.
    std::set<int32_t> listed;
    for (const SHandCard& h : p.hand) {
        const SCardDef* card = Db_FindCard(h.cardId);
        if (!card || card->kind != CARD_KIND_GIFT || !listed.insert(h.cardId).second)
            continue;
        const SInfoRowPos at = View_GetInfoRowPos(k);
        View_DrawCardNamePlate(h.cardId, 1, at.x, at.y, 1.0f, 0.0f, 0xC8FFFFFFu);
        Number8(Match_CountCardInHand(p, h.cardId), at.x + 92, at.y - 5, at.y + 5);
        LastingSign(at.x + 92 + 84, at.y);
        ++k;
    }
}

bool HasSecondHyper(const CInGamePlayer& p)
{
    const SUnitDef* unit = Db_FindUnit(p.unitId);
    return unit && unit->hyperCard2 != 0;
}

void DrawWindow(int h)
{
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    const float a = View_GetInfoWindowScale();
    // The group is two cards of width e plus the panel. At a width of 1920, e is 360, L is 420 and
    // cx is 600.
    const int e = int(360.0f * a), L = W / 2 - (2 * e + 360) / 2, cx = L + 180, cy = H / 2;
    // The hover index holds a player id, while the calls below take the index found for it.
    const int c = Game_FindPlayerIndexById(h);
    CInGamePlayer* p = Match_GetPlayer(c);
    if (!p)
        return;
    View_HudDraw(g_HudMenuSheet, {400, 510, 759, 789}, L, cy - 140, L + 360, cy + 140, kWhite);
    // Players from index 4 on have no goal line, so the label picture is drawn in two pieces that
    // leave out its rows 840 to 864. The matching gap, cy - 41 to cy - 16, is where DrawGoal would
    // write.
    if (c < 4) {
        View_HudDraw(g_HudMenuSheet, {400, 790, 699, 889}, cx - 153, cy - 91, cx + 147, cy + 9, kWhite);
    } else {
        View_HudDraw(g_HudMenuSheet, {400, 790, 699, 839}, cx - 153, cy - 91, cx + 147, cy - 41, kWhite);
        View_HudDraw(g_HudMenuSheet, {400, 865, 699, 889}, cx - 153, cy - 16, cx + 147, cy + 9, kWhite);
    }
    if (!p->nameText.text.empty())
        Text_DrawMidline(p->nameText, cx - 142, cy - 113, 0, 0xFF646464u, 0, c == g_LocalPlayer, true);
    const bool boss = Match_IsCoopBoss(*p);
    // Levels are stored from 0 and shown from 1. A co-op boss takes its level from the boss
    // controller.
    Number14((boss ? g_CoopBossController.bossLevel : p->level) + 1, cx - 90, cy - 90);
    Number14(p->hp, cx, cy - 90);
    Number14(p->stars, cx - 65, cy - 65);
    Number14(p->wins, cx + 100, cy - 65);
    if (c < 4)
        DrawGoal(*p, c, cx, cy);
    DrawStatusAndGifts(*p);

    // Each card is placed half a card width in from the left of its place: at a width of 1920 the
    // centres are 960 and 1320.
    const int x1 = cx + 180 + e / 2;
    View_DrawCard(Match_GetPlayerUnitCard(*p), 2, x1, cy, a, a, 0.0f, kWhite, true, true);
    const int x2 = x1 + e;
    if (const int32_t hyper = View_GetInfoWindowHyperCard(c))
        View_DrawCard(hyper, 2, x2, cy, a, a, 0.0f, kWhite, true, true);
    // The switch hint appears only when there are two unit hyper cards to switch between. Each
    // picture is drawn twice, the dark copy first and 2 pixels further right and down, as a
    // shadow.
    if (!Match_UsesCoopRoleHyper(*p) && HasSecondHyper(*p)) {
        const int t = cy - int(275.0f * a);
        CTexture* hint = g_CardSwitch;
        const auto whole = [](CTexture* tx) {
            return SCardSheetRect{0, 0, tx ? tx->GetWidth() - 1 : 0, tx ? tx->GetHeight() - 1 : 0};
        };
        View_HudDraw(hint, whole(hint), x2 - 14, t - 32, x2 + 50, t + 32, 0x5C000000u);
        View_HudDraw(hint, whole(hint), x2 - 16, t - 34, x2 + 48, t + 30, kWhite);
        CTexture* mouse = g_Game.mouseRightClickTexture;
        View_HudDraw(mouse, whole(mouse), x2 - 38, t, x2 - 6, t + 32, 0x5C000000u);
        View_HudDraw(mouse, whole(mouse), x2 - 40, t - 2, x2 - 8, t + 30, kWhite);
    }
}

void DrawEnlargedCard(int h)
{
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    const std::vector<int32_t> actions = Season_GetCoopBossPendingCards();
    const bool hand = h >= kFirstHandHover && h < kHandHoverEnd;
    // With no pending cards this range is empty, so the modulo further down never divides by zero.
    const bool bossCard = g_GameMode == GameModeCoopBoss && h >= kFirstBossCardHover &&
                          h < kFirstBossCardHover + int(actions.size());
    if (!hand && !bossCard)
        return;
    const float s = H <= 600 ? 0.75f : 1.0f;
    if (hand) {
        // The loop ends before 100 x (i + 1) reaches 500, which limits it to player ids 0 to 3.
        for (int i = 0; Match_IsValidPlayerIndex(i) && kFirstHandHover * (i + 1) < kHandHoverEnd; ++i) {
            const int q = Game_FindPlayerIndexById(i);
            const CInGamePlayer* owner = Match_GetPlayer(q);
            if (!owner)
                continue;
            const bool even = i % 2 == 0;
            // Even ids sit on the left and odd ones on the right, with ids 0 and 1 in the top row.
            const int x = even ? 100 : W - 100, y = (i / 2) * (H - 180) + 155;
            for (size_t j = 0; j < owner->hand.size(); ++j) {
                if (h != kFirstHandHover * (i + 1) + int(j))
                    continue;
                const int32_t id = owner->hand[j].cardId;
                // A hidden card or an id of 0 ends the search without drawing, so a hover does not
                // reveal another player's card.
                if (!Match_IsHandCardVisible(g_LocalPlayer, q, int(j)) || id == 0)
                    return;
                const int xj = even ? x + 30 + 30 * int(j) : x - 30 - 30 * int(j);
                // The card opens towards the middle of the screen. At 1920 x 1080 and full scale,
                // card 2 of id 0 has xj 190 and is drawn at (360, 395); card 0 of id 3 has xj 1790
                // and is drawn at (1600, 795).
                const int cardX = even ? xj - int(10.0f - 180.0f * s) : xj - int(180.0f * s + 10.0f);
                const int cardY = i < 2 ? y - int(10.0f - 250.0f * s) : y - int(250.0f * s + 10.0f);
                View_DrawCard(id, 2, cardX, cardY, s, s, 0.0f, kWhite, true, true);
                return;
            }
        }
        return;
    }
    const int j = (h - kFirstBossCardHover) % int(actions.size());
    if (actions[size_t(j)] != 0)
        View_DrawCard(actions[size_t(j)], 2, W / 2 + 15 + 30 * j, 185 - int(10.0f - 250.0f * s), s, s, 0.0f, kWhite,
                      true, true);
}

} // namespace

// The stored level is one below the number shown, so "MAX!" starts at shown level 5. A missing
// player counts as not hidden.
bool View_IsInfoGoalHidden(int player)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    return p && (g_GameMode == GameModeCoopBoss || g_GameMode == GameModeSnowCastle) && p->level > 3;
}

// Below a width of 1100 the scale keeps the whole group about 20 pixels narrower than the screen:
// at 920 it is 0.75, and 360 + 2 x 270 = 900.
float View_GetInfoWindowScale()
{
    return std::min(1.0f, float((g_ResolutionWidth - 740) / 2) / 180.0f * 0.5f + 0.5f);
}

// The centre is worked out exactly as in DrawWindow, and the two must change together or the rows
// leave the panel. Entry 7 lands in the second column and second row, at (cx + 55, cy + 40).
SInfoRowPos View_GetInfoRowPos(int k)
{
    const float a = View_GetInfoWindowScale();
    const int e = int(360.0f * a), cx = g_ResolutionWidth / 2 - (2 * e + 360) / 2 + 180;
    const int cy = g_ResolutionHeight / 2;
    return {cx - 75 + (k / 6) * 130, cy + 20 + (k % 6) * 20};
}

int32_t View_GetInfoWindowHyperCard(int player)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return 0;
    int32_t id = 0;
    // The order matters: the boss's counter card comes before a role card, and the unit's own
    // cards are used only when neither applies.
    if (Match_IsCoopBoss(*p)) {
        id = Season_GetCoopBossCounterCard();
    } else if (Match_UsesCoopRoleHyper(*p)) {
        id = Db_GetPlayerHyperCard(player);
    } else if (const SUnitDef* unit = Db_FindUnit(p->unitId)) {
        // A switch value of 0 selects the second card if the unit has one. Players outside 0 to 3
        // have no switch and get the first.
        const bool second = player >= 0 && player < 4 && g_HudHyperSwitch[player] == 0 && unit->hyperCard2 != 0;
        id = second ? unit->hyperCard2 : unit->hyperCard;
    }
    return id ? Db_GetCoopCardVariant(id, true) : 0;
}

void View_DrawPlayerInfoWindow()
{
    Evt_DrawItemPicker();
    const int h = Hovered();
    // A running result sequence holds back the window, but not the item picker or the enlarged
    // card.
    if (h >= 0 && h < int(g_Players.size()) && !g_MatchState.resultSequence.active)
        DrawWindow(h);
    DrawEnlargedCard(h);
}
