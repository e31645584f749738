// Shared pieces of the heads-up display's sheets: a cell as a float box, the seat colours of the
// four player windows and a legible digit in a cell.
#pragma once

#include <string>

#include "tools/datakit/generators/card_art.h"

namespace hudart {

using cardart::Canvas;
using cardart::Rgba;

const Rgba kInk{36, 32, 44, 255};
const Rgba kWhite{255, 255, 255, 255};

// A cell (l, t)-(r, b), right and bottom exclusive.
struct SBox {
    float l, t, r, b;
    static SBox Cell(int left, int top, int width, int height)
    {
        return {float(left), float(top), float(left + width), float(top + height)};
    }
    float W() const { return r - l; }
    float H() const { return b - t; }
    float Cx() const { return (l + r) / 2; }
    float Cy() const { return (t + b) / 2; }
};

// The seat colours of the windows of turn slots 0..3 (those of the match's player colours).
inline Rgba SeatColour(int slot)
{
    static const Rgba kSeats[4] = {{224, 72, 72, 255}, {72, 120, 224, 255}, {72, 192, 96, 255},
                                   {224, 192, 64, 255}};
    return kSeats[((slot % 4) + 4) % 4];
}

// Digit d filling its cell (a little inset), in the fill colour with an outline.
inline void Digit(Canvas& c, SBox b, int d, Rgba fill, Rgba outline, int outlineWidth)
{
    const int inset = int(b.H()) / 12;
    cardart::Digits(c, std::to_string(d), int(b.l) + inset, int(b.t) + inset, int(b.r) - inset,
                    int(b.b) - inset, fill, outline, outlineWidth);
}

} // namespace hudart
