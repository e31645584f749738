// Stand-in for what the results scene takes from a finished match, until the results scene is
// built (docs/stubs.md): the winner sequence hands over the placings and the winner here
// (SMatchResult, match/match_result.h), and the stand-in only keeps them.
#pragma once

#include "match/match_result.h"

extern SMatchResult g_MatchResult;

void Profile_SetMatchResult(const SMatchResult& result);
