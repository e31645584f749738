// How a unit is dressed: colour variant, hair colour, hat, the extra value (the alternate outfit,
// 0 the normal one, 1 to 4 the others) and the pose.
#pragma once

#include <cstdint>

struct SUnitLook {
    int32_t colourVariant = 0;
    int32_t hairColour = -1; // -1: the unit's own hair
    int32_t hat = -1;        // -1: no hat
    int32_t extraValue = 0;  // alternate outfit
    int32_t pose = 0;

    bool operator==(const SUnitLook&) const = default;
};
