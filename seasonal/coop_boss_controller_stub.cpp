/*
 * Answers the match's questions about the co-op bosses from the shared g_CoopBossController record
 * and from g_Players, keeping no state of its own. The functions that return a value only read;
 * the clear, reset and defeat calls write into the controller. The battle outcome rests on
 * bossDefeated, which Season_DefeatCoopBoss keeps as long as bossPlayers.
 */
#include "seasonal/coop_boss_controller_stub.h"

#include "engine/random.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "shell/seasonal_event_stub.h"
#include "match/state/match_state.h"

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
    // A win needs one flag per listed boss, so an empty list or flags of another length never
    // count as won. With two bosses and flags {1, 0} the check falls through to the players.
    if (!c.bossPlayers.empty() && c.bossDefeated.size() == c.bossPlayers.size()) {
        bool all = true;
        for (uint8_t d : c.bossDefeated)
            all = all && d;
        if (all)
            return 0;
    }
    // Stops at four because bosses sit behind the players in g_Players; a living boss must not
    // keep a lost battle open.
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

int32_t Season_GetCoopBossCard()
{
    switch (g_CoopBossController.bossType) {
    case 1: return 2522;
    // The variant matters for type 2 and the default only: type 2 gives 2547 at variant 3,
    // otherwise 2546.
    case 2: return g_CoopBossController.bossVariant == 3 ? 2547 : 2546;
    case 3: return 2571;
    default: return g_CoopBossController.bossVariant == 3 ? 2501 : 2500;
    }
}

bool Season_IsEventStageReached(const CQZAEvent* event)
{
    return event && event->progress >= 15 && event->words[0] >= 1;
}

void Season_DefeatCoopBoss(int32_t bossIndex)
{
    CCoopBossController& c = g_CoopBossController;
    // Keeps flags already set and adds new ones as 0.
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

int32_t Season_GetCoopBossScore()
{
    return g_CoopBossController.score;
}

void Season_ReportCoopResultAchievements() {}

int32_t Season_PickCoopBossTarget(int32_t seedOffset, int32_t anyLiving)
{
    std::vector<int32_t> candidates;
    // Candidates are collected in ascending index order, so equal player records and an equal seed
    // give the same pick.
    for (size_t i = 0; i < 4 && i < g_Players.size(); ++i) {
        const CInGamePlayer& p = g_Players[i];
        if (p.hp > 0 && (anyLiving || Match_IsPlayerTargetable(p)))
            candidates.push_back(int32_t(i));
    }
    if (candidates.empty())
        return -1;
    SRandomGenerator rng;
    // The cast lets a negative offset wrap, and the remainder keeps the seed within 0..65534.
    Eng_SeedRandomGenerator(rng, int((uint32_t(seedOffset) + g_MatchSeed + uint32_t(g_ChapterCounter)) % 65535u));
    return candidates[size_t(Eng_RandomGeneratorInt(rng, 0, int(candidates.size()) - 1))];
}
