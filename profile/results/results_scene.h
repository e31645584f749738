// The results scene (scene 11): the score rows revealed one by one, the experience tally, the
// co-op step, the reward notice, the bonus list and the queued notices, then a fade to black and
// back to the room (or where the campaign goes next). Online it moves on by itself and keeps the
// room's upkeep.
#pragma once

#include <cstdint>
#include <vector>

#include "shop/inventory/steam_inventory.h"

// The updates the exchange of the rows' step is waited for before it counts as failed (15 s).
constexpr int32_t kResultsExchangeTimeout = 900;

// Scene 11's update.
void Results_Update();
// A member of an online room reads the host's notices of channel 32 while the results show (the
// room's reader, which sits beside the results: the start-up installs it; nullptr none).
void Results_SetHostNoticeReader(void (*reader)());
void Results_BeginExperienceTally();
void Results_FinishTally();
void Results_Leave();
// The answer to the exchange the scene asked for now.
void Results_OnItemExchangeResult(int32_t result, CInventoryHandle request, const std::vector<CInventoryItem>& items);
// An answer to the exchange of that request number: one that is not the scene's current request
// (an earlier visit's, answered after its wait ended) is ignored.
void Results_OnItemExchangeAnswer(uint32_t request, int32_t result, CInventoryHandle handle,
                                  const std::vector<CInventoryItem>& items);
