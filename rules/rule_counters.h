// Two run-wide counters of the card rules and the battle.
#pragma once

#include <cstdint>

// Stars a local human did not pay under status 1004.
extern int32_t g_SavedStarsCounter;
// Hyper cards played by the local player's unit 20030 (reset by the match setup).
extern int32_t g_HyperCardPlayCount;
