// What a battle knock-out is worth and what follows it: the wins each side carries into a battle,
// the spoils-guard test, the winner's knock-out line and statuses, the candy hand-over of the
// candy mode, and the knock-out counters, achievements and statistics of a local human.
#pragma once

#include <cstdint>

struct SBattleCombatant;

// base x the unit's class (2 x that while the participant holds status 1044).
int32_t Rule_GetKnockOutWins(int32_t unitId, int participant, int32_t base);
// The spoils guard is set, or the unit is 20020 in its transformed form (status 3001).
bool Rule_IsCombatantShielded(const SBattleCombatant& c);
// After the battle knocked l out; w won.
void Rule_OnBattleKnockOut(const SBattleCombatant& w, const SBattleCombatant& l);
void Rule_CountNeutralKnockOut(const SBattleCombatant& w, const SBattleCombatant& l);
void Rule_CountPlayerKnockOut(const SBattleCombatant& w, const SBattleCombatant& l);
// The save's progress counters it raises (docs/save_file.md): the streak's knock-outs by unit
// 20005 in hat 8 (KnockoutCount) and the wins knocked out of hat-9 looks by unit 107 in colour 14
// (KnockoutPoints); the neutral count raises the boss knock-outs by unit 107 in colour 9
// (UnlockWord1).
void Rule_CountKnockOutStreak(const SBattleCombatant& w, const SBattleCombatant& l);

// The match's counters of knock-out achievements (reset with the match).
struct SKnockOutCounters {
    int32_t under1002 = 0;
    int32_t unit20011Under125 = 0;
    int32_t unit20014Visible = 0;
    int32_t unit20016Stacks = 0;
    int32_t under142 = 0;
    int32_t holding1043 = 0;
    int32_t unit20026Gifts = 0;
    int32_t unit20028Holding756 = 0;
    int32_t unit20022Vs10029 = 0;
    int32_t under1008 = 0;     // neutral knock-outs while holding 1008
    int32_t under1008Battles = 0; // its companion, raised by the battle
    uint8_t achievement40 = 0; // the battle's flag of achievement 40
    uint8_t unit20032Flag = 0; // the battle's unit-20032 flag
    uint8_t unit10024Defeated = 0;
};
extern SKnockOutCounters g_KnockOutCounters;
