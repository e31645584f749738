// What the turn flow asks of the co-op bosses (seasonal/) around a boss's turn and a round: the
// round's start and its flag, the turn plan, creating the bosses, a boss's turn
// actions, a boss's defeat and its pending actions, the battle's outcome,
// the score and the result's achievements. The start-up installs the bosses' calls
// (Game_InstallMatchServices, shell/startup/match_services.h); until then there is no boss:
// nothing happens, the outcome is -1 (the match goes on) and the score 0.
#pragma once

#include <cstdint>
#include <vector>

struct SCoopBossTurnCalls {
    void (*startRound)(int32_t chapter) = nullptr;
    void (*clearRoundFlag)() = nullptr;
    void (*resetTurnPlan)() = nullptr;
    void (*createBosses)(bool resume) = nullptr;
    void (*startTurnActions)(int32_t bossIndex) = nullptr;
    void (*clearPendingTargets)() = nullptr;
    void (*flushActions)(int32_t bossIndex) = nullptr;
    void (*defeatBoss)(int32_t bossIndex) = nullptr;
    int32_t (*battleOutcome)() = nullptr;
    int32_t (*score)() = nullptr;
    void (*reportResultAchievements)() = nullptr;
    // The bosses' planning lists as numbers, for the shared state every machine compares.
    void (*listValues)(std::vector<int32_t>& out) = nullptr;
};

void Match_SetCoopBossTurnCalls(const SCoopBossTurnCalls& calls);
void Match_StartCoopBossRound(int32_t chapter);
void Match_ClearCoopBossRoundFlag();
void Match_ResetCoopTurnPlan();
void Match_CreateCoopBosses(bool resume);
void Match_StartCoopBossTurnActions(int32_t bossIndex);
void Match_ClearCoopPendingTargets();
void Match_FlushCoopBossActions(int32_t bossIndex);
// A boss index of 1 or more defeats that boss; any other value every boss.
void Match_DefeatCoopBoss(int32_t bossIndex);
// 0 every boss defeated, 1 every player down, -1 neither.
int32_t Match_GetCoopBattleOutcome();
int32_t Match_GetCoopBossScore();
void Match_ReportCoopResultAchievements();
// Every boss's pending, used and queued entries in order (empty without a boss).
std::vector<int32_t> Match_GetCoopBossListValues();
