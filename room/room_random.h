// The room's random numbers: one generator behind the draws of the room, its pickers and its match
// start (`Room_Rand() % n`), seeded from the clock where the room reseeds and by tests where they
// want a known draw.
#pragma once

#include <cstdint>

constexpr int32_t kRoomRandMax = 0x7fff;

// 0..kRoomRandMax.
int32_t Room_Rand();
void Room_SeedRandom(uint32_t seed);
// Seeds with the current time in seconds.
void Room_SeedRandomFromClock();
