// The winner of a decided match as a match run counts it, through the match core's own queries
// alone (match/coop_boss_turn_calls.h, match/state/coop_boss_queries.h), so that the core's test
// programs count it alike.
#pragma once

// The lowest record index at the goal level; in a co-op battle 0 when the players won and the
// first boss's record (4 without one) when it won. -1 while undecided (before phase 1100).
int Game_GetMatchRunWinner();
