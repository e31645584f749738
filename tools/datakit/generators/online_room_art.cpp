/*
 * Draws the online room page's pieces straight onto canvases the caller passes in, at fixed pixel
 * cells, and keeps no state between calls. Small painters build one badge, tab, portrait or arrow
 * from plates, lines and discs, sizing most emblems from the height of their cell. The three
 * public functions decide only which cell gets which piece, one function for each sheet. Later
 * strokes cover earlier ones, so the order of calls inside a painter is part of the picture.
 */
#include "tools/datakit/generators/online_room_art.h"

#include <cmath>

#include "tools/datakit/generators/card_art.h"
#include "tools/datakit/generators/frontend_art.h"

namespace datakit {

namespace {

const Rgba kWhite{255, 255, 255, 255};
// Indexed by seat, 0 to 3, in the badge loop below; reordering these recolours the rows of all
// three badge blocks.
const Rgba kSeats[4] = {{220, 60, 60, 255}, {60, 110, 220, 255}, {60, 170, 80, 255}, {230, 190, 40, 255}};

// The border colour is derived from the bottom colour, so a caller picks only the gradient and the
// corner radius.
SPlate Style(Rgba top, Rgba bottom, float radius, float border = 2.0f)
{
    SPlate p;
    p.top = top;
    p.bottom = bottom;
    p.border = cardart::Shade(bottom, 0.55f);
    p.borderWidth = border;
    p.radius = radius;
    p.gloss = 0.3f;
    return p;
}

// Two strokes whose width grows with s. The second starts 0.05 s left of where the first ends, so
// they overlap at the elbow and leave no notch.
void Tick(Canvas& c, float cx, float cy, float s, Rgba colour)
{
    cardart::Line(c, cx - s, cy, cx - s * 0.3f, cy + s * 0.7f, s * 0.45f, colour);
    cardart::Line(c, cx - s * 0.35f, cy + s * 0.7f, cx + s, cy - s * 0.8f, s * 0.45f, colour);
}

// The head spans cy - 0.87 s to cy - 0.03 s and the shoulders start at cy + 0.1 s, which leaves a
// thin gap as the neck.
void Person(Canvas& c, float cx, float cy, float s, Rgba colour)
{
    c.Disc(cx, cy - s * 0.45f, s * 0.42f, colour);
    c.Ellipse(cx, cy + s * 0.55f, s * 0.75f, s * 0.45f, colour);
}

// A stamp-like badge: a plate in the seat colour with a white inner rim and an emblem at its left.
void Badge(Canvas& c, int l, int t, int r, int b, Rgba body, Rgba seat, int emblem)
{
    // The inset keeps neighbours apart, because the cells passed in overlap by a pixel: ready row
    // 0 is 265 to 292 and row 1 starts at 291, but their plates are 266 to 291 and 292 to 317.
    Plate(c, l + 1, t + 1, r - 1, b - 1, Style(Mix(body, kWhite, 0.35f), body, 9.0f));
    cardart::RoundedFrame(c, float(l + 4), float(t + 4), float(r - 4), float(b - 4), 6.0f, 1.5f,
                          Rgba{255, 255, 255, 160});
    // This strip is the only part in the seat's colour. The dots below stop at r - 22 to stay
    // clear of it.
    c.Rect(r - 16, t + 6, r - 7, b - 6, seat);
    // A cell 25 high gives s = 7.5. With l = 379 and r = 490 the emblem is centred at x = 395 and
    // nine dots run from 408.5 to 464.5.
    const float cx = float(l) + 16.0f, cy = float(t + b) / 2.0f, s = float(b - t) * 0.3f;
    if (emblem == 0) {
        Tick(c, cx, cy, s, kWhite);
    } else if (emblem == 1) { // a flag: in a running match
        c.Rect(int(cx - s * 0.8f), int(cy - s * 1.1f), int(cx - s * 0.5f), int(cy + s * 1.1f), kWhite);
        cardart::FillPolygon(c, {{cx - s * 0.5f, cy - s * 1.1f}, {cx + s * 1.1f, cy - s * 0.6f}, {cx - s * 0.5f, cy}},
                             kWhite);
    } else { // two cards: the deck phase
        // The translucent back card goes first, so that the opaque one overlaps it.
        cardart::RoundedRect(c, cx - s * 1.0f, cy - s * 0.9f, cx + s * 0.2f, cy + s * 0.9f, 2.0f, Rgba{255, 255, 255, 200});
        cardart::RoundedRect(c, cx - s * 0.4f, cy - s * 1.1f, cx + s * 0.8f, cy + s * 0.7f, 2.0f, kWhite);
    }
    // A row of small dots along the rest of the badge, where a stamp's lettering would be.
    for (float x = cx + s * 1.8f; x < float(r) - 22.0f; x += 7.0f)
        c.Disc(x, cy, 1.6f, Rgba{255, 255, 255, 190});
}

void Tab(Canvas& c, int l, int t, int r, int b, Rgba colour, bool lit, int emblem)
{
    const Rgba top = lit ? Mix(colour, kWhite, 0.55f) : Mix(colour, kWhite, 0.25f);
    Plate(c, l, t, r, b, Style(top, lit ? Mix(colour, kWhite, 0.2f) : colour, 7.0f));
    // The cap keeps emblems on tall tabs from growing: a tab 24 high would give 7.68 and gets 7,
    // while one 14 high gets 4.48.
    const float cy = float(t + b) / 2.0f, s = std::min(float(b - t) * 0.32f, 7.0f);
    const float cx = float(l) + 12.0f;
    if (emblem == 0) { // invite: a person and a plus
        Person(c, cx, cy, s, kWhite);
        cardart::Line(c, cx + s * 1.6f, cy, cx + s * 3.2f, cy, 2.5f, kWhite);
        cardart::Line(c, cx + s * 2.4f, cy - s * 0.8f, cx + s * 2.4f, cy + s * 0.8f, 2.5f, kWhite);
    } else { // send out: a door and an arrow through it
        c.Frame(int(cx - s), int(cy - s * 1.1f), int(cx + s * 0.4f), int(cy + s * 1.1f), 2, kWhite);
        cardart::Line(c, cx - s * 0.2f, cy, cx + s * 2.4f, cy, 2.5f, kWhite);
        // The head starts at 2.0 s, before the shaft ends at 2.4 s, so the two join without a gap.
        cardart::FillPolygon(c, {{cx + s * 2.0f, cy - s * 0.8f}, {cx + s * 3.0f, cy}, {cx + s * 2.0f, cy + s * 0.8f}}, kWhite);
    }
}

// Paints around the centre of a 160 x 160 cell whose top left corner is (l, t). k must be 0 to 4,
// as it indexes the colours directly; entry 0 keeps the index equal to the player kind.
void Portrait(Canvas& c, int l, int t, int k)
{
    const Rgba bodies[5] = {{200, 200, 200, 255}, {90, 140, 230, 255}, {80, 180, 110, 255}, {235, 150, 60, 255},
                            {170, 110, 210, 255}};
    const Rgba body = bodies[k];
    const float cx = float(l) + 80.0f, cy = float(t) + 80.0f;
    c.Glow(cx, cy + 10.0f, 78.0f, Rgba{body.r, body.g, body.b, 120});
    if (k <= 2) { // a person's bust
        c.Ellipse(cx, cy + 62.0f, 60.0f, 40.0f, cardart::Shade(body, 0.8f));
        c.Disc(cx, cy - 6.0f, 38.0f, Rgba{250, 222, 196, 255});
        // The hair ends at cy - 10 and the eyes start at cy - 8.5, so lowering it by two pixels
        // would make them touch.
        c.Ellipse(cx, cy - 30.0f, 40.0f, 20.0f, cardart::Shade(body, 0.55f));
        c.Disc(cx - 13.0f, cy - 4.0f, 4.5f, Rgba{50, 40, 40, 255});
        c.Disc(cx + 13.0f, cy - 4.0f, 4.5f, Rgba{50, 40, 40, 255});
        cardart::Line(c, cx - 9.0f, cy + 16.0f, cx + 9.0f, cy + 16.0f, 3.0f, Rgba{180, 90, 80, 255});
    } else { // a computer player: a round robot head with an antenna
        c.Ellipse(cx, cy + 62.0f, 58.0f, 36.0f, cardart::Shade(body, 0.75f));
        cardart::RoundedRect(c, cx - 42.0f, cy - 40.0f, cx + 42.0f, cy + 34.0f, 16.0f, Rgba{210, 216, 226, 255});
        cardart::RoundedFrame(c, cx - 42.0f, cy - 40.0f, cx + 42.0f, cy + 34.0f, 16.0f, 3.0f, cardart::Shade(body, 0.6f));
        cardart::RoundedRect(c, cx - 30.0f, cy - 22.0f, cx + 30.0f, cy + 8.0f, 8.0f, Rgba{40, 50, 70, 255});
        c.Disc(cx - 13.0f, cy - 7.0f, 6.0f, body);
        c.Disc(cx + 13.0f, cy - 7.0f, 6.0f, body);
        cardart::Line(c, cx, cy - 40.0f, cx, cy - 58.0f, 3.0f, Rgba{120, 120, 130, 255});
        // Painted after the antenna's line to cover its upper end.
        c.Disc(cx, cy - 60.0f, 6.0f, body);
    }
}

void Arrow(Canvas& c, int l, int t, int r, int b, bool right)
{
    const float cy = float(t + b) / 2.0f;
    // Mirrors the arrow by swapping its ends: for 940 to 964 pointing right, tip is 963 and back
    // 943; for 938 to 962 pointing left, tip is 939 and back 959.
    const float tip = right ? float(r) - 1.0f : float(l) + 1.0f, back = right ? float(l) + 3.0f : float(r) - 3.0f;
    Polygon(c, {{back, float(t) + 1.0f}, {tip, cy}, {back, float(b) - 1.0f}}, Rgba{120, 80, 40, 255});
    // The white triangle is inset to leave a brown rim. The horizontal insets change sign with the
    // direction, or the white would spill past the rim on a left arrow.
    Polygon(c, {{back + (right ? 2.0f : -2.0f), float(t) + 5.0f}, {tip + (right ? -4.0f : 4.0f), cy},
                {back + (right ? 2.0f : -2.0f), float(b) - 5.0f}},
            kWhite);
}

} // namespace

void PaintOnlineRoomStatusPieces(Canvas& c)
{
    // Level: a ribbon with a star; wins: a ribbon with a cup.
    Plate(c, 222, 222, 279, 246, Style(Rgba{150, 200, 255, 255}, Rgba{60, 110, 200, 255}, 8.0f));
    c.Star(236.0f, 234.0f, 8.0f, 3.5f, 5, kWhite);
    Plate(c, 222, 246, 279, 265, Style(Rgba{255, 220, 130, 255}, Rgba{210, 140, 40, 255}, 7.0f));
    cardart::RoundedRect(c, 231.0f, 249.0f, 243.0f, 257.0f, 3.0f, kWhite);
    c.Rect(235, 257, 239, 261, kWhite);
    c.Rect(232, 261, 242, 263, kWhite);
    for (int i = 0; i < 4; ++i) {
        Badge(c, 291, 265 + 26 * i, 380, 292 + 26 * i, Rgba{60, 170, 80, 255}, kSeats[i], 0);
        // The pitch here is 25, not 26, so that the fourth row ends at 366, exactly where the
        // deck-phase block begins.
        Badge(c, 379, 266 + 25 * i, 490, 291 + 25 * i, Rgba{70, 120, 210, 255}, kSeats[i], 1);
        Badge(c, 379, 366 + 26 * i, 490, 392 + 26 * i, Rgba{150, 90, 200, 255}, kSeats[i], 2);
    }
    // Just joined: a bright sticker with a sparkle.
    Plate(c, 11, 360, 137, 394, Style(Rgba{255, 236, 140, 255}, Rgba{240, 160, 40, 255}, 12.0f));
    c.Star(30.0f, 377.0f, 11.0f, 4.0f, 4, kWhite);
    c.Star(46.0f, 369.0f, 5.0f, 2.0f, 4, kWhite);
    for (float x = 60.0f; x < 126.0f; x += 8.0f)
        c.Disc(x, 377.0f, 2.0f, Rgba{255, 255, 255, 200});
}

void PaintOnlineRoomSeatPieces(Canvas& c)
{
    const Rgba invite{70, 170, 90, 255}, kick{210, 80, 70, 255};
    // Odd seats' tabs hang above their panel, even seats' below: the same tab twice.
    Tab(c, 652, 563, 732, 587, invite, false, 0);
    Tab(c, 652, 593, 732, 617, invite, false, 0);
    // Hovered tabs start at 613, while the plain ones above end at 617. Being painted later, they
    // win the shared rows.
    Tab(c, 662, 613, 732, 637, invite, true, 0);
    Tab(c, 662, 643, 732, 657, invite, true, 0);
    Tab(c, 732, 563, 792, 587, kick, false, 1);
    Tab(c, 732, 593, 792, 617, kick, false, 1);
    Tab(c, 732, 613, 782, 637, kick, true, 1);
    Tab(c, 732, 643, 782, 657, kick, true, 1);
    // Kind 0 (an empty seat) shows the empty-seat picture instead; its cell is the preview
    // backing's.
    for (int k = 1; k <= 4; ++k)
        Portrait(c, 90 + 160 * k, 700, k);
    Arrow(c, 940, 799, 964, 823, true);
    Arrow(c, 938, 823, 962, 847, false);
}

void PaintOnlineRoomRuleIcons(Canvas& c)
{
    // The field's own events: a small board with a star.
    Plate(c, 342, 1, 365, 25, Style(Rgba{170, 220, 150, 255}, Rgba{70, 150, 70, 255}, 5.0f));
    c.Star(353.5f, 13.0f, 7.0f, 3.0f, 5, kWhite);
    // Reset the slots: a cross.
    Plate(c, 365, 1, 382, 25, Style(Rgba{250, 170, 150, 255}, Rgba{200, 70, 60, 255}, 4.0f));
    cardart::Line(c, 369.0f, 8.0f, 378.0f, 18.0f, 2.5f, kWhite);
    cardart::Line(c, 369.0f, 18.0f, 378.0f, 8.0f, 2.5f, kWhite);
    // The event filter: a funnel.
    Plate(c, 450, 1, 475, 25, Style(Rgba{170, 200, 250, 255}, Rgba{60, 100, 190, 255}, 5.0f));
    // The outline is concave where the cone meets the stem, at (464, 14) and (461, 14), so the
    // points must stay in order around the edge.
    Polygon(c, {{455.0f, 6.0f}, {470.0f, 6.0f}, {464.0f, 14.0f}, {464.0f, 20.0f}, {461.0f, 20.0f}, {461.0f, 14.0f}},
            kWhite);
}

} // namespace datakit
