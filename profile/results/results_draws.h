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

// Colour variant c (0..22) of a unit 20000 + j (never 20017) that lacks it, unlocked now: j, or -1.
int32_t Results_DrawColourVariantUnit(int32_t c);
// The base units' colours 5 and 8 live in statistics, one per base unit in roster order: a
// statistic still 0, set to 1 now; -1 when none is left or c is neither 5 nor 8.
constexpr int32_t kResultColour5FirstStat = 149;
constexpr int32_t kResultColour8FirstStat = 131;
int32_t Results_DrawStatColour(int32_t c);
// A roster index whose unlock slot n (0..20 but 18) is not granted, granted now; slot 6 only for
// roster indexes 0..32, slots 7 and 8 only for units that have them, slot 10 never for units
// 20030..20034. -1 when none is left.
int32_t Results_DrawUnlockSlotUnit(int32_t n);
// Slot 1 or 2 of the unit that is not granted, granted now; -1 for a unit without a roster index
// or with both.
int32_t Results_DrawOwnUnlockSlot(int32_t unit);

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
