#include "matchview/effect_sequence_stubs.h"

bool View_StandInSequenceActive() { return false; }
void View_StartHandShuffleEvent() {}
void View_UpdateHandShuffleEvent() {}
void View_StartTimedBoardEvent10() {}
void View_UpdateTimedBoardEvent10() {}
void View_StartTimedBoardEvent11() {}
void View_UpdateTimedBoardEvent11() {}
void View_StartHomeShuffle() {}
void View_UpdateHomeShuffle() {}
void View_StartBombDrop() {}
void View_UpdateBombDrop() {}
void View_StartBombExplosions() {}
void View_UpdateBombExplosions() {}
void View_StartCardObjectScatter() {}
void View_UpdateCardObjectScatter() {}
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
void View_StartCoopAnnouncement(int32_t, int32_t, int, int32_t, int32_t, int32_t) {}
void View_UpdateCoopAnnouncements(bool) {}
bool View_AnyCoopAnnouncement() { return false; }
void View_StartCoopBossStrike(int, int) {}
void View_UpdateCoopBossStrike() {}
void View_StartMinionBattles(int, int) {}
void View_UpdateMinionBattles() {}
void View_StartCandyEvent() {}
void View_UpdateCandyEvent() {}
void View_StartCandyExchange(int, int) {}
void View_UpdateCandyExchange() {}
void View_DrawCandyExchange() {}
void View_StartTrapCardScatter(int) {}
void View_UpdateTrapCardScatter() {}
void View_StartPanelKindSpread(int) {}
void View_UpdatePanelKindSpread() {}
void View_StartBombOrbit(int) {}
void View_UpdateBombOrbit() {}
void View_DrawBombOrbit() {}
void View_StartPanelCountdownBlast(int) {}
void View_UpdatePanelCountdownBlast() {}
void View_StartBoardCameraSweep(int32_t, uint8_t, float, const std::vector<SVector3>&, const SVector3&) {}
void View_UpdateBoardCameraSweep() {}
void View_StartShockRing(int) {}
void View_UpdateShockRing() {}
void View_QueueJumpAttack(int, int) {}
void View_UpdateJumpAttacks() {}
void View_StartCardDelivery(int, int32_t, int) {}
void View_UpdateCardDelivery() {}
void View_DrawCardDelivery() {}
void View_StartHandReturn(int) {}
void View_UpdateHandReturn() {}
void View_StartCardGifts(int, const int16_t *, const int32_t *, const uint8_t *) {}
void View_UpdateCardGifts() {}
void View_DrawCardGifts() {}
void View_StartBombCardToss(int) {}
void View_UpdateBombCardToss() {}
void View_DrawBombCardToss() {}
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
void View_StartTrapSpree(int) {}
void View_UpdateTrapSpree() {}
void View_StartFlyingPirates(int) {}
void View_UpdateFlyingPirates() {}
void View_StartBossTrapDrop(int, int32_t) {}
void View_UpdateBossTrapDrop() {}
