// The shop's item pictures (shop/<name>, 128 high; the home page's tiles 128, 294 or 461 wide),
// the confirmation's previews of card packs and discounts (512 x 512), the crates' opening frames
// (animation/crate<k>_<jj>: a box that shakes, then bursts open; crate 3 256 x 256) and the bag the
// bag previews stand in (qzaadd/bagB03 behind, bagF07 in front, 512 x 512). The item table names
// the pictures (Shop_BuildItemImages), so every picture it names is made.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "shop/shop_catalogue.h"
#include "tools/datakit/generators/board_picture_art.h"
#include "tools/datakit/kit.h"

namespace {

using datakit::Canvas;
using datakit::ColourFromName;
using datakit::Mix;
using datakit::Rgba;

// Draws the shop's pictures in code and packs them into three archives. The generator at the end
// collects picture names from the item table, and ItemPicture picks a drawing by the name's prefix
// or suffix, passing home tiles on to HomeTile. Small helpers build the motifs from canvas shapes,
// and the turned ones go through TurnedRect to Polygon. Later shapes cover earlier ones, so the
// order of the drawing calls is part of each picture. Colours not fixed here come from
// ColourFromName, so renaming an item can also recolour it. Preview, CrateFrame and Bag make the
// larger pictures from the same helpers.
constexpr float kPi = 3.14159265f;
constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kInk{50, 36, 28, 255};
constexpr Rgba kWood{150, 96, 50, 255};
constexpr Rgba kWoodDark{96, 58, 28, 255};
constexpr Rgba kGold{246, 196, 64, 255};
constexpr Rgba kSkin{250, 214, 180, 255};

// Searching backwards from position 0 can match at the very start and nowhere else, so the rest of
// the string is not scanned.
bool StartsWith(const std::string& s, const char* prefix)
{
    return s.rfind(prefix, 0) == 0;
}

bool EndsWith(const std::string& s, const char* suffix)
{
    // The length test has to come first: with a suffix longer than the string the unsigned
    // subtraction would wrap, and compare would throw for a position past the end.
    const std::string tail(suffix);
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

struct SPoint {
    float x, y;
};

// A convex polygon, filled where every edge has the point on its inner side.
void Polygon(Canvas& c, const std::vector<SPoint>& p, Rgba colour)
{
    // The list must hold at least one point, since the bounding box starts from p[0]. The box
    // limits how many pixels are tested below.
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const SPoint& q : p) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    // Twice the signed area by the shoelace sum. Its sign tells which way round the points run, so
    // callers may list them in either direction; the mirrored ears in Pig rely on this.
    float area = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const SPoint& a = p[i];
        const SPoint& b = p[(i + 1) % p.size()];
        area += a.x * b.y - b.x * a.y;
    }
    const float sign = area < 0 ? -1.0f : 1.0f;
    for (int y = int(y0); y <= int(y1); ++y)
        for (int x = int(x0); x <= int(x1); ++x) {
            // The pixel's centre must lie on the inner side of each edge, and a centre exactly on
            // an edge counts as inside. For the triangle (0,0), (10,0), (0,10) the sum is 100 and
            // the sign +1; pixel (2,2) gives 25, 50 and 25 and is filled, while pixel (7,7) gives
            // -50 at the slanted edge and is left out. A concave outline would lose parts under
            // this test.
            bool inside = true;
            for (size_t i = 0; i < p.size() && inside; ++i) {
                const SPoint& a = p[i];
                const SPoint& b = p[(i + 1) % p.size()];
                inside = sign * ((b.x - a.x) * (float(y) + 0.5f - a.y) - (b.y - a.y) * (float(x) + 0.5f - a.x)) >= 0;
            }
            if (inside)
                c.Plot(x, y, colour, 1.0f);
        }
}

// A rectangle turned by `angle` about its centre.
void TurnedRect(Canvas& c, float cx, float cy, float hw, float hh, float angle, Rgba colour)
{
    // The sizes hw and hh are half the width and height. As y grows downwards, a positive angle
    // turns the rectangle clockwise on the picture. The corners are listed in order around the
    // rectangle, which keeps the outline convex for Polygon.
    const float s = std::sin(angle), k = std::cos(angle);
    std::vector<SPoint> p;
    for (const auto& [dx, dy] : {std::pair{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}})
        p.push_back({cx + dx * k - dy * s, cy + dx * s + dy * k});
    Polygon(c, p, colour);
}

// Three rectangles of shrinking size, drawn back to front, leave a 3 pixel ink rim and a 5 pixel
// white margin around the coloured field. The rim lies outside hw and hh, so a card takes 3 pixels
// more on each side than its arguments say.
void Card(Canvas& c, float cx, float cy, float hw, float hh, float angle, Rgba colour)
{
    TurnedRect(c, cx, cy, hw + 3, hh + 3, angle, kInk);
    TurnedRect(c, cx, cy, hw, hh, angle, kWhite);
    TurnedRect(c, cx, cy, hw - 5, hh - 5, angle, colour);
    c.Star(cx, cy, hw * 0.45f, hw * 0.2f, 5, Mix(colour, kWhite, 0.7f));
}

// A small figure: head, hair and a body in the colour.
void Person(Canvas& c, float cx, float base, float size, Rgba body, Rgba hair)
{
    // The proportions hang on size, measured up from base, the line the figure stands on. The hair
    // reaches 1.28 times size above it: with base 122 and size 50 the figure ends at y 58.
    c.Ellipse(cx, base - size * 0.35f, size * 0.34f, size * 0.36f, body);
    c.Rect(int(cx - size * 0.34f), int(base - size * 0.35f), int(cx + size * 0.34f), int(base), body);
    c.Disc(cx, base - size * 0.95f, size * 0.3f, kSkin);
    c.Ellipse(cx, base - size * 1.12f, size * 0.32f, size * 0.16f, hair);
    c.Disc(cx - size * 0.1f, base - size * 0.95f, size * 0.035f, kInk);
    c.Disc(cx + size * 0.1f, base - size * 0.95f, size * 0.035f, kInk);
}

// The face counts from zero: face 4 draws the pips k = 0 to 4, which makes a five. It indexes
// kDiePips directly, so it has to be a row of that table.
void Die(Canvas& c, float cx, float cy, float half, int face, Rgba body)
{
    TurnedRect(c, cx, cy, half + 2, half + 2, 0.0f, kInk);
    TurnedRect(c, cx, cy, half, half, 0.0f, body);
    // Light bodies get dark pips and dark bodies white ones. The cream die of the m_misc tile sums
    // to 255 + 236 + 170 = 661, above 500, so its pips are ink.
    const Rgba pip = body.r + body.g + body.b > 500 ? kInk : kWhite;
    for (int k = 0; k <= face; ++k) {
        // Taking 1 off the table's grid values puts value 1 at the die's centre, and 0 and 2 at
        // 0.55 of the half size on either side.
        const int* at = datakit::kDiePips[face][k];
        c.Disc(cx + float(at[0] - 1) * half * 0.55f, cy + float(at[1] - 1) * half * 0.55f, half * 0.16f, pip);
    }
}

// A square box with plank lines and a coloured band, turned as one piece about its centre.
// ItemPicture uses it for the still picture and CrateFrame for the animation.
void Crate(Canvas& c, float cx, float cy, float half, float angle, Rgba band)
{
    TurnedRect(c, cx, cy, half + 3, half + 3, angle, kWoodDark);
    TurnedRect(c, cx, cy, half, half, angle, kWood);
    for (float k : {-0.5f, 0.0f, 0.5f}) {
        const float s = std::sin(angle), co = std::cos(angle);
        // The line's distance from the centre is turned along with the box. At angle 0 the three
        // lines sit at half the box's half size above the centre, on it and as far below; without
        // the sine part they would slide off a tilted box.
        TurnedRect(c, cx - k * half * s, cy + k * half * co, half, half * 0.06f, angle, kWoodDark);
    }
    // The band comes last so that it runs over the plank lines.
    TurnedRect(c, cx, cy, half * 0.16f, half, angle, band);
}

void CandyCane(Canvas& c, float x, float top, float length, float width)
{
    // The cane is a row of overlapping discs; t steps by 0.004, about 250 discs, close enough that
    // the outline looks smooth at the sizes used here.
    for (float t = 0; t <= 1.0f; t += 0.004f) {
        float px = x, py = top + 0.3f * length + t * 0.7f * length;
        const bool hook = t < 0.35f;
        if (hook) {
            // Over the first 35 percent of t the angle goes from 0 to half a turn. The hook thus
            // starts at x, peaks 0.12 of the length below top and comes down 0.36 of the length to
            // the left of x.
            const float a = kPi * (t / 0.35f);
            px = x - 0.18f * length + 0.18f * length * std::cos(a);
            py = top + 0.18f * length - 0.18f * length * std::sin(a) + 0.12f * length;
        }
        // Eighteen bands along t, even ones white and odd ones red: t = 0.1 gives int(1.8) = 1, a
        // red band.
        const Rgba stripe = int(t * 18) % 2 ? Rgba{230, 40, 50, 255} : kWhite;
        c.Disc(px, py, width, stripe);
    }
}

void Pumpkin(Canvas& c, float cx, float cy, float r)
{
    // The middle lobe is last in the list so that its brighter orange lies over the two darker
    // side lobes.
    for (float k : {-0.5f, 0.5f, 0.0f})
        c.Ellipse(cx + k * r, cy, r * 0.6f, r * 0.8f, k == 0 ? Rgba{250, 140, 30, 255} : Rgba{230, 110, 20, 255});
    c.Rect(int(cx - r * 0.08f), int(cy - r * 1.05f), int(cx + r * 0.08f), int(cy - r * 0.7f), Rgba{70, 120, 40, 255});
}

void Tree(Canvas& c, float cx, float base, float h)
{
    for (int k = 0; k < 3; ++k) {
        // Tiers start a quarter of the height apart but are 0.4 of it tall, so they overlap. With
        // base 118 and h 100 they cover 18 to 58, 43 to 83 and 68 to 108, and the trunk starts at
        // 103, inside the lowest tier.
        const float top = base - h + float(k) * h * 0.25f, w = h * (0.25f + 0.12f * float(k));
        Polygon(c, {{cx, top}, {cx + w, top + h * 0.4f}, {cx - w, top + h * 0.4f}}, Rgba{40, 140, 70, 255});
    }
    c.Rect(int(cx - h * 0.06f), int(base - h * 0.15f), int(cx + h * 0.06f), int(base), kWoodDark);
    c.Star(cx, base - h, h * 0.1f, h * 0.04f, 5, kGold);
}

void Pig(Canvas& c, float cx, float cy, float r)
{
    const Rgba pink{250, 170, 190, 255}, dark{210, 110, 140, 255};
    // The ears are drawn before the head, whose disc then hides their inner corners.
    Polygon(c, {{cx - r * 0.8f, cy - r * 0.5f}, {cx - r * 0.5f, cy - r * 1.05f}, {cx - r * 0.3f, cy - r * 0.6f}}, dark);
    Polygon(c, {{cx + r * 0.8f, cy - r * 0.5f}, {cx + r * 0.5f, cy - r * 1.05f}, {cx + r * 0.3f, cy - r * 0.6f}}, dark);
    c.Disc(cx, cy, r * 0.85f, pink);
    c.Ellipse(cx, cy + r * 0.2f, r * 0.35f, r * 0.25f, dark);
    c.Disc(cx - r * 0.12f, cy + r * 0.2f, r * 0.06f, kInk);
    c.Disc(cx + r * 0.12f, cy + r * 0.2f, r * 0.06f, kInk);
    c.Disc(cx - r * 0.35f, cy - r * 0.2f, r * 0.08f, kInk);
    c.Disc(cx + r * 0.35f, cy - r * 0.2f, r * 0.08f, kInk);
}

void Paw(Canvas& c, float cx, float cy, float r, Rgba colour)
{
    c.Ellipse(cx, cy + r * 0.3f, r * 0.55f, r * 0.45f, colour);
    for (int k = 0; k < 4; ++k) {
        // The toes fan from 0.15 to about 0.85 of a half turn; the minus signs place them from
        // left to right in an arc above the pad.
        const float a = kPi * (0.15f + 0.233f * float(k));
        c.Disc(cx - r * 0.75f * std::cos(a), cy - r * 0.45f * std::sin(a) - r * 0.2f, r * 0.2f, colour);
    }
}

// A discount tag with its percentage as digits and a drawn per-cent sign.
void Tag(Canvas& c, float cx, float cy, float s, int percent)
{
    Polygon(c, {{cx - 0.9f * s, cy - 0.5f * s}, {cx + 0.6f * s, cy - 0.5f * s}, {cx + 0.95f * s, cy},
                {cx + 0.6f * s, cy + 0.5f * s}, {cx - 0.9f * s, cy + 0.5f * s}},
            Rgba{220, 50, 60, 255});
    c.Ring(cx + 0.62f * s, cy, 0.08f * s, 0.03f * s, kWhite);
    // The digits' scale follows the tag: size 80 gives 3 and size 300 gives 13. The lower limit of
    // 1 matters below size 22, where the division would round down to 0.
    c.Label(std::to_string(percent), int(cx - 0.35f * s), int(cy), std::max(1, int(s / 22)), kWhite);
    const float px = cx + 0.18f * s;
    c.Ring(px - 0.1f * s, cy - 0.17f * s, 0.07f * s, 0.03f * s, kWhite);
    c.Ring(px + 0.1f * s, cy + 0.17f * s, 0.07f * s, 0.03f * s, kWhite);
    // The bar's positive angle leans its top to the right, between the ring at the upper left and
    // the one at the lower right.
    TurnedRect(c, px, cy, 0.025f * s, 0.28f * s, 0.5f, kWhite);
}

// A foil card pack with the pack's colour and a card peeking out.
void Pack(Canvas& c, float cx, float cy, float s, Rgba colour)
{
    // The card goes down before the foil, so that the pack covers its lower part and the rest
    // peeks out at the top.
    Card(c, cx + 0.15f * s, cy - 0.35f * s, 0.3f * s, 0.42f * s, 0.25f, Mix(colour, kWhite, 0.3f));
    TurnedRect(c, cx, cy + 0.08f * s, 0.42f * s, 0.55f * s, -0.05f, Mix(colour, kInk, 0.4f));
    TurnedRect(c, cx, cy + 0.08f * s, 0.38f * s, 0.51f * s, -0.05f, colour);
    for (int k = 0; k < 6; ++k)
        c.Rect(int(cx - 0.36f * s), int(cy - 0.42f * s + float(k) * 0.17f * s), int(cx + 0.36f * s),
               int(cy - 0.4f * s + float(k) * 0.17f * s), Mix(colour, kWhite, 0.5f));
    c.Star(cx, cy + 0.1f * s, 0.2f * s, 0.09f * s, 5, kGold);
}

// Fans one strip per colour, the outer ones tilted outwards and set slightly lower. Later strips
// overlap earlier ones, so the order of the colours shows. An empty list draws nothing.
void Swatches(Canvas& c, float cx, float cy, float s, const std::vector<Rgba>& colours)
{
    const int n = int(colours.size());
    for (int k = 0; k < n; ++k) {
        // The position a runs from -0.5 to 0.5; three colours give -0.5, 0 and 0.5. The lower
        // limit of 1 keeps a single colour from dividing by zero, and that strip then sits at
        // -0.5.
        const float a = -0.5f + float(k) / float(std::max(1, n - 1));
        TurnedRect(c, cx + a * 0.5f * s, cy + std::fabs(a) * 0.1f * s, 0.14f * s, 0.4f * s, a * 0.8f, kInk);
        TurnedRect(c, cx + a * 0.5f * s, cy + std::fabs(a) * 0.1f * s, 0.12f * s, 0.38f * s, a * 0.8f, colours[size_t(k)]);
    }
}

// Returns the strips for a colour pack. The known names have fixed lists that match what they are
// called, and their length sets the number of strips: cp_redblue has four, the others three.
std::vector<Rgba> PackColours(const std::string& name)
{
    if (name == "cp_teal")
        return {{30, 160, 160, 255}, {60, 200, 190, 255}, {20, 120, 130, 255}};
    if (name == "cp_purple")
        return {{130, 60, 170, 255}, {170, 100, 210, 255}, {90, 40, 130, 255}};
    if (name == "cp_silver")
        return {{190, 195, 205, 255}, {230, 232, 238, 255}, {140, 145, 160, 255}};
    if (name == "cp_redblue")
        return {{220, 50, 60, 255}, {50, 90, 210, 255}, {220, 50, 60, 255}, {50, 90, 210, 255}};
    if (name == "cp_halloween")
        return {{250, 140, 30, 255}, {110, 50, 140, 255}, {40, 30, 40, 255}};
    if (name == "cp_xmas")
        return {{210, 40, 50, 255}, {40, 140, 70, 255}, {255, 255, 255, 255}};
    // Any other name still gets three strips: its own derived colour, that colour mixed with
    // white, and that colour mixed with ink.
    return {ColourFromName(name), Mix(ColourFromName(name), kWhite, 0.4f), Mix(ColourFromName(name), kInk, 0.3f)};
}

// The unit's colour and hair, from its key.
Rgba BodyOf(const std::string& key)
{
    // The word in front of the key separates this colour from the hair's, which is looked up for
    // the same key.
    return ColourFromName("body" + key);
}

Rgba HairOf(const std::string& key)
{
    // The share of ink darkens the hair so that it stands out from the face.
    return Mix(ColourFromName("hair" + key), kInk, 0.3f);
}

// The home page's tiles: what each tab sells, in a picture `width` wide from the left edge.
void HomeTile(Canvas& c, const std::string& name, int width)
{
    // The motif is centred in the tile's own width, not in the canvas, which may be wider: a tile
    // of 294 on a canvas of 512 has its middle at 147.
    const float W = float(width), cx = W / 2, cy = 64;
    c.VerticalGradient(ColourFromName(name), Mix(ColourFromName(name), kWhite, 0.6f));
    if (name == "m_cards") {
        // Five cards from left to right, tilted by their distance from the middle, with the outer
        // ones 6 pixels lower per step to form a fan.
        for (int k = -2; k <= 2; ++k)
            Card(c, cx + float(k) * 40, cy + 8 + std::fabs(float(k)) * 6, 26, 38, float(k) * 0.2f,
                 ColourFromName("card" + std::to_string(k)));
    } else if (name == "m_characters") {
        for (int k = -3; k <= 3; ++k)
            Person(c, cx + float(k) * 60, 122, 50, ColourFromName("c" + std::to_string(k)), ColourFromName("h" + std::to_string(k)));
    } else if (name == "m_challenges") {
        c.Rect(int(cx) - 6, 96, int(cx) + 6, 112, kGold);
        c.Rect(int(cx) - 26, 110, int(cx) + 26, 120, kWoodDark);
        c.Ellipse(cx, 50, 34, 40, kGold);
        c.Ring(cx - 36, 46, 14, 5, kGold);
        c.Ring(cx + 36, 46, 14, 5, kGold);
        c.Star(cx, 48, 18, 8, 5, kWhite);
        for (int k : {-1, 1})
            c.Star(cx + float(k) * 100, 60, 16, 7, 5, kWhite);
    } else if (name == "m_fields") {
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 9; ++col) {
                // Grid steps turn into a slanted view: a column goes right and down, a row left
                // and down. With the tile 294 wide, col - row runs from -4 to 8, so the centres
                // lie between x 83 and 275.
                const float x = cx + float(col - row) * 16, y = 30 + float(col + row) * 8;
                Polygon(c, {{x, y - 8}, {x + 16, y}, {x, y + 8}, {x - 16, y}},
                        (row + col) % 3 == 0 ? Rgba{240, 90, 80, 255} : (row + col) % 3 == 1 ? Rgba{90, 150, 240, 255} : Rgba{120, 200, 90, 255});
            }
    } else if (name == "m_halloween") {
        Pumpkin(c, cx, 74, 40);
    } else if (name == "m_xmas") {
        Tree(c, cx, 118, 100);
    } else if (name == "m_pigformation") {
        Pig(c, cx, 70, 44);
    } else if (name == "m_misc") {
        Die(c, cx - 22, 70, 24, 4, Rgba{255, 236, 170, 255});
        c.Disc(cx + 30, 50, 18, Rgba{40, 90, 170, 255});
        c.Disc(cx + 30, 50, 14, Rgba{110, 170, 240, 255});
        c.Star(cx + 26, 96, 18, 8, 5, kGold);
    } else if (name == "m_pets") {
        Paw(c, cx, 64, 40, Rgba{120, 70, 50, 255});
    } else if (name == "m_arcade") {
        c.Rect(int(cx) - 30, 20, int(cx) + 30, 116, Rgba{220, 60, 70, 255});
        c.Disc(cx, 50, 26, Rgba{200, 230, 255, 230});
        for (int k = 0; k < 4; ++k)
            c.Disc(cx - 12 + float(k % 2) * 24, 44 + float(k / 2) * 14, 7, ColourFromName("ball" + std::to_string(k)));
        c.Rect(int(cx) - 10, 88, int(cx) + 10, 104, kInk);
    } else {
        // Home tiles without a motif of their own end up here and get six coloured discs, three to
        // a row.
        for (int k = 0; k < 6; ++k)
            c.Disc(cx - 45 + float(k % 3) * 45, 40 + float(k / 3) * 48, 18, ColourFromName("all" + std::to_string(k)));
    }
}

// An item's picture of 128 x 128 (a home tile's `width`), by its family.
void ItemPicture(Canvas& c, const std::string& name, int width)
{
    const float cx = 64, cy = 64;
    // The prefixes are tried in turn and the first match wins. A name that matches none is taken
    // for a unit's item, so a new family needs its branch before the last one.
    if (StartsWith(name, "m_")) {
        HomeTile(c, name, width);
    } else if (StartsWith(name, "cardpack_")) {
        c.VerticalGradient(Rgba{250, 245, 230, 255}, Rgba{235, 220, 190, 255});
        Pack(c, cx, cy + 6, 100, ColourFromName(name));
    } else if (StartsWith(name, "disc_")) {
        c.VerticalGradient(Rgba{255, 240, 220, 255}, Rgba{250, 210, 180, 255});
        // The number after the five characters of "disc_" is the percentage, so disc_20 shows 20.
        // std::stoi throws if no digits follow.
        Tag(c, cx, cy, 80, std::stoi(name.substr(5)));
    } else if (StartsWith(name, "field_")) {
        c.VerticalGradient(Mix(ColourFromName(name), kWhite, 0.6f), ColourFromName(name));
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) {
                const float x = cx + float(col - row) * 14, y = 40 + float(col + row) * 7;
                Polygon(c, {{x, y - 7}, {x + 14, y}, {x, y + 7}, {x - 14, y}},
                        (row * 4 + col) % 4 == 0 ? Rgba{240, 90, 80, 255} : Rgba{250, 250, 240, 255});
            }
    } else if (StartsWith(name, "dice_")) {
        c.VerticalGradient(Rgba{240, 250, 240, 255}, Rgba{200, 230, 200, 255});
        Die(c, cx - 10, cy + 8, 30, 4, Mix(ColourFromName(name), kWhite, 0.3f));
        Die(c, cx + 26, cy - 24, 16, 2, Mix(ColourFromName(name), kWhite, 0.3f));
    } else if (StartsWith(name, "cp_")) {
        c.VerticalGradient(Rgba{250, 248, 240, 255}, Rgba{230, 225, 210, 255});
        Swatches(c, cx, cy, 110, PackColours(name));
    } else if (StartsWith(name, "currency_xm_candy")) {
        c.VerticalGradient(Rgba{40, 70, 140, 255}, Rgba{160, 200, 250, 255});
        // A name ending in _10 shows three canes to suggest a larger amount, other candy names
        // one.
        const int n = EndsWith(name, "_10") ? 3 : 1;
        // The offset keeps the group balanced about its middle: three canes stand at -26, 0 and
        // 26, a single one at 0. The extra 10 pixels to the right make up for part of the hook,
        // which hangs to the left.
        for (int k = 0; k < n; ++k)
            CandyCane(c, cx + 10 + float(k - (n - 1) / 2.0f) * 26, 14, 100, 6);
    } else if (StartsWith(name, "crate_")) {
        c.VerticalGradient(Rgba{250, 240, 220, 255}, Rgba{230, 210, 170, 255});
        // The same four colours stand in CrateFrame; change both together so that the still
        // picture and the animation keep matching.
        static const Rgba kBands[4] = {{200, 60, 60, 255}, {60, 120, 200, 255}, {120, 60, 160, 255}, kGold};
        // The name's last character picks the band. The clamp keeps the index inside the table
        // even if that character is not a digit from 0 to 3.
        Crate(c, cx, cy + 4, 40, -0.08f, kBands[std::clamp(name.back() - '0', 0, 3)]);
    } else if (StartsWith(name, "conv_pig")) {
        c.VerticalGradient(Rgba{255, 240, 245, 255}, Rgba{250, 210, 220, 255});
        Pig(c, cx - 14, cy + 10, 36);
        if (EndsWith(name, "star"))
            c.Star(cx + 32, cy - 28, 22, 10, 5, kGold);
        else {
            c.Disc(cx + 32, cy - 28, 20, Rgba{40, 90, 170, 255});
            c.Disc(cx + 32, cy - 28, 15, Rgba{110, 170, 240, 255});
        }
    } else {
        // A unit's item: its card, or the unit in the look the item sells.
        std::string key = name.substr(2);
        // Removing the look's suffix leaves the bare key, so a unit keeps the same body and hair
        // colours across its items. A name such as x_abc_ha17 becomes abc. Both _ha17 and _ha must
        // be listed, as neither matches the other's ending.
        for (const char* suffix : {"_cp", "_ha17", "_ha", "_xm"})
            if (EndsWith(key, suffix))
                key = key.substr(0, key.size() - std::string(suffix).size());
        const Rgba body = BodyOf(key), hair = HairOf(key);
        c.VerticalGradient(Mix(body, kWhite, 0.75f), Mix(body, kWhite, 0.45f));
        if (EndsWith(name, "_cp")) {
            Person(c, cx - 18, 118, 58, body, hair);
            Swatches(c, cx + 34, cy, 70, {Mix(body, kInk, 0.3f), Mix(body, kWhite, 0.4f), ColourFromName(name)});
        } else if (EndsWith(name, "_ha") || EndsWith(name, "_ha17")) {
            Person(c, cx, 122, 62, body, hair);
            // A name ending in _ha17 does not end in _ha, so it takes the orange hat and the plain
            // _ha the purple one.
            const Rgba hat = EndsWith(name, "_ha") ? Rgba{110, 50, 140, 255} : Rgba{250, 140, 30, 255};
            Polygon(c, {{cx - 30, 62}, {cx + 30, 62}, {cx + 4, 8}}, hat);
            c.Rect(int(cx) - 36, 58, int(cx) + 36, 66, Mix(hat, kInk, 0.3f));
        } else if (EndsWith(name, "_xm")) {
            // This look replaces the unit's body colour with red; the hair and the background
            // still carry the unit's own colours.
            Person(c, cx, 122, 62, Rgba{210, 40, 50, 255}, hair);
            Polygon(c, {{cx - 26, 60}, {cx + 26, 60}, {cx + 18, 22}}, Rgba{210, 40, 50, 255});
            c.Rect(int(cx) - 28, 56, int(cx) + 28, 64, kWhite);
            c.Disc(cx + 18, 20, 7, kWhite);
        } else {
            Card(c, cx, cy, 40, 56, 0.0f, Mix(body, kWhite, 0.2f));
            Person(c, cx, 108, 50, body, hair);
        }
    }
}

// The big previews: a pack with cards fanned out of it, or the discount's tag.
Canvas Preview(const std::string& name)
{
    Canvas c(512, 512, kClear);
    // Tested first because both kinds share the start "preview_". The percentage begins after the
    // 13 characters of "preview_disc_".
    if (StartsWith(name, "preview_disc_")) {
        c.Glow(256, 256, 230, Rgba{255, 240, 180, 200});
        Tag(c, 256, 256, 300, std::stoi(name.substr(13)));
        return c;
    }
    // Dropping the 8 characters of "preview_" leaves the pack's item name, so the preview's pack
    // gets the same colour as the small picture of that item.
    const Rgba colour = ColourFromName(name.substr(8));
    c.Glow(256, 300, 240, Rgba{255, 250, 220, 200});
    for (int k = -2; k <= 2; ++k)
        Card(c, 256 + float(k) * 62, 170 + std::fabs(float(k)) * 18, 52, 74, float(k) * 0.22f,
             ColourFromName(name + std::to_string(k)));
    // Drawn after the five cards so that they seem to come out of the pack.
    Pack(c, 256, 330, 300, colour);
    return c;
}

// Frame j of crate k: the box shakes harder and harder, its lid bursts off at frame 26 and the
// glow of the prize grows out of it.
Canvas CrateFrame(int k, int j)
{
    const int size = k == 3 ? 256 : 512;
    // Positions and sizes are given for a 512 pixel picture and multiplied by s, so crate 3 at 256
    // pixels is the same scene at half scale.
    const float s = float(size) / 512.0f, cx = 256 * s, cy = 330 * s, half = 110 * s;
    static const Rgba kBands[4] = {{200, 60, 60, 255}, {60, 120, 200, 255}, {120, 60, 160, 255}, kGold};
    Canvas c(size, size, kClear);
    if (j < 26) {
        // Frames 0 to 25 shake. The strength grows from 0 to 1 and scales the tilt, the sideways
        // swing and the hop, so frame 0 stands still and frame 25 moves most.
        const float strength = float(j) / 25.0f;
        const float angle = 0.12f * strength * std::sin(float(j) * 2.1f);
        // One frame in four lifts the box; the shadow below ignores the hop and stays on the
        // ground.
        const float hop = j % 4 == 1 ? 10 * s * strength : 0;
        c.Ellipse(cx, cy + half + 6 * s, half * 1.1f, 14 * s, Rgba{0, 0, 0, 70});
        Crate(c, cx + 6 * s * strength * std::sin(float(j) * 1.7f), cy - hop, half, angle, kBands[k]);
        TurnedRect(c, cx, cy - half - hop, half + 10 * s, 14 * s, angle, kWoodDark);
        return c;
    }
    // The divisor is the last frame, 37, less 26. It belongs with the generator's 38 frames: with
    // a longer animation t would pass 1 and the alpha values below could leave the range of a
    // byte.
    const float t = float(j - 26) / 11.0f; // 0..1 after the burst
    c.Glow(cx, cy - half, (150 + 90 * t) * s, Rgba{255, 240, 150, uint8_t(220 - 80 * t)});
    for (int r = 0; r < 12; ++r) {
        // Twelve rays evenly spaced round the opening; adding t turns the whole wheel by one
        // radian during the burst, while the rays fade from alpha 200 to 80.
        const float a = 2 * kPi * float(r) / 12 + t;
        TurnedRect(c, cx + std::cos(a) * 150 * s, cy - half + std::sin(a) * 150 * s, 60 * s, 5 * s, a,
                   Rgba{255, 230, 120, uint8_t(200 - 120 * t)});
    }
    c.Ellipse(cx, cy + half + 6 * s, half * 1.1f, 14 * s, Rgba{0, 0, 0, 70});
    Crate(c, cx, cy, half, 0.0f, kBands[k]);
    // The lid flies up and away, turning.
    const float lift = std::min(1.0f, t * 2.5f);
    // The lid moves two and a half times as fast as the burst and has its final place from frame
    // 31 on, where 2.5 * 5 / 11 exceeds 1.
    TurnedRect(c, cx + 120 * s * lift, cy - half - 180 * s * lift, half + 10 * s, 14 * s, 1.2f * lift, kWoodDark);
    for (int p = 0; p < 8; ++p) {
        // The sparks' angles stay between 0.1 and 0.9 of a half turn, so they fly upwards and to
        // the sides. At t = 0 they all start from one point at the opening.
        const float a = kPi * (0.1f + 0.8f * float(p) / 7.0f);
        c.Star(cx + std::cos(a) * 200 * s * t, cy - half - std::sin(a) * 200 * s * t, 12 * s, 5 * s, 5,
               ColourFromName("spark" + std::to_string(p)));
    }
    return c;
}

// The bag the bag previews show: its back (B03) with the opening's inside, its front (F07) with
// a tie.
Canvas Bag(bool front)
{
    // Both halves use the same 512 pixel coordinates, so they line up when one is laid over the
    // other. The opening spans y 100 to 200 and the front begins at 180, which leaves the upper
    // part of the opening in view.
    Canvas c(512, 512, kClear);
    const Rgba cloth{180, 120, 70, 255}, dark{120, 76, 40, 255};
    if (!front) {
        c.Ellipse(256, 300, 210, 200, dark);
        c.Ellipse(256, 150, 150, 50, Rgba{70, 40, 20, 255});
        return c;
    }
    std::vector<SPoint> body;
    for (int k = 0; k <= 24; ++k) {
        // Half an ellipse through the bottom, from (456, 300) by way of (256, 490) to (56, 300).
        const float a = kPi * float(k) / 24.0f;
        body.push_back({256 + 200 * std::cos(a), 300 + 190 * std::sin(a)});
    }
    // These two points close the top with a narrower edge. The outline has to stay convex, as
    // Polygon cannot fill any other shape.
    body.push_back({130, 190});
    body.push_back({382, 190});
    std::reverse(body.begin(), body.end());
    Polygon(c, body, cloth);
    c.Rect(120, 180, 392, 206, dark);
    for (int k = 0; k < 5; ++k)
        c.Disc(170 + float(k) * 43, 193, 6, kGold);
    return c;
}

} // namespace

// Makes the table's item pictures first, then the previews, the crate frames and the two bag
// halves, whose names are fixed here and do not come from the table.
DATAKIT_GENERATOR(shop_item_pictures)
{
    // Has to run before the loop that reads g_ShopItemImages, which takes the picture names from
    // it.
    Shop_BuildItemImages();
    // Entries of kind 0 whose path starts with "shop/" are kept, without those five characters,
    // because the archive's own names do not carry the folder.
    std::vector<std::string> names;
    for (const auto& [id, image] : g_ShopItemImages)
        if (image.kind == 0 && StartsWith(image.path, "shop/"))
            names.push_back(image.path.substr(5));
    // Several items may share a picture. Sorting puts equal names side by side, which std::unique
    // needs, and also fixes the order in which the pictures are written.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const std::string& name : names) {
        // The home page's wide tiles, two and three cell units: the picture at the left of a
        // texture 512 wide (the loader stretches other widths to a power of two, and the cell takes
        // the picture's pixels from the left).
        int width = 128;
        // A new wide tile needs its name here, or it is drawn 128 wide.
        if (name == "m_cards" || name == "m_challenges" || name == "m_fields")
            width = 294;
        else if (name == "m_characters")
            width = 461;
        Canvas c(width == 128 ? 128 : 512, 128, kClear);
        ItemPicture(c, name, width);
        kit.AddToArchive("data/shop.pak", name + ".dat", c.FastTextureFile());
    }
    for (const char* name : {"preview_cardpack_01", "preview_cardpack_02", "preview_cardpack_dlc_01",
                             "preview_cardpack_dlc_02", "preview_cardpack_ccp_01", "preview_cardpack_ccp_02",
                             "preview_disc_10", "preview_disc_20", "preview_disc_30"})
        kit.AddToArchive("data/shop.pak", std::string(name) + ".dat", Preview(name).FastTextureFile());
    // Four crates of 38 frames make 152 pictures. The frame number is padded to two digits, from
    // crate0_00 to crate3_37.
    for (int k = 0; k < 4; ++k)
        for (int j = 0; j < 38; ++j)
            kit.AddToArchive("data/animation.pak",
                             "crate" + std::to_string(k) + "_" + (j < 10 ? "0" : "") + std::to_string(j) + ".dat",
                             CrateFrame(k, j).FastTextureFile());
    kit.AddToArchive("data/qzaadd.pak", "bagB03.dat", Bag(false).FastTextureFile());
    kit.AddToArchive("data/qzaadd.pak", "bagF07.dat", Bag(true).FastTextureFile());
}
