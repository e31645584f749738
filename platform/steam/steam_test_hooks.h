// Test hooks of the embedded backend: a clock the test moves, a fixed seed and player, and the
// core itself, where scripted peers sign in beside the player and links get their conditions.
#pragma once

#include <cstdint>
#include <string>

#include "platform/steam/service_core.h"

struct SSteamTestSetup {
    bool manualClock = true;  // time moves only by SteamTest_Advance
    uint64_t startMs = 1000;
    uint32_t realTime = 1700000000; // server time at the start; moves with the clock
    uint64_t seed = 1;
    uint32_t playerAccount = 1001; // the player's user id is made from it
    std::string playerName = "Player";
};

// Applies to the next Steam_Start; SteamTest_Reset goes back to the real clock and a stored
// player.
void SteamTest_Setup(const SSteamTestSetup& setup);
void SteamTest_Reset();
// Moves the manual clock.
void SteamTest_Advance(uint64_t ms);
uint64_t SteamTest_Now();
// The running embedded core; null when none runs.
CSteamServiceCore* SteamTest_Core();
