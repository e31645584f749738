// The program's room settings for tests (--room-seed, --room-field): a free battle whose draws
// start from a fixed seed and whose match plays on a fixed field, alike from run to run.
#pragma once

#include <cstdint>

// With a seed given: the room's draws, the game's generator and the C library's seeded with it
// (true); without one nothing changes (false). `seed` is the seed given, else 0.
bool Room_ApplyRunSeed(uint32_t& seed);
// The seeded room's turn and home orders and the draw pile's order, from a generator of its own
// seeded with `seed` (the command-line match run's way), in place of the clock's shuffles.
void Room_OrderSeatsFromRunSeed(uint32_t seed);
// With a field given that can be played: the match's field is that one. A field given that cannot
// be played is logged and left out.
void Room_ApplyRunField();
