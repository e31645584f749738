/*
 * Answers small questions from the match, battle, board and card data without changing them. Both
 * combatant checks go through one helper that turns a battle side into a player index, with -1 for
 * a participant that is no player. Panel numbers are read as row times board width plus column.
 */
#include "rules/card_rule_queries.h"

#include <cstdlib>

#include "board/field_info.h"
#include "database/card_def.h"
#include "match/state/battle_state.h"
#include "match/state/in_game_player.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"

uint8_t g_NeutralEncounterActive = 0;

int Rule_CountHeldCards(const CInGamePlayer& record, int32_t cardId)
{
    return Match_AllowsHeldCardEffects(record.unitId) ? Match_CountCardInHand(record, cardId) : 0;
}

namespace {

int SidePlayer(int side)
{
    const int p = g_BattleCombatants[side].participant;
    return Rule_IsPlayerParticipant(p) ? p : -1;
}

} // namespace

bool Rule_IsFirstCombatant(int player)
{
    return Rule_IsBattleActive() && player >= 0 && SidePlayer(0) == player;
}

bool Rule_IsSecondCombatant(int player)
{
    return Rule_IsBattleActive() && player >= 0 && SidePlayer(1) == player;
}

int Rule_GetBattleOpponent(int user)
{
    // Side 0 is tried first, so a user on neither side gets side 0's player.
    for (int side = 0; side < 2; ++side) {
        const int p = g_BattleCombatants[side].participant;
        if (p != user)
            return Rule_IsPlayerParticipant(p) ? p : -1;
    }
    return -1;
}

bool Rule_IsRealPanel(int panel)
{
    return panel >= 0 && panel < int(g_Board.panels.size()) && g_Board.panels[size_t(panel)].IsPanel();
}

bool Rule_PanelsWithinSquare(int panelA, int panelB, int radius)
{
    // A width of 0 would divide by zero below. At width 10, panels 12 and 23 pass with radius 1.
    const int w = g_Board.width;
    if (w <= 0 || panelA < 0 || panelB < 0)
        return false;
    return std::abs(panelA / w - panelB / w) <= radius && std::abs(panelA % w - panelB % w) <= radius;
}

int32_t Rule_CardType(int32_t cardId)
{
    const SCardDef* def = Db_FindCard(cardId);
    return def ? def->kind : 0;
}

int32_t Rule_CardClass(int32_t cardId)
{
    const SCardDef* def = Db_FindCard(cardId);
    return def ? def->cardClass : 0;
}
