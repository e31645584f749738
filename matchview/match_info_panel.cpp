/*
 * Draws the match-info panel around the middle of the screen: the backgrounds, the board name, two
 * numbers, the event names and then the field effects. Positions are offsets from half the
 * resolution, so the panel stays centred when that changes. View_ListMatchInfoEvents settles which
 * events appear and in which order, and View_GetFieldEffectPos gives the grid the effects are laid
 * out on.
 */
#include "matchview/match_info_panel.h"

#include <algorithm>

#include "board/field_names.h"
#include "database/card_def.h"
#include "match/chapter_value_stub.h"
#include "match/state/player_queries.h"
#include "matchview/card_drawing.h"
#include "matchview/hud_draw.h"
#include "rules/field_effects.h"
#include "shell/base/display_state.h"
#include "shell/game_utils.h"
#include "shell/interface_sheets.h"
#include "match/state/match_state.h"
#include "text/text_object.h"

namespace {

constexpr int kBossEncounterEvent = 8;
constexpr uint32_t kGrey = 0xFF606060u, kGreen = 0xFF60C060u;

bool StartedThisChapter(int32_t id)
{
    return std::find(g_BoardEventLog.begin(), g_BoardEventLog.end(), id) != g_BoardEventLog.end();
}

// 8 x 10 digits: the units digit into (right - 8, top)-(right, top + 10), each further 8 left.
void SmallNumber(int n, int right, int top)
{
    View_DrawNumber(g_HudFieldSheet, kFieldSmallDigits, n, right - 8, top, 8, 10, 8, 0xFFFFFFFFu);
}

} // namespace

std::vector<int32_t> View_ListMatchInfoEvents()
{
    std::vector<int32_t> list;
    if (Rule_IsBoardEventActive(kBossEncounterEvent))
        list.push_back(kBossEncounterEvent);
    // Event 8 is left out because the test above asks whether it is active, not whether it is
    // enabled.
    for (int32_t id = 1; id <= 20; ++id)
        if (id != kBossEncounterEvent && Match_IsBoardEventEnabled(id))
            list.push_back(id);
    // The search covers ids added by this same loop, so a repeated log entry is listed once. With
    // 8 active, 3 and 5 enabled and a log of 5, 12, 12, the list is 8, 3, 5, 12.
    for (int32_t id : g_BoardEventLog)
        if (std::find(list.begin(), list.end(), id) == list.end())
            list.push_back(id);
    return list;
}

SInfoEntryPos View_GetFieldEffectPos(int j)
{
    const int cx = g_ResolutionWidth / 2, cy = g_ResolutionHeight / 2;
    // Fills a column downwards before moving right: j = 5 is column 1, row 1, at (cx + 45, cy +
    // 76).
    return {cx - 85 + 130 * (j / 4), cy + 60 + 16 * (j % 4)};
}

void View_DrawMatchInfoPanel()
{
    const int cx = g_ResolutionWidth / 2, cy = g_ResolutionHeight / 2;
    View_HudDraw(g_HudMenuSheet, {400, 510, 759, 789}, cx - 180, cy - 140, cx + 180, cy + 140, 0xFFFFFFFFu);
    View_HudDraw(g_HudMenuSheet, {700, 790, 999, 929}, cx - 153, cy - 91, cx + 147, cy + 49, 0xFFFFFFFFu);

    STextObject& title = g_MatchState.fieldNameText;
    // Taking off half the text height keeps the middle of the name at cy - 116 for any height.
    Text_Draw(title, cx - 150, cy - title.height / 2 - 116, 0.0f, 0xFF7C7C7Cu, true, false);

    // Chapter and per-chapter value, in 14 x 20 cells centred on cx - 27.
    const auto row = [&](int n, int top) {
        const int digits = Game_CountDigits(std::max(n, 0));
        // Seven pixels per digit is half a cell, so the number widens equally to both sides: one
        // digit spans cx - 27 to cx - 13, three span cx - 41 to cx + 1.
        View_DrawNumber(g_HudFieldSheet, kFieldSmallDigits, n, cx + 7 * digits - 34, top, 14, 20, 14, 0xFFFFFFFFu);
    };
    row(g_ChapterCounter, cy - 90);
    // Rises by one every five chapters: chapter 4 shows the base + 1, chapter 5 the base + 2.
    row(g_ChapterValueBase + g_ChapterCounter / 5 + 1, cy - 65);

    // The board events, three to a column.
    const std::vector<int32_t> events = View_ListMatchInfoEvents();
    for (size_t i = 0; i < events.size(); ++i) {
        // Taken as a copy, so the scaling below cannot add up from frame to frame.
        STextObject name = Board_GetFieldEventTexts(events[i]).name;
        // Half the unscaled height, rounded up: 15 gives 8.
        int e = name.height / 2;
        if (name.height % 2)
            ++e;
        name.scaleX *= 0.7f;
        name.scaleY *= 0.7f;
        const int x = cx - 80 + 130 * int(i / 3), y = cy - 2 + 15 * int(i % 3);
        Text_DrawCentered(name, x, y - e, 0.0f, StartedThisChapter(events[i]) ? kGreen : kGrey, true, false);
    }

    // The field effects, four to a column.
    for (size_t j = 0; j < g_FieldEffects.size(); ++j) {
        const SStatusEffect& effect = g_FieldEffects[j];
        const SInfoEntryPos at = View_GetFieldEffectPos(int(j));
        const SCardDef* card = Db_FindCard(effect.cardId);
        // An id without a card definition gives null and takes the plain tint.
        const uint32_t tint = card && card->resolveKind == 6 ? 0xC8FFC8C8u : 0xC8FFFFFFu;
        View_DrawCardNamePlate(effect.cardId, 1, at.x, at.y, 1.0f, 0.0f, tint);
        // The anchor for the turns. A stack count moves it 102 to the right and is itself centred
        // there, so effects with and without stacks show their turns in different places.
        int b = at.x;
        if (effect.stacks > 0) {
            b = at.x + 102;
            const int m = Game_CountDigits(effect.stacks);
            SmallNumber(effect.stacks, b + 4 * m, at.y - 5);
        }
        // Above 90 turns a picture replaces the number.
        if (effect.turns > 90) {
            View_HudDraw(g_HudFieldSheet, {149, 265, 165, 276}, b + 77, at.y - 4, b + 91, at.y + 5, 0xFFFFFFFFu);
        } else if (effect.turns > 0) {
            // Shows half the turns, rounded down but at least 1: 1 to 3 turns show 1, 4 show 2 and
            // 90 show 45. At 0 or below nothing is drawn.
            const int shown = std::max(1, effect.turns / 2), m = Game_CountDigits(shown);
            SmallNumber(shown, b + 84 + 4 * m, at.y - 5);
        }
    }
}
