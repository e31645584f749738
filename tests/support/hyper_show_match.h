// The seats of a match in which the three hyper-show units and a fourth play their hyper cards
// often: each deck holds its unit's hyper card many times over.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/support/match_fixture.h"

namespace testsupport {

inline SMatchDescription HyperShowMatch(int field, uint32_t seed)
{
    const int32_t units[4] = {20032, 20033, 20034, 107};
    const std::vector<int32_t> decks[4] = {
        {761, 761, 761, 143, 145, 761, 761, 149, 143, 145},
        {762, 763, 762, 763, 143, 762, 763, 145, 149, 143},
        {764, 764, 143, 145, 764, 764, 149, 143, 145, 149},
        {1050, 1050, 1050, 1050, 143, 145, 1050, 1050, 149, 143},
    };
    SMatchDescription d;
    for (int i = 0; i < 4; ++i) {
        d.seats[size_t(i)].unitId = units[i];
        d.seats[size_t(i)].deck = decks[i];
    }
    d.fieldNumber = field;
    d.seed = seed;
    return d;
}

} // namespace testsupport
