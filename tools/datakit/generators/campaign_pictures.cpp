// The campaign select's pictures: the sheet system/campaign_system (the figures' oval shadow, the
// eleven campaign names lettered on ribbons, the stage plaque and the four clear medals), the map
// tiles field/mass_tile0..3 (grass, a sandy verge, a path and water) and the two new badges on
// system/game_sys_ply2 (painted by that sheet's generator through CampaignNewBadges), and the
// twins' extra story's logo qzaadd/campaign_dozodazero.
#include <cmath>
#include <string>

#include "tools/datakit/generators/board_picture_art.h"
#include "tools/datakit/generators/campaign_picture_art.h"
#include "tools/datakit/generators/frontend_art.h"
#include "tools/datakit/generators/registry_art.h"
#include "tools/datakit/kit.h"

namespace {

using datakit::Canvas;
using datakit::Mix;
using datakit::Rgba;

const Rgba kClear{0, 0, 0, 0};
const Rgba kWhite{255, 255, 255, 255};
const Rgba kInk{40, 28, 24, 255};

// The name lettered on each label row, and the ribbon's colour.
struct SRibbon {
    const char* name;
    Rgba colour;
};
const SRibbon kRibbons[11] = {
    {"Toren", {214, 84, 60, 255}},         {"Zib", {70, 130, 200, 255}},
    {"Pellira", {90, 170, 90, 255}},       {"Odile", {150, 100, 190, 255}},
    {"Extra", {220, 160, 50, 255}},        {"Dazu Zuzarar", {200, 150, 80, 255}},
    {"Vovar Izovere", {90, 170, 210, 255}}, {"The Twins", {210, 100, 150, 255}},
    {"Free Battle", {110, 110, 130, 255}},  {"Extra Story", {230, 120, 70, 255}},
    {"Partner", {160, 120, 90, 255}},
};

void Ribbon(Canvas& c, int row, const SRibbon& r)
{
    const int t = 60 * row;
    const Rgba dark = Mix(r.colour, kInk, 0.45f);
    for (int y = t + 8; y < t + 52; ++y) {
        const int notch = 14 - std::abs(y - (t + 30)) * 14 / 22;
        c.Rect(0, y, 22 - notch, y + 1, dark);
        c.Rect(338 + notch, y, 360, y + 1, dark);
    }
    c.Rect(22, t + 6, 338, t + 54, r.colour);
    c.Rect(22, t + 9, 338, t + 12, Rgba{255, 255, 255, 110});
    c.Rect(22, t + 48, 338, t + 51, Mix(r.colour, kInk, 0.3f));
    datakit::SLettering s;
    s.top = kWhite;
    s.bottom = Rgba{255, 236, 200, 255};
    s.outline = kInk;
    s.outlineWidth = 3;
    datakit::Lettering(c, r.name, 30, t + 10, 330, t + 50, 34, datakit::EFace::Bold, s);
}

// A medal in the 50 x 50 cell at (x, 100): a ribbon tail, the disc with its rim and a star.
void Medal(Canvas& c, int x, Rgba metal, bool jewel)
{
    const float cx = float(x) + 25.0f, cy = 126.0f;
    c.Rect(x + 14, 100, x + 22, 118, Rgba{200, 50, 60, 255});
    c.Rect(x + 28, 100, x + 36, 118, Rgba{60, 90, 200, 255});
    c.Disc(cx, cy, 21.0f, Mix(metal, kInk, 0.45f));
    c.Disc(cx, cy, 18.0f, metal);
    c.Disc(cx - 6.0f, cy - 6.0f, 6.0f, Rgba{255, 255, 255, 120});
    c.Star(cx, cy, 11.0f, 5.0f, 5, Mix(metal, kWhite, 0.55f));
    if (jewel) {
        c.Disc(cx, cy, 6.0f, Rgba{220, 30, 80, 255});
        c.Disc(cx - 2.0f, cy - 2.0f, 2.0f, Rgba{255, 200, 220, 255});
    }
}

Canvas CampaignSheet()
{
    Canvas c(1024, 1024, kClear);
    for (int row = 0; row < 11; ++row)
        Ribbon(c, row, kRibbons[row]);
    // The oval shadow (360, 0)-(509, 49).
    for (int k = 0; k < 6; ++k)
        c.Ellipse(435.0f, 25.0f, 72.0f - 4.0f * float(k), 22.0f - 2.0f * float(k), Rgba{0, 0, 0, 40});
    // The stage plaque (510, 0)-(889, 39): a deep slate board in a wooden rim, for the stage's
    // white title.
    const Rgba wood{150, 96, 52, 255}, slate{44, 58, 82, 255};
    c.Rect(512, 0, 888, 40, wood);
    c.Rect(510, 2, 890, 38, wood);
    c.Rect(516, 5, 884, 35, slate);
    c.Rect(516, 5, 884, 8, Rgba{96, 116, 150, 220});
    // The medals: bronze, silver, gold and a jewelled one.
    Medal(c, 360, Rgba{196, 120, 64, 255}, false);
    Medal(c, 410, Rgba{200, 206, 216, 255}, false);
    Medal(c, 460, Rgba{240, 200, 60, 255}, false);
    Medal(c, 510, Rgba{250, 226, 120, 255}, true);
    return c;
}

// A 64 x 64 map tile of one colour with a gentle grain and a darker seam at its edges.
Canvas Tile(Rgba base, Rgba fleck, int k)
{
    Canvas c(64, 64, base);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const unsigned h = unsigned(x) * 73856093u ^ unsigned(y) * 19349663u ^ unsigned(k) * 83492791u;
            if (h % 11 == 0)
                c.Put(x, y, fleck);
        }
    c.Frame(0, 0, 64, 64, 1, Mix(base, kInk, 0.2f));
    return c;
}

// The twins' extra story's logo, 512 x 256 on clear: a rosy ribbon plate lettered with its name
// and a line beneath, two stars at its ends. Shown centred on the story's logo step and as the
// picture of its pet's pop-up.
Canvas TwinsLogo()
{
    Canvas c(512, 256, kClear);
    const Rgba rose{210, 100, 150, 255};
    datakit::SPlate plate;
    plate.top = Mix(rose, kWhite, 0.25f);
    plate.bottom = Mix(rose, kInk, 0.25f);
    plate.border = Mix(rose, kInk, 0.55f);
    plate.borderWidth = 5.0f;
    plate.radius = 40.0f;
    plate.gloss = 0.3f;
    datakit::Plate(c, 36, 56, 476, 200, plate);
    for (float x : {52.0f, 460.0f}) {
        c.Star(x, 60.0f, 34.0f, 15.0f, 5, Rgba{255, 214, 70, 255});
        c.Star(x, 60.0f, 22.0f, 9.0f, 5, Rgba{255, 244, 170, 255});
    }
    datakit::SLettering title;
    title.top = kWhite;
    title.bottom = Rgba{255, 228, 238, 255};
    title.outline = kInk;
    title.outlineWidth = 4;
    title.shadow = Rgba{0, 0, 0, 120};
    title.shadowDx = 3;
    title.shadowDy = 4;
    datakit::Lettering(c, "The Twins", 80, 70, 432, 150, 76, datakit::EFace::Bold, title);
    datakit::SLettering line;
    line.top = Rgba{255, 240, 200, 255};
    line.bottom = Rgba{255, 240, 200, 255};
    line.outline = Mix(rose, kInk, 0.6f);
    line.outlineWidth = 2;
    datakit::Lettering(c, "An Extra Story", 130, 152, 382, 188, 30, datakit::EFace::BoldOblique, line);
    return c;
}

void AddPicture(datakit::KitContext& kit, const std::string& path, const Canvas& c)
{
    const datakit::SArchivePath where = datakit::ArchiveOf(path);
    kit.AddToArchive(where.archive, where.entry + ".dat", c.TextureFile());
}

} // namespace

namespace datakit {

const Rgba kCampaignTileColours[4] = {{96, 170, 80, 255}, {214, 190, 120, 255}, {196, 150, 96, 255}, {70, 130, 210, 255}};

void CampaignNewBadges(Canvas& c)
{
    // The figure's badge (386, 6)-(433, 51): a red burst lettered NEW.
    c.Star(410.0f, 29.0f, 23.0f, 17.0f, 12, Rgba{220, 40, 40, 255});
    c.Disc(410.0f, 29.0f, 15.0f, Rgba{250, 80, 60, 255});
    SLettering s;
    s.top = kWhite;
    s.bottom = kWhite;
    Lettering(c, "NEW", 393, 20, 428, 38, 14, EFace::Bold, s);
    // The stage's badge (330, 6)-(363, 37): a small yellow tag.
    c.Disc(346.0f, 21.0f, 15.0f, Rgba{250, 200, 40, 255});
    SLettering t;
    t.top = Rgba{120, 40, 20, 255};
    t.bottom = Rgba{120, 40, 20, 255};
    Lettering(c, "NEW", 333, 14, 360, 29, 11, EFace::Bold, t);
}

} // namespace datakit

DATAKIT_GENERATOR(campaign_pictures)
{
    AddPicture(kit, "system/campaign_system", CampaignSheet());
    AddPicture(kit, "qzaadd/campaign_dozodazero", TwinsLogo());
    const Rgba flecks[4] = {{70, 140, 60, 255}, {190, 166, 100, 255}, {170, 126, 80, 255}, {110, 170, 235, 255}};
    for (int k = 0; k < 4; ++k)
        AddPicture(kit, "field/mass_tile" + std::to_string(k), Tile(datakit::kCampaignTileColours[k], flecks[k], k));
}
