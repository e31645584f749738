/*
 * Settles the preview in a single update of its phase and then moves the timer on. It finds the
 * asking player, takes the fitting cards off the front of the draw pile, refills an emptied pile
 * and reports the result. Nothing changes when no valid player is found.
 */
#include "match/sequences/research_preview.h"

#include "board/field_info.h"
#include "board/game_object.h"
#include "database/card_def.h"
#include "match/presentation/match_popup_view.h"
#include "match/state/card_entry_packing.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/status_effect_list.h"
#include "match/state/card_id_mappings.h"
#include "rules/field_effects.h"
#include "rules/status_effects.h"
#include "sound/effect_table.h"

namespace {

constexpr int32_t kResearchStatus = 1003;

} // namespace

void View_ResolveResearchPreview()
{
    if (g_MatchPhase != 551 || g_MatchPhaseTimer < 100 || g_MatchPhaseTimer > 149 || g_DrawPile.empty())
        return;
    // The source of the last field effect 1003.
    int source = -1;
    for (const SStatusEffect& e : g_FieldEffects)
        if (e.cardId == kResearchStatus)
            source = e.source;
    if (!Match_IsValidPlayerIndex(source))
        return;
    int taken = 0;
    size_t at = 0;
    // Three cards are examined, not three taken. Erasing moves the next card to the same place, so
    // the position advances only past a card that stays: with kinds 2, other, 2, the first and
    // third are taken and the second ends up on top.
    for (int examined = 0; examined < 3 && at < g_DrawPile.size(); ++examined) {
        const int32_t card = g_DrawPile[at];
        const SCardDef* def = Db_FindCard(card);
        if (def && def->kind == 2) {
            g_DrawPile.erase(g_DrawPile.begin() + long(at));
            Db_GiveCardToPlayer(source, Rule_InitCardEntry(card, false, false), -1);
            Rule_ConsumeStatusStacks(source, kResearchStatus, 1);
            ++taken;
        } else {
            ++at;
        }
    }
    if (g_DrawPile.empty()) {
        g_DrawPile.assign(g_DiscardPile.begin(), g_DiscardPile.end());
        g_DiscardPile.clear();
    }
    // The popup stands on the board's centre.
    const SVector3 c = Board_Vector(g_Board.specialX, g_Board.specialY, 0.0f);
    if (taken > 0)
        Match_PopupView().AddPopup(5, taken, source, c, 0, 200, false);
    else
        Match_PopupView().AddPopup(7, -1, source, c, 0, 200, false);
    Snd_PlayEffect(taken > 0 ? 10 : 19);
    // 150 lies outside the accepted 100 to 149, so the next update does not deal again.
    g_MatchPhaseTimer = 150;
}
