// Where the winner sequence hands the finished match's placings and winner (the results scene's
// side, profile/). The start-up installs the receiver (Game_InstallMatchServices,
// shell/startup/match_services.h); until then the result goes nowhere.
#pragma once

#include "match/match_result.h"

void Match_SetMatchResultReceiver(void (*receive)(const SMatchResult& result));
void Match_HandOverMatchResult(const SMatchResult& result);
