/*
 * Shuffles a vector in place by swapping; empty and one-element vectors stay unchanged.
 */
#include "shell/base/plain_shuffle.h"

#include <cstdlib>
#include <utility>

void Game_ShuffleInts(std::vector<int32_t>& values)
{
    for (size_t i = 1; i < values.size(); ++i)
        std::swap(values[i], values[size_t(std::rand()) % (i + 1)]);
}
