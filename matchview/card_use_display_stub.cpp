/*
 * Writes start values into two blocks of g_MatchState; a new start overwrites the values of the
 * one before.
 */
#include "matchview/card_use_display_stub.h"

#include "match/player_queries.h"
#include "matchview/match_camera.h"
#include "shell/match_state.h"

void View_StartCardUseDisplay(int player, int32_t cardId, int)
{
    SCardUseDisplayBlock& b = g_MatchState.cardUse;
    b.active = 1;
    b.state = 100;
    b.user = player;
    b.cardId = cardId;
    // The index must be valid before it reaches g_Players; otherwise the block still becomes
    // active, without the count or camera move.
    if (Match_IsValidPlayerIndex(player)) {
        ++g_Players[size_t(player)].cardsUsed;
        View_MoveCameraTo(Match_GetPlayerUnitPos(player, true), 1.0f, 0.02f);
    }
}

void View_StartGiftSequence(int player)
{
    SMatchStateBlock& b = g_MatchState.sequences.giftSequence;
    b.active = 1;
    b.state = 100;
    b.counter = 0;
    b.words.assign(1, player);
}
