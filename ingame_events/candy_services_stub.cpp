/*
 * Queues the candy mode's hand-out as a player event and moves the exchange's trick chance by one
 * step per answer, both directly in the global match state.
 */
#include "ingame_events/candy_services_stub.h"

#include <algorithm>

#include "match/state/match_globals.h"
#include "match/state/player_event.h"
#include "match/state/match_state.h"

void Evt_QueueCandyHandout(int32_t chapter)
{
    if (g_GameMode != GameModeCandy || !(chapter == 1 || chapter % 3 == 0))
        return;
    SPlayerEvent e;
    e.player = -1;
    e.kind = 39;
    g_PlayerEventQueue.push_back(e);
}

void Evt_AdaptTrickChance(int32_t answer)
{
    int32_t& chance = g_MatchState.tallies.candyExchangeChance;
    if (answer == 0)
        chance = std::max(0, chance - 1);
    else if (answer == 1)
        chance = std::min(100, chance + 1);
    // Other answers reach this clamp too, so a chance outside 0 to 100 is still brought back.
    chance = std::clamp(chance, 0, 100);
}
