/*
 * Passes the match's questions about co-op bosses to installed functions and gives a fixed answer
 * where a pointer is null. Each pointer is tested by itself, so a partly filled table works too.
 * Installing a table replaces all entries, so one left null returns to its fixed answer.
 */
#include "match/state/coop_boss_queries.h"

namespace {

SCoopBossQueries g_CoopBossQueries;

} // namespace

void Match_SetCoopBossQueries(const SCoopBossQueries& queries)
{
    g_CoopBossQueries = queries;
}

bool Match_IsCoopBossIndex(int32_t bossIndex)
{
    return g_CoopBossQueries.isBossIndex && g_CoopBossQueries.isBossIndex(bossIndex);
}

std::vector<int32_t> Match_ListCoopBossPlayers()
{
    return g_CoopBossQueries.listBossPlayers ? g_CoopBossQueries.listBossPlayers() : std::vector<int32_t>{};
}

int32_t Match_GetCoopBossCard()
{
    return g_CoopBossQueries.bossCard ? g_CoopBossQueries.bossCard() : 2500;
}

void Match_RefreshCoopBossActionAreas()
{
    if (g_CoopBossQueries.refreshActionAreas)
        g_CoopBossQueries.refreshActionAreas();
}

void Match_AddCoopNeutralUnits(std::vector<SFieldNpc>& list)
{
    if (g_CoopBossQueries.addNeutralUnits)
        g_CoopBossQueries.addNeutralUnits(list);
}
