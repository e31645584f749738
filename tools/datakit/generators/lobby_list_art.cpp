// The lobby list's sheet qzaadd/prepar_pic7 (1024 x 1024): the list panel (5, 5)-(773, 380) with
// its header band and column rules, the status column's sort arrows (15, 496)-(40, 521) hovered
// and (15, 525)-(40, 550) sorted, the header highlight strips of the six captioned columns in the
// same two rows, and the row icons: the friend mark (669, 406)-(687, 424), the turning selection
// mark (646, 430)-(668, 452), the turning "in a match" gear (668, 427)-(694, 453) and the still
// "choosing decks" card (719, 429)-(738, 452). Unlabelled: the page writes every caption.
#include <cmath>

#include "tools/datakit/generators/board_picture_art.h"
#include "tools/datakit/generators/frontend_art.h"
#include "tools/datakit/generators/registry_art.h"
#include "tools/datakit/kit.h"

namespace datakit {

namespace {

const Rgba kClear{0, 0, 0, 0};
const Rgba kRim{118, 86, 52, 255};
constexpr float kPi = 3.14159265f;

void ListPanel(Canvas& c)
{
    SPlate body;
    body.top = Rgba{255, 250, 240, 255};
    body.bottom = Rgba{244, 230, 208, 255};
    body.border = kRim;
    body.borderWidth = 4.0f;
    body.radius = 16.0f;
    body.gloss = 0.15f;
    Plate(c, 5, 5, 774, 381, body);
    // The header band behind the column captions, and the rules between the columns.
    SPlate band;
    band.top = Rgba{250, 214, 150, 255};
    band.bottom = Rgba{226, 176, 100, 255};
    band.border = Rgba{150, 104, 62, 255};
    band.borderWidth = 2.0f;
    band.radius = 8.0f;
    band.gloss = 0.4f;
    Plate(c, 12, 10, 767, 36, band);
    for (int x : {47, 197, 255, 311, 350, 436, 522, 584})
        c.Rect(x, 38, x + 1, 368, Rgba{170, 130, 90, 110});
    c.Rect(12, 36, 767, 38, Rgba{150, 104, 62, 180});
}

// Hovered: a light wash; sorted: a warmer, deeper one with a rim below.
void Strip(Canvas& c, int l, int r, int top, bool sorted)
{
    SPlate s;
    s.top = sorted ? Rgba{255, 206, 120, 255} : Rgba{255, 244, 214, 255};
    s.bottom = sorted ? Rgba{236, 150, 60, 255} : Rgba{250, 220, 160, 255};
    s.border = sorted ? Rgba{170, 90, 30, 255} : Rgba{210, 170, 110, 255};
    s.borderWidth = 2.0f;
    s.radius = 6.0f;
    s.gloss = 0.45f;
    Plate(c, l, top, r, top + 25, s);
}

void SortArrow(Canvas& c, int top, bool sorted)
{
    Strip(c, 15, 41, top, sorted);
    const Rgba ink = sorted ? Rgba{120, 50, 10, 255} : Rgba{150, 110, 60, 255};
    Polygon(c, {{28.0f, float(top) + 6.0f}, {36.0f, float(top) + 18.0f}, {20.0f, float(top) + 18.0f}}, ink);
}

// A cog of `teeth` teeth around (cx, cy).
void Gear(Canvas& c, float cx, float cy, float outer, float inner, int teeth, Rgba body, Rgba hub)
{
    for (int k = 0; k < teeth; ++k) {
        const float a = 2.0f * kPi * float(k) / float(teeth), w = kPi / float(teeth) * 0.55f;
        Polygon(c, {{cx + inner * std::cos(a - w), cy + inner * std::sin(a - w)},
                    {cx + outer * std::cos(a - w * 0.7f), cy + outer * std::sin(a - w * 0.7f)},
                    {cx + outer * std::cos(a + w * 0.7f), cy + outer * std::sin(a + w * 0.7f)},
                    {cx + inner * std::cos(a + w), cy + inner * std::sin(a + w)}},
                body);
    }
    c.Disc(cx, cy, inner, body);
    c.Disc(cx, cy, inner * 0.45f, hub);
}

void RowIcons(Canvas& c)
{
    // The friend mark: two heads and shoulders.
    c.Disc(675.0f, 411.0f, 3.5f, Rgba{60, 130, 200, 255});
    c.Ellipse(675.0f, 420.0f, 5.5f, 4.0f, Rgba{60, 130, 200, 255});
    c.Disc(682.0f, 410.0f, 4.0f, Rgba{40, 170, 120, 255});
    c.Ellipse(682.0f, 420.0f, 6.0f, 4.5f, Rgba{40, 170, 120, 255});
    // The selection mark: a four-pointed star in a ring, turned by the page.
    c.Ring(657.0f, 441.0f, 10.0f, 2.0f, Rgba{220, 120, 30, 255});
    c.Star(657.0f, 441.0f, 9.0f, 3.0f, 4, Rgba{250, 170, 40, 255});
    // In a match: a gear.
    Gear(c, 681.0f, 440.0f, 12.5f, 8.5f, 8, Rgba{110, 120, 140, 255}, Rgba{230, 232, 240, 255});
    // Choosing decks: a small card with a corner mark.
    SPlate card;
    card.top = Rgba{250, 250, 255, 255};
    card.bottom = Rgba{214, 222, 244, 255};
    card.border = Rgba{70, 90, 150, 255};
    card.borderWidth = 2.0f;
    card.radius = 3.0f;
    card.gloss = 0.3f;
    Plate(c, 720, 430, 738, 452, card);
    c.Star(729.0f, 441.0f, 5.0f, 2.2f, 5, Rgba{220, 70, 70, 255});
}

Canvas LobbyListSheet()
{
    Canvas c(1024, 1024, kClear);
    ListPanel(c);
    SortArrow(c, 496, false);
    SortArrow(c, 525, true);
    const int columns[6][2] = {{82, 196}, {275, 333}, {333, 402}, {405, 465}, {495, 556}, {591, 690}};
    for (const auto& col : columns) {
        Strip(c, col[0], col[1] + 1, 496, false);
        Strip(c, col[0], col[1] + 1, 525, true);
    }
    RowIcons(c);
    return c;
}

} // namespace

} // namespace datakit

DATAKIT_GENERATOR(lobby_list_art)
{
    const datakit::SArchivePath where = datakit::ArchiveOf("qzaadd/prepar_pic7");
    kit.AddToArchive(where.archive, where.entry + ".dat", datakit::LobbyListSheet().TextureFile());
}
