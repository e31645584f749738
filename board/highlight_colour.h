// The tint of a highlight group: four floats alpha, red, green, blue and a pulse flag.
#pragma once

#include <cstdint>

struct SHighlightColour {
    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};  // alpha, red, green, blue
    uint8_t pulse = 1;
};

SHighlightColour Board_MakeHighlightColour(float alpha, float red, float green, float blue,
                                           bool pulse);
