// What a co-op boss's action does once the boss action sequence has shown it: every action code
// with its effect on the records, the board and the event queue. It runs on every machine with
// the same arguments, and every draw uses the shared turn seed.
#pragma once

#include <cstdint>
#include <map>

#include "rules/card_effect_roll.h"

// Carries out the code for boss n on the target (-1 none) with the agreed 404-byte card use of a
// plain card action (checked before it is used). An unknown code ends in the boss's shrug.
void Season_ExecuteCoopBossAction(int32_t n, int32_t code, int32_t target,
                                  const uint8_t (&cardUse)[kPackedCardEffectRollBytes]);

// How often each code was carried out since the boss was created (for the match run's lines and
// the tests).
const std::map<int32_t, int32_t>& Season_GetCoopActionTally();
void Season_ClearCoopActionTally();

// Action 37 begins the laser hyper event with the boss and the number of shots; true when it was
// begun (the start-up installs it; without it, or when it does not begin, 37 shrugs, logged).
using CoopLaserEventStarter = bool (*)(int boss, int32_t shots);
extern CoopLaserEventStarter g_CoopLaserEventStarter;
