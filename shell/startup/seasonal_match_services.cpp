#include "shell/startup/layer_match_services.h"

#include "match/coop_boss_action_calls.h"
#include "match/coop_boss_turn_calls.h"
#include "match/seasonal_event_rules.h"
#include "match/state/coop_boss_queries.h"
#include "seasonal/coop_boss_actions_stub.h"
#include "seasonal/coop_boss_controller_stub.h"
#include "seasonal/coop_boss_script_stub.h"
#include "shell/seasonal_event_stub.h"

void Game_InstallSeasonalMatchServices()
{
    Match_SetCoopBossQueries({&Season_IsCoopBossIndex, &Season_ListCoopBossPlayers, &Season_GetCoopBossCard});

    SCoopBossTurnCalls boss;
    boss.startRound = &Season_StartCoopBossRound;
    boss.clearRoundFlag = &Season_ClearCoopBossRoundFlag;
    boss.resetTurnPlan = &Season_ResetCoopTurnPlan;
    boss.createBosses = &Season_CreateCoopBosses;
    boss.startTurnActions = [](int32_t bossIndex) {
        if (CCoopBoss* unit = Season_GetCoopBossUnit(bossIndex))
            unit->StartTurnActions();
    };
    boss.clearPendingTargets = &Season_ClearCoopPendingTargets;
    boss.flushActions = &Season_FlushCoopBossActions;
    boss.defeatBoss = &Season_DefeatCoopBoss;
    boss.battleOutcome = &Season_GetCoopBattleOutcome;
    boss.score = &Season_GetCoopBossScore;
    boss.reportResultAchievements = &Season_ReportCoopResultAchievements;
    Match_SetCoopBossTurnCalls(boss);

    SCoopBossActionCalls bossActions;
    bossActions.bossName = [] { return Season_GetCoopBossTypeName(g_CoopBossController.bossType); };
    bossActions.actionCard = &Season_GetCoopBossActionCard;
    bossActions.actionName = &Season_GetCoopBossActionName;
    bossActions.canAct = &Season_CanCoopBossAct;
    bossActions.focusBoss = &Season_FocusCoopBoss;
    bossActions.markActionArea = &Season_MarkCoopBossActionArea;
    bossActions.clearActionArea = &Season_ClearCoopBossActionArea;
    bossActions.executeAction = &Season_ExecuteCoopBossAction;
    bossActions.pickTarget = &Season_PickCoopBossTarget;
    bossActions.finishAction = &Season_FinishCoopBossAction;
    bossActions.markAction = &Season_MarkCoopBossAction;
    bossActions.unmarkAction = &Season_UnmarkCoopBossAction;
    bossActions.clearStatus = &Season_ClearCoopBossStatus;
    Match_SetCoopBossActionCalls(bossActions);
    // The present event's stage: presents held and its opening story played (they can be delivered).
    Match_SetSeasonalEventStageQuery([](int32_t eventId) {
        const auto* presents = dynamic_cast<const CQZAEvent_Christmas2017*>(Season_GetEventById(eventId));
        return presents && presents->CanDeliver();
    });
}
