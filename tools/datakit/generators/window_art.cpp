/*
 * Paints smooth-edged shapes into a picture from a shade function supplied by the caller.
 * PaintSampled averages that function over 16 points per pixel, and the two depth functions
 * measure how far a point lies inside a shape, negative outside. Colours are SColour floats from 0
 * to 255 until they are packed into ARGB.
 */
#include "tools/datakit/generators/window_art.h"

#include <algorithm>
#include <cmath>

namespace datakit {

SColour Colour(uint32_t argb)
{
    return {float((argb >> 16) & 0xFF), float((argb >> 8) & 0xFF), float(argb & 0xFF),
            float(argb >> 24)};
}

void PaintSampled(CPicture& picture, int x0, int y0, int x1, int y1,
                  const std::function<SColour(float x, float y)>& shade)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    const SColour c = shade(float(x) + (float(sx) + 0.5f) / 4.0f,
                                            float(y) + (float(sy) + 0.5f) / 4.0f);
                    // Weighting by alpha keeps clear samples from darkening an edge.
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            uint32_t out = 0;
            if (a > 0.0f) {
                const auto byte = [](float v) { return uint32_t(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
                // With 8 of 16 samples opaque red and the rest clear, a is 2040: alpha becomes 128
                // and red stays 255.
                out = (byte(a / 16.0f) << 24) | (byte(r / a) << 16) | (byte(g / a) << 8) | byte(b / a);
            }
            picture.Set(x, y, out);
        }
}

float RoundedRectDepth(float x, float y, float l, float t, float r, float b, float radius)
{
    // The radius must not exceed half of either side, or the clamp limits cross.
    const float cx = std::clamp(x, l + radius, r - radius);
    const float cy = std::clamp(y, t + radius, b - radius);
    const float dx = x - cx, dy = y - cy;
    // In a corner's square: the distance from the corner's circle.
    if (dx != 0.0f && dy != 0.0f)
        return radius - std::sqrt(dx * dx + dy * dy);
    return std::min(std::min(x - l, r - x), std::min(y - t, b - y));
}

float TriangleDepth(float x, float y, float ax, float ay, float bx, float by, float cx, float cy)
{
    // Signed distances to the three edges, positive on the side of the opposite corner.
    auto edge = [x, y](float x0, float y0, float x1, float y1, float ox, float oy) {
        const float nx = y0 - y1, ny = x1 - x0;
        const float len = std::sqrt(nx * nx + ny * ny);
        // The opposite corner decides the sign, so the corners may come in either winding order.
        // They must be distinct, since len is a divisor.
        const float side = (ox - x0) * nx + (oy - y0) * ny;
        const float d = ((x - x0) * nx + (y - y0) * ny) / len;
        return side >= 0.0f ? d : -d;
    };
    return std::min({edge(ax, ay, bx, by, cx, cy), edge(bx, by, cx, cy, ax, ay),
                     edge(cx, cy, ax, ay, bx, by)});
}

} // namespace datakit
