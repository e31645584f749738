// The rules page's sheet system/prepar_pic3 (512 x 512): the player card 200 x 320 at (0, 0), the
// field arrow (pointing up; the page mirrors it for the next field) at (200, 0)-(349, 99), the two
// rules panels (200, 100)-(499, 219) and (200, 220)-(499, 339), and the field name plate
// (0, 410)-(379, 449). Unlabelled: the page writes the names and rules over them.
#include "tools/datakit/generators/board_picture_art.h"
#include "tools/datakit/generators/frontend_art.h"
#include "tools/datakit/generators/registry_art.h"
#include "tools/datakit/kit.h"

namespace datakit {

namespace {

const Rgba kCream{250, 244, 226, 255};
const Rgba kSand{226, 208, 172, 255};
const Rgba kRim{150, 104, 62, 255};

SPlate PanelPlate(Rgba top, Rgba bottom)
{
    SPlate p;
    p.top = top;
    p.bottom = bottom;
    p.border = kRim;
    p.borderWidth = 3.0f;
    p.radius = 14.0f;
    p.gloss = 0.25f;
    return p;
}

Canvas RulesPageSheet()
{
    Canvas c(512, 512, Rgba{0, 0, 0, 0});
    // The player card: a tall plate with a portrait window and a name band.
    Plate(c, 0, 0, 200, 320, PanelPlate(Rgba{120, 150, 210, 255}, Rgba{60, 80, 150, 255}));
    c.Rect(16, 20, 184, 220, Rgba{230, 236, 250, 255});
    c.Frame(16, 20, 184, 220, 2, Rgba{40, 50, 100, 255});
    c.Rect(16, 236, 184, 276, Rgba{240, 240, 240, 255});
    // The field arrow: a rounded triangle pointing up with a darker rim.
    Polygon(c, {{274.5f, 6.0f}, {343.0f, 92.0f}, {206.0f, 92.0f}}, kRim);
    Polygon(c, {{274.5f, 16.0f}, {332.0f, 87.0f}, {217.0f, 87.0f}}, Rgba{255, 214, 110, 255});
    Polygon(c, {{274.5f, 26.0f}, {300.0f, 58.0f}, {249.0f, 58.0f}}, Rgba{255, 240, 190, 255});
    // The two rules panels: cream, the second a shade warmer.
    Plate(c, 200, 100, 500, 220, PanelPlate(kCream, kSand));
    Plate(c, 200, 220, 500, 340, PanelPlate(Rgba{252, 236, 214, 255}, Rgba{232, 200, 160, 255}));
    // The field name plate: a long cream strip with a marker at its left end.
    Plate(c, 0, 410, 380, 450, PanelPlate(kCream, kSand));
    c.Disc(18.0f, 430.0f, 7.0f, Rgba{200, 120, 60, 255});
    return c;
}

} // namespace

} // namespace datakit

DATAKIT_GENERATOR(room_rules_page_art)
{
    const datakit::SArchivePath where = datakit::ArchiveOf("system/prepar_pic3");
    kit.AddToArchive(where.archive, where.entry + ".dat", datakit::RulesPageSheet().TextureFile());
}
