/*
 * Lets the match run co-op bosses and ask about a seasonal event without calling the seasonal
 * layer directly. It hands over three groups of boss functions, for queries, for the course of a
 * turn and for single actions, and then a query about the presents event. Entries that need the
 * current boss or battle outcome fetch it when they are called, so installation can come before
 * there is a boss.
 */
#include "shell/startup/layer_match_services.h"

#include "ingame_events/nemeth_hyper_event.h"
#include "match/coop_boss_action_calls.h"
#include "match/coop_boss_turn_calls.h"
#include "match/seasonal_event_rules.h"
#include "match/state/coop_boss_queries.h"
#include "seasonal/coop_boss_actions.h"
#include "seasonal/coop_boss_controller.h"
#include "seasonal/coop_boss_state.h"
#include "seasonal/coop_danger_areas.h"
#include "seasonal/coop_neutral_units.h"
#include "shell/seasonal_events.h"

void Game_InstallSeasonalMatchServices()
{
    // Action 37 of a co-op boss begins the laser hyper event with the boss as its shooter.
    g_CoopLaserEventStarter = [](int boss, int32_t shots) { return Evt_BeginNemethHyper(boss, shots); };
    // The five functions are matched to the fields by position, so their order must follow the
    // declaration of the struct; two with the same signature could be swapped without a compile
    // error.
    Match_SetCoopBossQueries({&Season_IsCoopBossIndex, &Season_ListCoopBossPlayers, &Season_GetCoopBossUnitCard,
                              &Season_RefreshCoopBossActionAreas, &Season_AddCoopNeutralUnits});

    SCoopBossTurnCalls boss;
    boss.startRound = &Season_StartCoopBossRound;
    boss.clearRoundFlag = &Season_ClearCoopBossRoundFlag;
    boss.resetTurnPlan = &Season_ResetCoopBossRoundState;
    boss.createBosses = &Season_CreateCoopBoss;
    boss.startTurnActions = &Season_RunCoopBossDueActions;
    boss.clearPendingTargets = &Season_ClearCoopBossPendingCards;
    boss.flushActions = &Season_FlushCoopBossQueue;
    boss.defeatBoss = &Season_MarkCoopBossDefeated;
    boss.battleOutcome = &Season_GetCoopBattleOutcome;
    boss.score = &Season_GetCoopBossScore;
    boss.reportResultAchievements = [] {
        // Outcome 0 is the one that grants the victory rewards; with any other value this does
        // nothing. The outcome is read at the call, so it must be settled before the match
        // reports.
        if (Season_GetCoopBattleOutcome() == 0)
            Season_GrantCoopVictoryRewards();
    };
    boss.listValues = &Season_ListCoopBossStateValues;
    // The table is a local that ends with this function, so its address must not be kept.
    Match_SetCoopBossTurnCalls(boss);

    SCoopBossActionCalls bossActions;
    // The boss type is read at each call, so the name follows the controller when another boss is
    // set.
    bossActions.bossName = [] { return Season_GetCoopBossTypeName(g_CoopBossController.bossType); };
    // The match gets just the card id out of the action's slot, and so needs no knowledge of the
    // slot's type.
    bossActions.actionCard = [](int32_t code) { return Season_GetCoopBossActionSlot(code).cardId; };
    bossActions.actionName = &Season_GetCoopBossActionName;
    bossActions.canAct = &Season_CanCoopBossActionProceed;
    bossActions.focusBoss = &Season_FocusCoopBoss;
    bossActions.markActionArea = &Season_MarkCoopBossActionArea;
    bossActions.clearActionArea = &Season_ClearCoopBossActionArea;
    bossActions.executeAction = &Season_ExecuteCoopBossAction;
    bossActions.pickTarget = &Season_PickCoopBossTarget;
    bossActions.finishAction = &Season_FinishCoopBossAction;
    bossActions.markAction = &Season_AddCoopBossPendingCard;
    bossActions.unmarkAction = &Season_RemoveCoopBossPendingCard;
    bossActions.clearStatus = &Season_ClearCoopBossMark;
    bossActions.isKnownAction = &Season_IsKnownCoopBossAction;
    Match_SetCoopBossActionCalls(bossActions);
    // The present event's stage: presents held and its opening story played (they can be delivered).
    Match_SetSeasonalEventStageQuery([](int32_t eventId) {
        // The cast gives null both for a null event and for an event of another class, so an id
        // that does not lead to the presents event answers false rather than failing.
        const auto* presents = dynamic_cast<const CQZAEvent_Christmas2017*>(Season_GetEventById(eventId));
        return presents && presents->CanDeliver();
    });
}
