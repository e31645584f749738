// The pets' pictures (data/pets.pak): for every kind with a graphic name and each of its six
// poses, its white base shapes (the game tints them), its shades (grey, multiplied over the bases)
// and its line drawings (the outline, the eyes and the kind's marks), 256 x 256 each. The creature
// stands around the centre of its icon area, at the lower right of the picture, so that it is
// beside its owner's feet when it is drawn into the owner's rectangle. The poses bob and squash.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "database/pet_table.h"
#include "tools/datakit/generators/board_picture_art.h"
#include "tools/datakit/kit.h"

namespace {

using datakit::Canvas;
using datakit::Rgba;

constexpr int kSize = 256;
constexpr float kPi = 3.14159265f;

// A shape of a creature, in pixels around its centre (y down). `group` is the base picture it
// belongs to; group -1 is a mark of the line drawing (eyes, mouths, symbols) drawn dark; -2 is a
// mark drawn in white on the line drawing (a highlight).
struct SShape {
    char type; // 'e' ellipse, 't' triangle, 'r' rectangle (x0, y0, x1, y1)
    int group;
    float a, b, c, d, e = 0, f = 0;
    int line = -1; // only on this line picture (-1: on every one)
};

using Shapes = std::vector<SShape>;

SShape E(int group, float cx, float cy, float rx, float ry, int line = -1)
{
    return {'e', group, cx, cy, rx, ry, 0, 0, line};
}
SShape T(int group, float x0, float y0, float x1, float y1, float x2, float y2, int line = -1)
{
    return {'t', group, x0, y0, x1, y1, x2, y2, line};
}
SShape R(int group, float x0, float y0, float x1, float y1, int line = -1)
{
    return {'r', group, x0, y0, x1, y1, 0, 0, line};
}

float Clamp01(float v)
{
    return std::min(1.0f, std::max(0.0f, v));
}

// Signed distance of a point to a convex polygon's edges (negative inside), for an anti-aliased
// edge one pixel wide.
float TriangleDistance(const SShape& s, float x, float y)
{
    const float px[3] = {s.a, s.c, s.e}, py[3] = {s.b, s.d, s.f};
    const float area = (px[1] - px[0]) * (py[2] - py[0]) - (py[1] - py[0]) * (px[2] - px[0]);
    const float sign = area < 0 ? -1.0f : 1.0f;
    float worst = -1e9f;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const float ex = px[j] - px[i], ey = py[j] - py[i];
        const float len = std::sqrt(ex * ex + ey * ey);
        if (len <= 0.0f)
            return 1e9f;
        const float d = -sign * (ex * (y - py[i]) - ey * (x - px[i])) / len;
        worst = std::max(worst, d);
    }
    return worst;
}

float Coverage(const SShape& s, float x, float y)
{
    switch (s.type) {
    case 'e': {
        const float dx = (x - s.a) / s.c, dy = (y - s.b) / s.d;
        const float k = std::sqrt(dx * dx + dy * dy);
        return Clamp01(0.5f - (k - 1.0f) * std::min(s.c, s.d));
    }
    case 't':
        return Clamp01(0.5f - TriangleDistance(s, x, y));
    default: {
        const float d = std::max(std::max(s.a - x, x - s.c), std::max(s.b - y, y - s.d));
        return Clamp01(0.5f - d);
    }
    }
}

// The pose's change of a creature: a bob, a squash and, for floating kinds, a drift.
struct SPose {
    float dy, sx, sy;
};
SPose PoseOf(int pose, bool floating)
{
    const float t = float(pose) / 6.0f * 2.0f * kPi;
    if (floating)
        return {-6.0f * std::sin(t), 1.0f, 1.0f + 0.03f * std::cos(t)};
    return {-3.0f * std::max(0.0f, std::sin(t)), 1.0f + 0.04f * std::cos(t), 1.0f - 0.04f * std::cos(t)};
}

// A coverage grid of the shapes of one group (or of several), posed and centred.
struct SGrid {
    std::vector<float> v = std::vector<float>(kSize * kSize, 0.0f);
    float& At(int x, int y) { return v[size_t(y * kSize + x)]; }
    float Get(int x, int y) const
    {
        return x < 0 || y < 0 || x >= kSize || y >= kSize ? 0.0f : v[size_t(y * kSize + x)];
    }
};

SGrid Rasterise(const Shapes& shapes, const std::function<bool(const SShape&)>& keep, float cx, float cy,
                const SPose& pose, float shiftX = 0, float shiftY = 0)
{
    SGrid grid;
    // Every creature lies within 60 pixels of its centre.
    const int x0 = std::max(0, int(cx) - 72), x1 = std::min(kSize, int(cx) + 72);
    const int y0 = std::max(0, int(cy) - 72), y1 = std::min(kSize, int(cy) + 72);
    for (const SShape& s : shapes) {
        if (!keep(s))
            continue;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const float lx = (float(x) + 0.5f - cx - shiftX) / pose.sx;
                const float ly = (float(y) + 0.5f - cy - pose.dy - shiftY) / pose.sy;
                const float c = Coverage(s, lx, ly);
                if (c > grid.At(x, y))
                    grid.At(x, y) = c;
            }
    }
    return grid;
}

Canvas Paint(const SGrid& grid, Rgba colour)
{
    Canvas c(kSize, kSize, Rgba{0, 0, 0, 0});
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float a = grid.Get(x, y);
            if (a > 0.0f)
                c.Put(x, y, Rgba{colour.r, colour.g, colour.b, uint8_t(std::lround(a * float(colour.a)))});
        }
    return c;
}

// The creatures. Sizes are about 30 pixels from the centre; the head is the icon area's middle.
Shapes Creature(int kind)
{
    auto eyes = [](float y, float gap, float r) {
        return Shapes{E(-1, -gap, y, r, r * 1.2f), E(-1, gap, y, r, r * 1.2f), E(-2, -gap + r * 0.35f, y - r * 0.4f, r * 0.35f, r * 0.35f),
                      E(-2, gap + r * 0.35f, y - r * 0.4f, r * 0.35f, r * 0.35f)};
    };
    auto mouth = [](float y, float w) { return Shapes{E(-1, 0, y, w, w * 0.45f)}; };
    Shapes s;
    auto add = [&s](const Shapes& more) { s.insert(s.end(), more.begin(), more.end()); };
    switch (kind) {
    case 0: // a round bird, red on one side and blue on the other (drawn untinted)
        add({E(0, 0, 4, 24, 22), T(0, 18, -4, 34, -10, 22, 8)});
        add(eyes(-2, 9, 3.5f));
        break;
    case 1: // a gift box with a ribbon and a bow
        add({R(0, -22, -14, 22, 24), R(0, -25, -22, 25, -10), R(1, -4, -22, 4, 24), R(1, -22, 2, 22, 8),
             E(2, -9, -27, 9, 6), E(2, 9, -27, 9, 6)});
        add(eyes(10, 9, 3));
        break;
    case 2: // a wren: round body, cocked tail, a wing
        add({E(0, 0, 6, 22, 18), E(0, -14, -10, 12, 11), T(1, 16, 0, 34, -26, 26, 4), E(1, 4, 8, 12, 8),
             T(-1, -27, -10, -34, -7, -26, -6)});
        add(eyes(-12, 4, 2.5f));
        break;
    case 3: // a pig: round body, ears, a snout, spots
        add({E(0, 0, 6, 28, 22), T(1, -20, -12, -12, -26, -6, -12), T(1, 20, -12, 12, -26, 6, -12),
             E(2, -12, 14, 7, 6), E(2, 10, 18, 6, 5), E(0, 0, 6, 9, 7), E(-1, -3, 6, 1.8f, 2.5f), E(-1, 3, 6, 1.8f, 2.5f)});
        add(eyes(-4, 12, 3));
        break;
    case 4: // a floating barrel with its bands and a burning fuse
        add({E(0, 0, 0, 22, 28), R(1, -22, -16, 22, -10), R(1, -22, 10, 22, 16), R(-1, -1, -36, 1, -28),
             E(-1, 0, -40, 4, 5, 0), E(-1, 2, -42, 5, 4, 1), E(-1, -2, -41, 3, 6, 2)});
        add(eyes(0, 8, 3));
        break;
    case 5: // a cat: body, head, ears, tail, belly
        add({E(0, 0, 12, 20, 16), E(0, 0, -12, 18, 15), T(1, -16, -18, -12, -36, -2, -24), T(1, 16, -18, 12, -36, 2, -24),
             T(1, 16, 18, 36, -6, 22, 20), E(2, 0, 14, 10, 10), E(2, 0, -6, 8, 5)});
        add(eyes(-14, 7, 3));
        add({R(-1, -20, 6, -12, 8, 1), R(-1, 12, 6, 20, 8, 1), T(-1, -3, -8, 3, -8, 0, -5, 2), E(-1, 0, -6, 2, 1.5f, 0)});
        break;
    case 6: // a chicken with a comb and a beak
        add({E(0, 0, 6, 22, 22), E(0, 0, -22, 6, 6), E(0, 6, -24, 5, 5), T(-1, 20, -2, 30, 2, 20, 6)});
        add(eyes(-4, 8, 3));
        break;
    case 7: // a bat: body, ears, wide wings
        add({E(0, 0, 0, 14, 16), T(1, -12, 0, -42, -16, -20, 14), T(1, 12, 0, 42, -16, 20, 14), T(2, -10, -10, -8, -26, -2, -14),
             T(2, 10, -10, 8, -26, 2, -14)});
        add(eyes(-4, 6, 3));
        break;
    case 8: // a ghost with a wavy hem and rosy cheeks
        add({E(0, 0, -4, 22, 26), R(0, -22, -4, 22, 18), E(0, -14, 18, 8, 6), E(0, 0, 20, 8, 6), E(0, 14, 18, 8, 6),
             E(1, -12, 2, 5, 3), E(1, 12, 2, 5, 3)});
        add(eyes(-6, 8, 3.5f));
        add(mouth(8, 4));
        break;
    case 9: // a lion: mane, face, body, claws
        add({E(0, 0, -8, 26, 24), E(1, 0, -8, 16, 15), E(2, 0, 20, 18, 12), E(3, -10, 30, 6, 3), E(3, 10, 30, 6, 3)});
        add(eyes(-11, 6, 2.5f));
        add(mouth(-1, 3));
        break;
    case 10: // a fairy orb with two wings
        add({E(0, 0, 0, 16, 16), E(1, -18, -10, 12, 7), E(1, 18, -10, 12, 7)});
        add(eyes(0, 5, 2.5f));
        break;
    case 11: // a potted plant: pot, leaves, a flower with a face
        add({T(0, -18, 10, 18, 10, 12, 34), R(0, -20, 6, 20, 12), E(1, -14, -6, 12, 5), E(1, 14, -6, 12, 5), E(2, 0, -20, 13, 13)});
        add(eyes(-21, 5, 2.5f));
        break;
    case 12: // a rabbit plush: round body, long ears, stitches
        add({E(0, 0, 10, 22, 20), E(0, -8, -22, 6, 16), E(0, 8, -22, 6, 16), R(-1, -1, 20, 1, 28)});
        add(eyes(4, 8, 3));
        break;
    case 13: // a raccoon: body, mask, ringed tail
        add({E(0, 0, 10, 20, 18), E(0, 0, -12, 18, 14), T(0, -14, -18, -12, -30, -4, -22), T(0, 14, -18, 12, -30, 4, -22),
             E(1, 0, -12, 16, 5), E(2, 22, 12, 8, 14)});
        add(eyes(-12, 7, 2.5f));
        break;
    case 14: // a little robot bit with an antenna
        add({R(0, -18, -16, 18, 18), R(-1, -1, -26, 1, -16), E(-1, 0, -28, 3, 3)});
        add(eyes(-2, 7, 3));
        break;
    case 15: // a gyroscope ball with its ring
        add({E(0, 0, 0, 18, 18), E(1, 0, 0, 30, 6), E(1, 0, 0, 6, 26)});
        add(eyes(-4, 6, 2.5f));
        break;
    case 16: // a round bomb with its fuse cap
        add({E(0, 0, 4, 22, 22), R(1, -7, -24, 7, -14), R(-1, -1, -32, 1, -24)});
        add(eyes(2, 8, 3));
        break;
    case 17: // a seagull: body, grey wings, a beak
        add({E(0, 0, 6, 22, 16), E(0, -12, -10, 11, 10), E(1, 6, 4, 16, 8), T(-1, -22, -10, -32, -7, -22, -4)});
        add(eyes(-12, 3, 2.5f));
        break;
    case 18: // a searchlight: lamp body and its beam
        add({R(0, -12, -6, 12, 22), E(0, 0, -10, 16, 10), T(1, -8, -16, 8, -16, 30, -44), T(1, -8, -16, -30, -44, 30, -44)});
        add(eyes(6, 6, 2.5f));
        break;
    case 19: // a shiba: body, head, ears, muzzle
        add({E(0, 0, 12, 20, 16), E(0, 0, -10, 18, 15), T(0, -16, -14, -12, -32, -4, -20), T(0, 16, -14, 12, -32, 4, -20),
             E(1, 0, -2, 10, 7), E(1, 0, 14, 10, 9)});
        add(eyes(-12, 7, 2.5f));
        break;
    case 20: // a snow bunny: round, long ears with their insides
        add({E(0, 0, 10, 22, 20), E(0, -8, -18, 6, 16), E(0, 8, -18, 6, 16), E(1, -8, -18, 3, 11), E(1, 8, -18, 3, 11)});
        add(eyes(4, 8, 3));
        break;
    case 21: // a thought bubble with a sign inside: !, ?, a heart or a note
        add({E(0, 0, -6, 26, 22), E(0, -18, 22, 6, 6), E(0, -26, 32, 3.5f, 3.5f), R(-1, -2, -20, 2, -4, 0), E(-1, 0, 4, 2.5f, 2.5f, 0),
             E(-1, 0, -14, 7, 7, 1), R(-1, -2, -8, 2, 0, 1), E(-1, 0, 5, 2.5f, 2.5f, 1), E(-1, -5, -10, 6, 6, 2), E(-1, 5, -10, 6, 6, 2),
             T(-1, -11, -8, 11, -8, 0, 6, 2), E(-1, -4, 4, 5, 4, 3), R(-1, 0, -18, 2, 4, 3), T(-1, 0, -18, 10, -14, 2, -12, 3)});
        break;
    case 22: // a bit: a small cube with a face
        add({R(0, -16, -16, 16, 16), T(0, -16, -16, -8, -24, 16, -16), T(0, -8, -24, 24, -24, 16, -16)});
        add(eyes(-2, 6, 2.5f));
        break;
    case 23: // a frog: wide body, eyes on top, a pale belly
        add({E(0, 0, 10, 26, 18), E(0, -12, -8, 8, 8), E(0, 12, -8, 8, 8), E(1, 0, 14, 14, 10)});
        add(eyes(-8, 12, 3));
        add(mouth(4, 6));
        break;
    case 24: // a floating dwarf: beard, face, pointed hat
        add({E(0, 0, 12, 16, 18), E(0, 0, -4, 14, 12), T(1, -16, -10, 16, -10, 2, -40)});
        add(eyes(-4, 6, 2.5f));
        break;
    case 25: // a lizard: body, tail and four kinds of marks
        add({E(0, 0, 8, 24, 12), E(0, -20, -2, 12, 10), T(0, 20, 6, 42, 14, 20, 14), E(1, -2, 4, 5, 4), E(1, 10, 8, 4, 3),
             R(2, -8, -2, -4, 18), R(2, 4, -2, 8, 18), T(3, -20, -12, -4, -6, 10, -4), E(4, 34, 13, 5, 3)});
        add(eyes(-4, 0, 2.5f));
        break;
    case 26: // a chick
        add({E(0, 0, 6, 20, 20), T(-1, 18, 0, 26, 3, 18, 6)});
        add(eyes(0, 8, 3));
        break;
    case 27: // a chick in its eggshell
        add({E(0, 0, -2, 18, 18), E(0, 0, 14, 22, 16), T(0, -22, 8, -14, 0, -6, 8), T(0, 6, 8, 14, 0, 22, 8),
             T(-1, 16, -6, 24, -3, 16, 0)});
        add(eyes(-6, 7, 3));
        break;
    case 28: // a floating shark: body, fin, tail, pale belly
        add({E(0, 0, 0, 28, 14), T(0, -4, -10, 6, -28, 10, -10), T(0, 24, 0, 40, -14, 40, 14), E(1, -4, 6, 18, 6)});
        add(eyes(-2, 0, 2.5f));
        add({T(-1, -20, 4, -8, 4, -14, 8)});
        break;
    case 29: // a slime: a drop with a shine
        add({E(0, 0, 10, 26, 18), T(0, -20, 6, 20, 6, 0, -26), E(1, -10, -2, 5, 8)});
        add(eyes(4, 8, 3));
        break;
    case 30: // a tortoise: head, legs, domed shell
        add({E(0, -28, 8, 10, 8), E(0, -14, 20, 6, 5), E(0, 14, 20, 6, 5), E(1, 0, 4, 24, 16)});
        add(eyes(6, -25, 2.2f));
        break;
    case 31: // a saucer with its dome
        add({E(0, 0, 8, 32, 9), E(1, 0, -2, 15, 13), E(-1, -16, 9, 2.5f, 2.5f), E(-1, 0, 11, 2.5f, 2.5f), E(-1, 16, 9, 2.5f, 2.5f)});
        add(eyes(-4, 5, 2.2f));
        break;
    case 32: // a golden egg
        add({E(0, 0, 0, 20, 26)});
        add(eyes(-2, 6, 2.5f));
        break;
    case 33: // a one-eyed ball with its iris
        add({E(0, 0, 0, 24, 24), E(1, 0, 0, 11, 11), E(-1, 0, 0, 5, 5), T(0, -18, 20, -8, 20, -13, 32), T(0, 8, 20, 18, 20, 13, 32)});
        break;
    case 34: { // a star with cheeks
        for (int k = 0; k < 5; ++k) {
            const float a = -kPi / 2 + float(k) * 2 * kPi / 5, a1 = a + 2 * kPi / 10, a2 = a - 2 * kPi / 10;
            add({T(0, 28 * std::cos(a), 28 * std::sin(a), 12 * std::cos(a1), 12 * std::sin(a1), 12 * std::cos(a2), 12 * std::sin(a2))});
        }
        add({E(0, 0, 0, 13, 13), E(1, -9, 6, 4, 3), E(1, 9, 6, 4, 3)});
        add(eyes(-2, 6, 2.5f));
        break;
    }
    case 35: // an airship: balloon, gondola, fins
        add({E(0, 0, -10, 34, 16), R(1, -10, 10, 10, 20), T(2, 28, -10, 42, -24, 42, 4)});
        add(eyes(-12, 8, 2.5f));
        break;
    case 36: // a butterfly: upper and lower wings, body
        add({E(0, -16, -10, 16, 14), E(0, 16, -10, 16, 14), E(1, -12, 12, 10, 10), E(1, 12, 12, 10, 10), E(2, 0, 0, 4, 20)});
        add(eyes(-16, 2, 1.8f));
        break;
    case 37: // a cupcake: cup, frosting, cherry
        add({T(0, -20, 4, 20, 4, 14, 28), T(0, -20, 4, 14, 28, -14, 28), E(1, 0, -4, 24, 12), E(1, 0, -14, 14, 8), E(2, 0, -26, 5, 5)});
        add(eyes(10, 7, 2.5f));
        break;
    case 38: // a little boss knight: face, armour, crown
        add({E(0, 0, -6, 16, 15), E(1, 0, 18, 22, 14), T(2, -14, -18, 14, -18, 0, -34), T(2, -14, -18, -16, -32, -4, -18),
             T(2, 14, -18, 16, -32, 4, -18)});
        add(eyes(-6, 6, 2.5f));
        break;
    case 39: // a boss eye floating with its tentacles
        add({E(0, 0, -4, 22, 20), E(0, -12, 18, 4, 12), E(0, 0, 20, 4, 14), E(0, 12, 18, 4, 12), E(-1, 0, -4, 8, 10), E(-2, 3, -8, 3, 3)});
        break;
    case 40: // a burly boss: face and body
        add({E(0, 0, -10, 16, 14), E(1, 0, 16, 26, 16), T(1, -26, 6, -34, -6, -18, 2), T(1, 26, 6, 34, -6, 18, 2)});
        add(eyes(-10, 6, 2.5f));
        break;
    case 41: { // a star-devil boss: star body with horns
        for (int k = 0; k < 5; ++k) {
            const float a = -kPi / 2 + float(k) * 2 * kPi / 5, a1 = a + 2 * kPi / 10, a2 = a - 2 * kPi / 10;
            add({T(0, 26 * std::cos(a), 26 * std::sin(a), 11 * std::cos(a1), 11 * std::sin(a1), 11 * std::cos(a2), 11 * std::sin(a2))});
        }
        add({E(0, 0, 0, 12, 12), T(1, -10, -8, -18, -24, -4, -10), T(1, 10, -8, 18, -24, 4, -10)});
        add(eyes(-2, 5, 2.5f));
        break;
    }
    case 42: // a mandrake: root body and leaves
        add({E(0, 0, 8, 16, 20), T(0, -6, 24, 6, 24, 0, 36), E(1, -8, -18, 5, 10), E(1, 8, -18, 5, 10), E(1, 0, -22, 4, 10)});
        add(eyes(2, 6, 2.5f));
        add(mouth(12, 4));
        break;
    case 43: // an octopus
        add({E(0, 0, -6, 20, 18), E(0, -16, 16, 5, 10), E(0, -6, 18, 5, 10), E(0, 6, 18, 5, 10), E(0, 16, 16, 5, 10)});
        add(eyes(-4, 7, 3));
        break;
    case 44: // a seal
        add({E(0, 0, 8, 26, 16), E(0, -16, -6, 14, 12), T(0, 22, 10, 36, 2, 34, 20)});
        add(eyes(-8, 6, 2.5f));
        break;
    case 45: // a floating squid
        add({T(0, -16, -2, 16, -2, 0, -32), E(0, 0, 2, 16, 14), R(0, -12, 10, -8, 30), R(0, -2, 10, 2, 32), R(0, 8, 10, 12, 30)});
        add(eyes(0, 6, 2.5f));
        break;
    case 46: // a robot fish: body and fins
        add({E(0, 0, 0, 26, 16), T(1, 22, 0, 38, -14, 38, 14), T(1, -6, -12, 6, -26, 8, -12), R(-1, -4, -16, 4, 16)});
        add(eyes(-2, -12, 3));
        break;
    case 47: // a sea bunny: a fluffy slug with two little ears
        add({E(0, 0, 8, 26, 14), E(0, -10, -8, 4, 8), E(0, 2, -8, 4, 8), E(-1, -10, -12, 3, 4), E(-1, 2, -12, 3, 4)});
        add(eyes(4, 8, 2.5f));
        break;
    case 49: // a pomeranian: fluffy body, ears, tail puff
        add({E(0, 0, 8, 24, 20), E(0, 0, -12, 16, 14), T(0, -12, -18, -10, -30, -2, -22), T(0, 12, -18, 10, -30, 2, -22),
             E(0, 22, -2, 10, 10)});
        add(eyes(-12, 6, 2.5f));
        // The six line pictures are the same dog with a different expression each.
        for (int k = 0; k < 6; ++k)
            add({E(-1, 0, -4 + 0.3f * float(k), 2 + 0.5f * float(k % 3), 1.5f, k)});
        break;
    default:
        break;
    }
    return s;
}

bool OnLine(const SShape& s, int line)
{
    return s.line == -1 || s.line == line;
}

// The line drawing: a dark outline around the union of the bases and the dark marks, with the
// white highlights of the eyes over them.
Canvas LinePicture(const Shapes& shapes, int line, float cx, float cy, const SPose& pose)
{
    const SGrid body = Rasterise(shapes, [](const SShape& s) { return s.group >= 0; }, cx, cy, pose);
    const SGrid marks = Rasterise(shapes, [line](const SShape& s) { return s.group == -1 && OnLine(s, line); }, cx, cy, pose);
    const SGrid shine = Rasterise(shapes, [line](const SShape& s) { return s.group == -2 && OnLine(s, line); }, cx, cy, pose);
    Canvas c(kSize, kSize, Rgba{0, 0, 0, 0});
    const Rgba ink{48, 40, 52, 255};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // The outline: inside or at the edge, with clear space within 2.5 pixels.
            float edge = 0.0f;
            const float self = body.Get(x, y);
            if (self > 0.0f) {
                float lowest = 1.0f;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx)
                        if (dx * dx + dy * dy <= 6)
                            lowest = std::min(lowest, body.Get(x + dx, y + dy));
                edge = Clamp01((1.0f - lowest) * self * 1.4f);
            }
            const float a = std::max(edge, marks.Get(x, y));
            if (a > 0.0f)
                c.Plot(x, y, ink, a);
            if (shine.Get(x, y) > 0.0f)
                c.Plot(x, y, Rgba{255, 255, 255, 255}, shine.Get(x, y));
        }
    return c;
}

// A shade: the group's shapes less themselves moved up and left, a crescent at the lower right.
Canvas ShadePicture(const Shapes& shapes, int group, float cx, float cy, const SPose& pose)
{
    auto keep = [group](const SShape& s) { return s.group == group; };
    const SGrid shape = Rasterise(shapes, keep, cx, cy, pose);
    const SGrid lit = Rasterise(shapes, keep, cx, cy, pose, -5.0f - float(group) * 2.0f, -6.0f);
    SGrid crescent;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            crescent.At(x, y) = shape.Get(x, y) * (1.0f - lit.Get(x, y));
    return Paint(crescent, Rgba{120, 110, 140, 255});
}

// The default pet is never tinted: its one picture carries its colours and its lines.
Canvas DefaultPetPicture(const Shapes& shapes, float cx, float cy, const SPose& pose)
{
    const SGrid body = Rasterise(shapes, [](const SShape& s) { return s.group >= 0; }, cx, cy, pose);
    Canvas c(kSize, kSize, Rgba{0, 0, 0, 0});
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float a = body.Get(x, y);
            if (a > 0.0f)
                c.Plot(x, y, float(x) < cx ? Rgba{222, 70, 70, 255} : Rgba{70, 110, 222, 255}, a);
        }
    const Canvas lines = LinePicture(shapes, 0, cx, cy, pose);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const Rgba l = lines.At(x, y);
            if (l.a)
                c.Plot(x, y, Rgba{l.r, l.g, l.b, 255}, float(l.a) / 255.0f);
        }
    return c;
}

std::string Name(const SPetKind& row, char group, int index, int pose)
{
    return std::string(row.graphic) + "_" + group + "0" + std::to_string(index) + "_0" + std::to_string(pose) + ".dat";
}

} // namespace

DATAKIT_GENERATOR(pet_pictures)
{
    kit.DeclareArchive("data/pets.pak");
    for (int kind = 0; kind < kPetKindCount; ++kind) {
        const SPetKind* row = Db_GetPetKindRow(kind);
        if (!row || !*row->graphic)
            continue;
        const Shapes shapes = Creature(kind);
        const float cx = float(row->iconX) + 26.0f, cy = float(row->iconY) + 26.0f;
        for (int pose = 0; pose < 6; ++pose) {
            const SPose p = PoseOf(pose, row->floating);
            for (int i = 0; i < row->bases; ++i) {
                const Canvas c = kind == 0 ? DefaultPetPicture(shapes, cx, cy, p)
                                           : Paint(Rasterise(shapes, [i](const SShape& s) { return s.group == i; }, cx, cy, p),
                                                   Rgba{255, 255, 255, 255});
                kit.AddToArchive("data/pets.pak", Name(*row, 'b', i, pose), c.FastTextureFile());
            }
            for (int i = 0; i < row->shades; ++i)
                kit.AddToArchive("data/pets.pak", Name(*row, 's', i, pose),
                                 ShadePicture(shapes, std::min(i, row->bases - 1), cx, cy, p).FastTextureFile());
            for (int i = 0; i < row->lines; ++i)
                kit.AddToArchive("data/pets.pak", Name(*row, 'l', i, pose), LinePicture(shapes, i, cx, cy, p).FastTextureFile());
        }
    }
}
