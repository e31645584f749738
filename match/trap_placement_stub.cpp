/*
 * Fills the trap-placement block of the shared match state in one go, replacing an earlier
 * opening's values.
 */
#include "match/trap_placement_stub.h"

#include "shell/match_state.h"

void Match_OpenTrapPlacementSequence(int player, int32_t cardId, uint8_t flag)
{
    STrapPlacementBlock& b = g_MatchState.trapPlacement;
    b.active = 1;
    b.state = 100;
    b.counter = 0;
    b.player = player;
    b.cardId = cardId;
    b.flag = flag;
}
