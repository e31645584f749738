// What the results keep of a finished match: the winner sequence hands the winner, the placings
// and the ranking scores over here (SMatchResult, match/match_result.h) when it decides the match.
#pragma once

#include "match/match_result.h"

extern SMatchResult g_MatchResult;

// Keeps the result, marked valid and counted; a winner or a placing out of range is kept as -1
// (logged), as nothing may index a table by it.
void Results_SetMatchResult(const SMatchResult& result);
