// The co-op bosses' cards that the player info window shows, until the co-op bosses are built
// (docs/stubs.md): the cards of the actions announced for the coming turns and the boss's hyper
// card by boss type and level.
#pragma once

#include <cstdint>
#include <vector>

#include "seasonal/coop_boss_controller_stub.h"

// The card ids of the announced boss actions (0 an empty slot).
std::vector<int32_t> Season_GetCoopBossPendingCards(const CCoopBossController& controller);
// Type 1 2528; type 2 2569; type 3 2595, or 2597 at level 3; other types 2520, or 2521 at level 3.
int32_t Season_GetCoopBossHyperCard(const CCoopBossController& controller);
