// The prize cards of the card shuffle and the memory match (data/qzaadd.pak,
// spring2018_cardshuffle_card00 .. 14, each card 180 x 250 in the top left of its 256 x 256
// texture): 00 the patterned back; every other texture a
// face showing its prize in a picture and a word: a heart with a plus (heal), a torn card (lose a
// card), stars, a skip sign (miss a turn), turning arrows (walk backwards), a trophy (a win), the
// encounter's question mark (07 for the memory match, 08 for the card shuffle), a bomb, a warp
// swirl, a cracked heart (damage), a glowing hyper card, two dice and a frosty footprint. The
// frame's colour tells the prize's kind: gold for a good one, purple for a bad one, steel for a
// neutral one.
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

constexpr int kW = 180, kH = 250;
constexpr float kPi = 3.14159265f;
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr float kCx = 90.0f, kCy = 105.0f; // the picture's centre, above the word

enum EKind { GOOD, BAD, NEUTRAL };

// The back: a deep blue card with a lattice of diamonds inside a light border and a star seal.
Canvas Back()
{
    Canvas c(kW, kH, Rgba{22, 30, 84, 255});
    c.Frame(0, 0, kW, kH, 6, Rgba{210, 200, 150, 255});
    c.Frame(10, 10, kW - 10, kH - 10, 2, Rgba{150, 150, 210, 255});
    for (int y = 20; y < kH - 14; y += 22)
        for (int x = 20 + ((y / 22) % 2) * 11; x < kW - 14; x += 22)
            datakit::FillPolygon(c, {{float(x), float(y - 7)}, {float(x + 7), float(y)}, {float(x), float(y + 7)},
                                     {float(x - 7), float(y)}},
                                 Rgba{48, 62, 150, 255});
    c.Disc(kW / 2.0f, kH / 2.0f, 30, Rgba{210, 200, 150, 255});
    c.Disc(kW / 2.0f, kH / 2.0f, 25, Rgba{22, 30, 84, 255});
    c.Star(kW / 2.0f, kH / 2.0f, 20, 8, 5, Rgba{230, 215, 140, 255});
    return c;
}

// A face's ground: a light card in the kind's frame, the word at the bottom.
Canvas Face(EKind kind, const std::string& word)
{
    const Rgba frame = kind == GOOD ? Rgba{212, 160, 40, 255} : kind == BAD ? Rgba{120, 50, 150, 255}
                                                                             : Rgba{90, 120, 150, 255};
    const Rgba ground = kind == GOOD ? Rgba{255, 246, 220, 255} : kind == BAD ? Rgba{244, 232, 248, 255}
                                                                               : Rgba{232, 242, 250, 255};
    Canvas c(kW, kH, ground);
    c.Frame(0, 0, kW, kH, 8, frame);
    c.Frame(12, 12, kW - 12, kH - 12, 2, datakit::Mix(frame, ground, 0.5f));
    c.Rect(16, 190, kW - 16, 234, datakit::Mix(frame, ground, 0.25f));
    const int scale = word.size() > 8 ? 2 : 3;
    c.Label(word, kW / 2, 212, scale, kWhite);
    return c;
}

Canvas Heal()
{
    Canvas c = Face(GOOD, "HEAL 2");
    datakit::Heart(c, kCx, kCy, 112, kInk);
    datakit::Heart(c, kCx, kCy, 104, Rgba{226, 40, 60, 255});
    c.Rect(int(kCx) - 8, int(kCy) - 30, int(kCx) + 8, int(kCy) + 22, kWhite);
    c.Rect(int(kCx) - 26, int(kCy) - 12, int(kCx) + 26, int(kCy) + 4, kWhite);
    return c;
}

// A playing card torn in two, the halves drifting apart.
Canvas TornCard()
{
    Canvas c = Face(BAD, "LOSE CARD");
    const Rgba paper{250, 250, 255, 255}, edge{80, 90, 120, 255};
    std::vector<Pt> tear;
    for (int k = 0; k <= 8; ++k)
        tear.push_back({kCx + ((k % 2) ? 7.0f : -7.0f), 50.0f + 13.0f * float(k)});
    for (int side = -1; side <= 1; side += 2) {
        std::vector<Pt> half;
        const float shift = 8.0f * float(side), lift = side < 0 ? -6.0f : 6.0f;
        half.push_back({kCx + 48.0f * float(side) + shift, 50.0f + lift});
        for (const Pt& p : tear)
            half.push_back({p.x + shift, p.y + lift});
        half.push_back({kCx + 48.0f * float(side) + shift, 154.0f + lift});
        datakit::FillPolygon(c, half, edge);
        std::vector<Pt> inner;
        for (const Pt& p : half)
            inner.push_back({p.x + (kCx + shift - p.x) * 0.06f, p.y + (kCy + lift - p.y) * 0.06f});
        datakit::FillPolygon(c, inner, paper);
    }
    c.Star(kCx - 30, kCy - 18, 12, 5, 5, Rgba{200, 60, 60, 255});
    c.Star(kCx + 32, kCy + 20, 12, 5, 5, Rgba{200, 60, 60, 255});
    return c;
}

Canvas Stars()
{
    Canvas c = Face(GOOD, "STARS");
    const Pt at[3] = {{kCx, kCy - 22}, {kCx - 40, kCy + 28}, {kCx + 40, kCy + 28}};
    for (const Pt& p : at) {
        datakit::FillPolygon(c, datakit::StarPoints(p.x, p.y, 38, 16, 5), kInk);
        datakit::FillPolygon(c, datakit::StarPoints(p.x, p.y, 33, 13, 5), Rgba{250, 200, 30, 255});
        c.Disc(p.x - 6, p.y - 8, 5, Rgba{255, 240, 170, 200});
    }
    return c;
}

// A no-entry sign over a walking figure's step: the turn is skipped.
Canvas SkipTurn()
{
    Canvas c = Face(BAD, "SKIP TURN");
    c.Ellipse(kCx - 14, kCy + 10, 16, 26, Rgba{90, 70, 60, 255});
    c.Ellipse(kCx + 16, kCy - 12, 16, 26, Rgba{90, 70, 60, 255});
    c.Ring(kCx, kCy, 54, 12, Rgba{210, 30, 40, 255});
    datakit::ThickLine(c, {kCx - 38, kCy - 38}, {kCx + 38, kCy + 38}, 12, Rgba{210, 30, 40, 255});
    return c;
}

// Two arrows turning back on themselves: walking the other way.
Canvas Reverse()
{
    Canvas c = Face(BAD, "REVERSE");
    const Rgba arrow{120, 50, 150, 255};
    for (int side = 0; side < 2; ++side) {
        const float from = side == 0 ? 0.15f : 1.15f;
        Pt prev{};
        for (int k = 0; k <= 20; ++k) {
            const float a = (from + 0.7f * float(k) / 20.0f) * kPi;
            const Pt p{kCx + 44.0f * std::cos(a), kCy + 44.0f * std::sin(a)};
            if (k > 0)
                datakit::ThickLine(c, prev, p, 11, arrow);
            prev = p;
        }
        const float a = (from + 0.7f) * kPi;
        const Pt tip{kCx + 44.0f * std::cos(a + 0.25f), kCy + 44.0f * std::sin(a + 0.25f)};
        const Pt l{kCx + 30.0f * std::cos(a), kCy + 30.0f * std::sin(a)};
        const Pt r{kCx + 58.0f * std::cos(a), kCy + 58.0f * std::sin(a)};
        datakit::FillPolygon(c, {tip, l, r}, arrow);
    }
    return c;
}

Canvas Trophy()
{
    Canvas c = Face(GOOD, "ONE WIN");
    const Rgba gold{240, 190, 40, 255}, dark{170, 120, 20, 255};
    c.Ring(kCx - 40, kCy - 20, 16, 6, dark);
    c.Ring(kCx + 40, kCy - 20, 16, 6, dark);
    datakit::FillPolygon(c, {{kCx - 44, kCy - 50}, {kCx + 44, kCy - 50}, {kCx + 34, kCy}, {kCx + 12, kCy + 14},
                             {kCx - 12, kCy + 14}, {kCx - 34, kCy}},
                         gold);
    c.Rect(int(kCx) - 8, int(kCy) + 12, int(kCx) + 8, int(kCy) + 38, dark);
    c.Rect(int(kCx) - 30, int(kCy) + 38, int(kCx) + 30, int(kCy) + 52, gold);
    c.Star(kCx, kCy - 26, 16, 7, 5, kWhite);
    return c;
}

// Someone waiting behind the card: a shadowed figure with a question mark.
Canvas Encounter()
{
    Canvas c = Face(GOOD, "ENCOUNTER");
    c.Disc(kCx, kCy - 30, 26, Rgba{70, 60, 100, 255});
    c.Ellipse(kCx, kCy + 34, 44, 34, Rgba{70, 60, 100, 255});
    c.Label("?", int(kCx), int(kCy) - 28, 6, Rgba{255, 220, 80, 255});
    for (int k = 0; k < 6; ++k)
        c.Star(kCx + 62.0f * std::cos(float(k)), kCy + 62.0f * std::sin(float(k)), 8, 3, 4, Rgba{255, 200, 60, 255});
    return c;
}

Canvas Bomb()
{
    Canvas c = Face(NEUTRAL, "BOMB");
    datakit::ShadedDisc(c, kCx - 4, kCy + 10, 46, Rgba{90, 90, 100, 255}, Rgba{20, 20, 26, 255});
    c.Disc(kCx - 20, kCy - 8, 9, Rgba{200, 200, 210, 160});
    c.Rect(int(kCx) + 16, int(kCy) - 46, int(kCx) + 34, int(kCy) - 30, Rgba{60, 60, 70, 255});
    datakit::ThickLine(c, {kCx + 26, kCy - 46}, {kCx + 40, kCy - 64}, 4, Rgba{150, 110, 60, 255});
    c.Glow(kCx + 42, kCy - 68, 16, Rgba{255, 200, 40, 230});
    c.Star(kCx + 42, kCy - 68, 10, 4, 6, Rgba{255, 250, 200, 255});
    return c;
}

// A spiral turning into the card: the player is carried elsewhere.
Canvas Warp()
{
    Canvas c = Face(NEUTRAL, "WARP");
    c.Glow(kCx, kCy, 70, Rgba{120, 80, 220, 140});
    Pt prev{kCx, kCy};
    for (int k = 1; k <= 120; ++k) {
        const float t = float(k) / 120.0f;
        const float a = t * 6.0f * kPi;
        const Pt p{kCx + 60.0f * t * std::cos(a), kCy + 60.0f * t * std::sin(a)};
        datakit::ThickLine(c, prev, p, 3.0f + 6.0f * t, datakit::Mix(Rgba{250, 240, 255, 255}, Rgba{90, 40, 180, 255}, t));
        prev = p;
    }
    return c;
}

// A heart cracked through: two damage.
Canvas Damage()
{
    Canvas c = Face(BAD, "2 DAMAGE");
    datakit::Heart(c, kCx, kCy, 104, Rgba{110, 20, 40, 255});
    datakit::Heart(c, kCx, kCy, 96, Rgba{180, 40, 60, 255});
    const std::vector<Pt> crack = {{kCx - 4, kCy - 40}, {kCx + 10, kCy - 16}, {kCx - 8, kCy + 2},
                                   {kCx + 8, kCy + 22}, {kCx - 2, kCy + 40}};
    for (size_t i = 1; i < crack.size(); ++i)
        datakit::ThickLine(c, crack[i - 1], crack[i], 6, Rgba{40, 10, 20, 255});
    c.Label("2", int(kCx) + 50, int(kCy) - 44, 4, Rgba{120, 50, 150, 255});
    return c;
}

// A card in a burst of light: a hyper card.
Canvas HyperCard()
{
    Canvas c = Face(GOOD, "HYPER CARD");
    c.Glow(kCx, kCy, 80, Rgba{255, 200, 60, 170});
    datakit::FillPolygon(c, {{kCx - 34, kCy - 52}, {kCx + 34, kCy - 52}, {kCx + 34, kCy + 52}, {kCx - 34, kCy + 52}},
                         kInk);
    datakit::FillPolygon(c, {{kCx - 30, kCy - 48}, {kCx + 30, kCy - 48}, {kCx + 30, kCy + 48}, {kCx - 30, kCy + 48}},
                         Rgba{230, 80, 60, 255});
    c.Star(kCx, kCy, 24, 10, 5, Rgba{255, 240, 120, 255});
    return c;
}

void Die(Canvas& c, float cx, float cy, int face)
{
    c.Rect(int(cx) - 26, int(cy) - 26, int(cx) + 26, int(cy) + 26, kInk);
    c.Rect(int(cx) - 23, int(cy) - 23, int(cx) + 23, int(cy) + 23, kWhite);
    for (int i = 0; i <= face; ++i)
        c.Disc(cx - 15.0f + 15.0f * float(datakit::kDiePips[face][i][0]), cy - 15.0f + 15.0f * float(datakit::kDiePips[face][i][1]),
               5, Rgba{30, 110, 60, 255});
}

Canvas DoubleDice()
{
    Canvas c = Face(GOOD, "DOUBLE DICE");
    Die(c, kCx - 26, kCy - 18, 4);
    Die(c, kCx + 26, kCy + 22, 2);
    return c;
}

// A footprint of frost under a snowflake: frost walker.
Canvas FrostWalker()
{
    Canvas c = Face(NEUTRAL, "FROST WALK");
    const Rgba ice{120, 190, 240, 255};
    c.Ellipse(kCx, kCy + 26, 22, 32, ice);
    for (int t = 0; t < 4; ++t)
        c.Disc(kCx - 15.0f + 10.0f * float(t), kCy - 14.0f - float((t % 3) * 3), 6, ice);
    for (int k = 0; k < 6; ++k) {
        const float a = float(k) * kPi / 3.0f;
        datakit::ThickLine(c, {kCx + 52, kCy - 40}, {kCx + 52 + 22 * std::cos(a), kCy - 40 + 22 * std::sin(a)}, 3,
                           Rgba{70, 140, 210, 255});
    }
    return c;
}

// The texture: the card in the top left 180 x 250 of a 256 x 256 picture, as the game's source
// rectangle (0, 0, 179, 249) reads it from the loaded texture.
Canvas OnTexture(const Canvas& card)
{
    Canvas c(256, 256, kClear);
    for (int y = 0; y < card.Height(); ++y)
        for (int x = 0; x < card.Width(); ++x)
            c.Put(x, y, card.At(x, y));
    return c;
}

} // namespace

DATAKIT_GENERATOR(card_shuffle_pictures)
{
    const Canvas pictures[15] = {Back(),      Heal(),   TornCard(), Stars(),  SkipTurn(),  Reverse(),
                                 Trophy(),    Encounter(), Encounter(), Bomb(), Warp(),    Damage(),
                                 HyperCard(), DoubleDice(), FrostWalker()};
    for (int n = 0; n < 15; ++n)
        kit.AddToArchive("data/qzaadd.pak",
                         std::string("spring2018_cardshuffle_card") + (n < 10 ? "0" : "") + std::to_string(n) + ".dat",
                         OnTexture(pictures[n]).TextureFile());
}
