// The pet panel's pictures (data/shop.pak): the soft shadow under the preview pet and the icon
// sheet with the rarity star (0, 40, 41 x 41) and the four rarity badges (common at (58, 11),
// uncommon at (91, 11), rare at (122, 11), 19 x 20; super rare at (156, 9), 22 x 23).
#include "tools/datakit/generators/board_picture_art.h"
#include "tools/datakit/kit.h"

namespace {

using datakit::Canvas;
using datakit::Rgba;

Canvas PreviewShadow()
{
    Canvas c(192, 48, Rgba{0, 0, 0, 0});
    for (int ring = 0; ring < 12; ++ring)
        c.Ellipse(96.0f, 24.0f, 90.0f - float(ring) * 6.0f, 20.0f - float(ring) * 1.4f, Rgba{40, 30, 50, 22});
    return c;
}

// A badge: a round gem in its colour with a light rim and a highlight.
void Badge(Canvas& c, int x, int y, int w, int h, Rgba colour)
{
    const float cx = float(x) + float(w) * 0.5f, cy = float(y) + float(h) * 0.5f, r = float(w) * 0.5f - 0.5f;
    c.Disc(cx, cy, r, Rgba{255, 255, 255, 255});
    c.Disc(cx, cy, r - 2.0f, colour);
    c.Disc(cx - r * 0.3f, cy - r * 0.35f, r * 0.28f, Rgba{255, 255, 255, 200});
}

Canvas Icons()
{
    Canvas c(256, 128, Rgba{0, 0, 0, 0});
    c.Star(20.5f, 60.5f, 20.0f, 9.0f, 5, Rgba{120, 80, 10, 255});
    c.Star(20.5f, 60.5f, 17.5f, 7.5f, 5, Rgba{255, 208, 60, 255});
    c.Star(18.0f, 57.0f, 6.0f, 3.0f, 5, Rgba{255, 244, 190, 255});
    Badge(c, 58, 11, 19, 20, Rgba{150, 150, 150, 255});
    Badge(c, 91, 11, 19, 20, Rgba{80, 190, 90, 255});
    Badge(c, 122, 11, 19, 20, Rgba{70, 120, 230, 255});
    c.Star(167.0f, 20.5f, 11.0f, 5.0f, 5, Rgba{255, 255, 255, 255});
    c.Star(167.0f, 20.5f, 9.0f, 4.0f, 5, Rgba{250, 190, 40, 255});
    return c;
}

} // namespace

DATAKIT_GENERATOR(pet_panel_pictures)
{
    kit.AddToArchive("data/shop.pak", "petselect_preview_shadow.dat", PreviewShadow().TextureFile());
    kit.AddToArchive("data/shop.pak", "petselect_icons.dat", Icons().TextureFile());
}
