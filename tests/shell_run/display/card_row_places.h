// Where the card selection's row puts its cards in the built program's 1280 x 720 window, for the
// process tests that click them.
#pragma once

#include <cstddef>
#include <vector>

namespace cardrow {

// The row's card centres by card count (the row layout's gaps: 248 up to five cards, then 210.6
// and 180.1).
inline const std::vector<std::vector<int>>& CentresX()
{
    static const std::vector<std::vector<int>> kRowX = {{},
                                                        {640},
                                                        {516, 764},
                                                        {392, 640, 888},
                                                        {268, 516, 764, 1012},
                                                        {144, 392, 640, 888, 1136},
                                                        {113, 324, 534, 745, 955, 1166},
                                                        {99, 279, 459, 640, 820, 1000, 1180}};
    return kRowX;
}

// The row's y by card count.
inline int CentreY(size_t n)
{
    return n <= 5 ? 412 : n == 6 ? 404 : 398;
}

// The cancel button under the row.
constexpr int kCancelX = 640, kCancelY = 360 + 257;

} // namespace cardrow
