// The shop's system sheet (system/shop_system): the cell frames by width with their price plates,
// the currency icons, the page and tab arrows, the locked and owned marks, the level badge and its
// digits, the online badge, the reveal's caption and the new-card burst; and the cell backgrounds
// of the autumn and winter tabs (shop/bg_hw, shop/bg_xmas). Also the reveal pieces of
// system/shop_pict1, which the screen pictures paint onto that sheet.
#include <cmath>

#include "tools/datakit/generators/shop_sheet_art.h"
#include "tools/datakit/kit.h"

namespace datakit {

namespace {

constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kWood{122, 74, 40, 255};
constexpr Rgba kWoodLight{176, 120, 70, 255};
constexpr Rgba kGold{246, 196, 64, 255};
constexpr Rgba kGoldDark{168, 112, 20, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kInk{60, 44, 32, 255};

void RoundRect(Canvas& c, int l, int t, int r, int b, int radius, Rgba colour)
{
    // r and b exclusive.
    c.Rect(l + radius, t, r - radius, b, colour);
    c.Rect(l, t + radius, r, b - radius, colour);
    for (const auto& [x, y] : {std::pair{l + radius, t + radius}, {r - radius - 1, t + radius},
                               {l + radius, b - radius - 1}, {r - radius - 1, b - radius - 1}})
        c.Disc(float(x) + 0.5f, float(y) + 0.5f, float(radius), colour);
}

// A filled triangle pointing left (dir -1) or right (dir 1) inside the box.
void Arrow(Canvas& c, int l, int t, int r, int b, int dir, Rgba colour)
{
    const float h = float(b - t), w = float(r - l);
    for (int y = t; y < b; ++y) {
        const float v = 1.0f - std::fabs((float(y - t) + 0.5f) / h * 2.0f - 1.0f); // 0 at the tips, 1 mid
        const int len = int(w * v + 0.5f);
        for (int k = 0; k < len; ++k)
            c.Put(dir > 0 ? l + k : r - 1 - k, y, colour);
    }
}

// A cell frame: a wooden border, a clear window for the picture and a cream price plate.
void CellFrame(Canvas& c, int l, int t, int r, int b, int halfPicture)
{
    const int w = r - l + 1, cx = l + w / 2;
    RoundRect(c, l, t, r + 1, b + 1, 10, kWood);
    RoundRect(c, l + 3, t + 3, r - 2, b - 2, 8, kWoodLight);
    // The picture window, cleared so the picture drawn before the frame shows through.
    for (int y = t + 6; y <= t + 136; ++y)
        for (int x = cx - halfPicture; x < cx + halfPicture; ++x)
            c.Put(x, y, kClear);
    c.Frame(cx - halfPicture - 2, t + 4, cx + halfPicture + 2, t + 139, 2, kWood);
    // The price plate: dark wood, so that the white price reads on it.
    RoundRect(c, l + 8, t + 144, r - 7, b - 6, 6, Rgba{86, 50, 28, 255});
    c.Frame(l + 8, t + 144, r - 7, b - 6, 1, kGoldDark);
}

void Coin(Canvas& c, float cx, float cy, Rgba rim, Rgba face)
{
    c.Disc(cx, cy, 11.5f, rim);
    c.Disc(cx, cy, 9.0f, face);
    c.Ring(cx, cy, 6.0f, 1.2f, rim);
}

void Candy(Canvas& c, float cx, float cy, Rgba a, Rgba b)
{
    c.Ellipse(cx - 8, cy, 4, 6, a);
    c.Ellipse(cx + 8, cy, 4, 6, a);
    c.Disc(cx, cy, 7.0f, a);
    for (int y = -6; y <= 6; ++y)
        for (int x = -6; x <= 6; ++x)
            if (x * x + y * y <= 36 && ((x + y + 12) / 3) % 2 == 0)
                c.Put(int(cx) + x, int(cy) + y, b);
}

void Padlock(Canvas& c, int l, int t)
{
    const float cx = float(l) + 26, cy = float(t) + 26;
    c.Disc(cx, cy, 25.0f, Rgba{0, 0, 0, 110});
    c.Ring(cx, cy - 6, 9.0f, 3.5f, Rgba{200, 200, 210, 255});
    RoundRect(c, l + 13, t + 22, l + 40, t + 44, 4, kGold);
    c.Disc(cx, cy + 6, 3.0f, kGoldDark);
    c.Rect(int(cx) - 1, int(cy) + 6, int(cx) + 2, int(cy) + 13, kGoldDark);
}

void Tick(Canvas& c, int l, int t)
{
    const float cx = float(l) + 26, cy = float(t) + 26;
    c.Disc(cx, cy, 24.0f, Rgba{40, 150, 60, 255});
    c.Disc(cx, cy, 20.0f, Rgba{80, 200, 90, 255});
    for (float s = 0; s <= 1.0f; s += 0.02f) {
        c.Disc(cx - 11 + 8 * s, cy + 8 * s, 3.2f, kWhite);
        c.Disc(cx - 3 + 15 * s, cy + 8 - 20 * s, 3.2f, kWhite);
    }
}

void Burst(Canvas& c, int l, int t, int r, int b)
{
    const float cx = float(l + r + 1) / 2, cy = float(t + b + 1) / 2;
    c.Star(cx, cy, 58.0f, 44.0f, 14, Rgba{230, 40, 50, 255});
    c.Star(cx, cy, 52.0f, 40.0f, 14, Rgba{255, 90, 80, 255});
    c.Label("NEW", int(cx), int(cy), 5, kWhite);
}

void Rosette(Canvas& c, int l, int grade)
{
    static const Rgba kGrades[5] = {{170, 120, 80, 255}, {180, 190, 200, 255}, {246, 196, 64, 255},
                                    {120, 200, 255, 255}, {230, 120, 255, 255}};
    const Rgba colour = kGrades[grade - 1];
    const float cx = float(l) + 100, cy = 520 + 86;
    // Two ribbon tails below the medal.
    for (int y = 0; y < 60; ++y) {
        c.Rect(int(cx) - 40 + y / 4, int(cy) + 40 + y, int(cx) - 14 + y / 4, int(cy) + 41 + y, Rgba{200, 50, 60, 255});
        c.Rect(int(cx) + 14 - y / 4, int(cy) + 40 + y, int(cx) + 40 - y / 4, int(cy) + 41 + y, Rgba{200, 50, 60, 255});
    }
    c.Star(cx, cy, 80.0f, 66.0f, 24, Mix(colour, kInk, 0.35f));
    c.Disc(cx, cy, 62.0f, colour);
    c.Ring(cx, cy, 54.0f, 3.0f, Mix(colour, kWhite, 0.5f));
    for (int k = 0; k < grade; ++k) {
        const float a = 3.14159265f * (0.5f + float(k - (grade - 1) / 2.0f) * 0.38f);
        c.Star(cx + 34 * std::cos(a) * (grade > 1 ? 1.0f : 0.0f), cy - 34 * std::sin(a) * (grade > 1 ? 1.0f : 0.0f) + 10,
               grade > 1 ? 14.0f : 26.0f, grade > 1 ? 6.0f : 11.0f, 5, kWhite);
    }
}

} // namespace

void PaintShopRevealPieces(Canvas& sheet)
{
    // The caption strip: a golden ribbon with folded ends.
    RoundRect(sheet, 800, 8, 950, 42, 8, kGoldDark);
    RoundRect(sheet, 803, 11, 947, 39, 6, kGold);
    sheet.Rect(812, 23, 938, 27, Rgba{255, 236, 160, 255});
    for (int g = 1; g <= 5; ++g)
        Rosette(sheet, 200 * g - 200, g);
}

} // namespace datakit

DATAKIT_GENERATOR(shop_sheet_pictures)
{
    using namespace datakit;
    Canvas sheet(1024, 1024, kClear);

    // The currency icons: autumn candy, winter candy, star, vorn.
    Candy(sheet, 275, 157, Rgba{255, 140, 30, 255}, Rgba{255, 220, 120, 255});
    Candy(sheet, 299, 157, Rgba{240, 60, 70, 255}, kWhite);
    sheet.Star(323, 157, 12.0f, 5.2f, 5, kGoldDark);
    sheet.Star(323, 157, 10.0f, 4.2f, 5, kGold);
    Coin(sheet, 347, 157, Rgba{40, 90, 170, 255}, Rgba{110, 170, 240, 255});

    // The tab arrows (small) and the page arrows (pills with a triangle).
    Arrow(sheet, 408, 233, 422, 249, -1, kWood);
    Arrow(sheet, 429, 233, 443, 249, 1, kWood);
    for (int k = 0; k < 2; ++k) {
        const int l = 120 * k;
        RoundRect(sheet, l, 270, l + 120, 306, 17, kWood);
        RoundRect(sheet, l + 3, 273, l + 117, 303, 14, kGold);
        Arrow(sheet, l + 42, 276, l + 78, 300, k == 0 ? -1 : 1, kWood);
    }

    // The reveal's caption (a ribbon with a pointing triangle) and the new-card burst.
    RoundRect(sheet, 0, 308, 250, 338, 12, Rgba{255, 255, 255, 230});
    RoundRect(sheet, 3, 311, 247, 335, 10, Rgba{90, 160, 90, 255});
    for (int k = 0; k < 3; ++k)
        Arrow(sheet, 90 + 26 * k, 315, 108 + 26 * k, 331, 1, kWhite);
    Burst(sheet, 0, 340, 119, 456);

    // The online badge: a globe in a ring.
    sheet.Disc(147, 364, 26.0f, Rgba{30, 60, 110, 255});
    sheet.Disc(147, 364, 21.0f, Rgba{90, 160, 230, 255});
    sheet.Ellipse(147, 364, 9.0f, 21.0f, Rgba{60, 120, 200, 255});
    sheet.Rect(126, 362, 169, 366, Rgba{60, 120, 200, 255});

    // The locked and owned marks.
    Padlock(sheet, 404, 311);
    Tick(sheet, 456, 311);

    // The level badge and its digits 0..9.
    RoundRect(sheet, 238, 480, 262, 496, 5, Rgba{40, 90, 170, 255});
    RoundRect(sheet, 240, 482, 260, 494, 4, Rgba{90, 150, 230, 255});
    for (int g = 0; g < 10; ++g) {
        const int l = 24 * g + 24;
        sheet.Disc(float(l) + 12, 469, 11.5f, Rgba{40, 90, 170, 230});
        sheet.Label(std::to_string(g), l + 12, 469, 2, kWhite);
    }

    // The cell frames by width: one, two and three units.
    CellFrame(sheet, 6, 832, 159, 1017, 65);
    CellFrame(sheet, 162, 832, 477, 1017, 148);
    CellFrame(sheet, 484, 832, 967, 1017, 231);
    kit.AddToArchive("data/system.pak", "shop_system.dat", sheet.TextureFile());

    // The autumn cells: dusk with pumpkins; the winter cells: night blue with snow.
    Canvas autumn(128, 128, kClear);
    autumn.VerticalGradient(Rgba{120, 60, 140, 255}, Rgba{255, 150, 60, 255});
    for (int k = 0; k < 3; ++k) {
        const float x = 24.0f + 40.0f * float(k), y = 110.0f - 6.0f * float(k % 2);
        autumn.Ellipse(x, y, 14.0f, 11.0f, Rgba{235, 110, 20, 200});
        autumn.Rect(int(x) - 1, int(y) - 14, int(x) + 2, int(y) - 9, Rgba{60, 110, 40, 200});
    }
    kit.AddToArchive("data/shop.pak", "bg_hw.dat", autumn.TextureFile());
    Canvas winter(128, 128, kClear);
    winter.VerticalGradient(Rgba{30, 60, 130, 255}, Rgba{170, 210, 250, 255});
    for (int k = 0; k < 24; ++k)
        winter.Disc(float((k * 53) % 128), float((k * 37 + 11) % 128), 1.5f + float(k % 3), Rgba{255, 255, 255, 220});
    winter.Rect(0, 112, 128, 128, Rgba{245, 250, 255, 255});
    kit.AddToArchive("data/shop.pak", "bg_xmas.dat", winter.TextureFile());
}
