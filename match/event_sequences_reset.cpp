/*
 * Puts the global state of the event sequences back to its starting values: two blocks through
 * their own reset functions, the others by assigning a default-constructed value or emptying the
 * list.
 */
#include "match/event_sequences_reset.h"

#include "match/board_event_sequences.h"
#include "match/norma_check.h"
#include "match/panel_card_sequence.h"
#include "match/panel_event_sequences.h"
#include "match/winner_check.h"
#include "match/winner_sequence.h"
#include "rules/damage_rules.h"
#include "rules/knockout_followup.h"

void Match_ResetEventSequences()
{
    Match_ResetPanelEventSequences();
    Match_ResetBoardEventSequences();
    g_PanelCardSequence = SPanelCardSequence();
    g_TrapOwnerWins = 0;
    // -1 stands for no player, since 0 is a valid index.
    g_LastCardEffectPlayer = -1;
    g_NormaUnit20020Flag = 0;
    g_WinnerSequence = SWinnerSequence();
    g_WinnerBannerLetters.clear();
    g_WinnerRanking.clear();
    g_DamageCounters = SDamageCounters();
    g_KnockOutTallies = SKnockOutTallies();
    g_KnockOutCounters = SKnockOutCounters();
}
