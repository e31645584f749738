// The random rewards of the results' setup: unlocks of looks drawn among the units that lack them,
// the bonus roll of the event switches and the vorns of the match.
#pragma once

#include <cstdint>

#include "profile/results/results_state.h"

// A roster index 0..53 with hair colour h locked (never units 10018..10023 or 20017), unlocked
// now; -1 when none is left or h is not a colour.
int32_t Results_DrawHairColourUnit(int32_t h);
// A roster index whose alternate outfit is locked (never units 20015, 20032..20034), unlocked now;
// -1 when none is left.
int32_t Results_DrawOutfitUnit();

// The bonus roll: r = rand % 200 (+10 after a win), first matching row of the table; then a won
// currency amount x 1.2 (at most 99) is added to the switch's currency.
struct SBonusRollInput {
    bool experience = false; // E
    bool switch5 = false;    // F5
    bool switch6 = false;    // F6
    bool won = false;
};
SResultReward Results_RollBonus(const SBonusRollInput& in);

// Vorns of a placing (0..3): 9 - rank, one more for the first; with the challenges' vorns.
int32_t Results_MatchVorns(int32_t rank, int32_t challengeVorns);
