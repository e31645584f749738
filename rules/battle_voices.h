// The voice lines of a battle: the pre-battle exchange chosen by which units meet, the winner's
// line after a knock-out chosen by the unit it knocked out, and the lines a side says during the
// exchanges. Each falls back to a generic line when the chosen one does not play.
#pragma once

#include <cstdint>

struct SBattleCombatant;

// Both sides' pre-battle lines (invert: side 1 speaks first).
void Rule_PlayBattleStartLines(uint8_t invert);
bool Rule_PlayBattlePairLine(int speaker, int opponent, uint8_t firstSpeaker);
void Rule_PlayKnockOutWinLine(int winner, int loser);
bool Rule_PlayCombatantLine(const SBattleCombatant& c, int category, int clip);
void Rule_PlayLightHitLine(const SBattleCombatant& c);

// The table look-ups behind the lines (0 when the table gives nothing).
int Rule_GetPairLineCategory(int speaker, int opponent, uint8_t firstSpeaker);
int Rule_GetKnockOutLineCategory(int winner, int loser);
