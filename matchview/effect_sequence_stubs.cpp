#include "matchview/effect_sequence_stubs.h"

bool View_StandInSequenceActive() { return false; }
void View_StartChestPlacement(int32_t) {}
void View_UpdateChestPlacement() {}
void View_StartChestOpening(int, int) {}
void View_UpdateChestOpening() {}
void View_DrawChestOpening() {}
void View_StartGiftSequence(int) {}
void View_UpdateGiftSequence() {}
void View_DrawGiftSequence() {}
void View_StartAmpEvent() {}
void View_UpdateAmpEvent() {}
void View_StartChocolateFrenzy() {}
void View_UpdateChocolateFrenzy() {}
void View_StartChocolateStore(int) {}
void View_UpdateChocolateStore() {}
void View_StartPlaygroundPanels() {}
void View_UpdatePlaygroundPanels() {}
void View_StartTerrorEvent() {}
void View_UpdateTerrorEvent() {}
void View_StartCandyEvent() {}
void View_UpdateCandyEvent() {}
void View_StartCandyExchange(int, int) {}
void View_UpdateCandyExchange() {}
void View_DrawCandyExchange() {}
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
