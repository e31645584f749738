// The treats of the seasonal modes: the six chocolates of the chocolate-chip mode (on the panels,
// flying to the players and in the rain of the chocolate frenzy) and the four Halloween candies
// with the back they show face down in the candy exchange. 128 x 128, drawn to be read at a
// third of their size.
#include <cmath>
#include <string>

#include "tools/datakit/generators/board_piece_art.h"
#include "tools/datakit/generators/piece_art.h"
#include "tools/datakit/kit.h"

namespace {

using datakit::Canvas;
using datakit::Mix;
using datakit::Pt;
using datakit::Rgba;
using datakit::pieces::kClear;

constexpr float kPi = 3.14159265f;
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kCocoaInk{45, 22, 10, 255};

void Add(datakit::KitContext& kit, const std::string& name, const Canvas& c)
{
    kit.AddToArchive("data/qzaadd.pak", name + ".dat", c.TextureFile());
}

// A soft shadow under a treat so it stands off the panel.
void Shadow(Canvas& c, float cx, float cy, float rx, float ry)
{
    c.Ellipse(cx, cy, rx, ry, Rgba{0, 0, 0, 70});
}

// ---- chocolates ----

Canvas Truffle()
{
    Canvas c(128, 128, kClear);
    Shadow(c, 66, 100, 40, 12);
    c.Disc(64, 64, 44, kCocoaInk);
    datakit::ShadedDisc(c, 64, 62, 40, Rgba{140, 82, 44, 255}, Rgba{82, 44, 20, 255});
    // A zigzag of light drizzle across the top.
    for (int k = 0; k < 5; ++k)
        datakit::ThickLine(c, {34.0f + 13.0f * float(k), 44.0f + (k % 2) * 14.0f},
                           {47.0f + 13.0f * float(k), 44.0f + ((k + 1) % 2) * 14.0f}, 4.0f, Rgba{236, 214, 180, 255});
    c.Ellipse(50, 44, 10, 6, Rgba{255, 255, 255, 80});
    return c;
}

Canvas BarPiece()
{
    Canvas c(128, 128, kClear);
    Shadow(c, 66, 104, 46, 10);
    c.Rect(18, 24, 110, 100, kCocoaInk);
    c.Rect(22, 28, 106, 96, Rgba{110, 62, 30, 255});
    // Four squares with their bevels.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            const int x = 26 + 40 * i, y = 32 + 32 * j;
            c.Rect(x, y, x + 36, y + 28, Rgba{140, 84, 42, 255});
            c.Rect(x + 4, y + 4, x + 32, y + 24, Rgba{122, 70, 34, 255});
            c.Rect(x, y, x + 36, y + 3, Rgba{180, 120, 70, 255});
        }
    return c;
}

Canvas HeartChocolate()
{
    Canvas c(128, 128, kClear);
    Shadow(c, 64, 104, 40, 10);
    datakit::Heart(c, 64, 62, 50, kCocoaInk);
    datakit::Heart(c, 64, 61, 44, Rgba{170, 40, 60, 255});
    datakit::Heart(c, 64, 60, 36, Rgba{120, 58, 28, 255});
    c.Ellipse(48, 46, 9, 6, Rgba{255, 255, 255, 90});
    return c;
}

Canvas WhiteButton()
{
    Canvas c(128, 128, kClear);
    Shadow(c, 66, 100, 40, 12);
    c.Disc(64, 64, 42, Rgba{150, 120, 90, 255});
    datakit::ShadedDisc(c, 64, 62, 38, Rgba{255, 248, 232, 255}, Rgba{226, 206, 176, 255});
    const Rgba sprinkles[3] = {{230, 70, 110, 255}, {80, 170, 230, 255}, {250, 200, 60, 255}};
    for (int k = 0; k < 9; ++k) {
        const float a = float(k) * 2.3f;
        const float r = 10.0f + float(k % 3) * 9.0f;
        c.Disc(64 + r * std::cos(a), 62 + r * std::sin(a), 3.5f, sprinkles[k % 3]);
    }
    return c;
}

Canvas StarChocolate()
{
    Canvas c(128, 128, kClear);
    Shadow(c, 66, 102, 40, 10);
    c.Star(64, 62, 50, 24, 5, kCocoaInk);
    c.Star(64, 61, 44, 20, 5, Rgba{96, 52, 24, 255});
    c.Star(64, 58, 30, 14, 5, Rgba{150, 92, 50, 255});
    c.Disc(64, 60, 6, Rgba{250, 210, 90, 255});
    return c;
}

Canvas FoilBonbon()
{
    Canvas c(128, 128, kClear);
    Shadow(c, 64, 98, 46, 10);
    const Rgba gold{240, 196, 70, 255}, goldDark{170, 120, 30, 255};
    // The twisted ends of the foil.
    datakit::FillPolygon(c, {{10, 42}, {40, 56}, {40, 72}, {10, 86}}, goldDark);
    datakit::FillPolygon(c, {{118, 42}, {88, 56}, {88, 72}, {118, 86}}, goldDark);
    datakit::FillPolygon(c, {{14, 48}, {38, 58}, {38, 70}, {14, 80}}, gold);
    datakit::FillPolygon(c, {{114, 48}, {90, 58}, {90, 70}, {114, 80}}, gold);
    c.Ellipse(64, 64, 32, 28, goldDark);
    c.Ellipse(64, 63, 29, 25, gold);
    c.Ellipse(64, 64, 18, 15, Rgba{120, 66, 30, 255}); // the chocolate through the opened foil
    c.Ellipse(54, 52, 8, 5, Rgba{255, 255, 220, 150});
    return c;
}

// ---- candies ----

// A round sweet in a twisted wrapper.
Canvas WrappedSweet()
{
    Canvas c(128, 128, kClear);
    const Rgba body{255, 140, 30, 255}, rim{170, 70, 10, 255}, twist{255, 200, 120, 255};
    datakit::FillPolygon(c, {{6, 38}, {42, 56}, {42, 72}, {6, 90}}, rim);
    datakit::FillPolygon(c, {{122, 38}, {86, 56}, {86, 72}, {122, 90}}, rim);
    datakit::FillPolygon(c, {{10, 44}, {40, 58}, {40, 70}, {10, 84}}, twist);
    datakit::FillPolygon(c, {{118, 44}, {88, 58}, {88, 70}, {118, 84}}, twist);
    c.Disc(64, 64, 32, rim);
    datakit::ShadedDisc(c, 62, 62, 28, Rgba{255, 200, 110, 255}, body);
    for (int k = 0; k < 3; ++k)
        datakit::ThickLine(c, {44.0f + 12.0f * float(k), 84.0f}, {60.0f + 12.0f * float(k), 44.0f}, 4.0f,
                           Rgba{255, 250, 230, 200});
    return c;
}

// A swirled lollipop on its stick.
Canvas Lollipop()
{
    Canvas c(128, 128, kClear);
    datakit::ThickLine(c, {64, 70}, {64, 124}, 9.0f, Rgba{180, 170, 160, 255});
    datakit::ThickLine(c, {64, 70}, {64, 122}, 6.0f, kWhite);
    c.Disc(64, 50, 44, Rgba{150, 30, 90, 255});
    c.Disc(64, 50, 40, Rgba{255, 120, 190, 255});
    for (int k = 0; k < 120; ++k) {
        const float a = float(k) * 0.16f;
        const float r = 2.0f + float(k) * 0.3f;
        c.Disc(64 + r * std::cos(a), 50 + r * std::sin(a), 3.2f, kWhite);
    }
    c.Ellipse(48, 32, 9, 5, Rgba{255, 255, 255, 110});
    return c;
}

// A kernel of candy corn: yellow base, orange middle, white tip.
Canvas CandyCorn()
{
    Canvas c(128, 128, kClear);
    const Pt tip{64, 10}, left{22, 112}, right{106, 112};
    datakit::FillPolygon(c, {{64, 4}, {16, 116}, {112, 116}}, Rgba{120, 60, 10, 255});
    datakit::FillPolygon(c, {tip, left, right}, Rgba{255, 210, 40, 255});
    const auto along = [&](float t, const Pt& a) { return Pt{tip.x + (a.x - tip.x) * t, tip.y + (a.y - tip.y) * t}; };
    datakit::FillPolygon(c, {tip, along(0.72f, left), along(0.72f, right)}, Rgba{255, 130, 20, 255});
    datakit::FillPolygon(c, {tip, along(0.34f, left), along(0.34f, right)}, Rgba{255, 250, 240, 255});
    datakit::ThickLine(c, {50, 40}, {38, 96}, 4.0f, Rgba{255, 255, 255, 90});
    return c;
}

// A striped humbug: a green pillow sweet with white stripes.
Canvas Humbug()
{
    Canvas c(128, 128, kClear);
    datakit::FillPolygon(c, {{64, 12}, {116, 64}, {64, 116}, {12, 64}}, Rgba{20, 90, 40, 255});
    datakit::FillPolygon(c, {{64, 18}, {110, 64}, {64, 110}, {18, 64}}, Rgba{80, 200, 110, 255});
    for (int k = -2; k <= 2; ++k)
        datakit::ThickLine(c, {40.0f + 16.0f * float(k), 40.0f - 16.0f * float(k) + 0.0f},
                           {88.0f + 16.0f * float(k), 88.0f - 16.0f * float(k)}, 5.0f, Rgba{240, 255, 240, 220});
    c.Ellipse(52, 40, 10, 6, Rgba{255, 255, 255, 110});
    return c;
}

// The back of a face-down candy: a wrapped parcel of dark paper with a grinning pumpkin stamp.
Canvas CandyBack()
{
    Canvas c(128, 128, kClear);
    datakit::BevelTile(c, Rgba{80, 40, 110, 255}, 6, 6, 16.0f);
    c.Stripes(10, Rgba{80, 40, 110, 0}, Rgba{255, 255, 255, 18});
    c.Disc(64, 68, 34, Rgba{60, 20, 10, 255});
    datakit::ShadedDisc(c, 64, 68, 31, Rgba{255, 170, 50, 255}, Rgba{220, 100, 10, 255});
    c.Rect(60, 30, 68, 42, Rgba{60, 110, 30, 255});
    const Rgba face{60, 20, 10, 255};
    datakit::FillPolygon(c, {{46, 62}, {56, 52}, {60, 64}}, face);
    datakit::FillPolygon(c, {{82, 62}, {72, 52}, {68, 64}}, face);
    datakit::FillPolygon(c, {{44, 74}, {84, 74}, {76, 88}, {70, 82}, {64, 90}, {58, 82}, {52, 88}}, face);
    return c;
}

} // namespace

DATAKIT_GENERATOR(treat_pictures)
{
    const Canvas chocolates[6] = {Truffle(), BarPiece(), HeartChocolate(), WhiteButton(), StarChocolate(), FoilBonbon()};
    for (int n = 0; n < 6; ++n)
        Add(kit, "val2018_choco0" + std::to_string(n), chocolates[n]);
    const Canvas candies[4] = {WrappedSweet(), Lollipop(), CandyCorn(), Humbug()};
    for (int n = 0; n < 4; ++n)
        Add(kit, "hlwn2018_candy" + std::to_string(n), candies[n]);
    Add(kit, "hlwn2018_candyback", CandyBack());
}
