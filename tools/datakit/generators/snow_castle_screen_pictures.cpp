// The castle screen's pictures: the winter sky, the snow field, the lettered logo, the fenced
// plot, the table under the tray with its button, the footprints, the small castle of the
// counters and the intro band's castle motif. In the events archive under events/xmas2018/.
#include <string>
#include <vector>

#include "tools/datakit/generators/board_piece_art.h"
#include "tools/datakit/generators/piece_art.h"
#include "tools/datakit/kit.h"

namespace {

using datakit::Canvas;
using datakit::Rgba;
using datakit::pieces::kClear;


constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kSnow{236, 244, 255, 255};
constexpr Rgba kShade{190, 212, 240, 255};
constexpr Rgba kDeep{40, 86, 150, 255};
constexpr Rgba kWood{150, 96, 52, 255};
constexpr Rgba kWoodDark{96, 58, 28, 255};

// Callers pass the entry path below xmas2018/ without an extension: "build/table" is stored as
// "xmas2018/build/table.dat" in data/events.pak.
void Add(datakit::KitContext& kit, const std::string& name, const Canvas& c)
{
    kit.AddToArchive("data/events.pak", "xmas2018/" + name + ".dat", c.TextureFile());
}

Canvas Sky()
{
    Canvas c(256, 512, kClear);
    c.VerticalGradient(Rgba{40, 70, 140, 255}, Rgba{170, 200, 240, 255});
    // The stars are scattered by multiply and remainder, with no random source, so a rebuild gives
    // the same sky. Star 3 lands at x = 291 % 256 = 35, y = 159. The modulus of 220 keeps the
    // centres in the upper part of the 512 rows.
    for (int i = 0; i < 40; ++i)
        c.Disc(float((i * 97) % 256), float((i * 53) % 220), 1.2f, Rgba{255, 255, 255, 200});
    return c;
}

Canvas SnowField()
{
    Canvas c(1024, 512, kClear);
    // The field is filled from y = 60 down, then the drifts go over its upper edge at y = 70 with
    // a half-height of 50, so their tops rise to about y = 20 as an uneven horizon.
    c.Rect(0, 60, 1024, 512, kSnow);
    for (int i = 0; i < 6; ++i)
        c.Ellipse(90.0f + 170.0f * float(i), 70.0f, 140.0f, 50.0f, i % 2 ? kSnow : kShade);
    // Painting the field again from y = 90 hides the lower part of the drifts. Without it the
    // shaded ones would show as whole ellipses instead of humps behind the snow.
    c.Rect(0, 90, 1024, 512, kSnow);
    for (int i = 0; i < 30; ++i)
        c.Ellipse(float((i * 211) % 1024), 150.0f + float((i * 71) % 340), 40.0f, 6.0f, kShade);
    return c;
}

Canvas Logo()
{
    Canvas c(512, 256, kClear);
    // Two nested ellipses make the plate: the smaller one, 12 px less in both half-axes, leaves
    // the dark one visible as a rim.
    c.Ellipse(256, 128, 250, 110, kDeep);
    c.Ellipse(256, 128, 238, 98, Rgba{90, 150, 220, 255});
    c.Label("BUILD A", 256, 86, 6, kWhite);
    c.Label("CASTLE", 256, 160, 9, kWhite);
    for (int i = 0; i < 7; ++i)
        c.Disc(60.0f + 65.0f * float(i), 28.0f + float((i % 2) * 12), 14.0f, kSnow);
    return c;
}

// The plot's fence: a wooden frame with posts and snow on top, clear inside.
Canvas BuildArea()
{
    Canvas c(524, 528, kClear);
    c.Rect(14, 14, 510, 514, Rgba{255, 255, 255, 40});
    c.Frame(0, 0, 524, 528, 14, kWood);
    c.Frame(0, 0, 524, 528, 3, kWoodDark);
    c.Frame(11, 11, 513, 517, 3, kWoodDark);
    // Posts stand 62 px apart from x = 0 to 496. The bound of 524 - 24 keeps a whole 24 px post
    // inside the picture.
    for (int x = 0; x <= 524 - 24; x += 62) {
        c.Rect(x, 0, x + 24, 24, kWoodDark);
        c.Rect(x + 3, 3, x + 21, 21, kWood);
        c.Rect(x, 504, x + 24, 528, kWoodDark);
        c.Rect(x + 3, 507, x + 21, 525, kWood);
    }
    // The side posts start at 62 because the loop above has already drawn the top corners.
    for (int y = 62; y <= 528 - 24; y += 62) {
        c.Rect(0, y, 24, y + 24, kWoodDark);
        c.Rect(500, y, 524, y + 24, kWoodDark);
    }
    // The snow comes last so that it lies over the frame and the tops of the upper posts.
    c.Rect(0, 0, 524, 5, kSnow);
    return c;
}

Canvas Table()
{
    Canvas c(512, 128, kClear);
    c.Rect(0, 10, 512, 128, kWoodDark);
    c.Rect(4, 14, 508, 128, kWood);
    for (int y = 34; y < 128; y += 24)
        c.Rect(4, y, 508, y + 2, kWoodDark);
    // The snow covers y = 0 to 14 and so hides the dark upper edge of the table; it has to follow
    // the wood.
    c.Rect(0, 0, 512, 14, kSnow);
    return c;
}

// The tray slot and end button: a snowy plate at (24, 61), 81 x 135.
Canvas TableButton()
{
    Canvas c(256, 256, kClear);
    c.Rect(24, 61, 105, 196, kDeep);
    c.Rect(28, 65, 101, 192, Rgba{200, 224, 250, 255});
    c.Rect(28, 65, 101, 80, kWhite);
    return c;
}

Canvas Footprints()
{
    Canvas c(256, 64, kClear);
    for (int i = 0; i < 6; ++i) {
        // Even steps fall on the lower row and odd ones on the upper, 42 px apart, so x runs from
        // 20 to 230.
        const float x = 20.0f + 42.0f * float(i), y = i % 2 ? 22.0f : 42.0f;
        c.Ellipse(x, y, 10.0f, 6.0f, Rgba{150, 176, 214, 200});
    }
    return c;
}

// A castle silhouette of towers and a wall, filling a size x size picture.
Canvas Castle(int size, Rgba body, Rgba edge)
{
    Canvas c(size, size, kClear);
    // The castle is laid out on a 16 x 16 grid: size 64 gives a unit of 4 px, size 256 one of 16
    // px. The division drops the remainder, so a size that isn't a multiple of 16 leaves a strip
    // free at the right and bottom.
    const int u = size / 16;
    c.Rect(2 * u, 7 * u, 14 * u, 15 * u, edge);
    c.Rect(2 * u + 1, 7 * u + 1, 14 * u - 1, 15 * u - 1, body);
    // The towers take columns 1 to 5 and 11 to 15 and are drawn after the wall, whose ends they
    // cover.
    for (int t : {1, 11}) {
        c.Rect(t * u, 3 * u, (t + 4) * u, 15 * u, edge);
        c.Rect(t * u + 1, 3 * u + 1, (t + 4) * u - 1, 15 * u - 1, body);
        std::vector<datakit::Pt> roof = {{float((t + 2) * u), 0.0f}, {float((t + 4) * u), float(3 * u)},
                                         {float(t * u), float(3 * u)}};
        datakit::FillPolygon(c, roof, Rgba{200, 60, 60, 255});
    }
    // Merlons at columns 5, 7 and 9 fill the gap between the towers and stand on the wall's top at
    // row 7.
    for (int x = 5; x < 11; x += 2)
        c.Rect(x * u, 5 * u, (x + 1) * u, 7 * u, body);
    c.Rect(7 * u, 10 * u, 9 * u, 15 * u, edge);
    return c;
}

} // namespace

DATAKIT_GENERATOR(snow_castle_screen_pictures)
{
    const std::string f = "build/";
    Add(kit, f + "bg_color", Sky());
    Add(kit, f + "bg_snow", SnowField());
    Add(kit, f + "buildacastle_logo", Logo());
    Add(kit, f + "buildarea", BuildArea());
    Add(kit, f + "table", Table());
    Add(kit, f + "table_btn", TableButton());
    Add(kit, f + "bg_footprints2", Footprints());
    Add(kit, f + "castle_mini", Castle(64, kSnow, kDeep));
    // This name has no "build/" prefix, so the motif lands directly under xmas2018/. Its
    // translucent body and edge make it paler than the small castle drawn by the same code.
    Add(kit, "backgroundshape_snowcastle", Castle(256, Rgba{255, 255, 255, 120}, Rgba{255, 255, 255, 160}));
}
