// The match's record of conditions for Steam achievements (reset by the match setup, written by
// the rules that detect them, read by the win achievements), the knock-out achievements of a
// local player and the Steam statistics of the local player's unit at the end of a match.
#pragma once

#include <cstdint>

struct SMatchAchievementCounters {
    uint8_t locked = 0;             // a resumed match earns none of the clean-match achievements
    int32_t localKnockOuts = 0;     // the local player's knock-outs
    int32_t panelCardCount = 0;     // raised by the panel-card sequence
    int32_t unit20022CleanBattles = 0; // knock-out-free battles of unit 20022 (-1 stops it)
    int32_t battleCounter = 10;     // a counter of the battle code
    int16_t normaCandidate = -1;    // the candidate player of the norma check at home
    uint8_t cardEffectFlag = 1;
    int32_t battles = 0;
    uint8_t lowHpWinner = 0;
    int32_t unit20007Revenges = 0;
    int32_t unit20021CounterDamage = 0;
    int32_t battleStarThefts = 0;
    int32_t unit20027StarCount = 0;
    int32_t drains = 0;
    int32_t dodgesUnder1048 = 0;
    int32_t battlesUnder1008[2] = {0, 0};
    int32_t card102Draws = 0;
    int32_t knockOutsUnder1002 = 0;
    int32_t turnsHeld1001 = 0;      // turns in a row a local human held status 1001
    int32_t unit20031Card760 = 0;
    uint8_t card125NotPlayed = 0;
    uint8_t targetedByCard132Or1024 = 0;
    uint8_t unit20024NotTransformed = 0;
    uint8_t unit20011WinGoalReached = 0; // goal type 9 reached by a local unit 20011
    int32_t unit20029Heals = 0;     // HP the local unit 20029's passive gave
    int32_t card1051Heals = 0;
    int32_t unit20033OneRolls = 0;  // movement rolls of 1 under a local unit 20033's status 3006
};

extern SMatchAchievementCounters g_MatchAchievements;

// The match's tallies and flags the card effects keep for achievements and the results scene
// (reset with the match).
struct SCardEffectTallies {
    int32_t drawTally = 0;            // cards card 102 of a local unit 109 drew for others
    uint8_t targetedLocalHuman = 0;   // a local human was the target of 132 or 1024
    uint8_t card125Unit20011 = 1;     // cleared when the local unit 20011 plays 125
    uint8_t untransformed20024 = 1;   // cleared when a local unit 20024 transforms
    int32_t unit20031Springs = 0;     // 760 sprung for a local unit 20031
    int32_t knockOutsUnder1002 = 0;
    int32_t battlesUnder1008 = 0;
    int32_t npcKnockOutsUnder1008 = 0;
};
extern SCardEffectTallies g_CardEffectTallies;
// Custards a local human's unit 20023 received as Tragedy cards this match.
extern int32_t g_TragedyConversions;
// Set when a bomb blast of the board events damages the local player (read by the win
// achievements; the bomb blast is the presentation's); cleared by the match setup.
extern uint8_t g_BombBlastHitLocal;

// Zero, with the values a fresh (or resumed) match starts with.
void Match_ResetAchievementCounters(bool resume);
void Match_CheckKnockOutAchievements();
// When the match scene is left (standard mode): the local player won with placing 0.
void Match_AddUnitMatchStats();
