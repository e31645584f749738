// The co-op role window's pieces: on system/prepar_pic5 the empty-seat picture of the party strip
// (602, 699) 94 x 101 and the swap symbol over the hyper cards (965, 856) 44 x 44; on
// system/user_system the five rating symbols (713 + 22 r, 704) 21 x 23, light so that the
// window tints them, each of its own shape (a star for the best rating, then a disc, a diamond,
// a triangle and a cross), and the ability list's bullet (204, 523) 24 x 24.
#include "tools/datakit/generators/card_art.h"
#include "tools/datakit/generators/coop_window_art.h"

namespace datakit {

namespace {

const Rgba kLight{250, 250, 246, 255};
const Rgba kRim{205, 205, 200, 255};

} // namespace

void PaintCoopEmptySeat(Canvas& c)
{
    // A dim seat: a rounded back and cushion with a faint head-shaped hollow above it.
    const float l = 602, t = 699, r = 696, b = 800;
    cardart::RoundedRect(c, l + 6, t + 8, r - 6, b - 30, 16, Rgba{118, 108, 100, 255});
    cardart::RoundedRect(c, l + 12, t + 14, r - 12, b - 36, 12, Rgba{150, 138, 128, 255});
    c.Disc(l + 47, t + 40, 17, Rgba{110, 100, 94, 255});
    cardart::RoundedRect(c, l + 2, b - 40, r - 2, b - 12, 10, Rgba{128, 116, 106, 255});
    cardart::RoundedRect(c, l + 10, b - 14, l + 20, b, 3, Rgba{90, 80, 74, 255});
    cardart::RoundedRect(c, r - 20, b - 14, r - 10, b, 3, Rgba{90, 80, 74, 255});
}

void PaintCoopSwapSymbol(Canvas& c)
{
    // Two curved arrows chasing each other round a disc.
    const float cx = 965 + 22, cy = 856 + 22;
    c.Disc(cx, cy, 21, Rgba{255, 248, 230, 235});
    c.Ring(cx, cy, 20, 2, Rgba{170, 120, 70, 255});
    const Rgba arrow{200, 110, 40, 255};
    cardart::Line(c, cx - 11, cy - 6, cx + 8, cy - 6, 4, arrow);
    cardart::FillPolygon(c, {{cx + 6, cy - 13}, {cx + 15, cy - 6}, {cx + 6, cy + 1}}, arrow);
    cardart::Line(c, cx + 11, cy + 6, cx - 8, cy + 6, 4, arrow);
    cardart::FillPolygon(c, {{cx - 6, cy - 1}, {cx - 15, cy + 6}, {cx - 6, cy + 13}}, arrow);
}

void PaintCoopRatingSymbols(Canvas& c)
{
    for (int r = 0; r < 5; ++r) {
        const float l = float(713 + 22 * r), t = 704, cx = l + 10.5f, cy = t + 11.5f;
        switch (r) {
        case 0:
            cardart::FillPolygon(c, cardart::RegularPoints(cx, cy, 11, 5, 4.8f), kRim);
            cardart::FillPolygon(c, cardart::RegularPoints(cx, cy, 9.5f, 5, 4.0f), kLight);
            break;
        case 1:
            c.Disc(cx, cy, 9.5f, kRim);
            c.Disc(cx, cy, 8.2f, kLight);
            break;
        case 2:
            cardart::FillPolygon(c, {{cx, t + 1}, {l + 20, cy}, {cx, t + 22}, {l + 1, cy}}, kRim);
            cardart::FillPolygon(c, {{cx, t + 3}, {l + 18.5f, cy}, {cx, t + 20}, {l + 2.5f, cy}}, kLight);
            break;
        case 3:
            cardart::FillPolygon(c, {{cx, t + 2}, {l + 21, t + 21}, {l, t + 21}}, kRim);
            cardart::FillPolygon(c, {{cx, t + 4.5f}, {l + 18.5f, t + 19.8f}, {l + 2.5f, t + 19.8f}}, kLight);
            break;
        default:
            cardart::Line(c, l + 3, t + 4, l + 18, t + 19, 6, kRim);
            cardart::Line(c, l + 18, t + 4, l + 3, t + 19, 6, kRim);
            cardart::Line(c, l + 3.5f, t + 4.5f, l + 17.5f, t + 18.5f, 4, kLight);
            cardart::Line(c, l + 17.5f, t + 4.5f, l + 3.5f, t + 18.5f, 4, kLight);
            break;
        }
    }
    // The bullet: an amber bead with a highlight.
    c.Disc(204 + 12, 523 + 12, 8, Rgba{190, 120, 50, 255});
    c.Disc(204 + 12, 523 + 12, 6.5f, Rgba{250, 190, 100, 255});
    c.Disc(204 + 10, 523 + 10, 2.5f, Rgba{255, 240, 210, 255});
}

} // namespace datakit
