#include "seasonal/coop_boss_controller_stub.h"

#include "match/match_globals.h"
#include "seasonal/seasonal_event_stub.h"

CCoopBossController g_CoopBossController;

bool Season_IsCoopBossIndex(int32_t n)
{
    return n >= 0 && size_t(n) < g_CoopBossController.bossPlayers.size();
}

std::vector<int32_t> Season_ListCoopBossPlayers()
{
    if (g_GameMode != GameModeCoopBoss)
        return {};
    return g_CoopBossController.bossPlayers;
}

int32_t Season_GetCoopBattleOutcome()
{
    const CCoopBossController& c = g_CoopBossController;
    if (!c.bossPlayers.empty() && c.bossDefeated.size() == c.bossPlayers.size()) {
        bool all = true;
        for (uint8_t d : c.bossDefeated)
            all = all && d;
        if (all)
            return 0;
    }
    for (size_t i = 0; i < g_Players.size() && i < 4; ++i)
        if (g_Players[i].hp > 0)
            return -1;
    return g_Players.empty() ? -1 : 1;
}

void Season_ClearCoopBossRoundFlag()
{
    g_CoopBossController.roundFlag = 0;
}

void Season_ResetCoopTurnPlan()
{
    g_CoopBossController.chapterPlan.clear();
    g_CoopBossController.planned = 0;
}

void Season_CreateCoopBosses(bool) {}

int32_t Season_GetCoopBossCard()
{
    switch (g_CoopBossController.bossType) {
    case 1: return 2522;
    case 2: return g_CoopBossController.bossVariant == 3 ? 2547 : 2546;
    case 3: return 2571;
    default: return g_CoopBossController.bossVariant == 3 ? 2501 : 2500;
    }
}

CCoopBoss* Season_GetCoopBossUnit(int32_t)
{
    return nullptr;
}

bool Season_IsEventStageReached(const CQZAEvent* event)
{
    return event && event->progress >= 15 && event->words[0] >= 1;
}

void Season_DefeatCoopBoss(int32_t bossIndex)
{
    CCoopBossController& c = g_CoopBossController;
    c.bossDefeated.resize(c.bossPlayers.size(), 0);
    if (bossIndex > 0 && size_t(bossIndex) < c.bossPlayers.size()) {
        c.bossDefeated[size_t(bossIndex)] = 1;
        return;
    }
    for (uint8_t& d : c.bossDefeated)
        d = 1;
}

void Season_ClearCoopPendingTargets()
{
    g_CoopBossController.pendingTargets.clear();
}

void Season_FlushCoopBossActions(int32_t) {}

int32_t Season_GetCoopBossScore()
{
    return g_CoopBossController.score;
}

void Season_ReportCoopResultAchievements() {}

int32_t Season_PickCoopBossTarget(int32_t, int32_t)
{
    for (size_t i = 0; i < 4 && i < g_Players.size(); ++i)
        if (g_Players[i].hp > 0)
            return int32_t(i);
    return -1;
}
