// The effect pictures of the match: the particle sheets "qzaadd/eff_*" in their cell layouts (the
// electric sparks in 128-pixel cells of four columns by three rows, the explosions in three
// columns by four colour rows, the blue explosion's 64-pixel top row of flashes above its 128-pixel
// rings, the smoke sheet's eight puffs), the spheres, rings, auras, the reflective shells and their
// mask, the linework, the scalpel flashes, the confetti frames and the stage lights.
#include <cmath>
#include <string>

#include "tools/datakit/generators/board_piece_art.h"
#include "tools/datakit/generators/piece_art.h"
#include "tools/datakit/kit.h"

namespace {

using datakit::Canvas;
using datakit::Pt;
using datakit::Rgba;
using datakit::pieces::kClear;

constexpr float kPi = 3.14159265f;

// The name comes without its extension; ".dat" is added here.
void Add(datakit::KitContext& kit, const char* archive, const std::string& name, const Canvas& c)
{
    kit.AddToArchive(archive, name + ".dat", c.TextureFile());
}

// A deterministic value in [0, 1) from two numbers.
float Hash(int a, int b)
{
    // Unsigned arithmetic makes the overflow wrap in a defined way, so the same two numbers give
    // the same picture on each run.
    uint32_t h = uint32_t(a) * 374761393u + uint32_t(b) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Only 24 bits are kept, which a float holds exactly; the largest result is 0xFFFFFF /
    // 0x1000000, just below 1.
    return float((h ^ (h >> 16)) & 0xFFFFFF) / float(0x1000000);
}

// A soft puff of smoke: overlapping glows around (cx, cy).
void Puff(Canvas& c, float cx, float cy, float radius, Rgba colour, int seed)
{
    // Nine glows sit at most 0.45 of the radius from the centre, each 0.55 to 0.85 of the radius
    // in size. The offsets 3 and 7 on the seed give angle, distance and size separate values.
    for (int i = 0; i < 9; ++i) {
        const float a = Hash(seed, i) * 2.0f * kPi;
        const float d = radius * 0.45f * Hash(seed + 7, i);
        c.Glow(cx + d * std::cos(a), cy + d * std::sin(a), radius * (0.55f + 0.3f * Hash(seed + 3, i)),
               colour);
    }
}

// A jagged bolt from a to b.
void Bolt(Canvas& c, Pt a, Pt b, int seed, float width, Rgba colour)
{
    // The bolt is seven straight segments, with each inner joint pushed to one side of the
    // straight line from a to b.
    Pt prev = a;
    const int steps = 7;
    for (int i = 1; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        Pt p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        // The last point gets no push, so the bolt ends exactly at b.
        if (i < steps) {
            // The push lies within 13 either way and is scaled by the bolt's length over 100, at
            // right angles to it. A bolt 58 long therefore strays by at most about 7.5 pixels.
            const float off = (Hash(seed, i) - 0.5f) * 26.0f;
            p.x += -(b.y - a.y) / 100.0f * off;
            p.y += (b.x - a.x) / 100.0f * off;
        }
        // The faint halo goes down before the bright core of the same segment. It takes the bolt's
        // colour but its own alpha of 70.
        datakit::ThickLine(c, prev, p, width * 2.4f, Rgba{colour.r, colour.g, colour.b, 70});
        datakit::ThickLine(c, prev, p, width, colour);
        prev = p;
    }
}

void ElectricSheet(datakit::KitContext& kit)
{
    const Rgba rows[3] = {{140, 200, 255, 255}, {200, 140, 255, 255}, {255, 250, 170, 255}};
    Canvas c(512, 384, kClear);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            const float cx = 64.0f + 128.0f * float(col), cy = 64.0f + 128.0f * float(row);
            c.Glow(cx, cy, 40, Rgba{rows[row].r, rows[row].g, rows[row].b, 120});
            for (int k = 0; k < 4; ++k) {
                // Each arm has its own quarter turn and a random place inside it: arm 1 lies
                // between 90 and 180 degrees. This spreads the four arms round the centre in each
                // cell.
                const float a = (float(k) + Hash(col, row * 4 + k)) * kPi / 2.0f;
                // A length of 58 leaves 6 pixels to the edge of the 128-pixel cell. The seed
                // differs for all 48 bolts of the sheet, so none repeats another's joints.
                Bolt(c, {cx, cy}, {cx + 58 * std::cos(a), cy + 58 * std::sin(a)}, col * 31 + row * 7 + k,
                     3.0f, rows[row]);
            }
            // Drawn last, so it covers the point where the four bolts meet.
            c.Disc(cx, cy, 7, Rgba{255, 255, 255, 255});
        }
    Add(kit, "data/qzaadd.pak", "eff_electr", c);
}

void ExplosionSheet(datakit::KitContext& kit)
{
    // Rows: fire, ice, poison, shadow. Columns 0 and 1: the burst's two frames; column 2: its glow.
    const Rgba hot[4] = {{255, 240, 150, 255}, {220, 250, 255, 255}, {230, 255, 170, 255}, {240, 200, 255, 255}};
    const Rgba body[4] = {{255, 120, 30, 255}, {80, 160, 255, 255}, {90, 210, 60, 255}, {140, 60, 200, 255}};
    Canvas c(384, 512, kClear);
    for (int row = 0; row < 4; ++row) {
        const float cy = 64.0f + 128.0f * float(row);
        for (int col = 0; col < 2; ++col) {
            const float cx = 64.0f + 128.0f * float(col);
            // The second frame has nine points against seven and is turned by 0.3, so the two
            // frames don't share an outline.
            const int points = col ? 9 : 7;
            datakit::FillPolygon(c, datakit::StarPoints(cx, cy, 60, 34, points, float(col) * 0.3f),
                                 Rgba{body[row].r, body[row].g, body[row].b, 230});
            // The inner star is turned a further 0.2 against the outer one, so their points don't
            // line up.
            datakit::FillPolygon(c, datakit::StarPoints(cx, cy, 40, 22, points, float(col) * 0.3f + 0.2f),
                                 hot[row]);
            c.Glow(cx, cy, 26, Rgba{255, 255, 255, 200});
        }
        // The third column's centre is 2 * 128 + 64 = 320. The wide glow in the body colour goes
        // first and the smaller hot one lies on top.
        c.Glow(320, cy, 62, body[row]);
        c.Glow(320, cy, 40, hot[row]);
    }
    Add(kit, "data/qzaadd.pak", "eff_explosion", c);
}

void BlueExplosionSheet(datakit::KitContext& kit)
{
    // The nine flashes take 576 of the 1024 pixels across. The rings start at y = 64 and fill
    // three rows of 128, ending at y = 448.
    Canvas c(1024, 512, kClear);
    // The top row: nine 64-pixel flashes, growing and then thinning out.
    for (int f = 0; f < 9; ++f) {
        const float cx = 32.0f + 64.0f * float(f);
        // This rises from 0.2 at frame 0 to 0.8 at frame 3, peaks at 1 for frame 4 and falls back
        // to 0.2 at frame 8.
        const float grow = float(f < 4 ? f + 1 : 9 - f) / 5.0f;
        // At the peak the alpha is 120 + 100 = 220, so the cast stays inside a byte.
        c.Glow(cx, 32, 30, Rgba{120, 180, 255, uint8_t(120 + 100 * grow)});
        datakit::FillPolygon(c, datakit::StarPoints(cx, 32, 8 + 20 * grow, 4 + 6 * grow, 6, float(f) * 0.4f),
                             Rgba{230, 245, 255, 255});
    }
    // Below: nine 128-pixel rings of blue smoke, spreading as they fade.
    for (int f = 0; f < 9; ++f) {
        // Four rings to a row, below the 64-pixel strip of flashes: frame 5 has its centre at
        // (192, 256).
        const float cx = 64.0f + 128.0f * float(f % 4), cy = 64.0f + 64.0f + 128.0f * float(f / 4);
        const float r = 20.0f + float(f) * 4.5f;
        // The alpha runs from 230 down to 70 at frame 8. A further frame count must keep it above
        // zero, since a negative value doesn't fit the unsigned byte.
        const uint8_t a = uint8_t(230 - f * 20);
        for (int k = 0; k < 14; ++k) {
            const float ang = float(k) / 14.0f * 2.0f * kPi;
            c.Glow(cx + r * std::cos(ang), cy + r * std::sin(ang), 14.0f + float(f), Rgba{80, 140, 255, a});
        }
        // A fainter glow fills the middle of the ring at half the ring's alpha.
        c.Glow(cx, cy, r * 0.8f, Rgba{170, 210, 255, uint8_t(a / 2)});
    }
    Add(kit, "data/qzaadd.pak", "eff_blueexplosion", c);
}

void Spheres(datakit::KitContext& kit)
{
    // Both spheres share one drawing; only the rim colour and the entry name differ.
    for (int green = 0; green < 2; ++green) {
        const Rgba rim = green ? Rgba{60, 210, 90, 255} : Rgba{120, 180, 255, 255};
        Canvas c(256, 256, kClear);
        c.Glow(128, 128, 127, Rgba{rim.r, rim.g, rim.b, 150});
        c.Ring(128, 128, 110, 14, Rgba{rim.r, rim.g, rim.b, 200});
        c.Ring(128, 128, 100, 4, Rgba{255, 255, 255, 200});
        // The highlight sits up and to the left of the centre, which makes the flat rings read as
        // a ball.
        c.Glow(96, 90, 40, Rgba{255, 255, 255, 160});
        Add(kit, "data/qzaadd.pak", green ? "eff_sphere_green" : "eff_sphere", c);
    }
}

void Rings(datakit::KitContext& kit)
{
    // Linework: speed lines around an empty middle.
    Canvas lines(512, 512, kClear);
    // The lines stand 5 degrees apart with a jitter below 0.05 radians, about 2.9 degrees, so
    // neighbours never change places.
    for (int k = 0; k < 72; ++k) {
        const float a = float(k) / 72.0f * 2.0f * kPi + Hash(k, 1) * 0.05f;
        // The inner ends lie 120 to 180 from the centre and the outer ends 220 to 254. Each line
        // is thus at least 40 long and stops short of the 256 at the picture's edge. The second
        // number given to Hash differs per property, so length, angle and width vary
        // independently.
        const float r0 = 120.0f + 60.0f * Hash(k, 2), r1 = 220.0f + 34.0f * Hash(k, 3);
        datakit::ThickLine(lines, {256 + r0 * std::cos(a), 256 + r0 * std::sin(a)},
                           {256 + r1 * std::cos(a), 256 + r1 * std::sin(a)}, 2.0f + 3.0f * Hash(k, 4),
                           Rgba{255, 255, 255, 220});
    }
    Add(kit, "data/qzaadd.pak", "eff_linework", lines);
    // The aura: a soft golden ring with flickers.
    Canvas aura(256, 256, kClear);
    aura.Ring(128, 128, 112, 30, Rgba{255, 210, 90, 110});
    aura.Ring(128, 128, 104, 10, Rgba{255, 240, 170, 200});
    // Twenty-four glows, one each 15 degrees, break up the smooth rings beneath them.
    for (int k = 0; k < 24; ++k) {
        const float a = float(k) / 24.0f * 2.0f * kPi;
        aura.Glow(128 + 106 * std::cos(a), 128 + 106 * std::sin(a), 14, Rgba{255, 250, 210, 160});
    }
    Add(kit, "data/qzaadd.pak", "eff_swbaura", aura);
}

void Shells(datakit::KitContext& kit)
{
    // The stretched glows of the battle screen.
    for (int b = 0; b < 2; ++b) {
        Canvas c(256, 256, kClear);
        const Rgba colour = b ? Rgba{255, 120, 80, 255} : Rgba{90, 200, 255, 255};
        for (int x = 0; x < 256; ++x)
            for (int y = 0; y < 256; ++y) {
                // Zero on row 128 and 1 on row 0; the squared falloff below gathers the light
                // along the middle.
                const float dy = std::fabs(float(y) - 128.0f) / 128.0f;
                // Zero at the left edge, 1 at column 128 and almost zero at the right, so the band
                // tapers at both ends. At column 128, row 64 the cover is 0.5 * 0.5 * 1 = 0.25.
                const float fade = std::sin(float(x) / 256.0f * kPi);
                c.Plot(x, y, colour, (1.0f - dy) * (1.0f - dy) * fade);
            }
        // The core strip isn't tapered: it crosses the full width at one alpha.
        c.Rect(0, 122, 256, 134, Rgba{255, 255, 255, 180});
        Add(kit, "data/qzaadd.pak", b ? "eff_extensionb" : "eff_extension", c);
    }
    // The shells: a honeycomb of light that repeats across its edges (the shield scrolls it).
    for (int perfect = 0; perfect < 2; ++perfect) {
        Canvas c(256, 256, kClear);
        const Rgba line = perfect ? Rgba{255, 250, 200, 255} : Rgba{150, 230, 255, 255};
        // Starting at -1 and running one step past the far side draws the cells that straddle the
        // borders, so no edge is left bare.
        for (int row = -1; row < 6; ++row)
            for (int col = -1; col < 6; ++col) {
                // Five columns of 51.2 make exactly 256, so column 0 and column 5 match and the
                // picture joins left to right. Row -1 is shifted too, since -1 % 2 is -1 and
                // counts as true.
                const float cx = 51.2f * float(col) + (row % 2 ? 25.6f : 0.0f), cy = 44.4f * float(row);
                std::vector<Pt> hex;
                for (int k = 0; k < 6; ++k) {
                    // The first corner is at 30 degrees, so the cells stand on a point. They are
                    // about 43 wide at a spacing of 51.2, which leaves a gap of about 8 between
                    // neighbours.
                    const float a = float(k) * kPi / 3.0f + kPi / 6.0f;
                    hex.push_back({cx + 25.0f * std::cos(a), cy + 25.0f * std::sin(a)});
                }
                for (int k = 0; k < 6; ++k)
                    datakit::ThickLine(c, hex[size_t(k)], hex[size_t((k + 1) % 6)], 3.0f,
                                       Rgba{line.r, line.g, line.b, 200});
                c.Glow(cx, cy, 18, Rgba{line.r, line.g, line.b, uint8_t(perfect ? 90 : 50)});
            }
        Add(kit, "data/qzaadd.pak", perfect ? "eff_perfect_reflective" : "eff_reflective", c);
    }
    // The rim carries full alpha and the inner disc only 90, so the mask is strong at the edge and
    // weak in the middle.
    Canvas mask(256, 256, kClear);
    mask.Ring(128, 128, 122, 40, Rgba{255, 255, 255, 255});
    mask.Disc(128, 128, 86, Rgba{255, 255, 255, 90});
    Add(kit, "data/qzaadd.pak", "eff_reflective_mask", mask);
}

void Smoke(datakit::KitContext& kit)
{
    Canvas delta(256, 256, kClear);
    // A large puff with a smaller, whiter one up and to the left of it; the different seeds keep
    // their shapes apart.
    Puff(delta, 128, 140, 96, Rgba{235, 235, 240, 140}, 11);
    Puff(delta, 110, 110, 60, Rgba{255, 255, 255, 120}, 12);
    Add(kit, "data/qzaadd.pak", "eff_delta", delta);
    // Eight puffs in 128-pixel cells, four to a row: growing, then thinning away.
    Canvas sheet(512, 256, kClear);
    for (int f = 0; f < 8; ++f) {
        const float cx = 64.0f + 128.0f * float(f % 4), cy = 64.0f + 128.0f * float(f / 4);
        // The radius grows from 26 to 57.5 over the eight frames while the alpha falls from 220 to
        // 66.
        const float r = 26.0f + float(f) * 4.5f;
        Puff(sheet, cx, cy, r, Rgba{210, 210, 215, uint8_t(220 - f * 22)}, f + 20);
    }
    Add(kit, "data/qzaadd.pak", "eff_smoke", sheet);
}

void Flashes(datakit::KitContext& kit)
{
    // Frame 0 is the short, thin flash and frame 1 the longer, thicker one.
    for (int f = 0; f < 2; ++f) {
        Canvas c(128, 128, kClear);
        const float len = f ? 60.0f : 40.0f;
        // About plus and minus 45 degrees, so the two strokes cross in an X. Each runs between
        // opposite points p and q through the centre.
        for (float a : {0.785f, -0.785f}) {
            const Pt p{64 + len * std::cos(a), 64 + len * std::sin(a)};
            const Pt q{64 - len * std::cos(a), 64 - len * std::sin(a)};
            datakit::ThickLine(c, p, q, f ? 10.0f : 6.0f, Rgba{180, 230, 255, 150});
            datakit::ThickLine(c, p, q, f ? 4.0f : 2.5f, Rgba{255, 255, 255, 255});
        }
        c.Glow(64, 64, f ? 34.0f : 22.0f, Rgba{255, 255, 255, 200});
        Add(kit, "data/qzaadd.pak", "scalpel_eff_0" + std::to_string(f), c);
    }
}

void Confetti(datakit::KitContext& kit)
{
    const Rgba colours[6] = {{255, 80, 90, 255},  {255, 210, 60, 255}, {80, 200, 255, 255},
                             {120, 230, 110, 255}, {230, 120, 255, 255}, {255, 255, 255, 255}};
    // Frames count from 1, giving confetti_01 to confetti_08. The fixed "0" in the name holds only
    // for single digits.
    for (int f = 1; f <= 8; ++f) {
        Canvas c(256, 256, kClear);
        // The burst spreads out and falls as the frames go on.
        const float spread = 30.0f + float(f) * 12.0f, fall = float(f * f) * 1.2f;
        // The hashes depend on the piece and not on the frame, so each piece keeps its direction
        // and share of the spread from picture to picture. Adding the frame to them would make the
        // pieces jump about.
        for (int k = 0; k < 60; ++k) {
            const float a = Hash(k, 5) * 2.0f * kPi, d = spread * (0.3f + 0.7f * Hash(k, 6));
            // Each piece takes its own share of the fall. In frame 8 the fall is 64 * 1.2 = 76.8,
            // so pieces drop by anything from 0 to nearly 77 pixels.
            const Pt p{128 + d * std::cos(a), 118 + d * std::sin(a) + fall * Hash(k, 7)};
            const float turn = Hash(k, 8) * kPi + float(f) * 0.5f;
            const float w = 6.0f, h = 3.0f;
            const float cs = std::cos(turn), sn = std::sin(turn);
            // The four corners of a 12 x 6 rectangle turned about p: (cs, sn) is its long axis and
            // (-sn, cs) its short one. They go round the outline in order, so the sides don't
            // cross.
            datakit::FillPolygon(c, {{p.x + cs * w - sn * h, p.y + sn * w + cs * h},
                                     {p.x - cs * w - sn * h, p.y - sn * w + cs * h},
                                     {p.x - cs * w + sn * h, p.y - sn * w - cs * h},
                                     {p.x + cs * w + sn * h, p.y + sn * w - cs * h}},
                                 colours[k % 6]);
        }
        Add(kit, "data/animation.pak", "confetti_0" + std::to_string(f), c);
    }
}

void StageLights(datakit::KitContext& kit)
{
    Canvas panel(128, 128, kClear);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            // Taking the larger of the two distances gives square contours, where a plain distance
            // would give round ones. At (32, 64) d is 0.5 and the cover 0.75 * 0.8 = 0.6; on row 0
            // and column 0 it reaches 1 and nothing is drawn.
            const float d = std::max(std::fabs(float(x) - 64.0f), std::fabs(float(y) - 64.0f)) / 64.0f;
            panel.Plot(x, y, Rgba{255, 240, 200, 255}, d < 1.0f ? (1.0f - d * d) * 0.8f : 0.0f);
        }
    Add(kit, "data/qzaadd.pak", "eff_panellight", panel);
    // Drawn five times larger: a spot of about 200 pixels.
    Canvas spot(40, 40, kClear);
    spot.Glow(20, 20, 19, Rgba{255, 250, 235, 255});
    spot.Glow(20, 20, 9, Rgba{255, 255, 255, 200});
    Add(kit, "data/qzaadd.pak", "eff_stagelight", spot);
    // A beam from its source near the top edge, widening downwards.
    Canvas beam(128, 512, kClear);
    for (int y = 0; y < 512; ++y) {
        const float t = float(y) / 512.0f;
        // The half width goes from 4 at the top to almost 64 at the bottom, which fills the
        // picture's 128 pixels. Halfway down it is 34, and the centre's cover there is 0.5 * 0.7 =
        // 0.35.
        const float half = 4.0f + 60.0f * t;
        for (int x = 0; x < 128; ++x) {
            // The half pixel measures from pixel centres, so columns 63 and 64 are equally bright
            // and the beam is symmetric.
            const float dx = std::fabs(float(x) + 0.5f - 64.0f) / half;
            if (dx < 1.0f)
                beam.Plot(x, y, Rgba{255, 255, 255, 255}, (1.0f - dx * dx) * (1.0f - t) * 0.7f);
        }
    }
    // The lamp's glow is added after the beam, over its narrow end.
    beam.Glow(64, 26, 24, Rgba{255, 255, 255, 220});
    Add(kit, "data/qzaadd.pak", "eff_beamlight", beam);
    Canvas stick(64, 64, kClear);
    stick.Glow(32, 32, 30, Rgba{255, 120, 220, 150});
    datakit::ThickLine(stick, {32, 12}, {32, 52}, 7, Rgba{255, 200, 245, 255});
    // The white core is 2 pixels shorter at each end and thinner than the tube, so the pink shows
    // all round it.
    datakit::ThickLine(stick, {32, 14}, {32, 50}, 3, Rgba{255, 255, 255, 255});
    Add(kit, "data/qzaadd.pak", "eff_glowstick", stick);
}

} // namespace

// Each painter works on its own canvases and shares no state with the others, so one can be
// changed or moved alone. The confetti goes to data/animation.pak, the rest to data/qzaadd.pak.
DATAKIT_GENERATOR(effect_pictures)
{
    ElectricSheet(kit);
    ExplosionSheet(kit);
    BlueExplosionSheet(kit);
    Spheres(kit);
    Rings(kit);
    Shells(kit);
    Smoke(kit);
    Flashes(kit);
    Confetti(kit);
    StageLights(kit);
}
