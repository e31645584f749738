// The pictures the match's effect graphics load: the status icons over units (the carried card
// effects and the three stat boosts), the wall and the co-op protection plane. The hyper-card
// effects' pictures are in hyper_effect_pictures.cpp.
#include <cmath>
#include <functional>
#include <string>

#include "tools/datakit/generators/board_piece_art.h"
#include "tools/datakit/generators/piece_art.h"
#include "tools/datakit/kit.h"

namespace {

using datakit::Canvas;
using datakit::Pt;
using datakit::Rgba;
using datakit::pieces::kClear;
using datakit::pieces::kInk;

constexpr float kPi = 3.14159265f;
constexpr Rgba kWhite{255, 255, 255, 255};

// The part before the first slash picks the archive and the rest is the entry's path.
// "qzaadd/wall" goes to data/qzaadd.pak as "wall.dat", and "events/xmas2018/snowball_nofight" to
// data/events.pak as "xmas2018/snowball_nofight.dat". A path with no slash would serve as both:
// find gives npos, and npos + 1 wraps to 0.
void Add(datakit::KitContext& kit, const std::string& path, const Canvas& c)
{
    const size_t slash = path.find('/');
    const std::string folder = path.substr(0, slash);
    const std::string archive = folder == "events" ? "data/events.pak" : "data/" + folder + ".pak";
    kit.AddToArchive(archive, path.substr(slash + 1) + ".dat", c.TextureFile());
}

// A round badge with a symbol, outlined so it reads over any board.
Canvas Badge(Rgba colour, const std::function<void(Canvas&)>& symbol)
{
    Canvas c(128, 128, kClear);
    // The disc and its rim are drawn before the symbol runs, so symbols lie on top and may cover
    // parts of them. The callback draws in the badge's 128 x 128 coordinates, centred on (64, 64),
    // and is called once before the return.
    datakit::ShadedDisc(c, 64, 64, 58, datakit::Mix(colour, kWhite, 0.35f), colour);
    c.Ring(64, 64, 58, 6, datakit::Mix(colour, kInk, 0.5f));
    symbol(c);
    return c;
}

// `face` must be 1 to 6, since it indexes the pip table as face - 1. `cx` and `cy` are the die's
// centre on the target.
void Die(Canvas& c, float cx, float cy, float turn, int face)
{
    // The die is drawn upright on a canvas of its own and turned as a whole when pasted, so the
    // pips can use plain coordinates around the centre (22, 22).
    Canvas die(44, 44, kClear);
    datakit::BevelTile(die, kWhite, 1, 4, 7.0f);
    const Pt pips[6][6] = {{{22, 22}}, {{12, 12}, {32, 32}}, {{12, 12}, {22, 22}, {32, 32}},
                           {{12, 12}, {32, 12}, {12, 32}, {32, 32}},
                           {{12, 12}, {32, 12}, {22, 22}, {12, 32}, {32, 32}},
                           {{12, 12}, {32, 12}, {12, 22}, {32, 22}, {12, 32}, {32, 32}}};
    // Row face - 1 holds exactly `face` pips; the rest of the row is zero-filled, so the loop must
    // stop at `face` or it would put pips in the corner.
    for (int p = 0; p < face; ++p)
        die.Disc(pips[face - 1][p].x, pips[face - 1][p].y, 4, kInk);
    datakit::Paste(c, die, cx, cy, turn, 1.0f);
}

void StatusIcons(datakit::KitContext& kit)
{
    // The lambdas that need these colours capture them by value; the others spell theirs out.
    const Rgba gold{250, 200, 60, 255}, red{220, 60, 60, 255};
    Add(kit, "qzaadd/ucdoll", Badge({150, 110, 80, 255}, [](Canvas& c) {
        // A stitched doll with button eyes.
        c.Disc(64, 46, 20, Rgba{230, 200, 150, 255});
        c.Rect(50, 62, 78, 96, Rgba{230, 200, 150, 255});
        datakit::ThickLine(c, {50, 70}, {34, 84}, 8, Rgba{230, 200, 150, 255});
        datakit::ThickLine(c, {78, 70}, {94, 84}, 8, Rgba{230, 200, 150, 255});
        c.Disc(57, 44, 4, kInk);
        c.Disc(71, 44, 4, kInk);
        for (int i = 0; i < 4; ++i)
            c.Rect(56 + i * 5, 74, 58 + i * 5, 84, Rgba{120, 60, 40, 255});
    }));
    Add(kit, "qzaadd/ban128", Badge({240, 240, 240, 255}, [red](Canvas& c) {
        c.Ring(64, 64, 44, 12, red);
        // The bar ends about 40 px from the centre, within the ring's band, so the two join
        // without a gap.
        datakit::ThickLine(c, {36, 36}, {92, 92}, 12, red);
    }));
    Add(kit, "qzaadd/rebit", Badge({250, 190, 210, 255}, [](Canvas& c) {
        // A rabbit's head.
        c.Ellipse(52, 38, 8, 22, kWhite);
        c.Ellipse(76, 38, 8, 22, kWhite);
        c.Disc(64, 72, 26, kWhite);
        c.Disc(55, 68, 4, kInk);
        c.Disc(73, 68, 4, kInk);
        c.Disc(64, 78, 4, Rgba{240, 120, 150, 255});
    }));
    Add(kit, "qzaadd/hammer", Badge({120, 170, 230, 255}, [](Canvas& c) {
        datakit::ThickLine(c, {46, 92}, {78, 44}, 10, Rgba{150, 100, 60, 255});
        // The head gets its own canvas so that its bevel turns with it. Pasted after the handle,
        // it covers the handle's upper end.
        Canvas head(60, 30, kClear);
        datakit::BevelTile(head, Rgba{170, 175, 190, 255}, 1, 5, 5.0f);
        datakit::Paste(c, head, 80, 42, -56, 1.0f);
    }));
    Add(kit, "qzaadd/lostChild", Badge({120, 200, 140, 255}, [](Canvas& c) {
        c.Disc(56, 42, 13, Rgba{250, 220, 190, 255});
        c.Rect(46, 56, 66, 88, Rgba{90, 120, 220, 255});
        // A question mark beside the child.
        c.Ring(86, 42, 12, 5, kWhite);
        // This patch erases the ring's upper left quarter to open the hook. It uses the badge's
        // own colour, so a change to the colour given to Badge has to be made here too.
        c.Rect(72, 30, 86, 42, Rgba{120, 200, 140, 255});
        c.Rect(84, 52, 89, 64, kWhite);
        c.Disc(86, 72, 3.5f, kWhite);
    }));
    Add(kit, "qzaadd/costOfMight", Badge({110, 60, 150, 255}, [gold](Canvas& c) {
        // A coin with a darker rim, and a lightning bolt over it as one six-cornered polygon.
        c.Disc(64, 64, 30, gold);
        c.Ring(64, 64, 30, 4, datakit::Mix(gold, kInk, 0.4f));
        datakit::FillPolygon(c, {{70, 38}, {50, 68}, {62, 68}, {56, 92}, {78, 58}, {66, 58}}, kWhite);
    }));
    // The three stat boosts: attack, defence, evasion.
    Add(kit, "qzaadd/boostStat0", Badge({220, 80, 60, 255}, [](Canvas& c) {
        datakit::ThickLine(c, {40, 88}, {86, 42}, 12, Rgba{235, 240, 250, 255});
        // The crossguard is at right angles to the blade, and its midpoint (46, 82) lies on the
        // blade's line x + y = 128. Changing one end of either stroke breaks that.
        datakit::ThickLine(c, {36, 72}, {56, 92}, 8, Rgba{220, 180, 70, 255});
        // The white upward arrow marks a boost and recurs in the next two badges, there a little
        // smaller. It's drawn last so the symbol can't cover it.
        datakit::FillPolygon(c, {{64, 14}, {82, 30}, {72, 30}, {72, 44}, {56, 44}, {56, 30}, {46, 30}}, kWhite);
    }));
    Add(kit, "qzaadd/boostStat1", Badge({70, 120, 210, 255}, [](Canvas& c) {
        datakit::FillPolygon(c, {{38, 40}, {90, 40}, {90, 66}, {64, 96}, {38, 66}}, Rgba{230, 235, 250, 255});
        // The smaller shield inside the first leaves a pale border around the blue field.
        datakit::FillPolygon(c, {{46, 46}, {82, 46}, {82, 64}, {64, 86}, {46, 64}}, Rgba{110, 160, 230, 255});
        datakit::FillPolygon(c, {{64, 10}, {80, 26}, {70, 26}, {70, 36}, {58, 36}, {58, 26}, {48, 26}}, kWhite);
    }));
    // The four feathers step 6 px right and 8 px down while their half-width shrinks from 26 to
    // 17. The left ends move in from x = 34 to 61 and the right ends only from 86 to 95, which
    // gives the wing its slant.
    Add(kit, "qzaadd/boostStat2", Badge({70, 190, 120, 255}, [](Canvas& c) {
        // A wing.
        for (int i = 0; i < 4; ++i)
            c.Ellipse(60.0f + float(i) * 6.0f, 56.0f + float(i) * 8.0f, 26.0f - float(i) * 3.0f, 7,
                      Rgba{240, 250, 255, 255});
        datakit::FillPolygon(c, {{64, 10}, {80, 26}, {70, 26}, {70, 36}, {58, 36}, {58, 26}, {48, 26}}, kWhite);
    }));
    Add(kit, "qzaadd/icecream", Badge({140, 210, 240, 255}, [](Canvas& c) {
        datakit::FillPolygon(c, {{44, 60}, {84, 60}, {64, 104}}, Rgba{220, 170, 100, 255});
        // The lower scoop reaches y = 72 and covers the cone's rim at y = 60, so it must follow
        // the cone.
        c.Disc(64, 52, 20, Rgba{255, 200, 220, 255});
        c.Disc(56, 40, 12, Rgba{255, 250, 235, 255});
        c.Disc(72, 40, 12, Rgba{160, 100, 70, 255});
    }));
    Add(kit, "qzaadd/val2018_heart", Badge({250, 180, 200, 255}, [](Canvas& c) {
        // The larger brown heart is drawn first, 2 px lower, and remains as a border around the
        // red one.
        datakit::Heart(c, 64, 66, 72, Rgba{120, 60, 40, 255});
        datakit::Heart(c, 64, 64, 54, Rgba{230, 60, 90, 255});
    }));
    Add(kit, "qzaadd/reverse", Badge({230, 150, 50, 255}, [](Canvas& c) {
        c.Ring(64, 64, 32, 9, kWhite);
        // The patch in the badge's colour cuts the lower left quarter out of the ring to make an
        // open arc. It must match the colour given to Badge and come before the arrowhead, which
        // it would otherwise partly erase.
        c.Rect(24, 60, 64, 100, Rgba{230, 150, 50, 255});
        datakit::FillPolygon(c, {{22, 64}, {46, 64}, {34, 84}}, kWhite);
    }));
    Add(kit, "qzaadd/skipturn", Badge({120, 120, 140, 255}, [red](Canvas& c) {
        // The hourglass is two triangles that share the corner (64, 64); the white bars cap their
        // wide ends and the red stroke goes over both.
        datakit::FillPolygon(c, {{42, 30}, {86, 30}, {64, 64}}, Rgba{250, 230, 170, 255});
        datakit::FillPolygon(c, {{64, 64}, {86, 98}, {42, 98}}, Rgba{250, 230, 170, 255});
        c.Rect(38, 26, 90, 31, kWhite);
        c.Rect(38, 97, 90, 102, kWhite);
        datakit::ThickLine(c, {34, 34}, {94, 94}, 8, red);
    }));
    Add(kit, "qzaadd/doubledice", Badge({80, 80, 110, 255}, [](Canvas& c) {
        // Both dice show two. The second is pasted later and covers the first where they overlap.
        Die(c, 48, 56, -12, 2);
        Die(c, 80, 72, 14, 2);
    }));
    Add(kit, "qzaadd/frostwalker", Badge({150, 210, 250, 255}, [](Canvas& c) {
        // A boot leaving frost behind.
        c.Rect(50, 30, 70, 76, Rgba{120, 80, 60, 255});
        // The foot overlaps the shaft between y = 66 and 76 in the same brown, so the two
        // rectangles read as one boot.
        c.Rect(50, 66, 92, 84, Rgba{120, 80, 60, 255});
        c.Rect(46, 84, 96, 90, Rgba{230, 245, 255, 255});
        for (int i = 0; i < 3; ++i)
            datakit::FillPolygon(c, datakit::StarPoints(30, 40.0f + float(i) * 22.0f, 7, 2.5f, 6), kWhite);
    }));
    // This icon has two colours and so doesn't go through Badge; the lambda is called on the spot
    // and its returned canvas is what gets stored.
    Add(kit, "qzaadd/redblue128", [] {
        Canvas c(128, 128, kClear);
        c.Disc(64, 64, 58, Rgba{60, 100, 230, 255});
        datakit::FillPolygon(c, {{6, 6}, {122, 6}, {6, 122}}, Rgba{0, 0, 0, 0});
        Canvas red(128, 128, kClear);
        red.Disc(64, 64, 58, Rgba{230, 60, 60, 255});
        // The red disc is laid over the blue one where x + y < 128, the upper left half: (10, 20)
        // is taken and (100, 28) isn't. Its own alpha serves as the weight, so the soft rim blends
        // and the clear corners add nothing.
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x)
                if (x + y < 128)
                    c.Plot(x, y, red.At(x, y), float(red.At(x, y).a) / 255.0f);
        c.Ring(64, 64, 58, 6, kInk);
        // The white line runs along x + y = 128, exactly over the stepped seam between the halves.
        // It and the ring must follow the pixel loop.
        datakit::ThickLine(c, {24, 104}, {104, 24}, 5, kWhite);
        return c;
    }());
    Add(kit, "qzaadd/bloodlust", Badge({60, 20, 30, 255}, [](Canvas& c) {
        // A drop of blood with a fang's glint.
        datakit::FillPolygon(c, {{64, 20}, {86, 64}, {42, 64}}, Rgba{220, 30, 40, 255});
        // The disc is as wide as the triangle's base, x = 42 to 86, so the two flow together into
        // a drop.
        c.Disc(64, 72, 22, Rgba{220, 30, 40, 255});
        c.Ellipse(56, 70, 5, 9, Rgba{255, 150, 150, 255});
    }));
    Add(kit, "qzaadd/snatcher", Badge({60, 60, 80, 255}, [](Canvas& c) {
        // A little bomb with a grabbing hand.
        datakit::ShadedDisc(c, 56, 70, 22, Rgba{90, 90, 110, 255}, Rgba{20, 20, 30, 255});
        c.Disc(50, 66, 4, kWhite);
        c.Disc(62, 66, 4, kWhite);
        for (int f = 0; f < 3; ++f)
            datakit::ThickLine(c, {80, 60}, {96.0f, 42.0f + float(f) * 10.0f}, 6, Rgba{250, 210, 180, 255});
        // The fuse starts at y = 48, where the bomb's body ends at the top (70 - 22).
        datakit::ThickLine(c, {56, 48}, {62, 32}, 4, Rgba{150, 110, 70, 255});
    }));
    Add(kit, "qzaadd/playtag", Badge({250, 170, 60, 255}, [](Canvas& c) {
        // Two figures, one reaching for the other.
        for (int i = 0; i < 2; ++i) {
            // The figures stand at x = 44 and 84. Their joints are offsets from x, so both have
            // the same leaning pose.
            const float x = 44.0f + float(i) * 40.0f;
            c.Disc(x, 38, 10, kWhite);
            datakit::ThickLine(c, {x, 50}, {x - 4, 76}, 8, kWhite);
            datakit::ThickLine(c, {x - 4, 76}, {x - 14, 96}, 6, kWhite);
            datakit::ThickLine(c, {x - 4, 76}, {x + 8, 96}, 6, kWhite);
        }
        // The arm starts on the left figure's body and ends at x = 74, 10 px short of the right
        // one's centre line.
        datakit::ThickLine(c, {44, 56}, {74, 52}, 6, kWhite);
    }));
    Add(kit, "qzaadd/hideandseek", Badge({90, 70, 140, 255}, [](Canvas& c) {
        // A peeking eye.
        c.Ellipse(64, 64, 38, 20, kWhite);
        c.Disc(64, 64, 13, Rgba{60, 120, 200, 255});
        c.Disc(64, 64, 6, kInk);
        // The eyelid is a rectangle in the badge's colour, drawn last. It ends at y = 58, where
        // the pupil begins, so the pupil stays whole while the upper part of the iris is hidden. A
        // new badge colour has to be repeated here.
        c.Rect(20, 40, 108, 58, Rgba{90, 70, 140, 255});
    }));
    // Unlike the other icons this one goes to the events archive, because its path starts with
    // "events/".
    Add(kit, "events/xmas2018/snowball_nofight", Badge({220, 240, 255, 255}, [red](Canvas& c) {
        datakit::ShadedDisc(c, 64, 64, 28, kWhite, Rgba{190, 210, 235, 255});
        c.Ring(64, 64, 46, 9, red);
        datakit::ThickLine(c, {32, 32}, {96, 96}, 9, red);
    }));
}

void EffectPlanes(datakit::KitContext& kit)
{
    // A stone wall.
    Canvas wall(128, 128, kClear);
    for (int row = 0; row < 6; ++row)
        for (int col = -1; col < 4; ++col) {
            // Odd rows shift by half of the 40 px pitch. That is why columns start at -1: in row 1
            // that brick begins at x = -20 and fills the left edge, while in even rows it lies
            // wholly outside. The wall relies on Paste cutting off what falls beyond the canvas.
            const int x = col * 40 + (row % 2) * 20, y = 8 + row * 19;
            // A brick of 38 x 17 on a pitch of 40 x 19 leaves joints of 2 px, which stay clear.
            Canvas brick(38, 17, kClear);
            // The red part varies a little from brick to brick by a fixed rule. For column -1 the
            // remainder can be negative, as in row 1 with 7 - 13 = -6, which gives 144; that still
            // fits the byte.
            datakit::BevelTile(brick, Rgba{uint8_t(150 + (row * 7 + col * 13) % 30), 140, 130, 255}, 0, 3, 3.0f);
            // Paste takes the centre, so half the brick's size, 19 and 8.5, is added to its top
            // left corner.
            datakit::Paste(wall, brick, float(x) + 19.0f, float(y) + 8.5f, 0.0f, 1.0f);
        }
    Add(kit, "qzaadd/wall", wall);
    Canvas protect(128, 128, kClear);
    protect.Glow(64, 64, 63, Rgba{120, 255, 200, 160});
    protect.Ring(64, 64, 56, 8, Rgba{200, 255, 230, 220});
    for (int k = 0; k < 6; ++k) {
        // Six small stars sit 60 degrees apart on a circle of 42 px, inside the ring; the first is
        // at (106, 64).
        const float a = float(k) * kPi / 3.0f;
        datakit::FillPolygon(protect, datakit::StarPoints(64 + 42 * std::cos(a), 64 + 42 * std::sin(a), 8, 3, 4),
                             kWhite);
    }
    Add(kit, "qzaadd/eff_coop_protect", protect);
}

} // namespace

// The two calls share no state and write different names, so their order doesn't matter.
DATAKIT_GENERATOR(status_icon_pictures)
{
    StatusIcons(kit);
    EffectPlanes(kit);
}
