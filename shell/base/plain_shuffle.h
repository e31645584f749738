// The standard random shuffle driven by the C library's random function: element i (from 1 up)
// swaps with element rand() mod (i + 1). Used where a shuffle need not agree between machines.
#pragma once

#include <cstdint>
#include <vector>

void Game_ShuffleInts(std::vector<int32_t>& values);
