// The capsule arcade's pictures (data/shop.pak): the sheet arcade_ui (2048 x 2048) with every
// element at the source rectangle the arcade draws it from, the tileable rings and cabinets that
// scroll behind it, the four reveal backgrounds (tileable) and the vorns of a common prize.
#include <cmath>
#include <string>

#include "tools/datakit/generators/board_picture_art.h"
#include "tools/datakit/kit.h"

namespace {

using datakit::Canvas;
using datakit::Mix;
using datakit::Rgba;

constexpr float kPi = 3.14159265f;
const Rgba kClear{0, 0, 0, 0};
const Rgba kWhite{255, 255, 255, 255};
const Rgba kOutline{70, 40, 60, 255};

// A capsule: the two halves of a ball, coloured top and clear bottom, with a seam.
void Capsule(Canvas& c, float x, float y, float r, Rgba colour)
{
    c.Disc(x, y, r + 2.0f, kOutline);
    c.Disc(x, y, r, Rgba{235, 240, 250, 255});
    for (int row = 0; row < int(r); ++row) {
        const float dy = float(row);
        const float half = std::sqrt(std::max(0.0f, r * r - dy * dy));
        c.Rect(int(x - half), int(y - dy - 1.0f), int(x + half), int(y - dy), colour);
    }
    c.Rect(int(x - r), int(y - 1.5f), int(x + r), int(y + 1.5f), kOutline);
    c.Disc(x - r * 0.35f, y - r * 0.5f, r * 0.22f, Rgba{255, 255, 255, 200});
}

// The machine's dome centre and radius in the body's own coordinates (451 x 602).
constexpr float kDomeX = 225.0f, kDomeY = 200.0f, kDomeR = 178.0f;

// The cabinet: a red body with a coin slot, a prize chute, feet and a rim around the dome.
void Cabinet(Canvas& c, int ox, int oy, bool withDome)
{
    const float x = float(ox), y = float(oy);
    c.Rect(ox + 40, oy + 330, ox + 411, oy + 580, kOutline);
    c.Rect(ox + 46, oy + 336, ox + 405, oy + 574, Rgba{214, 60, 92, 255});
    c.Rect(ox + 46, oy + 336, ox + 405, oy + 360, Rgba{240, 110, 140, 255});
    c.Rect(ox + 150, oy + 430, ox + 300, oy + 530, kOutline);
    c.Rect(ox + 156, oy + 436, ox + 294, oy + 524, Rgba{60, 30, 50, 255});
    c.Rect(ox + 330, oy + 390, ox + 370, oy + 450, Rgba{255, 210, 80, 255});
    c.Rect(ox + 346, oy + 396, ox + 354, oy + 444, kOutline);
    c.Rect(ox + 60, oy + 580, ox + 110, oy + 600, kOutline);
    c.Rect(ox + 341, oy + 580, ox + 391, oy + 600, kOutline);
    c.Ring(x + kDomeX, y + kDomeY, kDomeR + 8.0f, 14.0f, Rgba{240, 110, 140, 255});
    c.Ring(x + kDomeX, y + kDomeY, kDomeR + 15.0f, 3.0f, kOutline);
    if (withDome) {
        c.Disc(x + kDomeX, y + kDomeY, kDomeR, Rgba{200, 230, 255, 150});
        const Rgba colours[5] = {{250, 90, 90, 255}, {90, 180, 250, 255}, {250, 210, 70, 255}, {130, 220, 110, 255},
                                 {200, 120, 240, 255}};
        for (int i = 0; i < 14; ++i) {
            const float a = float(i) * 0.9f;
            const float rr = 40.0f + float(i % 4) * 30.0f;
            Capsule(c, x + kDomeX + std::cos(a) * rr, y + kDomeY + 70.0f + std::sin(a) * rr * 0.45f, 26.0f,
                    colours[i % 5]);
        }
        c.Disc(x + kDomeX - 80.0f, y + kDomeY - 90.0f, 28.0f, Rgba{255, 255, 255, 160});
    }
}

void Claw(Canvas& c, int ox, int oy, bool open)
{
    const float x = float(ox) + 76.5f, y = float(oy);
    const Rgba steel{170, 180, 200, 255}, dark{80, 90, 110, 255};
    c.Rect(int(x - 30.0f), oy, int(x + 30.0f), oy + 50, dark);
    c.Rect(int(x - 26.0f), oy + 4, int(x + 26.0f), oy + 46, steel);
    const float spread = open ? 60.0f : 25.0f;
    for (const float side : {-1.0f, 1.0f})
        for (int k = 0; k < 40; ++k) {
            const float t = float(k) / 39.0f;
            const float px = x + side * (10.0f + spread * std::sin(t * kPi * 0.6f)) - side * (open ? 0.0f : 20.0f * t * t);
            c.Disc(px, y + 50.0f + t * 140.0f, 9.0f, dark);
            c.Disc(px, y + 50.0f + t * 140.0f, 6.5f, steel);
        }
}

Canvas ArcadeSheet()
{
    Canvas c(2048, 2048, kClear);
    // The rarity star (0, 40, 41 x 41).
    c.Star(20.5f, 60.5f, 20.0f, 9.0f, 5, Rgba{140, 90, 10, 255});
    c.Star(20.5f, 60.5f, 17.0f, 7.5f, 5, Rgba{255, 214, 70, 255});
    // A sparkle (34, 245, 98 x 122): a four-pointed glint.
    c.Star(83.0f, 306.0f, 58.0f, 8.0f, 4, Rgba{255, 255, 255, 230});
    c.Glow(83.0f, 306.0f, 30.0f, Rgba{255, 250, 200, 255});
    // A burst star (213, 286, 104 x 103).
    c.Star(265.0f, 337.5f, 50.0f, 22.0f, 5, Rgba{255, 240, 150, 255});
    c.Star(265.0f, 337.5f, 34.0f, 15.0f, 5, kWhite);
    // The dome's rows as pictures (front (102, 490, 409 x 227), back (96, 727, 401 x 202)).
    const Rgba colours[4] = {{250, 90, 90, 255}, {90, 180, 250, 255}, {250, 210, 70, 255}, {130, 220, 110, 255}};
    for (int i = 0; i < 9; ++i) {
        Capsule(c, 130.0f + float(i) * 44.0f, 660.0f - float(i % 2) * 30.0f, 24.0f, colours[i % 4]);
        Capsule(c, 125.0f + float(i) * 43.0f, 880.0f - float(i % 3) * 20.0f, 22.0f, colours[(i + 2) % 4]);
    }
    // The cable (622, 776, 54 x 91): a chain of links.
    for (int y = 776; y < 867; y += 12) {
        c.Rect(640, y, 658, y + 10, Rgba{80, 90, 110, 255});
        c.Rect(644, y + 2, 654, y + 8, Rgba{170, 180, 200, 255});
    }
    // The claw, closed (689, 899) and open (849, 899), 153 x 206.
    Claw(c, 689, 899, false);
    Claw(c, 849, 899, true);
    // The machine (1133, 186) and its glow (1588, 186), 451 x 602.
    Cabinet(c, 1133, 186, true);
    for (int r = 0; r < 10; ++r) {
        const Rgba glow{255, 250, 220, 30};
        c.Disc(1588.0f + kDomeX, 186.0f + kDomeY, kDomeR + 20.0f - float(r) * 12.0f, glow);
        c.Rect(1588 + 40 + r * 6, 186 + 330 + r * 6, 1588 + 411 - r * 6, 186 + 580 - r * 6, glow);
    }
    // The interior: behind the pets (1575, 816), the cabinet around them (1101, 816), the glass's
    // shine (1575, 1420); 452 x 605 each, laid like the machine.
    c.Disc(1575.0f + kDomeX, 816.0f + kDomeY, kDomeR, Rgba{60, 40, 110, 255});
    c.Glow(1575.0f + kDomeX, 816.0f + kDomeY + 60.0f, kDomeR, Rgba{140, 90, 200, 255});
    Cabinet(c, 1101, 816, false);
    c.Ring(1575.0f + kDomeX, 1420.0f + kDomeY, kDomeR - 20.0f, 10.0f, Rgba{255, 255, 255, 120});
    c.Disc(1575.0f + kDomeX - 70.0f, 1420.0f + kDomeY - 80.0f, 35.0f, Rgba{255, 255, 255, 160});
    // The halo (92, 1188, 272 x 272) and the rays (437, 1175, 369 x 375).
    c.Glow(228.0f, 1324.0f, 130.0f, Rgba{255, 250, 210, 255});
    c.Ring(228.0f, 1324.0f, 100.0f, 10.0f, Rgba{255, 255, 255, 150});
    for (int k = 0; k < 16; ++k) {
        const float a = float(k) * 2.0f * kPi / 16.0f;
        for (int step = 0; step < 60; ++step) {
            const float d = 30.0f + float(step) * 2.6f;
            c.Disc(621.5f + std::cos(a) * d, 1362.5f + std::sin(a) * d, 2.0f + float(step) * 0.25f,
                   Rgba{255, 250, 200, uint8_t(150 - step * 2)});
        }
    }
    // The two buttons (36, 1586) and (521, 1586), 448 x 448: a round play button with a capsule
    // and the token counter's plate, a round exchange button with two pets' arrows.
    for (int b = 0; b < 2; ++b) {
        const float cx = (b == 0 ? 36.0f : 521.0f) + 224.0f, cy = 1586.0f + 224.0f;
        const Rgba face = b == 0 ? Rgba{250, 120, 160, 255} : Rgba{110, 190, 250, 255};
        c.Disc(cx, cy + 8.0f, 214.0f, Rgba{60, 30, 50, 160});
        c.Disc(cx, cy, 214.0f, kOutline);
        c.Disc(cx, cy, 204.0f, face);
        c.Disc(cx, cy - 20.0f, 180.0f, Mix(face, kWhite, 0.35f));
        if (b == 0) {
            Capsule(c, cx, cy - 60.0f, 80.0f, Rgba{250, 90, 90, 255});
            // The token count and the caption stand on this plate (below the centre).
            c.Rect(int(cx - 160.0f), int(cy + 120.0f), int(cx + 160.0f), int(cy + 210.0f), kOutline);
            c.Rect(int(cx - 154.0f), int(cy + 126.0f), int(cx + 154.0f), int(cy + 204.0f), Rgba{120, 40, 80, 255});
            c.Disc(cx - 130.0f, cy + 165.0f, 26.0f, Rgba{255, 210, 80, 255});
            c.Disc(cx - 130.0f, cy + 165.0f, 18.0f, Rgba{240, 170, 40, 255});
        } else {
            Capsule(c, cx - 70.0f, cy - 40.0f, 55.0f, Rgba{130, 220, 110, 255});
            Capsule(c, cx + 70.0f, cy - 40.0f, 55.0f, Rgba{200, 120, 240, 255});
            for (int k = 0; k < 30; ++k) {
                const float a = kPi * float(k) / 29.0f;
                c.Disc(cx - std::cos(a) * 90.0f, cy + 60.0f + std::sin(a) * 50.0f, 9.0f, kWhite);
            }
            c.Star(cx + 90.0f, cy + 60.0f, 24.0f, 10.0f, 3, kWhite);
        }
    }
    return c;
}

// Rings on clear, repeating every 256 pixels both ways.
Canvas CircleBackground()
{
    Canvas c(256, 256, kClear);
    for (const float dx : {-256.0f, 0.0f, 256.0f})
        for (const float dy : {-256.0f, 0.0f, 256.0f}) {
            c.Ring(64.0f + dx, 64.0f + dy, 40.0f, 8.0f, kWhite);
            c.Ring(192.0f + dx, 192.0f + dy, 52.0f, 6.0f, kWhite);
            c.Ring(192.0f + dx, 64.0f + dy, 18.0f, 5.0f, kWhite);
            c.Ring(64.0f + dx, 192.0f + dy, 22.0f, 5.0f, kWhite);
        }
    return c;
}

// A row of small capsule machines, 256 high, repeating sideways every 512 pixels.
Canvas MachinesStrip()
{
    Canvas c(512, 256, kClear);
    const Rgba bodies[4] = {{214, 60, 92, 200}, {90, 150, 230, 200}, {240, 170, 50, 200}, {120, 190, 100, 200}};
    for (int i = 0; i < 4; ++i) {
        const float x = 64.0f + float(i) * 128.0f;
        c.Rect(int(x - 44.0f), 120, int(x + 44.0f), 236, Rgba{70, 40, 60, 200});
        c.Rect(int(x - 40.0f), 124, int(x + 40.0f), 232, bodies[i]);
        c.Disc(x, 80.0f, 50.0f, Rgba{70, 40, 60, 200});
        c.Disc(x, 80.0f, 45.0f, Rgba{210, 235, 255, 200});
        for (int k = 0; k < 5; ++k)
            c.Disc(x - 24.0f + float(k) * 12.0f, 100.0f - float(k % 2) * 12.0f, 9.0f, bodies[(i + k + 1) % 4]);
        c.Rect(int(x - 14.0f), 180, int(x + 14.0f), 210, Rgba{50, 25, 40, 220});
    }
    return c;
}

// A reveal background: diagonal stripes with stars, repeating every 256 pixels.
Canvas RevealBackground(Rgba a, Rgba b, Rgba star)
{
    Canvas c(256, 256, a);
    c.Stripes(32, a, b);
    for (const float dx : {-256.0f, 0.0f, 256.0f})
        for (const float dy : {-256.0f, 0.0f, 256.0f}) {
            c.Star(64.0f + dx, 64.0f + dy, 22.0f, 9.0f, 5, star);
            c.Star(192.0f + dx, 192.0f + dy, 16.0f, 7.0f, 5, star);
        }
    return c;
}

// The vorns of a common prize: a small pile of coins with a plus.
Canvas PrizeVorns()
{
    Canvas c(128, 128, kClear);
    const Rgba rim{150, 90, 20, 255}, coin{250, 200, 60, 255}, shine{255, 240, 170, 255};
    for (int i = 0; i < 4; ++i) {
        const float x = 44.0f + float(i % 2) * 36.0f, y = 84.0f - float(i / 2) * 30.0f;
        c.Ellipse(x, y, 30.0f, 22.0f, rim);
        c.Ellipse(x, y - 2.0f, 26.0f, 18.0f, coin);
        c.Ellipse(x - 6.0f, y - 8.0f, 8.0f, 5.0f, shine);
    }
    c.Rect(14, 24, 38, 30, kWhite);
    c.Rect(23, 15, 29, 39, kWhite);
    return c;
}

void Add(datakit::KitContext& kit, const std::string& name, const Canvas& c)
{
    kit.AddToArchive("data/shop.pak", name + ".dat", c.FastTextureFile());
}

} // namespace

DATAKIT_GENERATOR(arcade_pictures)
{
    Add(kit, "arcade_ui", ArcadeSheet());
    Add(kit, "arcade_circle_bg", CircleBackground());
    Add(kit, "arcade_machines", MachinesStrip());
    Add(kit, "arcade_petbg", RevealBackground({250, 210, 110, 255}, {255, 230, 150, 255}, {255, 250, 220, 255}));
    Add(kit, "arcade_petbg_uncommon", RevealBackground({190, 190, 200, 255}, {225, 225, 235, 255}, kWhite));
    Add(kit, "arcade_petbg_common", RevealBackground({170, 200, 250, 255}, {200, 220, 255, 255}, kWhite));
    Add(kit, "arcade_vornbg", RevealBackground({250, 200, 150, 255}, {255, 225, 190, 255}, {255, 245, 200, 255}));
    Add(kit, "arcade_prize_vorns", PrizeVorns());
}
