// The pictures of the hyper-card effects on the board: the scalpel and its glow, the five stages
// of the hair wall, the snow dust and the snowflake, the two slashes, the three vegetables whole
// and cut, the hearts, and the present box with its lid. Each is drawn to read at the size the
// effect shows it (the planes at half to two thirds of 128 pixels, the snow and hearts as 2-D
// sprites), outlined or shaded so that it stands out over any board.
#include <cmath>
#include <string>
#include <vector>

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

void Add(datakit::KitContext& kit, const std::string& name, const Canvas& c)
{
    kit.AddToArchive("data/qzaadd.pak", name + ".dat", c.TextureFile());
}

// A scalpel lying along the picture's x axis, the tip to the right: a ridged steel handle and a
// curved bright blade with its cutting edge.
Canvas Scalpel()
{
    Canvas c(128, 128, kClear);
    const Rgba handle{120, 140, 160, 255}, handleDark{70, 86, 104, 255};
    datakit::FillPolygon(c, {{8, 58}, {62, 56}, {66, 60}, {66, 68}, {62, 72}, {8, 70}, {4, 64}}, kInk);
    datakit::FillPolygon(c, {{10, 60}, {61, 58}, {64, 61}, {64, 67}, {61, 70}, {10, 68}, {7, 64}}, handle);
    c.Rect(12, 66, 60, 69, handleDark);
    for (int x = 16; x < 40; x += 5)
        c.Rect(x, 60, x + 2, 68, handleDark);
    // The blade: straight back, curved belly to a sharp tip.
    std::vector<Pt> blade = {{62, 59}, {86, 57}};
    for (int k = 0; k <= 12; ++k) {
        const float t = float(k) / 12.0f;
        blade.push_back({86.0f + 36.0f * t, 57.0f + 9.0f * t * t});
    }
    for (int k = 12; k >= 0; --k) {
        const float t = float(k) / 12.0f;
        blade.push_back({80.0f + 42.0f * t, 74.0f - 8.0f * t * t * t});
    }
    blade.push_back({62, 70});
    Canvas outline(128, 128, kClear);
    datakit::FillPolygon(outline, blade, kInk);
    datakit::Paste(c, outline, 64, 64, 0.0f, 1.04f);
    datakit::FillPolygon(c, blade, Rgba{214, 222, 232, 255});
    datakit::FillPolygon(c, {{64, 60}, {92, 59}, {110, 62}, {92, 64}, {64, 64}}, kWhite);
    datakit::ThickLine(c, {80, 73}, {121, 66}, 1.6f, Rgba{150, 200, 255, 255});
    return c;
}

// The scalpel's glow: a soft light around the blade's shape, drawn added over the board.
Canvas ScalpelGlow()
{
    Canvas c(128, 128, kClear);
    for (int k = 0; k < 9; ++k)
        c.Glow(20.0f + float(k) * 12.0f, 64.0f, 18.0f + float(k % 3) * 2.0f, Rgba{140, 210, 255, 150});
    c.Glow(104, 64, 22, Rgba{230, 245, 255, 200});
    return c;
}

// The hair wall at stage f (0..4): a curtain of wavy strands rising from the ground and closing
// at the top, each strand darker at its root and lighter towards its tip.
Canvas HairWall(int f)
{
    Canvas c(128, 128, kClear);
    const Rgba root{70, 30, 80, 255}, tip{186, 110, 200, 255};
    const float grown = 0.28f + 0.18f * float(f);
    const int strands = 30;
    for (int s = 0; s < strands; ++s) {
        const float x0 = 6.0f + float(s) * (116.0f / float(strands - 1));
        const float wave = 3.0f + float((s * 7) % 5);
        const float reach = (100.0f + float((s * 13) % 17)) * grown;
        Pt prev{x0, 124.0f};
        const int steps = 16;
        for (int k = 1; k <= steps; ++k) {
            const float t = float(k) / float(steps);
            // The stage-4 wall leans its strands together over the middle.
            const float lean = f == 4 ? (64.0f - x0) * 0.35f * t * t : 0.0f;
            const Pt p{x0 + lean + std::sin(t * 5.0f + float(s) * 0.9f + float(f)) * wave, 124.0f - reach * t};
            const Rgba col = datakit::Mix(root, tip, t);
            datakit::ThickLine(c, prev, p, 5.5f - 2.5f * t, kInk);
            datakit::ThickLine(c, prev, p, 4.0f - 2.0f * t, col);
            prev = p;
        }
    }
    // A sheen across the curtain.
    for (int s = 0; s < strands; s += 3) {
        const float x0 = 8.0f + float(s) * (116.0f / float(strands - 1));
        datakit::ThickLine(c, {x0, 118.0f}, {x0 + 2.0f, 124.0f - 60.0f * grown}, 1.2f, Rgba{240, 200, 250, 160});
    }
    return c;
}

// The true strike's snow dust: a cloud of fine powder with a few glints.
Canvas SnowDust()
{
    Canvas c(128, 128, kClear);
    for (int i = 0; i < 26; ++i) {
        const float a = float(i) * 2.4f, r = 8.0f + float((i * 29) % 40);
        c.Glow(64.0f + r * std::cos(a), 64.0f + r * std::sin(a), 14.0f + float(i % 4) * 3.0f,
               Rgba{235, 245, 255, 90});
    }
    for (int i = 0; i < 14; ++i) {
        const float a = float(i) * 1.7f, r = 6.0f + float((i * 37) % 46);
        c.Disc(64.0f + r * std::cos(a), 64.0f + r * std::sin(a), 1.6f, kWhite);
    }
    return c;
}

// A six-armed snowflake with side branches, on a faint blue halo so that it shows over white.
Canvas Snowflake()
{
    Canvas c(64, 64, kClear);
    c.Glow(32, 32, 31, Rgba{120, 170, 255, 110});
    const Rgba ice{150, 200, 255, 255};
    for (int pass = 0; pass < 2; ++pass) {
        const Rgba col = pass == 0 ? ice : kWhite;
        const float w = pass == 0 ? 4.5f : 2.4f;
        for (int k = 0; k < 6; ++k) {
            const float a = float(k) * kPi / 3.0f - kPi / 2.0f;
            const Pt tip{32 + 27 * std::cos(a), 32 + 27 * std::sin(a)};
            datakit::ThickLine(c, {32, 32}, tip, w, col);
            for (float along : {12.0f, 19.0f}) {
                const Pt base{32 + along * std::cos(a), 32 + along * std::sin(a)};
                const float len = along < 15.0f ? 7.0f : 5.0f;
                for (float side : {-1.0f, 1.0f}) {
                    const float b = a + side * 0.9f;
                    datakit::ThickLine(c, base, {base.x + len * std::cos(b), base.y + len * std::sin(b)}, w * 0.8f,
                                       col);
                }
            }
        }
    }
    c.Disc(32, 32, 3.5f, kWhite);
    return c;
}

// A slash: a crescent streak, thick in the middle and sharp at both ends, with a cold edge.
Canvas Slash(bool second)
{
    Canvas c(128, 128, kClear);
    const float start = second ? 2.7f : 0.5f;
    const int n = 48;
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < n; ++i) {
            const float t = float(i) / float(n - 1);
            const float a = start + t * 2.1f;
            const float r = 50.0f - 6.0f * std::sin(t * kPi);
            const float width = (pass == 0 ? 9.0f : 5.0f) * std::sin(t * kPi) + 0.5f;
            c.Disc(64 + r * std::cos(a), 64 + r * std::sin(a) * 0.85f, width,
                   pass == 0 ? Rgba{150, 210, 255, 170} : Rgba{255, 255, 255, 245});
        }
    return c;
}

// Carrot, tomato and aubergine (0..2); cut: the piece of a cut vegetable with its flesh showing.
Canvas Vegetable(int kind, bool cut)
{
    Canvas c(64, 64, kClear);
    const Rgba leaf{70, 170, 60, 255}, leafDark{40, 120, 40, 255};
    if (kind == 0) {
        if (!cut) {
            datakit::FillPolygon(c, {{18, 20}, {46, 20}, {34, 60}, {30, 60}}, Rgba{240, 130, 30, 255});
            datakit::FillPolygon(c, {{26, 21}, {34, 21}, {32, 54}}, Rgba{255, 170, 70, 255});
            for (int y = 28; y < 54; y += 7)
                datakit::ThickLine(c, {float(22 + (y - 20) / 4), float(y)}, {float(30 + (y - 20) / 8), float(y + 1)},
                                   1.2f, Rgba{190, 90, 20, 255});
            datakit::ThickLine(c, {32, 20}, {24, 4}, 4, leaf);
            datakit::ThickLine(c, {32, 20}, {32, 2}, 4, leafDark);
            datakit::ThickLine(c, {32, 20}, {41, 5}, 4, leaf);
        } else {
            c.Ellipse(32, 34, 22, 16, Rgba{230, 120, 25, 255});
            c.Ellipse(32, 32, 20, 14, Rgba{250, 150, 45, 255});
            c.Ellipse(32, 32, 9, 6, Rgba{255, 196, 110, 255});
        }
    } else if (kind == 1) {
        if (!cut) {
            datakit::ShadedDisc(c, 32, 36, 23, Rgba{255, 110, 90, 255}, Rgba{200, 30, 30, 255});
            c.Glow(24, 28, 7, Rgba{255, 235, 230, 200});
            datakit::FillPolygon(c, datakit::StarPoints(32, 15, 10, 4, 5), leaf);
            datakit::ThickLine(c, {32, 14}, {33, 6}, 3, leafDark);
        } else {
            datakit::ShadedDisc(c, 32, 34, 23, Rgba{245, 80, 60, 255}, Rgba{200, 30, 30, 255});
            c.Disc(32, 34, 17, Rgba{250, 120, 100, 255});
            for (int k = 0; k < 3; ++k) {
                const float a = float(k) * 2.0f * kPi / 3.0f + 0.5f;
                c.Ellipse(32 + 9 * std::cos(a), 34 + 9 * std::sin(a), 6, 5, Rgba{255, 190, 120, 255});
                c.Disc(32 + 9 * std::cos(a), 34 + 9 * std::sin(a), 1.6f, Rgba{250, 235, 180, 255});
            }
            c.Disc(32, 34, 4, Rgba{255, 160, 130, 255});
        }
    } else {
        if (!cut) {
            c.Ellipse(33, 38, 15, 22, Rgba{100, 40, 130, 255});
            c.Ellipse(28, 32, 5, 11, Rgba{160, 100, 190, 255});
            datakit::FillPolygon(c, {{22, 16}, {44, 16}, {40, 22}, {26, 22}}, leaf);
            datakit::ThickLine(c, {33, 16}, {35, 5}, 4, leafDark);
        } else {
            c.Ellipse(32, 33, 22, 19, Rgba{100, 40, 130, 255});
            c.Ellipse(32, 32, 19, 16, Rgba{240, 230, 190, 255});
            for (int k = 0; k < 10; ++k) {
                const float a = float(k) * 0.63f;
                c.Disc(32 + 9 * std::cos(a), 32 + 7 * std::sin(a), 1.4f, Rgba{170, 140, 80, 255});
            }
        }
    }
    return datakit::WithOutline(c, 2.0f, kInk);
}

Canvas PresentHeart(bool light)
{
    Canvas c(64, 64, kClear);
    c.Glow(32, 32, 31, Rgba{255, 170, 210, 120});
    Canvas h(64, 64, kClear);
    datakit::Heart(h, 32, 33, 44, light ? Rgba{255, 120, 180, 255} : Rgba{230, 50, 100, 255});
    h.Glow(24, 24, 8, Rgba{255, 240, 245, 210});
    datakit::Paste(c, datakit::WithOutline(h, 2.0f, Rgba{130, 20, 60, 255}), 32, 32, 0.0f, 1.0f);
    return c;
}

// The box seen from the front and a little above: its front face, the top edge, the ribbon.
Canvas PresentBox()
{
    Canvas c(128, 128, kClear);
    const Rgba paper{220, 70, 120, 255}, paperDark{170, 40, 90, 255}, ribbon{255, 215, 90, 255};
    c.Rect(14, 30, 114, 118, kInk);
    c.Rect(17, 33, 111, 115, paper);
    c.Rect(17, 33, 111, 42, datakit::Mix(paper, kWhite, 0.3f));
    c.Rect(17, 104, 111, 115, paperDark);
    for (int y = 46; y < 102; y += 14)
        for (int x = 26; x < 104; x += 22)
            c.Star(float(x + (y / 14 % 2) * 11), float(y), 4.0f, 1.8f, 5, Rgba{255, 160, 190, 255});
    c.Rect(56, 33, 72, 115, ribbon);
    c.Rect(59, 33, 62, 115, datakit::Mix(ribbon, kWhite, 0.5f));
    return c;
}

// The lid: a slightly wider band with the ribbon and a bow on top.
Canvas PresentLid()
{
    Canvas c(128, 64, kClear);
    const Rgba paper{235, 90, 140, 255}, ribbon{255, 215, 90, 255}, ribbonDark{210, 160, 40, 255};
    c.Rect(6, 34, 122, 62, kInk);
    c.Rect(9, 37, 119, 59, paper);
    c.Rect(9, 37, 119, 42, datakit::Mix(paper, kWhite, 0.35f));
    c.Rect(56, 37, 72, 59, ribbon);
    for (float side : {-1.0f, 1.0f}) {
        datakit::FillPolygon(c, {{64, 34}, {64 + side * 30, 10}, {64 + side * 36, 26}, {64 + side * 10, 36}},
                             kInk);
        datakit::FillPolygon(c, {{64, 33}, {64 + side * 28, 13}, {64 + side * 33, 26}, {64 + side * 10, 34}},
                             ribbon);
        datakit::ThickLine(c, {64 + side * 6, 30}, {64 + side * 26, 18}, 2.0f, ribbonDark);
    }
    c.Disc(64, 32, 7, ribbonDark);
    c.Disc(64, 31, 5, ribbon);
    return c;
}

} // namespace

DATAKIT_GENERATOR(hyper_effect_pictures)
{
    Add(kit, "scalpel_00", Scalpel());
    Add(kit, "scalpel_01", ScalpelGlow());
    for (int f = 0; f < 5; ++f)
        Add(kit, "hairWall0" + std::to_string(f), HairWall(f));
    Add(kit, "christsmasherdust", SnowDust());
    Add(kit, "christsmashersnowflake", Snowflake());
    Add(kit, "cookingtimeslash1", Slash(false));
    Add(kit, "cookingtimeslash2", Slash(true));
    for (int v = 0; v < 6; ++v)
        Add(kit, "cookingtimeveggie" + std::to_string(v + 1), Vegetable(v % 3, v >= 3));
    Add(kit, "wonderrover_heart0", PresentHeart(false));
    Add(kit, "wonderrover_heart1", PresentHeart(true));
    Add(kit, "wonderrover_presentbox", PresentBox());
    Add(kit, "wonderrover_presentlid", PresentLid());
}
