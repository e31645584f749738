/*
 * Paints the board's piece pictures from flat shapes laid back to front on a Canvas, so within a
 * function the order of calls decides what covers what. The icon functions draw around (48, 48) on
 * a canvas the caller supplies, while the remaining public functions build a canvas and return it.
 * x grows to the right and y downwards. Parts that must turn or shrink as one are drawn on a
 * scratch canvas first and then pasted. Nothing is remembered between calls; animation comes only
 * from the frame number passed in.
 */
#include "tools/datakit/generators/board_piece_art.h"

#include <cmath>

namespace datakit::pieces {

namespace {

constexpr float kPi = 3.14159265f;
constexpr Rgba kWhite{255, 255, 255, 255};

Rgba Lighter(Rgba c, float t)
{
    return Mix(c, kWhite, t);
}

// The black end of the mix carries c's own alpha, so darkening a see-through colour does not pull
// it towards opaque. Lighter mixes with opaque white instead; the colours it gets here are opaque
// already.
Rgba Darker(Rgba c, float t)
{
    return Mix(c, Rgba{0, 0, 0, c.a}, t);
}

// Everything is placed from (cx, cy) along one direction: 0 degrees points up and positive angles
// lean right. The tip lies 0.55 of the length ahead and the pommel 0.45 behind, so the whole sword
// measures `length`. With 45 degrees and length 70 from (48, 50), the tip lands near (75, 23) and
// the pommel near (26, 72).
void Sword(Canvas& c, float cx, float cy, float degrees, float length)
{
    const float a = degrees * kPi / 180.0f;
    const float dx = std::sin(a), dy = -std::cos(a); // along the blade, tip first
    const Pt tip{cx + dx * length * 0.55f, cy + dy * length * 0.55f};
    const Pt guard{cx - dx * length * 0.2f, cy - dy * length * 0.2f};
    const Pt pommel{cx - dx * length * 0.45f, cy - dy * length * 0.45f};
    ThickLine(c, guard, tip, 9, Rgba{225, 230, 240, 255});
    // The darker groove runs only from the guard to the middle of the blade and has to follow the
    // blade, which would cover it.
    ThickLine(c, guard, {(guard.x + tip.x) / 2, (guard.y + tip.y) / 2}, 3, Rgba{160, 170, 190, 255});
    // (-dy, dx) is the blade's direction turned by a right angle, so the crossguard stays square
    // to the blade at every angle; it reaches 14 pixels to each side.
    ThickLine(c, {guard.x - dy * 14, guard.y + dx * 14}, {guard.x + dy * 14, guard.y - dx * 14}, 7,
              Rgba{200, 160, 60, 255});
    ThickLine(c, guard, pommel, 7, Rgba{110, 60, 30, 255});
    c.Disc(pommel.x, pommel.y, 5, Rgba{200, 160, 60, 255});
}

// The card is drawn upright on its own small canvas, so that border, star and bevel turn together
// when it is pasted at the angle.
void Card(Canvas& c, float cx, float cy, float degrees, Rgba face)
{
    Canvas card(44, 60, kClear);
    BevelTile(card, face, 1, 4, 5.0f);
    card.Frame(6, 6, 38, 54, 2, Lighter(face, 0.6f));
    FillPolygon(card, StarPoints(22, 30, 11, 5, 4), Lighter(face, 0.75f));
    Paste(c, card, cx, cy, degrees, 1.0f);
}

// Points right and is centred on (cx, cy): the shaft fills the left half and the head the right
// half. It is `size` wide and 0.9 of that high, so size 64 at (48, 48) covers x 16 to 80 and y
// 19.2 to 76.8.
void Arrow(Canvas& c, float cx, float cy, float size, Rgba colour)
{
    const float s = size;
    FillPolygon(c, {{cx + s * 0.5f, cy}, {cx, cy - s * 0.45f}, {cx, cy - s * 0.18f},
                    {cx - s * 0.5f, cy - s * 0.18f}, {cx - s * 0.5f, cy + s * 0.18f},
                    {cx, cy + s * 0.18f}, {cx, cy + s * 0.45f}},
                colour);
}

} // namespace

void IconGem(Canvas& c, Rgba colour)
{
    FillPolygon(c, {{48, 26}, {70, 48}, {48, 70}, {26, 48}}, colour);
    // Light falls from the upper right: that quarter is brightened, the opposite one darkened, and
    // the other two keep the plain colour.
    FillPolygon(c, {{48, 26}, {70, 48}, {48, 48}}, Lighter(colour, 0.5f));
    FillPolygon(c, {{48, 70}, {26, 48}, {48, 48}}, Darker(colour, 0.25f));
}

void IconHouse(Canvas& c, Rgba roof)
{
    const Rgba wall{250, 244, 230, 255};
    c.Rect(26, 46, 70, 80, wall);
    // The roof's lower edge at y 48 overlaps the wall's top at 46 by two rows, so no gap shows
    // between them; the roof must therefore come after the wall.
    FillPolygon(c, {{48, 14}, {82, 48}, {14, 48}}, Lighter(roof, 0.15f));
    FillPolygon(c, {{48, 14}, {82, 48}, {72, 48}, {48, 24}}, Darker(roof, 0.25f));
    c.Rect(42, 58, 54, 80, Rgba{140, 90, 50, 255});
    c.Rect(30, 52, 38, 60, Rgba{120, 190, 240, 255});
    c.Rect(58, 52, 66, 60, Rgba{120, 190, 240, 255});
}

void IconSwords(Canvas& c, int count)
{
    Sword(c, 48, 50, 45, 70);
    Sword(c, 48, 50, -45, 70);
    // Any count above one adds two small yellow stars, one above the crossing and one below it,
    // painted over the swords.
    if (count > 1) {
        // The stronger battle: a red burst behind the crossing.
        FillPolygon(c, StarPoints(48, 20, 12, 5, 5), Rgba{255, 220, 80, 255});
        FillPolygon(c, StarPoints(48, 82, 10, 4, 5), Rgba{255, 220, 80, 255});
    }
}

void IconSkull(Canvas& c)
{
    const Rgba bone{240, 236, 222, 255};
    c.Ellipse(48, 42, 26, 24, bone);
    // The jaw starts at y 56, inside the cranium that reaches down to 66, so the two bone shapes
    // join without a seam.
    c.Rect(36, 56, 60, 72, bone);
    c.Ellipse(38, 44, 7, 8, kInk);
    c.Ellipse(58, 44, 7, 8, kInk);
    FillPolygon(c, {{48, 52}, {52, 59}, {44, 59}}, kInk);
    // Four dark gaps, 2 pixels wide and 5 apart, divide the lower jaw into five teeth.
    for (int i = 0; i < 4; ++i)
        c.Rect(39 + i * 5, 64, 41 + i * 5, 72, kInk);
}

void IconCards(Canvas& c, int count)
{
    const Rgba face{250, 250, 255, 255};
    if (count > 1) {
        Card(c, 36, 50, -14, Rgba{255, 210, 90, 255});
        Card(c, 58, 48, 12, face);
    } else {
        Card(c, 48, 48, 0, face);
    }
}

void IconStars(Canvas& c, int count, Rgba colour, bool drop)
{
    // A falling star moves up by 8 to make room for the arrow, which takes y 62 to 90 and is
    // painted last so that it stays whole where they meet.
    const float y = drop ? 40.0f : 48.0f;
    if (count > 1) {
        FillPolygon(c, StarPoints(32, y + 4, 20, 8, 5), colour);
        FillPolygon(c, StarPoints(64, y - 4, 20, 8, 5), Lighter(colour, 0.3f));
    } else {
        FillPolygon(c, StarPoints(48, y, 28, 11, 5), colour);
        FillPolygon(c, StarPoints(48, y, 14, 6, 5), Lighter(colour, 0.5f));
    }
    if (drop) {
        // Falling away: an arrow down beneath.
        FillPolygon(c, {{48, 90}, {30, 70}, {42, 70}, {42, 62}, {54, 62}, {54, 70}, {66, 70}},
                    Rgba{255, 90, 90, 255});
    }
}

void IconSwirl(Canvas& c, bool withArrow)
{
    // Discs along a spiral of two full turns, growing and shifting from white to violet on the way
    // out. At i = 80, t is 0.5: one turn done, 20 pixels from the middle, disc radius 4. Even at
    // the rim the steps are under 3 pixels against a radius of about 5.5, so the discs merge into
    // a band; fewer steps or a wider spiral could break it into dots.
    for (int i = 0; i < 160; ++i) {
        const float t = float(i) / 160.0f;
        const float a = t * 4.0f * kPi;
        const float r = 4.0f + t * 32.0f;
        c.Disc(48 + r * std::cos(a), 48 + r * std::sin(a), 2.5f + t * 3.0f,
               Mix(Rgba{255, 255, 255, 255}, Rgba{170, 120, 255, 255}, t));
    }
    if (withArrow)
        Arrow(c, 66, 72, 30, Rgba{255, 240, 120, 255});
}

void IconArrows(Canvas& c, int count)
{
    const Rgba colour{255, 255, 255, 255};
    // Count 0 is meant to be laid over IconSwirl with its arrow: this one sits at the upper left,
    // the swirl's own at the lower right, which makes two arrows in all.
    if (count == 0) {
        Arrow(c, 28, 24, 26, Rgba{255, 240, 120, 255});
    } else if (count == 1) {
        Arrow(c, 48, 48, 64, colour);
    } else {
        Arrow(c, 40, 48, 52, colour);
        Arrow(c, 62, 48, 52, Rgba{255, 240, 120, 255});
    }
}

void IconSnowflake(Canvas& c)
{
    const Rgba colour{90, 150, 220, 255};
    for (int k = 0; k < 6; ++k) {
        const float a = float(k) * kPi / 3.0f;
        const float dx = std::cos(a), dy = std::sin(a);
        ThickLine(c, {48, 48}, {48 + dx * 36, 48 + dy * 36}, 6, colour);
        // Each arm carries two pairs of twigs, 18 and 28 pixels out, leaning about 46 degrees to
        // either side of the arm's direction. The outer twigs end about 35 pixels along the arm,
        // just short of its tip at 36.
        for (float at : {18.0f, 28.0f}) {
            const Pt p{48 + dx * at, 48 + dy * at};
            for (float side : {-1.0f, 1.0f}) {
                const float b = a + side * 0.8f;
                ThickLine(c, p, {p.x + std::cos(b) * 10, p.y + std::sin(b) * 10}, 4, colour);
            }
        }
    }
    c.Disc(48, 48, 6, colour);
}

void IconIce(Canvas& c)
{
    const Rgba glass{230, 250, 255, 230};
    // The block is slightly see-through (alpha 230), while the facet and the edges over it are
    // opaque. The three edge lines meet at (48, 40), the facet's lower corner, so these points
    // must move together.
    FillPolygon(c, {{48, 12}, {66, 30}, {62, 70}, {48, 86}, {34, 70}, {30, 30}}, glass);
    FillPolygon(c, {{48, 12}, {66, 30}, {48, 40}}, Rgba{255, 255, 255, 255});
    ThickLine(c, {48, 40}, {48, 86}, 2, Rgba{150, 200, 230, 255});
    ThickLine(c, {30, 30}, {48, 40}, 2, Rgba{150, 200, 230, 255});
    ThickLine(c, {66, 30}, {48, 40}, 2, Rgba{150, 200, 230, 255});
}

void IconHearts(Canvas& c, int count, Rgba colour)
{
    if (count > 1) {
        Heart(c, 34, 50, 36, colour);
        // The second heart has a fixed pink, so that it stands out from the first whatever colour
        // was passed.
        Heart(c, 62, 44, 36, Rgba{255, 200, 220, 255});
    } else {
        Heart(c, 48, 48, 58, colour);
    }
    // A small cross of healing.
    const Rgba red{230, 60, 90, 255};
    // Both bars are centred on (48, 49) and are painted after the hearts, for either count.
    c.Rect(44, 38, 52, 60, red);
    c.Rect(37, 45, 59, 53, red);
}

void IconDie(Canvas& c)
{
    // The five pips lie 13 pixels from the middle (28) in each direction. Drawing them on an
    // upright die first lets one paste turn and enlarge face and pips together.
    Canvas die(56, 56, kClear);
    BevelTile(die, Rgba{250, 250, 250, 255}, 1, 5, 10.0f);
    for (Pt p : {Pt{15, 15}, Pt{28, 28}, Pt{41, 41}, Pt{41, 15}, Pt{15, 41}})
        die.Disc(p.x, p.y, 5, kInk);
    Paste(c, die, 48, 48, 12, 1.1f);
}

void IconTarget(Canvas& c)
{
    c.Ring(48, 48, 36, 4, Rgba{200, 200, 210, 200});
    c.Ring(48, 48, 22, 4, Rgba{200, 200, 210, 200});
    c.Disc(48, 48, 7, Rgba{200, 200, 210, 200});
}

void IconCrown(Canvas& c)
{
    const Rgba gold{250, 200, 60, 255};
    FillPolygon(c, {{16, 70}, {16, 34}, {32, 52}, {48, 22}, {64, 52}, {80, 34}, {80, 70}}, gold);
    // The band runs 4 pixels below the crown's body, which ends at y 70, and so hides its lower
    // edge.
    c.Rect(16, 64, 80, 74, Darker(gold, 0.2f));
    c.Disc(48, 22, 5, Rgba{230, 60, 60, 255});
    c.Disc(16, 34, 4, Rgba{230, 60, 60, 255});
    c.Disc(80, 34, 4, Rgba{230, 60, 60, 255});
    c.Disc(48, 58, 6, Rgba{90, 200, 255, 255});
}

// The id splits into one of four shapes and one of six symbols, which gives 24 different emblems
// before they repeat. Id 13 gives shape 1 (the shield) and symbol 3 (the moon); id 24 would look
// like id 0 again.
Canvas HomeMark(int id, Rgba colour)
{
    // The emblem fills the middle of the picture: it stands above its home panel, which shows
    // around it.
    Canvas full(128, 128, kClear);
    Canvas& c = full;
    const int shape = id % 4, symbol = (id / 4) % 6;
    const Rgba body = colour, rim = Darker(colour, 0.45f), glyph = Lighter(colour, 0.8f);
    switch (shape) {
    case 0: // a round badge
        ShadedDisc(c, 64, 64, 58, Lighter(body, 0.35f), body);
        c.Ring(64, 64, 58, 6, rim);
        break;
    case 1: // a shield
        // For the shield, diamond and pennant the rim is no outline call but a larger polygon
        // under a smaller one, so the rim must come first. In the diamond the corners lie 10
        // pixels apart, which leaves a border about 7 pixels wide.
        FillPolygon(c, {{14, 14}, {114, 14}, {114, 60}, {64, 118}, {14, 60}}, rim);
        FillPolygon(c, {{22, 21}, {106, 21}, {106, 58}, {64, 107}, {22, 58}}, body);
        break;
    case 2: // a diamond
        FillPolygon(c, {{64, 4}, {124, 64}, {64, 124}, {4, 64}}, rim);
        FillPolygon(c, {{64, 14}, {114, 64}, {64, 114}, {14, 64}}, body);
        break;
    default: // a pennant on a pole
        c.Rect(20, 8, 28, 122, Rgba{120, 80, 40, 255});
        FillPolygon(c, {{28, 12}, {118, 40}, {28, 70}}, rim);
        FillPolygon(c, {{28, 18}, {108, 40}, {28, 63}}, body);
        break;
    }
    // The symbol moves onto the pennant's cloth, whose middle lies near (55, 40), and shrinks to
    // 0.6 because the cloth narrows. A star with outer radius 30 becomes 18 there.
    const float gx = shape == 3 ? 56.0f : 64.0f, gy = shape == 3 ? 40.0f : 62.0f;
    const float s = shape == 3 ? 0.6f : 1.0f;
    switch (symbol) {
    case 0: FillPolygon(c, StarPoints(gx, gy, 30 * s, 12 * s, 5), glyph); break;
    case 1: Heart(c, gx, gy, 54 * s, glyph); break;
    case 2:
        FillPolygon(c, {{gx - 28 * s, gy + 18 * s}, {gx - 28 * s, gy - 14 * s}, {gx - 14 * s, gy},
                        {gx, gy - 24 * s}, {gx + 14 * s, gy}, {gx + 28 * s, gy - 14 * s},
                        {gx + 28 * s, gy + 18 * s}},
                    glyph);
        break;
    case 3: // a moon
        c.Disc(gx, gy, 26 * s, glyph);
        // The crescent is what remains after a smaller, shifted disc in the body colour covers
        // part of the first; nothing is erased, so this disc has to come second.
        c.Disc(gx + 12 * s, gy - 8 * s, 22 * s, body);
        break;
    case 4: // a flower
        // Neighbouring petals are about 17.6 pixels apart with a radius of 11, so they overlap
        // into one blossom; the yellow middle goes on last.
        for (int k = 0; k < 5; ++k) {
            const float a = float(k) * 2.0f * kPi / 5.0f;
            c.Disc(gx + 15 * s * std::cos(a), gy + 15 * s * std::sin(a), 11 * s, glyph);
        }
        c.Disc(gx, gy, 9 * s, Rgba{250, 210, 60, 255});
        break;
    default: // a bolt
        FillPolygon(c, {{gx + 6 * s, gy - 30 * s}, {gx - 18 * s, gy + 4 * s}, {gx - 2 * s, gy + 4 * s},
                        {gx - 8 * s, gy + 30 * s}, {gx + 18 * s, gy - 6 * s}, {gx + 2 * s, gy - 6 * s}},
                    glyph);
        break;
    }
    Canvas small(128, 128, kClear);
    // The outline is added at full size and shrinks with the emblem, from 3 pixels to about 1.8.
    // The polygons stay at least 4 pixels inside the canvas, which leaves room for it.
    Paste(small, WithOutline(full, 3.0f, Rgba{255, 255, 255, 230}), 64, 64, 0.0f, 0.6f);
    return small;
}

Canvas CardBack()
{
    Canvas c(128, 128, kClear);
    const Rgba blue{50, 70, 150, 255};
    BevelTile(c, blue, 14, 6, 8.0f);
    c.Frame(24, 24, 104, 104, 3, Rgba{230, 200, 110, 255});
    FillPolygon(c, StarPoints(64, 64, 30, 12, 8), Rgba{230, 200, 110, 255});
    c.Disc(64, 64, 9, Rgba{250, 240, 200, 255});
    return c;
}

Canvas Chest(int kind)
{
    static const Rgba kWood[3] = {{150, 90, 40, 255}, {70, 100, 170, 255}, {130, 60, 150, 255}};
    // Kind must not be negative, as it indexes the table. The wood wraps after three kinds, but
    // the contents below do not: everything beyond 1 gets the heart.
    const Rgba wood = kWood[kind % 3], band{235, 196, 80, 255};
    Canvas c(128, 128, kClear);
    c.Ellipse(64, 116, 52, 9, Rgba{0, 0, 0, 90});
    // The body and the rounded lid.
    c.Rect(16, 58, 112, 112, wood);
    c.Rect(16, 58, 112, 64, Darker(wood, 0.3f));
    // The lid is a whole ellipse from y 28 to 88, so its lower half also covers the body; the
    // bands, frame and lock have to follow it.
    c.Ellipse(64, 58, 48, 30, Lighter(wood, 0.15f));
    c.Rect(16, 58, 112, 62, Lighter(wood, 0.15f));
    for (int x : {24, 98})
        c.Rect(x, 30, x + 7, 112, band);
    c.Frame(16, 58, 112, 112, 4, band);
    // The lock, and what the chest holds shining through.
    c.Rect(56, 54, 72, 74, band);
    c.Disc(64, 64, 3, kInk);
    if (kind == 0)
        FillPolygon(c, StarPoints(64, 90, 12, 5, 5), Rgba{255, 240, 120, 255});
    else if (kind == 1)
        c.Rect(56, 82, 72, 102, Rgba{250, 250, 255, 255});
    else
        Heart(c, 64, 92, 24, Rgba{255, 160, 200, 255});
    return c;
}

Canvas PlayShop(Rgba colour)
{
    Canvas c(128, 128, kClear);
    c.Ellipse(64, 118, 46, 7, Rgba{0, 0, 0, 90});
    // Counter, posts and a striped awning in the owner's colour.
    c.Rect(26, 40, 32, 112, Rgba{120, 80, 40, 255});
    c.Rect(96, 40, 102, 112, Rgba{120, 80, 40, 255});
    c.Rect(20, 78, 108, 112, Rgba{200, 150, 90, 255});
    c.Frame(20, 78, 108, 112, 3, Rgba{120, 80, 40, 255});
    // Six strips of 17 pixels run from x 14 to 116, exactly the width of the bar above them. Even
    // strips take the owner's colour, odd ones are white, and each ends in a point at y 52. They
    // hide the tops of the posts, which start at y 40.
    for (int i = 0; i < 6; ++i) {
        const int x = 14 + i * 17;
        FillPolygon(c, {{float(x), 24}, {float(x + 17), 24}, {float(x + 17), 44}, {float(x + 8.5f), 52},
                        {float(x), 44}},
                    i % 2 ? Rgba{250, 250, 250, 255} : colour);
    }
    c.Rect(14, 18, 116, 26, Darker(colour, 0.3f));
    // Toys on the counter: a ball and a little bear.
    c.Disc(44, 70, 9, Rgba{250, 90, 90, 255});
    c.Disc(44, 70, 4, Rgba{255, 220, 100, 255});
    c.Disc(82, 68, 10, Rgba{190, 130, 70, 255});
    c.Disc(76, 58, 4, Rgba{190, 130, 70, 255});
    c.Disc(88, 58, 4, Rgba{190, 130, 70, 255});
    c.Disc(64, 96, 7, Rgba{255, 230, 120, 255});
    return c;
}

Canvas Kunai(Rgba colour)
{
    Canvas c(128, 128, kClear);
    c.Ellipse(64, 112, 20, 5, Rgba{0, 0, 0, 100});
    // Blade down into the panel, the grip wrapped in the owner's colour, a ring on top.
    FillPolygon(c, {{64, 112}, {80, 66}, {64, 58}, {48, 66}}, Rgba{210, 215, 225, 255});
    // The left half of the blade is repainted darker, which gives it a ridge down the middle.
    FillPolygon(c, {{64, 112}, {64, 58}, {48, 66}}, Rgba{160, 165, 180, 255});
    c.Rect(58, 28, 70, 60, colour);
    for (int y = 30; y < 58; y += 6)
        c.Rect(58, y, 70, y + 2, Darker(colour, 0.4f));
    // The ring reaches down to about y 30, over the top of the grip at 28, so the two look joined.
    c.Ring(64, 20, 10, 4, Rgba{90, 90, 100, 255});
    return c;
}

// Each layer is a separate picture on the same 64 x 64 grid, so positions must agree between
// layers. Frames run 0 to 5, and any layer other than 0 or 1 gives the sparkle, which is the same
// for both bomb sets.
Canvas BombLayer(bool fieldEvent, int layer, int frame)
{
    Canvas c(64, 64, kClear);
    // One sine wave over six frames, so the frame after 5 matches frame 0 and the loop has no
    // jump. The body's radius is 20 at frame 0 and about 20.9 at frames 1 and 2.
    const float swell = 1.0f + 0.05f * std::sin(float(frame) / 6.0f * 2.0f * kPi);
    const Rgba body = fieldEvent ? Rgba{170, 40, 40, 255} : Rgba{40, 42, 56, 255};
    if (layer == 0) {
        ShadedDisc(c, 32, 38, 20 * swell, Lighter(body, 0.35f), Darker(body, 0.3f));
        c.Disc(25, 31, 5, Rgba{255, 255, 255, 130});
        c.Rect(28, 12, 36, 20, Rgba{120, 120, 130, 255});
        // The fuse bends a little more each frame as it burns.
        const float bend = float(frame) * 1.2f;
        ThickLine(c, {32, 13}, {36 + bend * 0.3f, 7}, 3, Rgba{140, 100, 60, 255});
        if (fieldEvent) {
            c.Disc(32, 40, 7, Rgba{240, 230, 220, 255});
            c.Disc(29, 39, 2, kInk);
            c.Disc(35, 39, 2, kInk);
        }
        return c;
    }
    if (layer == 1) {
        // A glow around the body, pulsing with the frame.
        const float pulse = 0.6f + 0.4f * std::sin(float(frame) / 6.0f * 2.0f * kPi);
        // Pulse stays between 0.2 and 1, so the alpha stays between 140 and 220 and fits its byte;
        // frame 0 gives 180.
        c.Glow(32, 38, 30, Rgba{255, uint8_t(fieldEvent ? 90 : 160), 60, uint8_t(120 + 100 * pulse)});
        return c;
    }
    // The sparkle at the fuse's end.
    const float spark = 6.0f + float(frame % 3) * 2.5f;
    // This is the fuse's end from layer 0: bend * 0.3 there equals frame * 0.36 here, so frame 5
    // gives 37.8 in both. Change one and the other must follow, or the sparkle leaves the fuse.
    const float x = 36.0f + float(frame) * 0.36f;
    c.Glow(x, 7, spark * 1.8f, Rgba{255, 200, 80, 200});
    FillPolygon(c, StarPoints(x, 7, spark, spark * 0.35f, 4, float(frame) * 0.4f), Rgba{255, 250, 200, 255});
    return c;
}

} // namespace datakit::pieces
