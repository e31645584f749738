// Drawing helpers of the window pictures: a pixel painted from a colour function sampled 4 x 4
// times inside it, and the distance from a point to the border of a rounded rectangle.
#pragma once

#include <cstdint>
#include <functional>

#include "tools/datakit/picture_file.h"

namespace datakit {

struct SColour {
    float r = 0, g = 0, b = 0, a = 0; // 0..255, straight alpha
};

SColour Colour(uint32_t argb);

// Paints the pixels of [x0, x1) x [y0, y1) with the average of `shade` over 16 points of each
// pixel (coordinates in picture pixels, pixel centres at +0.5); replaces what was there.
void PaintSampled(CPicture& picture, int x0, int y0, int x1, int y1,
                  const std::function<SColour(float x, float y)>& shade);

// How far (x, y) lies inside the rectangle [l, r) x [t, b) whose corners are rounded with the
// radius: positive inside, negative outside.
float RoundedRectDepth(float x, float y, float l, float t, float r, float b, float radius);

// How far (x, y) lies inside the triangle (a, b, c), by its nearest edge: positive inside.
float TriangleDepth(float x, float y, float ax, float ay, float bx, float by, float cx, float cy);

// The speech-bubble pieces at the source rectangles the bubble widgets draw them from on
// system/game_sys_info (within (6, 670)-(230, 750)); the heads-up-display sheet generator paints
// them onto that sheet with its own pieces.
void PaintSpeechBubblePieces(CPicture& sheet);

} // namespace datakit
