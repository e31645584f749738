#include "ingame_events/candy_services_stub.h"

#include <algorithm>

#include "match/state/match_globals.h"
#include "match/state/player_event.h"
#include "match/state/player_queries.h"
#include "match/state/match_state.h"

SHeartItemHandoff g_HeartItemHandoff;
int32_t g_HeartItemEventStarts = 0;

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
    chance = std::clamp(chance, 0, 100);
}

void Evt_HandOffHeartItem(int32_t user, int32_t target, int32_t value)
{
    g_HeartItemHandoff = {user, target, value - 12, value};
    if (Match_IsValidPlayerIndex(user) && Match_IsValidPlayerIndex(target))
        ++g_HeartItemEventStarts;
}
