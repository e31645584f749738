// The room panel's pieces: a felt deck board with ten card-shaped slots, a paper pool frame in a
// wooden rim whose slices join into any size, and the
// pool's tabs (a figure for the unit's own cards, a fan of cards for every unit's, a bag for the
// owned ones) and page arrows.
#include "tools/datakit/generators/room_panel_art.h"
#include "tools/datakit/generators/coop_window_art.h"
#include "tools/datakit/generators/challenge_window_art.h"

#include "tools/datakit/generators/card_art.h"
#include "tools/datakit/generators/frontend_art.h"

namespace datakit {

namespace {

const Rgba kClear{0, 0, 0, 0};
const Rgba kWhite{255, 255, 255, 255};
const Rgba kInk{40, 36, 48, 255};
const Rgba kWood{150, 98, 52, 255};
const Rgba kWoodDark{96, 60, 30, 255};
const Rgba kPaper{250, 244, 230, 255};

void Tab(Canvas& c, int x, int kind)
{
    SPlate p;
    p.top = Rgba{255, 236, 190, 255};
    p.bottom = Rgba{230, 170, 90, 255};
    p.border = kWoodDark;
    p.radius = 10;
    Plate(c, x + 2, 103, x + 38, 197, p);
    const float cx = float(x) + 20, cy = 150;
    if (kind == 0) {
        c.Disc(cx, cy - 10, 6, kInk);
        c.Disc(cx, cy - 10, 4.5f, Rgba{250, 216, 184, 255});
        cardart::RoundedRect(c, cx - 7, cy - 2, cx + 7, cy + 14, 4, Rgba{60, 110, 200, 255});
    } else if (kind == 1) {
        for (int k = -1; k <= 1; ++k)
            cardart::RoundedRect(c, cx - 7 + 5.0f * float(k), cy - 12 + 2.0f * float(k * k), cx + 5 + 5.0f * float(k),
                                 cy + 6 + 2.0f * float(k * k), 2, k == 0 ? Rgba{220, 60, 60, 255} : Rgba{70, 140, 220, 255});
    } else {
        c.Ellipse(cx, cy + 4, 10, 10, Rgba{170, 110, 60, 255});
        c.Ellipse(cx, cy - 7, 6, 3, kWoodDark);
        c.Star(cx, cy + 5, 5, 2, 5, Rgba{255, 220, 80, 255});
    }
}

void PageButton(Canvas& c, int x, bool next)
{
    SPlate p;
    p.top = Rgba{200, 230, 255, 255};
    p.bottom = Rgba{70, 130, 210, 255};
    p.border = Rgba{30, 60, 120, 255};
    p.radius = 12;
    Plate(c, x + 2, 102, x + 38, 218, p);
    const float cx = float(x) + 20, cy = 160, d = next ? 1.0f : -1.0f;
    cardart::FillPolygon(c, {{cx - 10, cy - 8 * d}, {cx + 10, cy - 8 * d}, {cx, cy + 10 * d}}, kWhite);
}

} // namespace

Canvas RoomDeckSheetPieces()
{
    Canvas c(1024, 1024, kClear);
    // The deck board: green felt in a wooden rim, with the ten slots of the deck row.
    cardart::RoundedRect(c, 0, 0, 800, 188, 18, kWoodDark);
    cardart::RoundedRect(c, 4, 4, 796, 184, 15, kWood);
    cardart::RoundedRect(c, 12, 12, 788, 176, 10, Rgba{46, 112, 78, 255});
    for (int y = 14; y < 174; y += 6)
        c.Rect(14, y, 786, y + 1, Rgba{56, 126, 88, 255});
    for (int j = 0; j < 10; ++j) {
        const float x = 96.0f + 70.0f * float(j);
        cardart::RoundedFrame(c, x - 33, 134 - 46, x + 33, 134 + 46, 5, 2, Rgba{200, 230, 200, 160});
    }
    // The pool frame: paper in a wooden rim; its slices meet in any size. The columns between
    // its middle and right slices hold the deck points badge.
    cardart::RoundedRect(c, 0, 188, 624, 484, 14, kWoodDark);
    cardart::RoundedRect(c, 3, 191, 621, 481, 12, kWood);
    cardart::RoundedRect(c, 9, 197, 615, 475, 8, kPaper);
    PaintRoomDeckPointsBadge(c);
    PaintRoomCoopBadge(c);
    PaintCoopEmptySeat(c);
    PaintCoopSwapSymbol(c);
    PaintChallengeRerollButton(c);
    return c;
}

void PaintRoomPoolButtons(Canvas& c)
{
    for (int t = 0; t < 3; ++t)
        Tab(c, 40 * t, t);
    PageButton(c, 300, false);
    PageButton(c, 340, true);
}

} // namespace datakit
