// The fixed card pictures: the card back, the icon sheet of every size class (star-cost icons,
// level gems, stat digits, the recovery strip, the use-timing corner icons, the one-copy marker,
// the set banners) and the 47 frame textures of the 24 frame classes, each kind with its colour
// and border ornament, the hyper frames gilded, the unit frames coloured by frame group with the
// stat row and the side strips for their labels. Frames and backs are painted at size class 2
// (a 360 x 500 face) and reduced; the sheets are painted cell by cell at every size.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "matchview/card_sheet_regions.h"
#include "matchview/card_textures.h"
#include "tools/datakit/generators/card_art.h"
#include "tools/datakit/generators/registry_art.h"
#include "tools/datakit/kit.h"

namespace {

using cardart::Canvas;
using cardart::Rgba;
using cardart::Shade;
using datakit::Mix;

// Paints the fixed card textures and stores them in the kit's archives. The generator at the end
// walks the texture paths listed by the card view, reads kind and size class out of each path and
// hands it to the back, sheet or frame painter; the gold back of hyper cards is added on its own,
// since it is not taken from that list. Style choice and painting are kept apart: StyleOf turns a
// frame class into colour, ornament and two flags, and FramePicture draws from those alone. The
// sheet painters get their cells from matchview's rectangles.
const Rgba kClear{0, 0, 0, 0};
const Rgba kWhite{255, 255, 255, 255};
const Rgba kInk{40, 36, 48, 255};
const Rgba kGold{232, 190, 72, 255};
const Rgba kGoldDark{150, 108, 30, 255};

constexpr float kPi = 3.14159265f;

// Texture sides of the three size classes; the art spans the inclusive full source.
const int kTextureSide[3] = {128, 256, 512};

// ArchiveOf splits the path into the archive and the entry inside it; the entry gets the ending
// ".dat" here, so callers pass paths without one.
void Add(datakit::KitContext& kit, const std::string& path, const Canvas& c)
{
    const datakit::SArchivePath where = datakit::ArchiveOf(path);
    kit.AddToArchive(where.archive, where.entry + ".dat", c.FastTextureFile());
}

// A size-2 painting reduced to size class s.
Canvas AtSize(const Canvas& big, int s)
{
    if (s == 2)
        return big;
    // The factor and kTextureSide have to agree: 512 / 2 = 256 for class 1 and 512 / 4 = 128 for
    // class 0.
    return cardart::Downscaled(big, s == 1 ? 2 : 4, kTextureSide[s], kTextureSide[s]);
}

// ---- The back ----

Canvas BackPicture()
{
    Canvas c(512, 512, kClear);
    datakit::SPlate body;
    body.top = Rgba{70, 52, 150, 255};
    body.bottom = Rgba{32, 22, 80, 255};
    body.border = kGoldDark;
    body.borderWidth = 8;
    body.radius = 24;
    body.gloss = 0.12f;
    // The plate covers 362 x 502 of the 512 canvas and the rest stays transparent. FramePicture
    // uses the same extent, so front and back coincide when a card is turned.
    datakit::Plate(c, 0, 0, 362, 502, body);
    // A lattice of small diamonds.
    for (int y = 40; y < 470; y += 36)
        for (int x = 36 + ((y / 36) % 2) * 18; x < 330; x += 36)
            cardart::FillPolygon(c, cardart::RegularPoints(float(x), float(y), 7, 4), Rgba{130, 110, 220, 120});
    cardart::RoundedFrame(c, 20, 20, 342, 482, 16, 5, kGold);
    // The emblem: a ring with an eight-pointed star and a gem.
    c.Disc(181, 251, 92, Rgba{28, 18, 64, 255});
    // 181, 251 is half of 362 x 502, the middle of the plate; the whole emblem is built around it.
    c.Ring(181, 251, 92, 9, kGold);
    cardart::FillPolygon(c, cardart::RegularPoints(181, 251, 80, 8, 34), Rgba{250, 214, 96, 255});
    // Eight points stand kPi / 4 apart, so a turn of kPi / 8 puts the tips of this smaller star
    // between those of the larger one.
    cardart::FillPolygon(c, cardart::RegularPoints(181, 251, 44, 8, 20, kPi / 8), Rgba{255, 244, 190, 255});
    c.Disc(181, 251, 16, Rgba{200, 60, 90, 255});
    c.Disc(176, 246, 5, Rgba{255, 220, 230, 200});
    for (int i = 0; i < 4; ++i) {
        // Four knobs on the diagonals. The unequal radii 128 and 170 follow the tall face: i = 0
        // gives about (271, 371), 90 pixels right of and 120 below the centre.
        const float a = float(i) * kPi / 2 + kPi / 4;
        c.Disc(181 + 128 * std::cos(a), 251 + 170 * std::sin(a), 10, kGold);
    }
    return c;
}

// ---- The icon sheets ----

// A cell of the sheet as a float box.
struct SBox {
    float l, t, r, b;
    float W() const { return r - l; }
    float H() const { return b - t; }
    float Cx() const { return (l + r) / 2; }
    float Cy() const { return (t + b) / 2; }
};

// Sheet rectangles include their last pixel, while the drawing helpers take right and bottom as
// exclusive, hence the + 1. A cell from 0 to 15 becomes 0..16, with width 16 and centre 8; without
// it icons would be a pixel short and half a pixel off centre.
SBox BoxOf(const SCardSheetRect& r)
{
    return {float(r.left), float(r.top), float(r.right + 1), float(r.bottom + 1)};
}

// Each star is drawn twice, first large in the rim colour and then smaller in the face colour, so
// the difference in radius is the outline. With `ten` the star shrinks to 0.78 of the radius to
// stay within the light disc of 0.82 behind it.
void CostIcon(Canvas& c, SBox b, bool negative, bool ten)
{
    const float rad = std::min(b.W(), b.H()) * 0.5f;
    const Rgba face = negative ? Rgba{170, 210, 250, 255} : Rgba{255, 206, 60, 255};
    const Rgba rim = negative ? Rgba{50, 90, 170, 255} : Rgba{170, 100, 20, 255};
    if (ten) {
        c.Disc(b.Cx(), b.Cy(), rad, rim);
        c.Disc(b.Cx(), b.Cy(), rad * 0.82f, Mix(face, kWhite, 0.3f));
    }
    // A five-pointed star with its tip up reaches a full radius above its centre but only about
    // 0.81 of it below. Moving the centre down by 0.06 of the radius makes it look centred in the
    // cell.
    cardart::FillPolygon(c, cardart::RegularPoints(b.Cx(), b.Cy() + rad * 0.06f, rad * (ten ? 0.78f : 1.0f), 5,
                                              rad * (ten ? 0.34f : 0.44f)),
                     rim);
    cardart::FillPolygon(c, cardart::RegularPoints(b.Cx(), b.Cy() + rad * 0.06f, rad * (ten ? 0.6f : 0.78f), 5,
                                              rad * (ten ? 0.26f : 0.34f)),
                     face);
}

// Indexed by the zero-based level. A larger kCardLevelIcons would leave the new levels with a
// default colour, and a smaller one would not compile.
const Rgba kLevelColours[kCardLevelIcons] = {{80, 200, 100, 255},  {60, 180, 210, 255},
                                             {70, 110, 230, 255},  {160, 90, 220, 255},
                                             {240, 150, 50, 255},  {230, 70, 70, 255},
                                             {250, 220, 80, 255}};

void LevelIcon(Canvas& c, SBox b, int level)
{
    const Rgba gem = kLevelColours[level];
    const float r = std::min(b.W(), b.H()) * 0.48f;
    cardart::FillPolygon(c, cardart::RegularPoints(b.Cx(), b.Cy(), r, 4), Shade(gem, 0.55f));
    cardart::FillPolygon(c, cardart::RegularPoints(b.Cx(), b.Cy(), r * 0.72f, 4), gem);
    // The highlight sits up and left but stays on the gem: its farthest corner reaches 0.18 + 0.18
    // + 0.28 = 0.64 of r in diamond distance, below the gem's 0.72.
    cardart::FillPolygon(c, cardart::RegularPoints(b.Cx() - r * 0.18f, b.Cy() - r * 0.18f, r * 0.28f, 4),
                     Rgba{255, 255, 255, 170});
}

// Padding and outline grow with the cell. A cell 30 high gets pad 3, which is 1 pixel above and
// below after the halving, and an outline of 3; cells under 16 high get no padding, but the
// outline never falls below 1. Negative values are red and keep their minus sign.
void StatDigit(Canvas& c, SBox b, int value)
{
    const int pad = std::max(1, int(b.H()) / 8);
    cardart::Digits(c, std::to_string(value), int(b.l), int(b.t) + pad / 2, int(b.r),
                    int(b.b) - pad / 2, value < 0 ? Rgba{170, 30, 40, 255} : kInk, kWhite,
                    std::max(1, int(b.H()) / 10));
}

void RecoveryDigit(Canvas& c, SBox b, int value)
{
    cardart::RoundedRect(c, b.l + 1, b.t + 1, b.r - 1, b.b - 1, b.H() * 0.3f, Rgba{40, 150, 80, 255});
    cardart::RoundedFrame(c, b.l + 1, b.t + 1, b.r - 1, b.b - 1, b.H() * 0.3f,
                          std::max(1.0f, b.H() / 12), Rgba{20, 90, 40, 255});
    // The inset applies in full on all four sides, to keep the number off the rounded frame: a
    // cell 24 high has a frame 2 wide and an inset of 4.
    const int pad = std::max(1, int(b.H()) / 6);
    cardart::Digits(c, std::to_string(value), int(b.l) + pad, int(b.t) + pad, int(b.r) - pad,
                    int(b.b) - pad, kWhite, Rgba{20, 80, 40, 255}, 0);
}

// Use timing: 0 none, 1 on the board, 2 in battle, 3 both, 4 the snowball fight, 5 never, 6 any.
void CornerIcon(Canvas& c, SBox b, int k)
{
    // Half the shorter side, so the round icon also fits a cell that is not square. The symbols
    // below are all sized from r and keep their proportions in each size class.
    const float r = std::min(b.W(), b.H()) * 0.5f;
    const float cx = b.Cx(), cy = b.Cy();
    c.Disc(cx, cy, r, Rgba{60, 56, 70, 255});
    c.Disc(cx, cy, r * 0.84f, Rgba{245, 242, 232, 255});
    const Rgba board{60, 160, 80, 255}, battle{200, 50, 50, 255};
    switch (k) {
    case 1:
        c.Rect(int(cx - r * 0.45f), int(cy - r * 0.45f), int(cx + r * 0.45f), int(cy + r * 0.45f), board);
        break;
    case 2:
        cardart::Line(c, cx - r * 0.5f, cy + r * 0.5f, cx + r * 0.5f, cy - r * 0.5f, r * 0.22f, battle);
        cardart::Line(c, cx - r * 0.5f, cy - r * 0.5f, cx + r * 0.5f, cy + r * 0.5f, r * 0.22f, battle);
        break;
    case 3:
        // Two triangles share the diagonal from top right to bottom left and form one square of
        // side r, the upper left half in the board colour and the lower right half in the battle
        // colour.
        cardart::FillPolygon(c, {{cx - r * 0.5f, cy - r * 0.5f}, {cx + r * 0.5f, cy - r * 0.5f}, {cx - r * 0.5f, cy + r * 0.5f}},
                         board);
        cardart::FillPolygon(c, {{cx + r * 0.5f, cy - r * 0.5f}, {cx + r * 0.5f, cy + r * 0.5f}, {cx - r * 0.5f, cy + r * 0.5f}},
                         battle);
        break;
    case 4:
        c.Disc(cx, cy, r * 0.5f, Rgba{120, 170, 240, 255});
        c.Disc(cx, cy, r * 0.4f, kWhite);
        break;
    case 6:
        cardart::FillPolygon(c, cardart::RegularPoints(cx, cy, r * 0.6f, 5, r * 0.26f), kGold);
        break;
    default:
        // Reached by 0 and 5 alike, so "none" and "never" show the same grey ring.
        c.Ring(cx, cy, r * 0.42f, r * 0.16f, Rgba{150, 146, 160, 255});
        break;
    }
}

// The digit is drawn without an outline, and the two white dots sit half a height in from each
// end, level with it. The cell therefore has to be clearly wider than it is high.
void Marker(Canvas& c, SBox b)
{
    cardart::RoundedRect(c, b.l, b.t, b.r, b.b, b.H() * 0.35f, Rgba{200, 40, 50, 255});
    cardart::Digits(c, "1", int(b.l), int(b.t) + 1, int(b.r), int(b.b) - 1, kWhite, kClear, 0);
    c.Disc(b.l + b.H() * 0.5f, b.Cy(), b.H() * 0.22f, kWhite);
    c.Disc(b.r - b.H() * 0.5f, b.Cy(), b.H() * 0.22f, kWhite);
}

// Set banners: row 0 (no set) stays clear.
void Banner(Canvas& c, SBox b, int row)
{
    // The sheet starts out transparent, so returning here is all it takes to leave the row clear.
    if (row == 0)
        return;
    // Steps of 0.13 in hue keep neighbouring rows apart: row 1 has 0.21, row 2 has 0.34. Hue
    // wraps, so values past 1 need no care.
    const Rgba colour = cardart::Hue(0.08f + 0.13f * float(row), 0.7f, 0.85f);
    const float notch = b.H() * 0.5f;
    cardart::FillPolygon(c, {{b.l + notch, b.t}, {b.r, b.t}, {b.r - notch, b.Cy()}, {b.r, b.b}, {b.l + notch, b.b},
                         {b.l, b.Cy()}},
                     Shade(colour, 0.7f));
    // The same shape, pointed on the left and notched on the right, pulled in by 18 % of the
    // height at top and bottom. What remains visible of the darker shape is the banner's edge.
    cardart::FillPolygon(c, {{b.l + notch + 1, b.t + b.H() * 0.18f}, {b.r - notch * 0.3f, b.t + b.H() * 0.18f},
                         {b.r - notch * 1.1f, b.Cy()}, {b.r - notch * 0.3f, b.b - b.H() * 0.18f},
                         {b.l + notch + 1, b.b - b.H() * 0.18f}, {b.l + notch * 0.4f, b.Cy()}},
                     colour);
    // The row number is shown as that many dots, 0.8 of the height apart. At height 20, row 3 has
    // dots at 20, 36 and 52 from the left edge, so higher rows need a wider cell.
    for (int i = 0; i < row; ++i)
        c.Disc(b.l + notch * 2 + float(i) * b.H() * 0.8f, b.Cy(), b.H() * 0.18f, kWhite);
}

// Paints one sheet directly at the size of class s, so digits and outlines are fitted to the real
// pixels instead of being blurred by a reduction.
Canvas SystemSheet(int s)
{
    Canvas c(kTextureSide[s], kTextureSide[s], kClear);
    for (bool negative : {false, true})
        for (bool ten : {true, false})
            CostIcon(c, BoxOf(Card_CostIconRect(s, negative, ten)), negative, ten);
    for (int level = 0; level < kCardLevelIcons; ++level)
        LevelIcon(c, BoxOf(Card_LevelIconRect(s, level)), level);
    for (int v = kCardStatDigitMin; v <= kCardStatDigitMax; ++v)
        StatDigit(c, BoxOf(Card_StatDigitRect(s, v)), v);
    // The smallest sheet holds neither the recovery strip nor the marker below, so their
    // rectangles are not asked for at class 0. Recovery numbers start at 1.
    if (s > 0)
        for (int r = 1; r <= kCardRecoveryMax; ++r)
            RecoveryDigit(c, BoxOf(Card_RecoveryDigitRect(s, r)), r);
    for (int k = 0; k < kCardCornerIcons; ++k)
        CornerIcon(c, BoxOf(Card_CornerIconRect(s, k)), k);
    if (s > 0)
        Marker(c, BoxOf(Card_MarkerRect(s)));
    for (int row = 0; row < kCardBannerRows; ++row)
        Banner(c, BoxOf(Card_BannerRowRect(s, row)), row);
    return c;
}

// ---- The frames ----

enum class EOrnament { Dots, Blades, Spikes, Stars, Hearts, Cracks, Laurels, Thorns, Wings };

// What FramePicture needs to know of a frame class. The body colour also yields the gradient, the
// faint motifs and, unless gilded, the border; `gilded` swaps in the gold edges, and `unit`
// selects the layout with the stat row.
struct SFrameStyle {
    Rgba body;
    EOrnament ornament;
    bool gilded = false;
    bool unit = false;
};

// Called with the kinds 1..6. Kind 1 has no entry of its own and takes the grey default;
// KindOrnament has to cover the same kinds.
Rgba KindColour(int kind)
{
    switch (kind) {
    case 2: return {70, 176, 96, 255};   // boost
    case 3: return {204, 64, 56, 255};   // battle
    case 4: return {136, 74, 180, 255};  // trap
    case 5: return {56, 116, 206, 255};  // event
    case 6: return {232, 112, 164, 255}; // gift
    default: return {150, 150, 164, 255};
    }
}

EOrnament KindOrnament(int kind)
{
    switch (kind) {
    case 2: return EOrnament::Dots;
    case 3: return EOrnament::Blades;
    case 4: return EOrnament::Spikes;
    case 5: return EOrnament::Stars;
    case 6: return EOrnament::Hearts;
    default: return EOrnament::Cracks;
    }
}

// Unit frame groups 1..6 (4 also for the group-less units).
Rgba GroupColour(int group)
{
    // Entry 0 is only a filler that lets the group number serve as the index. The index is not
    // checked, so callers must pass 0..6.
    static const Rgba kGroups[7] = {{0, 0, 0, 255},       {236, 140, 48, 255}, {40, 168, 160, 255},
                                    {146, 94, 206, 255},  {88, 130, 190, 255}, {134, 184, 52, 255},
                                    {176, 36, 60, 255}};
    return kGroups[group];
}

SFrameStyle StyleOf(int frameClass)
{
    if (frameClass >= 1 && frameClass <= 6)
        return {KindColour(frameClass), KindOrnament(frameClass), frameClass == 1, false};
    // The gilded twins of kinds 2..6: class 10 is kind 10 - 6 = 4, the purple body with spikes,
    // now with gold edges.
    if (frameClass >= 8 && frameClass <= 12)
        return {KindColour(frameClass - 6), KindOrnament(frameClass - 6), true, false};
    // Unit frames: player (P) and enemy (E) variants of the groups.
    switch (frameClass) {
    // Group g owns the classes 2g + 11 and 2g + 12, the second in the same colour at 0.7 and with
    // thorns: group 3 has 17 and 18. Group 6 has only 23, gilded and winged.
    case 13: return {GroupColour(1), EOrnament::Laurels, false, true};
    case 14: return {Shade(GroupColour(1), 0.7f), EOrnament::Thorns, false, true};
    case 15: return {GroupColour(2), EOrnament::Laurels, false, true};
    case 16: return {Shade(GroupColour(2), 0.7f), EOrnament::Thorns, false, true};
    case 17: return {GroupColour(3), EOrnament::Laurels, false, true};
    case 18: return {Shade(GroupColour(3), 0.7f), EOrnament::Thorns, false, true};
    case 20: return {Shade(GroupColour(4), 0.7f), EOrnament::Thorns, false, true};
    case 21: return {GroupColour(5), EOrnament::Laurels, false, true};
    case 22: return {Shade(GroupColour(5), 0.7f), EOrnament::Thorns, false, true};
    case 23: return {GroupColour(6), EOrnament::Wings, true, true};
    default: return {GroupColour(4), EOrnament::Laurels, false, true}; // 7 and 19
    }
}

// One ornament motif centred on (x, y), `size` across.
void Motif(Canvas& c, EOrnament o, float x, float y, float size, float angle, Rgba colour)
{
    // Only Blades, Spikes, Stars and Thorns use `angle`; the other ornaments stay upright wherever
    // they are placed.
    switch (o) {
    case EOrnament::Dots:
        c.Disc(x, y, size * 0.3f, colour);
        c.Ring(x, y, size * 0.48f, size * 0.08f, colour);
        break;
    case EOrnament::Blades:
        cardart::Sword(c, x, y, size, angle, colour, Shade(colour, 0.7f));
        break;
    case EOrnament::Spikes:
        cardart::FillPolygon(c, cardart::RegularPoints(x, y, size * 0.5f, 3, 0, angle), colour);
        break;
    case EOrnament::Stars:
        cardart::FillPolygon(c, cardart::RegularPoints(x, y, size * 0.5f, 5, size * 0.22f, angle), colour);
        break;
    case EOrnament::Hearts:
        cardart::Heart(c, x, y, size * 0.8f, colour);
        break;
    case EOrnament::Cracks:
        cardart::Line(c, x - size * 0.4f, y - size * 0.3f, x, y + size * 0.1f, size * 0.1f, colour);
        cardart::Line(c, x, y + size * 0.1f, x + size * 0.35f, y - size * 0.2f, size * 0.1f, colour);
        break;
    case EOrnament::Laurels:
        // Three leaves side by side; the outer two are raised by 0.12 of the size, since y grows
        // downwards.
        for (int i = -1; i <= 1; ++i)
            c.Ellipse(x + float(i) * size * 0.28f, y - std::abs(float(i)) * size * 0.12f,
                      size * 0.14f, size * 0.3f, colour);
        break;
    case EOrnament::Thorns:
        // Each thorn turns about its own centre, so the three centres stay in a level row at any
        // angle.
        for (int i = 0; i < 3; ++i)
            cardart::FillPolygon(c, cardart::RegularPoints(x + float(i - 1) * size * 0.3f, y, size * 0.22f, 3,
                                                      0, angle),
                             colour);
        break;
    case EOrnament::Wings:
        cardart::Feather(c, x - size * 0.2f, y, size, colour);
        cardart::Feather(c, x + size * 0.2f, y, size, colour);
        break;
    }
}

// Paints back to front: body, ornaments, gilding, plates, window, then the parts of the unit or
// plain layout. The motifs run over the whole body, and the later plates cover them where text and
// picture go.
Canvas FramePicture(int frameClass)
{
    const SFrameStyle st = StyleOf(frameClass);
    Canvas c(512, 512, kClear);
    const Rgba border = st.gilded ? kGoldDark : Shade(st.body, 0.45f);
    datakit::SPlate body;
    body.top = Mix(st.body, kWhite, 0.25f);
    body.bottom = Shade(st.body, 0.7f);
    body.border = border;
    body.borderWidth = 7;
    body.radius = 22;
    body.gloss = 0.12f;
    datakit::Plate(c, 0, 0, 362, 502, body);

    // The ornament: faint motifs over the body, strong ones in the corners.
    const Rgba faint = cardart::WithAlpha(Shade(st.body, 0.55f), 60);
    for (int y = 30; y < 490; y += 46)
        for (int x = 28 + ((y / 46) % 2) * 23; x < 350; x += 46)
            Motif(c, st.ornament, float(x), float(y), 18, 0.6f, faint);
    const Rgba strong = st.gilded ? kGold : Mix(st.body, kWhite, 0.55f);
    // x, y and turn of each corner motif. Left and right add up to 362 and top and bottom to 502,
    // so the corners mirror each other on the plate.
    const float corners[4][3] = {{26, 26, -0.8f}, {336, 26, 0.8f}, {26, 476, -2.4f}, {336, 476, 2.4f}};
    for (const auto& k : corners)
        Motif(c, st.ornament, k[0], k[1], 28, k[2], strong);
    if (st.gilded) {
        cardart::RoundedFrame(c, 8, 8, 354, 494, 16, 6, kGold);
        cardart::RoundedFrame(c, 14, 14, 348, 488, 12, 2, Rgba{255, 240, 170, 255});
        for (const auto& k : corners)
            c.Disc(k[0], k[1], 7, Rgba{255, 236, 150, 255});
    }

    datakit::SPlate white;
    white.top = white.bottom = kWhite;
    white.border = border;
    white.borderWidth = 3;
    white.radius = 10;
    white.gloss = 0;
    // Name plate, and the corner icon's seat beside it on the other cards.
    datakit::Plate(c, 14, 10, st.unit ? 348 : 306, 58, white);
    // The name plate of these cards ends at 306 and the seat spans 330 - 22 = 308 to 352, which
    // leaves a gap of 2 pixels.
    if (!st.unit) {
        c.Disc(330, 34, 22, border);
        c.Disc(330, 34, 18, Rgba{250, 248, 240, 255});
    }
    // Picture window.
    cardart::RoundedRect(c, 44, 54, 318, 326, 8, st.gilded ? kGold : border);
    // The window is exactly 256 x 256 (308 - 52 and 318 - 62), the size of the largest card
    // picture.
    c.Rect(52, 62, 308, 318, Rgba{24, 22, 30, 255});

    if (st.unit) {
        datakit::Plate(c, 22, 328, 340, 428, white);
        // The side strips for the origin (left) and hyper name (right) labels.
        cardart::RoundedRect(c, 6, 140, 42, 318, 8, Rgba{250, 248, 240, 230});
        cardart::RoundedRect(c, 320, 62, 356, 242, 8, Rgba{250, 248, 240, 230});
        // The stat row: attack, defence, evasion, recovery.
        const float xs[4] = {72, 144, 215, 286};
        const Rgba seats[4] = {{214, 70, 60, 255}, {70, 110, 210, 255}, {70, 170, 90, 255},
                               {230, 120, 160, 255}};
        for (int i = 0; i < 4; ++i) {
            // The last seat is narrower. The seats span 38..106, 110..178, 181..249 and 256..316,
            // so a change to a centre or half width has to keep these gaps.
            const float hw = i == 3 ? 30 : 34;
            cardart::RoundedRect(c, xs[i] - hw, 432, xs[i] + hw, 466, 10, Shade(seats[i], 0.6f));
            cardart::RoundedRect(c, xs[i] - hw + 3, 435, xs[i] + hw - 3, 463, 8,
                                 Mix(seats[i], kWhite, 0.75f));
            // A small emblem above the seat.
            const float ex = xs[i] - hw + 12, ey = 430;
            // The emblem is centred 2 pixels above the seat's top edge and drawn after it, so it
            // overlaps the seat's upper left corner.
            switch (i) {
            case 0: cardart::Sword(c, ex, ey, 22, 0.8f, Rgba{230, 230, 240, 255}, seats[0]); break;
            case 1: cardart::ShieldShape(c, ex, ey, 20, seats[1], Rgba{240, 240, 250, 255}); break;
            case 2: cardart::Feather(c, ex, ey, 20, seats[2]); break;
            default: cardart::Heart(c, ex, ey, 18, seats[3]); break;
            }
        }
    } else {
        datakit::Plate(c, 22, 332, 340, 460, white);
        // Level strip (left) and cost strip (right).
        cardart::RoundedRect(c, 12, 132, 52, 310, 10, cardart::WithAlpha(Shade(st.body, 0.5f), 150));
        // Alpha 150 lets the body and its motifs show through both strips.
        cardart::RoundedRect(c, 312, 60, 350, 250, 10, cardart::WithAlpha(Shade(st.body, 0.5f), 150));
    }
    return c;
}

} // namespace

// The back of a hyper card lying on the board: the back in gold.
Canvas HyperBackPicture(const Canvas& back)
{
    Canvas c = cardart::Downscaled(back, 2, 256, 256);
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            const Rgba p = c.At(x, y);
            // Swapping the roles of red and blue turns violet into gold: the back's (70, 52, 150)
            // becomes (240, 112, 35). Fully transparent pixels are skipped and alpha is kept, so
            // the outline of the card does not change.
            if (p.a)
                c.Put(x, y, Rgba{uint8_t(std::min(255, p.b + 90)), uint8_t(std::min(255, p.g + 60)),
                                 uint8_t(p.r / 2), p.a});
        }
    return c;
}

// The back is painted once and serves the hyper back and all listed back sizes, while a frame is
// painted anew for each of its paths.
DATAKIT_GENERATOR(card_faces)
{
    const Canvas back = BackPicture();
    Add(kit, "cards/back_hyper", HyperBackPicture(back));
    std::set<std::string> written;
    for (const SCardTexturePath& t : View_ListCardTextures()) {
        if (!written.insert(t.path).second)
            continue; // class 19 loads the files of class 7 again
        const std::string name = t.path.substr(t.path.find('/') + 1);
        // The last character of the path tells the size class: a path ending in 64 gives 0, one
        // ending in 128 gives 1, and the rest count as class 2. A new size suffix needs its own
        // test here.
        const int s = t.path.back() == '4' ? 0 : t.path.back() == '8' ? 1 : 2;
        // rfind from position 0 can match only at the start, so this asks whether the name begins
        // with "back".
        if (name.rfind("back", 0) == 0) {
            Add(kit, t.path, AtSize(back, s));
            continue;
        }
        if (name.rfind("system", 0) == 0) {
            Add(kit, t.path, SystemSheet(s));
            continue;
        }
        // The class is found by building each class's path and comparing. Class 0 is left out, the
        // first class with a matching name is painted, and a path that matches none gets no file.
        for (int frameClass = 1; frameClass < kCardFrameClasses; ++frameClass)
            if (t.path == "cards/" + View_GetCardFrameName(frameClass) + View_GetCardSizeSuffix(s)) {
                Add(kit, t.path, AtSize(FramePicture(frameClass), s));
                break;
            }
    }
}
