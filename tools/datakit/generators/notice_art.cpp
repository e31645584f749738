#include "tools/datakit/generators/notice_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/datakit/generators/board_piece_art.h"
#include "tools/datakit/generators/frontend_art.h"
#include "tools/datakit/generators/piece_art.h"

namespace datakit {
namespace {

constexpr Rgba kClear{0, 0, 0, 0};
constexpr float kPi = 3.14159265f;

struct SStripStyle {
    const char* title;
    Rgba top, bottom, rim;
};

// Strip 1 is the general one ("unlocked"), 3 the item notices' alternate.
const SStripStyle kStrips[9] = {
    {"UNLOCKED!", {255, 214, 96, 255}, {236, 140, 30, 255}, {150, 70, 10, 255}},
    {"NEW FIELD!", {150, 232, 170, 255}, {40, 160, 90, 255}, {20, 90, 50, 255}},
    {"NEW ITEMS!", {160, 214, 255, 255}, {50, 120, 220, 255}, {20, 60, 130, 255}},
    {"NEW PICTURE!", {214, 190, 255, 255}, {130, 80, 220, 255}, {70, 40, 130, 255}},
    {"SOMETHING NEW!", {255, 236, 150, 255}, {220, 170, 40, 255}, {130, 90, 10, 255}},
    {"A GIFT!", {255, 190, 190, 255}, {220, 70, 70, 255}, {120, 30, 30, 255}},
    {"NEW CARD!", {255, 200, 150, 255}, {220, 100, 40, 255}, {120, 50, 20, 255}},
    {"GOOD NEWS!", {190, 240, 240, 255}, {40, 170, 180, 255}, {20, 90, 100, 255}},
    {"NEW PET!", {255, 200, 226, 255}, {230, 100, 160, 255}, {130, 40, 90, 255}},
};

// White headline letters with a coloured outline `width` wide and a soft shadow below right.
SLettering Headline(Rgba outline, int width, uint8_t shadow)
{
    SLettering style;
    style.top = Rgba{255, 255, 255, 255};
    style.bottom = Rgba{255, 246, 225, 255};
    style.outline = outline;
    style.outlineWidth = width;
    style.shadow = Rgba{0, 0, 0, shadow};
    style.shadowDx = width - 1;
    style.shadowDy = width;
    return style;
}

// A ribbon: a rounded plate with swallow-tailed ends behind it, the headline in white.
void PaintStrip(Canvas& c, int l, int t, const SStripStyle& s)
{
    const int w = 298;
    const Rgba tail = Mix(s.bottom, s.rim, 0.4f);
    for (int side = 0; side < 2; ++side) {
        const float x0 = side == 0 ? float(l) + 2 : float(l + w) - 2;
        const float x1 = side == 0 ? float(l) + 46 : float(l + w) - 46;
        const float notch = side == 0 ? float(l) + 18 : float(l + w) - 18;
        Polygon(c, {{x0, float(t) + 40}, {x1, float(t) + 40}, {x1, float(t) + 96}, {x0, float(t) + 96},
                    {notch, float(t) + 68}},
                tail);
    }
    SPlate plate{s.top, s.bottom, s.rim, 4.0f, 18.0f, 0.4f, Rgba{s.rim.r, s.rim.g, s.rim.b, 70}};
    Plate(c, l + 22, t + 10, l + w - 22, t + 86, plate);
    for (int k = 0; k < 2; ++k) { // sparkles in the corners
        const float x = k == 0 ? float(l) + 40 : float(l + w) - 40;
        c.Star(x, float(t) + 22, 9, 3, 4, Rgba{255, 255, 255, 230});
    }
    Lettering(c, s.title, l + 40, t + 18, l + w - 40, t + 80, 46, EFace::Bold, Headline(s.rim, 3, 90));
}

} // namespace

void PaintNoticeStrips(Canvas& sheet)
{
    for (int n = 1; n <= 9; ++n)
        PaintStrip(sheet, 718, 120 * n - 112, kStrips[n - 1]);
}

// The band's stripes: soft white diagonal bars on clear, 260 x 50 at (0, 50), repeating every 26
// pixels along their length so that copies 260 pixels apart meet without a seam.
Canvas DiceRollSheet()
{
    Canvas c(512, 256, kClear);
    for (int y = 50; y < 100; ++y)
        for (int x = 0; x < 260; ++x) {
            const float u = std::fmod(float(x) + float(y - 50) * 0.6f, 26.0f);
            const float bar = u < 11.0f ? 1.0f : 0.0f;
            const float edge = std::min(std::fabs(u - 0.5f), std::fabs(u - 10.5f));
            const float a = bar * (edge < 1.0f ? 0.6f : 1.0f);
            if (a > 0.0f)
                c.Plot(x, y, Rgba{255, 255, 255, 200}, a);
        }
    return c;
}

// The picture of a won home mark: the mark, large, over golden rays and a soft glow.
Canvas HomeMarkNotice(int id)
{
    Canvas c(256, 256, kClear);
    c.Glow(128, 128, 126, Rgba{255, 236, 150, 200});
    for (int k = 0; k < 12; ++k) {
        const float a = float(k) * kPi / 6.0f, da = kPi / 24.0f;
        Polygon(c, {{128.0f, 128.0f},
                    {128.0f + 124.0f * std::cos(a - da), 128.0f + 124.0f * std::sin(a - da)},
                    {128.0f + 124.0f * std::cos(a + da), 128.0f + 124.0f * std::sin(a + da)}},
                Rgba{255, 210, 80, 120});
    }
    c.Disc(128, 128, 84, Rgba{255, 250, 230, 200});
    const Canvas mark = pieces::HomeMark(id, pieces::kPlayerColours[id % 4]);
    Paste(c, mark, 128.0f, 128.0f, 0.0f, 1.6f);
    return c;
}

namespace {

struct SSeason {
    const char* title;
    Rgba top, bottom, rim, ink;
};

const SSeason kSeasons[4] = {
    {"Sweet Hearts Festival", {255, 214, 226, 255}, {240, 120, 160, 255}, {150, 40, 80, 255}, {120, 20, 60, 255}},
    {"Spring Blossom Hunt", {226, 250, 214, 255}, {150, 214, 120, 255}, {60, 130, 50, 255}, {40, 100, 40, 255}},
    {"Summer Beach Days", {190, 236, 255, 255}, {60, 170, 230, 255}, {20, 90, 150, 255}, {10, 70, 130, 255}},
    {"Pumpkin Night", {120, 90, 160, 255}, {40, 30, 70, 255}, {240, 140, 40, 255}, {255, 170, 60, 255}},
};

void Chocolate(Canvas& c, float x, float y)
{
    Plate(c, int(x) - 22, int(y) - 16, int(x) + 22, int(y) + 16,
          SPlate{{140, 80, 50, 255}, {90, 50, 30, 255}, {60, 30, 20, 255}, 2.0f, 6.0f, 0.3f, kClear});
    c.Rect(int(x) - 20, int(y) - 2, int(x) + 20, int(y) + 1, Rgba{70, 40, 25, 255});
}

void Flower(Canvas& c, float x, float y, float r, Rgba petal)
{
    for (int k = 0; k < 5; ++k) {
        const float a = float(k) * 2.0f * kPi / 5.0f;
        c.Disc(x + r * std::cos(a), y + r * std::sin(a), r * 0.75f, petal);
    }
    c.Disc(x, y, r * 0.55f, Rgba{255, 220, 80, 255});
}

void Pumpkin(Canvas& c, float x, float y, float r)
{
    c.Rect(int(x) - 3, int(y - r) - 12, int(x) + 4, int(y - r) + 4, Rgba{70, 110, 40, 255});
    for (int k = -1; k <= 1; ++k)
        c.Ellipse(x + float(k) * r * 0.45f, y, r * 0.6f, r * 0.85f, Rgba{230, 120, 30, 255});
    c.Ellipse(x, y, r * 0.5f, r * 0.85f, Rgba{250, 150, 50, 255});
    Polygon(c, {{x - r * 0.5f, y - r * 0.2f}, {x - r * 0.2f, y - r * 0.2f}, {x - r * 0.35f, y - r * 0.45f}},
            Rgba{60, 30, 10, 255});
    Polygon(c, {{x + r * 0.5f, y - r * 0.2f}, {x + r * 0.2f, y - r * 0.2f}, {x + r * 0.35f, y - r * 0.45f}},
            Rgba{60, 30, 10, 255});
    Polygon(c, {{x - r * 0.45f, y + r * 0.2f}, {x + r * 0.45f, y + r * 0.2f}, {x, y + r * 0.45f}},
            Rgba{60, 30, 10, 255});
}

} // namespace

Canvas SeasonHeader(int season)
{
    const SSeason& s = kSeasons[season];
    Canvas c(512, 256, kClear);
    Plate(c, 8, 40, 504, 216, SPlate{s.top, s.bottom, s.rim, 5.0f, 28.0f, 0.35f, Rgba{s.rim.r, s.rim.g, s.rim.b, 70}});
    switch (season) {
    case 0:
        for (int k = 0; k < 6; ++k)
            Heart(c, 40.0f + 86.0f * float(k), k % 2 ? 58.0f : 196.0f, 34.0f, Rgba{230, 50, 90, 255});
        Chocolate(c, 60, 120);
        Chocolate(c, 452, 130);
        break;
    case 1:
        for (int k = 0; k < 7; ++k)
            Flower(c, 36.0f + 73.0f * float(k), k % 2 ? 56.0f : 200.0f, 13.0f,
                   k % 3 == 0 ? Rgba{255, 170, 200, 255} : k % 3 == 1 ? Rgba{255, 255, 255, 255} : Rgba{190, 160, 255, 255});
        break;
    case 2:
        c.Disc(452, 78, 34, Rgba{255, 220, 80, 255});
        c.Glow(452, 78, 60, Rgba{255, 240, 150, 150});
        for (int x = 12; x < 500; ++x) {
            const float wave = 190.0f + 6.0f * std::sin(float(x) * 0.07f);
            for (int y = int(wave); y < 214; ++y)
                c.Plot(x, y, y < int(wave) + 4 ? Rgba{255, 255, 255, 255} : Rgba{30, 130, 200, 255}, 1.0f);
        }
        Polygon(c, {{60, 200}, {90, 90}, {120, 200}}, Rgba{240, 80, 70, 255}); // a parasol
        Polygon(c, {{30, 110}, {90, 80}, {150, 110}}, Rgba{255, 255, 255, 255});
        break;
    default:
        c.Disc(460, 74, 28, Rgba{255, 250, 210, 255});
        c.Disc(472, 66, 24, s.bottom);
        Pumpkin(c, 62, 170, 36);
        Pumpkin(c, 450, 178, 28);
        break;
    }
    Lettering(c, s.title, 80, 80, 432, 176, 60, EFace::BoldOblique, Headline(s.ink, 4, 80));
    return c;
}

Canvas SummerChallengerPicture()
{
    Canvas c(256, 256, kClear);
    FillPolygon(c, StarPoints(128, 128, 124, 70, 12), Rgba{255, 200, 60, 255});
    FillPolygon(c, StarPoints(128, 128, 104, 62, 12, 0.13f), Rgba{255, 240, 150, 255});
    c.Disc(128, 118, 46, Rgba{250, 214, 180, 255});
    c.Rect(84, 100, 172, 122, Rgba{40, 60, 120, 255}); // the mask
    c.Disc(110, 110, 7, Rgba{255, 255, 255, 255});
    c.Disc(146, 110, 7, Rgba{255, 255, 255, 255});
    Polygon(c, {{84, 100}, {60, 86}, {70, 112}}, Rgba{40, 60, 120, 255});
    Polygon(c, {{80, 164}, {176, 164}, {196, 230}, {60, 230}}, Rgba{40, 60, 120, 255});
    c.Star(128, 196, 18, 7, 5, Rgba{255, 220, 80, 255});
    return c;
}

Canvas AnniversaryPicture()
{
    Canvas c(256, 256, kClear);
    for (int k = 0; k < 2; ++k) // the ribbon tails
        Polygon(c, {{k ? 140.0f : 80.0f, 150.0f}, {k ? 176.0f : 116.0f, 150.0f}, {k ? 190.0f : 102.0f, 248.0f},
                    {k ? 166.0f : 90.0f, 230.0f}, {k ? 150.0f : 66.0f, 248.0f}},
                Rgba{200, 40, 60, 255});
    c.Disc(128, 110, 100, Rgba{150, 100, 20, 255});
    c.Disc(128, 110, 92, Rgba{240, 190, 60, 255});
    c.Disc(128, 110, 76, Rgba{255, 226, 120, 255});
    SLettering style;
    style.top = Rgba{200, 60, 40, 255};
    style.bottom = Rgba{150, 30, 20, 255};
    style.outline = Rgba{255, 250, 230, 255};
    style.outlineWidth = 3;
    Lettering(c, "5", 88, 46, 168, 140, 96, EFace::Bold, style);
    Lettering(c, "YEARS", 70, 140, 186, 172, 28, EFace::Bold, style);
    return c;
}

} // namespace datakit

