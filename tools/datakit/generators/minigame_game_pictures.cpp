// The pictures of the roulette and the barrel whack (data/qzaadd.pak): the roulette's wheel disc
// (512 x 512: a wooden rim round a light face and a hub), its pointer leaf (128 x 128, a green leaf
// pointing down) and for each wheel of 4, 6 and 8 segments thirteen segment pictures (256 x 256:
// the segment's wedge fanning from the wheel's centre at the bottom-right corner towards the top
// left, in its prize's colour, with the prize's sign and word in the middle); the barrel whack's
// barrel (512 x 256: the front half on the left, the back half with its dark opening on the
// right), its "MISTAKES" label, the hammer pointer (raised and struck) and the star of a hit; and
// the party items' pictures: the picker icons fireworks_00..03 (a rocket and its burst in red,
// green, blue, amber), heart_00..03, balloon_00..03 and cloud_00..03 (256 x 256), the fireworks'
// glow and spark (eff_fireworks_glow, eff_fireworks_end), the four balloons and the rain cloud
// with its drop that float over a unit.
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

Canvas Disc()
{
    Canvas c(512, 512, kClear);
    c.Disc(256, 256, 254, Rgba{110, 70, 40, 255});
    c.Disc(256, 256, 238, Rgba{160, 110, 60, 255});
    c.Disc(256, 256, 226, Rgba{250, 244, 226, 255});
    for (int k = 0; k < 24; ++k) {
        const float a = float(k) * kPi / 12.0f;
        c.Disc(256 + 232 * std::cos(a), 256 + 232 * std::sin(a), 5, Rgba{250, 220, 120, 255});
    }
    c.Disc(256, 256, 34, Rgba{110, 70, 40, 255});
    c.Disc(256, 256, 24, Rgba{230, 190, 90, 255});
    return c;
}

Canvas Leaf()
{
    Canvas c(128, 128, kClear);
    // A leaf hanging from its stalk, its tip at the bottom pointing at the wheel.
    std::vector<Pt> outline, inner;
    for (int k = 0; k <= 40; ++k) {
        const float t = float(k) / 40.0f;
        outline.push_back({64 + 36 * std::sin(t * kPi), 14 + 104 * t});
    }
    for (int k = 40; k >= 0; --k) {
        const float t = float(k) / 40.0f;
        outline.push_back({64 - 36 * std::sin(t * kPi), 14 + 104 * t});
    }
    datakit::FillPolygon(c, outline, Rgba{30, 90, 30, 255});
    for (const Pt& p : outline)
        inner.push_back({64 + (p.x - 64) * 0.85f, 66 + (p.y - 66) * 0.9f});
    datakit::FillPolygon(c, inner, Rgba{90, 190, 70, 255});
    datakit::ThickLine(c, {64, 4}, {64, 110}, 4, Rgba{40, 110, 40, 255});
    for (int k = 0; k < 4; ++k) {
        const float y = 34.0f + 18.0f * float(k);
        datakit::ThickLine(c, {64, y}, {44, y - 12}, 2, Rgba{40, 110, 40, 255});
        datakit::ThickLine(c, {64, y}, {84, y - 12}, 2, Rgba{40, 110, 40, 255});
    }
    return c;
}

// The prize of a segment picture's index (0..6 the outcomes 0..6, 7..12 the outcomes 8..13).
struct SPrize {
    const char* word;
    int kind; // 0 good, 1 bad, 2 neutral, 3 the encounter
};
const SPrize kPrizes[13] = {{"BATTLE", 3}, {"STARS", 0}, {"HEAL 2", 0}, {"SKIP", 1}, {"BACK", 1},
                            {"PANEL", 2}, {"LOSE", 1},  {"BOMB", 2},   {"WARP", 2}, {"HURT", 1},
                            {"HYPER", 0}, {"DICE", 0},  {"FROST", 2}};

void Sign(Canvas& c, int index, float x, float y)
{
    const Rgba gold{250, 200, 30, 255}, red{220, 40, 60, 255};
    switch (index) {
    case 0: // crossed swords
        datakit::ThickLine(c, {x - 22, y - 22}, {x + 22, y + 22}, 7, kInk);
        datakit::ThickLine(c, {x + 22, y - 22}, {x - 22, y + 22}, 7, kInk);
        datakit::ThickLine(c, {x - 20, y - 20}, {x + 20, y + 20}, 4, Rgba{220, 220, 235, 255});
        datakit::ThickLine(c, {x + 20, y - 20}, {x - 20, y + 20}, 4, Rgba{220, 220, 235, 255});
        break;
    case 1: datakit::FillPolygon(c, datakit::StarPoints(x, y, 26, 11, 5), gold); break;
    case 2:
        datakit::Heart(c, x, y, 52, red);
        c.Rect(int(x) - 4, int(y) - 14, int(x) + 4, int(y) + 10, kWhite);
        c.Rect(int(x) - 12, int(y) - 6, int(x) + 12, int(y) + 2, kWhite);
        break;
    case 3:
        c.Ring(x, y, 22, 6, red);
        datakit::ThickLine(c, {x - 15, y + 15}, {x + 15, y - 15}, 6, red);
        break;
    case 4:
        c.Ring(x, y, 20, 6, Rgba{120, 50, 150, 255});
        datakit::FillPolygon(c, {{x - 30, y}, {x - 14, y}, {x - 22, y + 12}}, Rgba{120, 50, 150, 255});
        break;
    case 5: c.Rect(int(x) - 22, int(y) - 14, int(x) + 22, int(y) + 14, Rgba{90, 120, 150, 255}); break;
    case 6:
        c.Rect(int(x) - 16, int(y) - 22, int(x) + 16, int(y) + 22, kWhite);
        c.Frame(int(x) - 16, int(y) - 22, int(x) + 16, int(y) + 22, 3, Rgba{120, 50, 150, 255});
        datakit::ThickLine(c, {x - 2, y - 22}, {x + 4, y + 22}, 3, Rgba{120, 50, 150, 255});
        break;
    case 7:
        c.Disc(x, y + 4, 20, kInk);
        datakit::ThickLine(c, {x + 10, y - 12}, {x + 20, y - 24}, 4, Rgba{200, 130, 60, 255});
        c.Disc(x + 22, y - 26, 5, Rgba{255, 200, 60, 255});
        break;
    case 8:
        for (int r = 24; r > 4; r -= 7)
            c.Ring(x, y, float(r), 3, Rgba{90, 80, 200, 255});
        break;
    case 9:
        datakit::Heart(c, x, y, 50, Rgba{120, 30, 40, 255});
        datakit::ThickLine(c, {x - 4, y - 16}, {x + 6, y}, 3, kWhite);
        datakit::ThickLine(c, {x + 6, y}, {x - 4, y + 14}, 3, kWhite);
        break;
    case 10:
        c.Glow(x, y, 30, Rgba{255, 230, 120, 200});
        c.Rect(int(x) - 14, int(y) - 20, int(x) + 14, int(y) + 20, Rgba{240, 120, 40, 255});
        c.Star(x, y, 10, 4, 4, kWhite);
        break;
    case 11:
        for (int d = -1; d <= 1; d += 2) {
            c.Rect(int(x) + d * 14 - 11, int(y) - 11, int(x) + d * 14 + 11, int(y) + 11, kWhite);
            c.Frame(int(x) + d * 14 - 11, int(y) - 11, int(x) + d * 14 + 11, int(y) + 11, 2, kInk);
            c.Disc(x + float(d * 14), y, 3, kInk);
        }
        break;
    default:
        for (int k = 0; k < 6; ++k) {
            const float a = float(k) * kPi / 3.0f;
            datakit::ThickLine(c, {x, y}, {x + 24 * std::cos(a), y + 24 * std::sin(a)}, 4, Rgba{70, 140, 210, 255});
        }
        break;
    }
}

// A segment of a wheel of n: the wedge from the corner (256, 256), radius 267 (the wheel's radius
// where the game draws this picture), centred on the direction to the top-left corner.
Canvas Segment(int n, int index)
{
    Canvas c(256, 256, kClear);
    const SPrize& prize = kPrizes[index];
    const Rgba colour = prize.kind == 0   ? Rgba{250, 215, 110, 255}
                        : prize.kind == 1 ? Rgba{200, 150, 220, 255}
                        : prize.kind == 2 ? Rgba{160, 200, 230, 255}
                                          : Rgba{240, 110, 90, 255};
    const float half = kPi / float(n);
    const float centre = -0.75f * kPi;
    std::vector<Pt> wedge{{256, 256}};
    for (int k = 0; k <= 24; ++k) {
        const float a = centre - half + 2.0f * half * float(k) / 24.0f;
        wedge.push_back({256 + 262 * std::cos(a), 256 + 262 * std::sin(a)});
    }
    datakit::FillPolygon(c, wedge, Rgba{110, 70, 40, 255});
    std::vector<Pt> inner{{256 - 8, 256 - 8}};
    for (int k = 0; k <= 24; ++k) {
        const float a = centre - half * 0.94f + 2.0f * half * 0.94f * float(k) / 24.0f;
        inner.push_back({256 + 252 * std::cos(a), 256 + 252 * std::sin(a)});
    }
    datakit::FillPolygon(c, inner, colour);
    // The sign and the word round the middle of the picture, 0.7 of the radius from the centre.
    Sign(c, index, 128, 116);
    c.Label(prize.word, 128, 160, 2, kInk);
    return c;
}

Canvas Barrel()
{
    Canvas c(512, 256, kClear);
    const Rgba wood{150, 95, 50, 255}, dark{90, 55, 30, 255}, band{70, 70, 80, 255};
    // The front half (left): the barrel's lower body with its staves and two hoops.
    c.Ellipse(128, 200, 100, 40, dark);
    c.Rect(28, 110, 228, 200, wood);
    c.Ellipse(128, 200, 98, 36, wood);
    for (int x = 48; x < 228; x += 30)
        c.Rect(x, 112, x + 3, 220, dark);
    c.Rect(28, 130, 228, 142, band);
    c.Rect(28, 190, 228, 200, band);
    c.Ellipse(128, 110, 100, 22, Rgba{180, 120, 70, 255});
    // The back half (right): the rim behind the character and the dark opening.
    c.Ellipse(384, 110, 100, 24, wood);
    c.Ellipse(384, 110, 88, 18, Rgba{40, 25, 15, 255});
    c.Rect(284, 110, 484, 130, wood);
    return c;
}

Canvas Mistakes()
{
    Canvas c(256, 256, kClear);
    c.Rect(8, 100, 248, 156, Rgba{40, 30, 30, 200});
    c.Label("MISTAKES", 128, 128, 3, Rgba{255, 110, 110, 255});
    return c;
}

// The hammer pointer: the head at the top left (the hot spot), the handle to the bottom right;
// struck, the head is tilted down.
Canvas Hammer(bool struck)
{
    Canvas c(128, 128, kClear);
    const float turn = struck ? 0.35f : 0.0f;
    const float hx = 34, hy = 30;
    const float ux = std::cos(kPi / 4 + turn), uy = std::sin(kPi / 4 + turn);
    datakit::ThickLine(c, {hx, hy}, {hx + 86 * ux, hy + 86 * uy}, 10, Rgba{120, 80, 40, 255});
    const float px = -uy, py = ux;
    std::vector<Pt> head{{hx + px * 30 - ux * 14, hy + py * 30 - uy * 14}, {hx + px * 30 + ux * 14, hy + py * 30 + uy * 14},
                         {hx - px * 30 + ux * 14, hy - py * 30 + uy * 14}, {hx - px * 30 - ux * 14, hy - py * 30 - uy * 14}};
    datakit::FillPolygon(c, head, kInk);
    std::vector<Pt> face;
    for (const Pt& p : head)
        face.push_back({hx + (p.x - hx) * 0.85f, hy + (p.y - hy) * 0.8f});
    datakit::FillPolygon(c, face, struck ? Rgba{230, 80, 60, 255} : Rgba{200, 60, 50, 255});
    return c;
}

Canvas Star()
{
    Canvas c(256, 256, kClear);
    c.Glow(128, 128, 120, Rgba{255, 240, 160, 160});
    datakit::FillPolygon(c, datakit::StarPoints(128, 128, 90, 38, 5), Rgba{250, 200, 30, 255});
    datakit::FillPolygon(c, datakit::StarPoints(128, 128, 60, 26, 5), Rgba{255, 240, 150, 255});
    return c;
}

const Rgba kItemColours[4] = {{255, 80, 80, 255}, {80, 220, 90, 255}, {80, 110, 255, 255}, {255, 150, 60, 255}};

Canvas Badge(int tone)
{
    Canvas c(256, 256, kClear);
    c.Disc(128, 128, 120, kInk);
    c.Disc(128, 128, 112, datakit::Mix(Rgba{40, 50, 90, 255}, kItemColours[tone], 0.15f));
    return c;
}

Canvas FireworksIcon(int v)
{
    Canvas c = Badge(v);
    for (int k = 0; k < 12; ++k) {
        const float a = float(k) * kPi / 6.0f;
        datakit::ThickLine(c, {128 + 22 * std::cos(a), 96 + 22 * std::sin(a)},
                           {128 + 64 * std::cos(a), 96 + 64 * std::sin(a)}, 7, kItemColours[v]);
    }
    c.Disc(128, 96, 14, kWhite);
    datakit::ThickLine(c, {128, 226}, {128, 170}, 8, Rgba{200, 200, 210, 255});
    datakit::FillPolygon(c, {{116, 176}, {140, 176}, {128, 150}}, kItemColours[v]);
    return c;
}

Canvas HeartIcon(int v)
{
    Canvas c = Badge(0);
    datakit::Heart(c, 128, 132, 150, kInk);
    datakit::Heart(c, 128, 132, 138, v % 2 ? Rgba{255, 120, 180, 255} : Rgba{230, 40, 70, 255});
    c.Disc(96, 104, 14, Rgba{255, 220, 230, 200});
    return c;
}

Canvas BalloonShape(Rgba colour, int size)
{
    Canvas c(size, size, kClear);
    const float s = float(size) / 256.0f;
    c.Ellipse(128 * s, 104 * s, 70 * s, 86 * s, kInk);
    c.Ellipse(128 * s, 104 * s, 64 * s, 80 * s, colour);
    c.Ellipse(104 * s, 76 * s, 14 * s, 22 * s, Rgba{255, 255, 255, 150});
    datakit::FillPolygon(c, {{118 * s, 186 * s}, {138 * s, 186 * s}, {128 * s, 198 * s}}, colour);
    datakit::ThickLine(c, {128 * s, 198 * s}, {122 * s, 250 * s}, 3 * s, Rgba{230, 230, 230, 255});
    return c;
}

Canvas BalloonIcon(int v)
{
    Canvas c = Badge(v);
    const Canvas b = BalloonShape(kItemColours[v], 256);
    datakit::Paste(c, b, 100, 120, -12, 0.6f);
    datakit::Paste(c, BalloonShape(kItemColours[(v + 1) % 4], 256), 156, 116, 12, 0.6f);
    datakit::Paste(c, BalloonShape(kItemColours[(v + 2) % 4], 256), 128, 100, 0, 0.65f);
    return c;
}

Canvas CloudShape(int size, bool dark)
{
    Canvas c(size, size, kClear);
    const float s = float(size) / 256.0f;
    const Rgba body = dark ? Rgba{120, 125, 140, 255} : Rgba{235, 238, 245, 255};
    const float parts[5][3] = {{80, 140, 46}, {128, 116, 62}, {178, 140, 46}, {110, 156, 40}, {150, 156, 40}};
    for (const auto& p : parts)
        c.Disc(p[0] * s, p[1] * s, (p[2] + 5) * s, kInk);
    for (const auto& p : parts)
        c.Disc(p[0] * s, p[1] * s, p[2] * s, body);
    return c;
}

Canvas CloudIcon(int v)
{
    Canvas c = Badge(2);
    datakit::Paste(c, CloudShape(256, v % 2 == 1), 128, 100, 0, 0.8f);
    for (int k = 0; k < 4; ++k)
        datakit::ThickLine(c, {90.0f + 26.0f * float(k), 170}, {82.0f + 26.0f * float(k), 200}, 5,
                           Rgba{90, 160, 250, 255});
    return c;
}

Canvas Glow()
{
    Canvas c(256, 256, kClear);
    c.Glow(128, 128, 126, kWhite);
    c.Glow(128, 128, 50, kWhite);
    return c;
}

Canvas Spark()
{
    Canvas c(64, 64, kClear);
    c.Glow(32, 32, 30, kWhite);
    c.Star(32, 32, 22, 5, 4, kWhite);
    return c;
}

Canvas Drop()
{
    Canvas c(128, 128, kClear);
    datakit::FillPolygon(c, {{64, 10}, {88, 80}, {40, 80}}, Rgba{120, 180, 255, 230});
    c.Disc(64, 84, 24, Rgba{120, 180, 255, 230});
    return c;
}

} // namespace

DATAKIT_GENERATOR(minigame_game_pictures)
{
    Add(kit, "spring2018_roulette_circle_empty", Disc());
    Add(kit, "spring2018_roulette_selector_leaf0", Leaf());
    for (int n : {4, 6, 8})
        for (int i = 0; i < 13; ++i)
            Add(kit, "spring2018_roulette_" + std::to_string(n) + "set_" + (i < 10 ? "0" : "") + std::to_string(i),
                Segment(n, i));
    Add(kit, "whack_barrel", Barrel());
    Add(kit, "spring2018_mistakes", Mistakes());
    Add(kit, "spring2018_pointer_hammer", Hammer(false));
    Add(kit, "spring2018_pointer_hammer2", Hammer(true));
    Add(kit, "star00", Star());
    for (int v = 0; v < 4; ++v) {
        const std::string n = "_0" + std::to_string(v);
        Add(kit, "fireworks" + n, FireworksIcon(v));
        Add(kit, "heart" + n, HeartIcon(v));
        Add(kit, "balloon" + n, BalloonIcon(v));
        Add(kit, "cloud" + n, CloudIcon(v));
    }
    Add(kit, "eff_fireworks_glow", Glow());
    Add(kit, "eff_fireworks_end", Spark());
    const char* const names[4] = {"red", "green", "blue", "yellow"};
    const Rgba balloon[4] = {{235, 60, 60, 255}, {70, 200, 80, 255}, {70, 110, 240, 255}, {250, 215, 60, 255}};
    for (int v = 0; v < 4; ++v)
        Add(kit, std::string("item_balloon_") + names[v], BalloonShape(balloon[v], 256));
    Add(kit, "item_cloud", CloudShape(256, false));
    Add(kit, "item_cloud_rain", Drop());
}
