/*
 * Hands the rules pointers to the match's functions; the braces fill each hook struct by position,
 * so their order matters.
 */
#include "match/core_hooks.h"

#include "match/panel_event_sequences.h"
#include "match/turn_hooks.h"
#include "match/winner_check.h"
#include "rules/knock_out_hooks.h"
#include "rules/panel_step_hooks.h"

void Match_InstallCoreHooks()
{
    Rule_SetKnockOutHooks({&Match_KnockOutPlayer, &Match_OnPlayerRevived, &Match_CheckForWinner});
    Rule_SetPanelStepHooks({&Match_OnPlayerStepOnPanel, &Match_OpenCardDrawSequence});
}
