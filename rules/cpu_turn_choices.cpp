#include "rules/cpu_turn_choices.h"

#include "match/player_queries.h"

void Match_ChooseComputerAction(int) {}
int Rule_ChooseCpuHandCard(int) { return -1; }
int Rule_ChooseCpuCardTarget(int, int32_t) { return 0; }

void Rule_ChooseCpuDestination(int player)
{
    CInGamePlayer* r = Match_GetPlayer(player);
    if (!r)
        return;
    r->cpuDestination.clear();
    r->cpuDestination.push_back({r->panel, 0});
}

int32_t Rule_ChooseCpuNextPanel(int, const std::vector<int32_t>& candidates)
{
    return candidates.empty() ? -1 : candidates[0];
}

int32_t Rule_ChooseCpuNormaGoal(int) { return 1; }
