// A picture for every picture key of the card table, at 256, 128 and 64 pixels
// ("cards/<key>256", "128", "64"): unit cards show their unit's own figure (body and hair of the
// kit's unit figure art); the other cards an illustration composed from the card's kind and key
// over a backdrop of the key's colours: a weapon or a shield for battle cards, a trap, a gift, a
// boost's arrow, flask, wing or bolt, an event's star burst, board, dice, vortex, storm or clock,
// a badge for the cards that stand for effects. Hyper cards get golden rays behind. The choice of
// motif, colours and backdrop pattern comes from the key, so that cards tell apart at a glance.
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "database/card_def.h"
#include "database/unit_def.h"
#include "tools/datakit/generators/card_art.h"
#include "tools/datakit/generators/registry_art.h"
#include "tools/datakit/generators/unit_figure_pictures.h"
#include "tools/datakit/kit.h"

namespace {

using cardart::Canvas;
using cardart::Hash01;
using cardart::Hue;
using cardart::Points;
using cardart::Rgba;
using cardart::Shade;
using datakit::Mix;

// Paints one picture per picture key and packs it in three sizes. Subjects reduces the card table
// to one subject per key; Picture lays down a backdrop and then a single motif chosen by the
// card's kind; the generator runs this on a few threads and adds the results afterwards. Choices
// within a kind go through Variant and Hash01 with a salt for each question, so they depend on the
// key alone. Changing a salt or the number of variants changes existing pictures.
constexpr float kPi = 3.14159265f;
// The motifs use fixed coordinates for a 256 square with its centre at 128, so changing this value
// alone would not scale them.
constexpr int kSide = 256;
const Rgba kClear{0, 0, 0, 0};
const Rgba kWhite{255, 255, 255, 255};
const Rgba kInk{36, 32, 44, 255};
const Rgba kGold{240, 196, 70, 255};

// What the picture of a key shows: the first card with the key, a unit card preferred.
struct SPictureSubject {
    int32_t kind = 0;
    int32_t cardClass = 0;
    // Used for battle cards only: 2 gives a weapon, 3 a shield, and other values leave the choice
    // to the key.
    int32_t battleSide = 0;
    int32_t unitId = 0;
};

// Cards without a picture key are skipped. For a shared key the first card counts until a unit
// card comes along: a battle card followed by a unit card ends as the unit, and a second unit card
// changes nothing. The map is sorted by key, which later fixes the order of the output files.
std::map<std::string, SPictureSubject> Subjects()
{
    std::map<std::string, SPictureSubject> subjects;
    for (const auto& [id, card] : g_CardDefs) {
        if (card.pictureKey.empty())
            continue;
        auto it = subjects.find(card.pictureKey);
        const SPictureSubject s{card.kind, card.cardClass, card.battleSide, card.unitId};
        if (it == subjects.end())
            subjects.emplace(card.pictureKey, s);
        else if (it->second.kind != CARD_KIND_UNIT && card.kind == CARD_KIND_UNIT)
            it->second = s;
    }
    return subjects;
}

// Picks 0..count - 1 from the key; count must be above zero. A hash of 0.8 with count 4 gives 3.
// The remainder catches a hash of exactly 1, which would otherwise give 4. Different salts give
// separate picks for the same key.
int Variant(const std::string& key, int count, uint32_t salt = 1)
{
    return int(Hash01(key, salt) * float(count)) % count;
}

// ---- Backdrops ----

void Backdrop(Canvas& c, const std::string& key, float hue, bool hyper)
{
    const Rgba top = Hue(hue, 0.35f, 0.98f), bottom = Hue(hue + 0.07f, 0.65f, 0.55f);
    c.VerticalGradient(top, bottom);
    // Half a turn of hue away from the backdrop, at alpha 60, so that the pattern stays behind the
    // motif.
    const Rgba mark = cardart::WithAlpha(Hue(hue + 0.5f, 0.3f, 1.0f), 60);
    switch (Variant(key, 4, 7)) {
    case 0: // rays
        // Every second of 16 equal sectors is filled, which gives eight rays with gaps as wide as
        // themselves. Their length of 260 passes the corners, which lie about 181 from the centre;
        // FillPolygon clips the rest.
        for (int i = 0; i < 16; i += 2) {
            const float a0 = float(i) * kPi / 8, a1 = a0 + kPi / 8;
            cardart::FillPolygon(c, {{128, 128}, {128 + 260 * std::cos(a0), 128 + 260 * std::sin(a0)},
                        {128 + 260 * std::cos(a1), 128 + 260 * std::sin(a1)}},
                    mark);
        }
        break;
    case 1: // dots
        for (int y = 12; y < kSide; y += 28)
            for (int x = 12 + (y / 28 % 2) * 14; x < kSide; x += 28)
                c.Disc(float(x), float(y), 5, mark);
        break;
    case 2: // rings
        for (int r = 30; r < 200; r += 34)
            c.Ring(128, 128, float(r), 8, mark);
        break;
    default: // diagonal bands
        // The bands lean by the full height of the picture, so they have to start at -256 to reach
        // the lower left corner as well.
        for (int k = -kSide; k < kSide; k += 48)
            cardart::FillPolygon(c, {{float(k), 0}, {float(k + 22), 0}, {float(k + 22 + kSide), float(kSide)},
                        {float(k + kSide), float(kSide)}},
                    mark);
        break;
    }
    if (hyper) {
        // Twelve narrower rays on top of the key's own pattern, followed by the glow.
        for (int i = 0; i < 24; i += 2) {
            const float a0 = float(i) * kPi / 12, a1 = a0 + kPi / 12;
            cardart::FillPolygon(c, {{128, 128}, {128 + 240 * std::cos(a0), 128 + 240 * std::sin(a0)},
                        {128 + 240 * std::cos(a1), 128 + 240 * std::sin(a1)}},
                    Rgba{255, 220, 90, 110});
        }
        c.Glow(128, 128, 120, Rgba{255, 240, 170, 200});
        // The whole backdrop is painted before the motif, so a motif that reaches the edge covers
        // this frame.
        cardart::RoundedFrame(c, 3, 3, 253, 253, 10, 6, kGold);
    }
}

// ---- Motifs ----

void Arrow(Canvas& c, Rgba colour)
{
    const Points up = {{128, 30}, {208, 120}, {160, 120}, {160, 220}, {96, 220}, {96, 120}, {48, 120}};
    // The same outline, 6 % larger and 4 pixels lower, is painted first; what sticks out from
    // under the arrow forms its dark edge.
    cardart::FillPolygon(c, cardart::Transformed(up, 128, 128, 1.06f, 0, 4), Shade(colour, 0.5f));
    cardart::FillPolygon(c, up, colour);
    // Three short strokes under the shaft at x = 60, 128 and 196, each 6 pixels shorter than the
    // one before.
    for (int i = 0; i < 3; ++i)
        cardart::Line(c, 60 + 68 * float(i), 236, 60 + 68 * float(i), 250 - 6 * float(i), 6,
                      cardart::WithAlpha(kWhite, 180));
}

void Flask(Canvas& c, Rgba colour)
{
    c.Disc(128, 160, 74, Shade(colour, 0.45f));
    c.Disc(128, 160, 66, Rgba{230, 240, 250, 230});
    c.Rect(108, 50, 148, 104, Rgba{230, 240, 250, 230});
    c.Rect(100, 40, 156, 56, Rgba{160, 110, 70, 255});
    for (int y = 150; y < 226; ++y) {
        // Half the width of the round glass at this row, from the circle of radius 66 about y =
        // 160. At y = 200 it is about 52, so the liquid runs from 75 to 180. The max keeps the
        // root from going negative if the rows are ever extended beyond the glass.
        const float half = std::sqrt(std::max(0.0f, 66.0f * 66.0f - float((y - 160) * (y - 160))));
        c.Rect(int(128 - half), y, int(128 + half), y + 1, colour);
    }
    c.Disc(104, 176, 10, cardart::WithAlpha(kWhite, 160));
    c.Disc(150, 196, 6, cardart::WithAlpha(kWhite, 160));
}

// An ellipse turned by `angle`, as a polygon.
Points TurnedEllipse(float cx, float cy, float rx, float ry, float angle)
{
    Points p;
    for (int i = 0; i < 32; ++i) {
        // A point of the upright ellipse is turned by `angle` and then moved to the centre. At t =
        // 0 it lies rx away in the direction of `angle`, so the rx axis points that way.
        const float t = 2 * kPi * float(i) / 32, x = rx * std::cos(t), y = ry * std::sin(t);
        p.push_back({cx + x * std::cos(angle) - y * std::sin(angle), cy + x * std::sin(angle) + y * std::cos(angle)});
    }
    return p;
}

void Wing(Canvas& c, Rgba colour)
{
    // Feathers fanned from the shoulder at the lower left.
    for (int i = 0; i < 7; ++i) {
        // The fan runs from -1.45, almost straight up, to -0.01, almost level to the right, while
        // the length falls from 96 to 60.
        const float a = -1.45f + 0.24f * float(i);
        const float len = 96 - 6 * float(i);
        const float x = 70 + len * std::cos(a), y = 190 + len * std::sin(a);
        // A feather is centred `len` from the shoulder and reaches 0.72 of `len` to either side,
        // so the first one runs from about 27 to 165 pixels out. Later feathers lie over earlier
        // ones and are lighter.
        cardart::FillPolygon(c, TurnedEllipse(x, y, len * 0.72f, 15, a), Shade(colour, 0.55f));
        cardart::FillPolygon(c, TurnedEllipse(x, y, len * 0.68f, 11, a), Mix(colour, kWhite, 0.08f * float(i)));
    }
    // Painted last to cover the place where the feathers converge.
    c.Disc(70, 190, 26, Mix(colour, kWhite, 0.45f));
}

void Bolt(Canvas& c, Rgba colour)
{
    const Points bolt = {{150, 20}, {70, 140}, {120, 140}, {96, 236}, {190, 100}, {136, 100}, {176, 20}};
    // Here the dark copy keeps its size and is moved by 6 pixels each way, which gives a shadow
    // instead of an edge all round.
    cardart::FillPolygon(c, cardart::Transformed(bolt, 128, 128, 1.0f, 6, 6), Shade(colour, 0.4f));
    cardart::FillPolygon(c, bolt, colour);
}

void Weapon(Canvas& c, const std::string& key, Rgba colour)
{
    const Rgba steel{222, 226, 236, 255};
    switch (Variant(key, 4, 3)) {
    case 0:
        cardart::Sword(c, 128, 130, 220, 0.6f, steel, colour);
        break;
    case 1: // axe
        cardart::Line(c, 80, 220, 170, 50, 14, Rgba{140, 90, 50, 255});
        cardart::FillPolygon(c, {{150, 50}, {220, 40}, {230, 110}, {170, 104}}, steel);
        // A darker strip along the handle side of the head gives it thickness.
        cardart::FillPolygon(c, {{150, 50}, {170, 104}, {160, 110}, {140, 60}}, Shade(steel, 0.7f));
        break;
    case 2: // hammer
        cardart::Line(c, 70, 220, 160, 80, 14, Rgba{140, 90, 50, 255});
        cardart::FillPolygon(c, {{120, 40}, {220, 100}, {190, 150}, {90, 90}}, colour);
        cardart::FillPolygon(c, {{120, 40}, {220, 100}, {214, 110}, {114, 50}}, Mix(colour, kWhite, 0.4f));
        break;
    default: // spear
        cardart::Line(c, 50, 230, 180, 70, 10, Rgba{140, 90, 50, 255});
        cardart::FillPolygon(c, {{180, 70}, {230, 24}, {206, 90}}, steel);
        // Drawn after shaft and point to cover the joint between them.
        c.Disc(176, 76, 10, colour);
        break;
    }
}

// The emblem has its own salt, so it varies independently of the shield's colour, and it is a pale
// mix of that colour to stand out on it.
void Shield(Canvas& c, const std::string& key, Rgba colour)
{
    cardart::ShieldShape(c, 128, 132, 220, colour, Rgba{214, 214, 226, 255});
    const Rgba emblem = Mix(colour, kWhite, 0.7f);
    switch (Variant(key, 3, 5)) {
    case 0: cardart::FillPolygon(c, cardart::RegularPoints(128, 120, 46, 5, 20), emblem); break;
    case 1:
        c.Rect(116, 70, 140, 180, emblem);
        c.Rect(80, 104, 176, 128, emblem);
        break;
    default:
        cardart::FillPolygon(c, {{80, 90}, {128, 130}, {176, 90}, {176, 120}, {128, 160}, {80, 120}}, emblem);
        break;
    }
}

void CrossedSwords(Canvas& c, Rgba colour)
{
    const Rgba steel{222, 226, 236, 255};
    cardart::Sword(c, 128, 128, 210, 0.75f, steel, colour);
    cardart::Sword(c, 128, 128, 210, -0.75f, steel, colour);
}

void Trap(Canvas& c, const std::string& key, Rgba colour)
{
    const Rgba metal{150, 156, 170, 255};
    switch (Variant(key, 4, 3)) {
    case 0: // jaws
        c.Ellipse(128, 170, 100, 30, Rgba{60, 50, 40, 160});
        for (int side : {-1, 1}) {
            Points jaw;
            for (int i = 0; i <= 16; ++i) {
                // The angle runs through half a turn, where the sine is not negative, so `side`
                // alone decides whether the half ellipse bulges up (-1) or down (1) from the line
                // y = 150.
                const float a = kPi * float(i) / 16;
                jaw.push_back({128 - 92 * std::cos(a), 150 + float(side) * 70 * std::sin(a)});
            }
            cardart::FillPolygon(c, jaw, metal);
            for (int i = 1; i < 8; ++i) {
                const float x = 128 - 92 * std::cos(kPi * float(i) / 8);
                cardart::FillPolygon(c, {{x - 8, 150}, {x + 8, 150}, {x, 150 - float(side) * 22}}, kWhite);
            }
        }
        c.Disc(128, 150, 16, colour);
        break;
    case 1: // bomb
        c.Disc(120, 150, 78, Rgba{36, 34, 44, 255});
        c.Disc(96, 124, 18, Rgba{255, 255, 255, 110});
        c.Rect(150, 60, 176, 88, metal);
        cardart::Line(c, 164, 64, 200, 30, 6, Rgba{160, 120, 80, 255});
        cardart::FillPolygon(c, cardart::RegularPoints(204, 26, 22, 8, 9), Rgba{255, 200, 60, 255});
        c.Ring(120, 150, 78, 6, colour);
        break;
    case 2: // spikes
        c.Rect(20, 190, 236, 230, Shade(colour, 0.5f));
        for (int i = 0; i < 6; ++i) {
            const float x = 38 + 36 * float(i);
            cardart::FillPolygon(c, {{x - 16, 192}, {x + 16, 192}, {x, 70 + 20 * float(i % 2)}}, metal);
            // The right half of the spike is painted again in a darker tone, as if lit from the
            // left. The tips alternate between y = 70 and y = 90.
            cardart::FillPolygon(c, {{x, 192}, {x + 16, 192}, {x, 70 + 20 * float(i % 2)}}, Shade(metal, 0.7f));
        }
        break;
    default: // net
        c.Ellipse(128, 200, 100, 26, Rgba{40, 30, 30, 150});
        // Nine strings in each direction, 22 pixels apart, cross to form the mesh.
        for (int i = -4; i <= 4; ++i) {
            cardart::Line(c, 128 + 22 * float(i) - 60, 40, 128 + 22 * float(i) + 60, 210, 4, colour);
            cardart::Line(c, 128 + 22 * float(i) + 60, 40, 128 + 22 * float(i) - 60, 210, 4, colour);
        }
        break;
    }
}

void Gift(Canvas& c, const std::string& key, Rgba colour)
{
    const Rgba ribbon = Hue(Hash01(key, 11), 0.7f, 0.95f);
    // One of three variants is the sack; the other two both fall through to the box with the
    // ribbon.
    if (Variant(key, 3, 13) == 2) { // a sack with a star
        c.Disc(128, 164, 80, colour);
        cardart::FillPolygon(c, {{96, 96}, {160, 96}, {176, 60}, {80, 60}}, colour);
        c.Rect(94, 90, 162, 102, ribbon);
        cardart::FillPolygon(c, cardart::RegularPoints(128, 170, 36, 5, 15), ribbon);
        return;
    }
    c.Rect(48, 110, 208, 226, colour);
    c.Rect(40, 86, 216, 116, Mix(colour, kWhite, 0.25f));
    c.Rect(116, 86, 140, 226, ribbon);
    c.Rect(48, 150, 208, 170, Shade(ribbon, 0.9f));
    c.Ellipse(104, 70, 26, 18, ribbon);
    c.Ellipse(152, 70, 26, 18, ribbon);
    c.Disc(128, 80, 12, Shade(ribbon, 0.8f));
}

void StarBurst(Canvas& c, Rgba colour)
{
    cardart::FillPolygon(c, cardart::RegularPoints(128, 128, 116, 12, 60), cardart::WithAlpha(Mix(colour, kWhite, 0.5f), 200));
    cardart::FillPolygon(c, cardart::RegularPoints(128, 128, 84, 5, 36), colour);
    c.Disc(128, 128, 24, kWhite);
}

void BoardScene(Canvas& c, const std::string& key, Rgba colour)
{
    // A diamond grid of panels seen from above at an angle, a path of lit panels and a pawn.
    const int n = 5;
    // Panels are painted from the back to the front, so a nearer panel covers the lower edge of
    // the one behind it.
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const float cx = 128 + float(i - j) * 24, cy = 70 + float(i + j) * 14;
            // Lit are the whole line i = 2, the part of j = 2 up to it, and about a fifth of the
            // other panels. The salt i * 7 + j differs for each panel because j stays below 7.
            const bool lit = (i == 2) || (j == 2 && i < 3) || Hash01(key, uint32_t(i * 7 + j)) > 0.8f;
            cardart::FillPolygon(c, {{cx, cy - 13}, {cx + 23, cy}, {cx, cy + 13}, {cx - 23, cy}},
                    lit ? colour : Rgba{236, 232, 220, 255});
            cardart::FillPolygon(c, {{cx - 23, cy}, {cx, cy + 13}, {cx, cy + 17}, {cx - 23, cy + 4}}, Rgba{90, 80, 70, 255});
        }
    c.Ellipse(128, 150, 14, 5, Rgba{0, 0, 0, 90});
    c.Disc(128, 126, 14, Rgba{220, 60, 60, 255});
    cardart::FillPolygon(c, {{114, 150}, {142, 150}, {134, 128}, {122, 128}}, Rgba{220, 60, 60, 255});
}

void DicePair(Canvas& c, const std::string& key, Rgba colour)
{
    // One to six pips for each die, with separate salts so that the two numbers are independent.
    const int counts[2] = {1 + Variant(key, 6, 23), 1 + Variant(key, 6, 29)};
    for (int d = 0; d < 2; ++d) {
        const float x = d ? 150 : 40, y = d ? 110 : 60;
        cardart::RoundedRect(c, x + 6, y + 8, x + 96, y + 98, 14, Rgba{0, 0, 0, 80});
        cardart::RoundedRect(c, x, y, x + 90, y + 90, 14, d ? kWhite : Mix(colour, kWhite, 0.7f));
        // The pip table is indexed by the count less one. Its grid steps are 25 pixels from an
        // inset of 20, so step 1 lands at 45, the middle of the 90 pixel face.
        for (int p = 0; p < counts[d]; ++p)
            c.Disc(x + 20 + float(datakit::kDiePips[counts[d] - 1][p][0]) * 25,
                   y + 20 + float(datakit::kDiePips[counts[d] - 1][p][1]) * 25, 8, kInk);
    }
}

void Vortex(Canvas& c, Rgba colour)
{
    for (int i = 0; i < 140; ++i) {
        // 140 discs along a spiral of about three and a half turns. The radius grows from 8 to
        // about 116 and the discs from 4 to about 12, while i % 20 repeats a run from the plain
        // colour to a lighter one.
        const float a = float(i) * 0.16f, r = 8 + float(i) * 0.78f;
        c.Disc(128 + r * std::cos(a), 128 + r * std::sin(a), 4 + float(i) * 0.06f,
               Mix(colour, kWhite, float(i % 20) / 40.0f));
    }
}

void Storm(Canvas& c, Rgba colour)
{
    for (const auto& [x, y, r] : {std::tuple{90.f, 100.f, 46.f}, {140.f, 84.f, 56.f}, {184.f, 108.f, 40.f}})
        c.Disc(x, y, r, Rgba{96, 100, 120, 255});
    c.Rect(60, 104, 210, 140, Rgba{96, 100, 120, 255});
    cardart::FillPolygon(c, {{130, 130}, {100, 196}, {128, 196}, {108, 246}, {170, 176}, {142, 176}, {160, 130}}, colour);
}

void Clock(Canvas& c, const std::string& key, Rgba colour)
{
    // The two hands are drawn from separate hashes, so they need not show a time that a real clock
    // could.
    const float hour = 2 * kPi * Hash01(key, 31), minute = 2 * kPi * Hash01(key, 37);
    c.Disc(128, 132, 96, Shade(colour, 0.6f));
    c.Disc(128, 132, 84, Rgba{250, 248, 240, 255});
    for (int i = 0; i < 12; ++i) {
        const float a = float(i) * kPi / 6;
        c.Disc(128 + 70 * std::cos(a), 132 + 70 * std::sin(a), i % 3 ? 4.0f : 7.0f, kInk);
    }
    // Sine for x and minus cosine for y make angle 0 point up and growing angles run clockwise: a
    // quarter turn puts the tip at (172, 132).
    cardart::Line(c, 128, 132, 128 + 44 * std::sin(hour), 132 - 44 * std::cos(hour), 9, kInk);
    cardart::Line(c, 128, 132, 128 + 66 * std::sin(minute), 132 - 66 * std::cos(minute), 6, colour);
    c.Disc(128, 132, 7, kInk);
}

// The general fallback: Picture uses it for kinds without a motif of their own and for unit cards
// whose unit is not found.
void Badge(Canvas& c, const std::string& key, Rgba colour)
{
    c.Disc(128, 128, 96, Shade(colour, 0.55f));
    c.Disc(128, 128, 84, colour);
    c.Ring(128, 128, 70, 5, Mix(colour, kWhite, 0.5f));
    const Rgba mark = kWhite;
    switch (Variant(key, 4, 17)) {
    case 0: cardart::FillPolygon(c, cardart::RegularPoints(128, 128, 52, 5, 22), mark); break;
    case 1: cardart::FillPolygon(c, {{128, 70}, {176, 140}, {146, 140}, {146, 188}, {110, 188}, {110, 140}, {80, 140}}, mark); break;
    case 2: cardart::FillPolygon(c, {{128, 188}, {176, 118}, {146, 118}, {146, 70}, {110, 70}, {110, 118}, {80, 118}}, mark); break;
    default: cardart::Heart(c, 128, 134, 104, mark); break;
    }
}

// Takes neither key nor colour, so these cards differ only in their backdrop, which shows through
// the translucent card.
void GhostCard(Canvas& c)
{
    cardart::RoundedRect(c, 64, 36, 192, 220, 14, Rgba{255, 255, 255, 120});
    cardart::RoundedFrame(c, 64, 36, 192, 220, 14, 6, Rgba{255, 255, 255, 220});
    cardart::FillPolygon(c, cardart::RegularPoints(128, 128, 50, 5, 20), Rgba{250, 214, 96, 160});
    cardart::Line(c, 90, 70, 166, 190, 6, Rgba{60, 50, 70, 200});
}

// The unit's figure (body and hair of pose 0) standing on a lit floor.
bool UnitFigure(Canvas& c, int32_t unitId)
{
    const SUnitDef* unit = Db_FindUnit(unitId);
    // Returns before anything is painted, so the caller can still put a badge on the untouched
    // backdrop.
    if (!unit)
        return false;
    const figureart::SFigureLayout layout = figureart::Layout(unitId, 0, 0);
    c.Ellipse(float(layout.hx), float(layout.bottom) - 4, 80, 16, Rgba{0, 0, 0, 70});
    // Palette entries hold alpha in the top byte, then red, green and blue. Index 0 counts as
    // transparent, and indices beyond the palette are skipped. The alpha serves as coverage for an
    // opaque colour, so an entry with alpha 128 is blended in at about half strength.
    const auto paint = [&](const datakit::CIndexedPicture& pic, const std::vector<uint32_t>& palette) {
        for (int y = 0; y < pic.Height(); ++y)
            for (int x = 0; x < pic.Width(); ++x)
                if (const uint8_t i = pic.Get(x, y); i && i < palette.size() && (palette[i] >> 24))
                    c.Plot(x, y, Rgba{uint8_t(palette[i] >> 16), uint8_t(palette[i] >> 8), uint8_t(palette[i]), 255},
                           float(palette[i] >> 24) / 255.0f);
    };
    // The body goes first, because the hair has to lie over it.
    paint(figureart::BodyPicture(layout, unit->key, 0),
          figureart::BodyPalette(unit->key, 0));
    paint(figureart::HairPicture(layout, unit->key),
          figureart::HairFilePalette(figureart::EHairFile::Own, figureart::DesignForKey(unit->key).hairColour));
    return true;
}

// Several threads run this at once, so what it calls may read shared tables but must not change
// them. The motif's hue is half a turn from the backdrop's, which keeps the two apart for each
// key.
Canvas Picture(const std::string& key, const SPictureSubject& s)
{
    Canvas c(kSide, kSide, kClear);
    const float hue = Hash01(key, 2);
    const Rgba colour = Hue(hue + 0.5f, 0.75f, 0.9f);
    Backdrop(c, key, hue, s.cardClass == CARD_CLASS_HYPER);
    switch (s.kind) {
    case CARD_KIND_UNIT:
        if (!UnitFigure(c, s.unitId))
            Badge(c, key, colour);
        break;
    case CARD_KIND_BOOST:
        // Without a salt argument Variant uses 1, here and for the events below.
        switch (Variant(key, 4)) {
        case 0: Arrow(c, colour); break;
        case 1: Flask(c, colour); break;
        case 2: Wing(c, colour); break;
        default: Bolt(c, colour); break;
        }
        break;
    case CARD_KIND_BATTLE: {
        // The attacker's cards carry weapons, the defender's shields, the others either.
        const int motif = s.battleSide == 2 ? 0 : s.battleSide == 3 ? 1 : Variant(key, 3, 41);
        if (motif == 0)
            Weapon(c, key, colour);
        else if (motif == 1)
            Shield(c, key, colour);
        else
            CrossedSwords(c, colour);
        break;
    }
    case CARD_KIND_TRAP: Trap(c, key, colour); break;
    case CARD_KIND_GIFT: Gift(c, key, colour); break;
    case CARD_KIND_EVENT:
    case CARD_KIND_HYPER_EVENT:
        switch (Variant(key, 6)) {
        case 0: StarBurst(c, colour); break;
        case 1: BoardScene(c, key, colour); break;
        case 2: DicePair(c, key, colour); break;
        case 3: Vortex(c, colour); break;
        case 4: Storm(c, colour); break;
        default: Clock(c, key, colour); break;
        }
        break;
    case CARD_KIND_DISCARDED_HYPER: GhostCard(c); break;
    default: Badge(c, key, colour); break;
    }
    return c;
}

} // namespace

// The unit, outfit, head-anchor and card tables are built by the kit before the generators run.
DATAKIT_GENERATOR(card_pictures)
{
    std::vector<std::pair<std::string, SPictureSubject>> subjects;
    for (const auto& entry : Subjects())
        if (entry.first != "back") // the card back is a fixed card texture (card_faces.cpp)
            subjects.push_back(entry);
    // The pictures are independent: a few threads paint and pack them, each into its own slot,
    // and the files are added in key order, so the output stays the same on every run.
    std::vector<std::array<std::string, 3>> files(subjects.size());
    // The next subject to paint, shared by all threads.
    std::atomic<size_t> next{0};
    const auto work = [&] {
        // Each increment hands an index to exactly one thread, so no two write the same slot.
        // `files` has its full size from the start and never moves, which is why no lock is
        // needed. A thread ends once its index is past the last subject.
        for (size_t i = next++; i < subjects.size(); i = next++) {
            const Canvas big = Picture(subjects[i].first, subjects[i].second);
            // Both smaller sizes are reduced from the same painting, and the order 256, 128, 64
            // has to match `sizes` below.
            files[i] = {big.FastTextureFile(), cardart::Downscaled(big, 2, 128, 128).FastTextureFile(),
                        cardart::Downscaled(big, 4, 64, 64).FastTextureFile()};
        }
    };
    // hardware_concurrency may return 0 when the number is unknown, so the count is held between 1
    // and 4. The loop below reads `files`, so the painting must be finished when this returns.
    datakit::RunOnThreads(std::clamp(std::thread::hardware_concurrency(), 1u, 4u), work);
    const char* const sizes[3] = {"256", "128", "64"};
    for (size_t i = 0; i < subjects.size(); ++i)
        for (int k = 0; k < 3; ++k) {
            // The size is appended straight to the key: a key "abc" is stored under the path
            // cards/abc256 and its two smaller fellows.
            const datakit::SArchivePath where = datakit::ArchiveOf("cards/" + subjects[i].first + sizes[k]);
            kit.AddToArchive(where.archive, where.entry + ".dat", files[i][size_t(k)]);
        }
}
