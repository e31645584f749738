/*
 * Paints the challenge window's reroll, YES and NO buttons at fixed pixel positions on canvases
 * the caller supplies, so the coordinates must match the rectangles given in the header.
 */
#include "tools/datakit/generators/challenge_window_art.h"

#include <cmath>

#include "tools/datakit/generators/frontend_art.h"

namespace datakit {

void PaintChallengeRerollButton(Canvas& c)
{
    // Centre of the 31 x 37 cell at (970, 802): 970 + 15.5 and 802 + 18.5.
    const float cx = 985.5f, cy = 820.5f;
    c.Disc(cx, cy, 15.0f, Rgba{60, 110, 60, 255});
    c.Disc(cx, cy, 13.0f, Rgba{110, 200, 110, 255});
    // Two arcs chasing each other, each with its arrow head.
    for (int half = 0; half < 2; ++half)
        for (int k = 0; k < 14; ++k) {
            // k stops at 13 of 16, so each arc ends near 146 degrees and leaves a gap before the
            // other starts.
            const float a = 3.14159265f * (float(half) + float(k) / 16.0f);
            c.Disc(cx + 8.0f * std::cos(a), cy + 8.0f * std::sin(a), 1.8f, Rgba{255, 255, 255, 255});
        }
    c.Star(cx - 8.0f, cy - 2.0f, 4.0f, 1.5f, 3, Rgba{255, 255, 255, 255});
    c.Star(cx + 8.0f, cy + 2.0f, 4.0f, 1.5f, 3, Rgba{255, 255, 255, 255});
}

void PaintChallengeConfirmButtons(Canvas& c)
{
    const struct {
        int left;
        Rgba top, bottom;
        const char* text;
    } buttons[2] = {{140, {120, 210, 120, 255}, {40, 130, 60, 255}, "YES"}, {0, {235, 130, 120, 255}, {160, 50, 45, 255}, "NO"}};
    for (const auto& b : buttons) {
        SPlate plate;
        plate.top = b.top;
        plate.bottom = b.bottom;
        plate.border = Rgba{40, 40, 40, 255};
        plate.radius = 14;
        // Inset 2 pixels within the 139 x 50 cell; YES runs from x 142 to 277.
        Plate(c, b.left + 2, 132, b.left + 137, 178, plate);
        c.Label(b.text, b.left + 70, 155, 4, Rgba{255, 255, 255, 255});
    }
}

} // namespace datakit
