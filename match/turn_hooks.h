// The fixed steps at the seams of the turn flow: a player's turn begins, a turn ends with its
// unit passives, a chapter begins, a unit is put onto a panel; the pair remark and the revival
// number of a unit.
#pragma once

#include <cstdint>

void Match_OnTurnStart(int player);
// True when any passive applied.
bool Match_ApplyTurnEndPassives(int player);
void Match_StartNextChapter();
void Match_OnPlayerStepOnPanel(int player);
void Match_StopPanelHop(int panel);
void Match_PlayPairTurnLine();
int32_t Match_GetReviveNeed(int32_t unitId);
// Highlight group player + 2: the 5 x 5 square around the unit in its seat colour at alpha 0x5F
// (a holder of the special stage).
void Match_TintSpecialStageSquare(int player);
