// What the match's co-op boss announcements ask of the co-op bosses (seasonal/): the boss's name,
// an action's card and name, whether the boss may act (using up its blocking status), the boss's
// focus, the areas and marks of an action announced for later, carrying an action out with the
// host's parameter block, the target a boss picks, the end of an action and the boss's status
// cleared. The start-up installs the bosses' answers (Game_InstallMatchServices,
// shell/startup/match_services.h); until then there is no boss: names are empty, actions have no
// card, no boss may act, no target is picked (-1) and nothing is marked or carried out.
#pragma once

#include <cstdint>
#include <string>

#include "rules/card_effect_roll.h"

struct SCoopBossActionCalls {
    std::string (*bossName)() = nullptr;
    int32_t (*actionCard)(int32_t action) = nullptr;
    std::string (*actionName)(int32_t action) = nullptr;
    bool (*canAct)(int32_t bossIndex, int32_t action, bool consume) = nullptr;
    void (*focusBoss)(int32_t bossIndex) = nullptr;
    void (*markActionArea)(int32_t bossIndex, int32_t action) = nullptr;
    void (*clearActionArea)(int32_t bossIndex, int32_t action) = nullptr;
    void (*executeAction)(int32_t bossIndex, int32_t action, int32_t target,
                          const uint8_t (&params)[kPackedCardEffectRollBytes]) = nullptr;
    int32_t (*pickTarget)(int32_t seedOffset, int32_t anyLiving) = nullptr;
    void (*finishAction)(int32_t bossIndex, int32_t value) = nullptr;
    void (*markAction)(int32_t action) = nullptr;
    void (*unmarkAction)(int32_t action) = nullptr;
    void (*clearStatus)(int32_t bossIndex) = nullptr;
    bool (*isKnownAction)(int32_t action) = nullptr;
};

void Match_SetCoopBossActionCalls(const SCoopBossActionCalls& calls);
// The name of the match's boss type.
std::string Match_GetCoopBossName();
int32_t Match_GetCoopBossActionCard(int32_t action);
std::string Match_GetCoopBossActionName(int32_t action);
// Whether the boss may carry the action out; `consume` uses up a blocking status.
bool Match_CanCoopBossAct(int32_t bossIndex, int32_t action, bool consume);
void Match_FocusCoopBoss(int32_t bossIndex);
void Match_MarkCoopBossActionArea(int32_t bossIndex, int32_t action);
void Match_ClearCoopBossActionArea(int32_t bossIndex, int32_t action);
void Match_ExecuteCoopBossAction(int32_t bossIndex, int32_t action, int32_t target,
                                 const uint8_t (&params)[kPackedCardEffectRollBytes]);
int32_t Match_PickCoopBossTarget(int32_t seedOffset, int32_t anyLiving);
void Match_FinishCoopBossAction(int32_t bossIndex, int32_t value);
void Match_MarkCoopBossAction(int32_t action);
void Match_UnmarkCoopBossAction(int32_t action);
void Match_ClearCoopBossStatus(int32_t bossIndex);
// Whether the bosses' action table holds the code (none without the bosses).
bool Match_IsKnownCoopBossAction(int32_t action);
