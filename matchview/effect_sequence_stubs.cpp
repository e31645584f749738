/*
 * Empty start and update bodies for a group of sequences, with the signatures their callers use:
 * no start stores or marks anything, so the active test returns false without reading any state.
 */
#include "matchview/effect_sequence_stubs.h"

bool View_StandInSequenceActive() { return false; }
void View_StartScalpelStrike(int) {}
void View_UpdateScalpelStrike() {}
void View_StartHairWall(int, int) {}
void View_UpdateHairWall() {}
void View_StartHairWallBreak(int) {}
void View_UpdateHairWallBreak() {}
void View_StartRevengeStrike(int) {}
void View_UpdateRevengeStrike() {}
void View_StartChristsmasher(int, uint8_t, int32_t) {}
void View_UpdateChristsmasher() {}
void View_StartFlowerBloom(int) {}
void View_UpdateFlowerBloom() {}
void View_StartCookingTime(int, uint8_t) {}
void View_UpdateCookingTime() {}
void View_StartWonderRover(int, int32_t) {}
void View_UpdateWonderRover() {}
