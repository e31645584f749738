// The unit picker's two icon atlases (1024 x 1024): in qzaadd/CSelect every grid cell holds the
// face of its unit (the head and shoulders of the kit's own figure of the unit) on a light tile, and the random (a die), filter (a funnel) and cancel (a cross) icons;
// in qzaadd/CSelect the six badges of the units' frame groups sit in the free cells of the two
// lowest rows; in qzaadd/CSelect_a the faces are greyed and dimmed, and the five lock markers sit
// at (80 + 84 m, 836) and (80 + 84 (m - 3), 920). Every cell is stored turned (CopyTurned).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "database/unit_def.h"
#include "frontend/unit_picker.h"
#include "tools/datakit/generators/card_art.h"
#include "tools/datakit/generators/unit_picker_art.h"
#include "tools/datakit/generators/unit_figure_art.h"
#include "tools/datakit/generators/unit_figure_pictures.h"

namespace datakit {

namespace {

const Rgba kClear{0, 0, 0, 0};
const Rgba kWhite{255, 255, 255, 255};
const Rgba kInk{40, 36, 48, 255};

Rgba FromArgb(uint32_t c)
{
    return Rgba{uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), uint8_t(c >> 24)};
}

Rgba Grey(Rgba c, float dim)
{
    const uint8_t v = uint8_t(float(int(c.r) * 3 + int(c.g) * 5 + int(c.b) * 2) / 10.0f * dim);
    return Rgba{v, v, v, c.a};
}

// A tile of the cell, a rounded light square with a darker rim.
void CellTile(Canvas& c, int l, int t, Rgba face, Rgba rim)
{
    cardart::RoundedRect(c, float(l), float(t), float(l + 72), float(t + 72), 10, rim);
    cardart::RoundedRect(c, float(l + 3), float(t + 3), float(l + 69), float(t + 69), 8, face);
}

// The unit's head and shoulders, taken from its standing figure (the kit's own body picture in
// its default look), box-filtered into the tile's inner 56 pixels.
void Face(Canvas& c, int l, int t, int32_t unit, bool locked)
{
    const SUnitDef* def = Db_FindUnit(unit);
    const std::string key = def ? def->key : std::to_string(unit);
    auto tone = [locked](Rgba x) { return locked ? Grey(x, 0.6f) : x; };
    const Rgba body = tone(FromArgb(figureart::BodyColour(key, 0)));
    CellTile(c, l, t, tone(Rgba{236, 240, 248, 255}), tone(Mix(body, kInk, 0.4f)));
    const figureart::SFigureLayout fl = figureart::Layout(unit, 0, 0);
    const CIndexedPicture figure = figureart::BodyPicture(fl, key, 0);
    const std::vector<uint32_t> palette = figureart::BodyPalette(key, 0);
    constexpr int kInner = 56;
    const int half = fl.r + 20;
    const int x0 = fl.hx - half, y0 = fl.hy + 6 - half;
    const float step = float(2 * half) / float(kInner);
    for (int y = 0; y < kInner; ++y)
        for (int x = 0; x < kInner; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            for (int sy = int(float(y) * step); sy < int(float(y + 1) * step); ++sy)
                for (int sx = int(float(x) * step); sx < int(float(x + 1) * step); ++sx, ++n) {
                    const uint8_t index = figure.Get(x0 + sx, y0 + sy);
                    const uint32_t argb = index < palette.size() ? palette[index] : 0u;
                    const float alpha = float(argb >> 24) / 255.0f;
                    r += float((argb >> 16) & 0xFF) * alpha;
                    g += float((argb >> 8) & 0xFF) * alpha;
                    b += float(argb & 0xFF) * alpha;
                    a += alpha;
                }
            if (a <= 0.0f || n == 0)
                continue;
            const Rgba colour{uint8_t(r / a), uint8_t(g / a), uint8_t(b / a), 255};
            c.Plot(l + 8 + x, t + 8 + y, tone(colour), a / float(n));
        }
}

void RandomIcon(Canvas& c, int l, int t)
{
    CellTile(c, l, t, Rgba{255, 236, 170, 255}, Rgba{190, 130, 40, 255});
    cardart::RoundedRect(c, float(l + 16), float(t + 16), float(l + 56), float(t + 56), 7, kInk);
    cardart::RoundedRect(c, float(l + 18), float(t + 18), float(l + 54), float(t + 54), 6, kWhite);
    const float pips[5][2] = {{26, 26}, {46, 26}, {36, 36}, {26, 46}, {46, 46}};
    for (const auto& p : pips)
        c.Disc(float(l) + p[0], float(t) + p[1], 3.5f, kInk);
}

void FilterIcon(Canvas& c, int l, int t)
{
    CellTile(c, l, t, Rgba{200, 236, 255, 255}, Rgba{40, 110, 170, 255});
    for (int y = 0; y < 22; ++y) {
        const float half = 22.0f - float(y) * 0.8f;
        c.Rect(int(float(l) + 36.0f - half), t + 18 + y, int(float(l) + 36.0f + half), t + 19 + y,
               Rgba{40, 110, 170, 255});
    }
    c.Rect(l + 32, t + 40, l + 40, t + 56, Rgba{40, 110, 170, 255});
}

void CancelIcon(Canvas& c, int l, int t)
{
    CellTile(c, l, t, Rgba{255, 215, 210, 255}, Rgba{170, 40, 40, 255});
    cardart::Line(c, float(l + 20), float(t + 20), float(l + 52), float(t + 52), 8, Rgba{200, 40, 40, 255});
    cardart::Line(c, float(l + 20), float(t + 52), float(l + 52), float(t + 20), 8, Rgba{200, 40, 40, 255});
}

// The lock markers sit in the lower right of the icon they cover: 1 a padlock (a milestone not
// reached), 2 a card with a question mark (the unit's card not obtained), 3 a ban sign (owned but
// not allowed here), 4 a shop bag, 5 a gold star (an event's reward).
void LockMarker(Canvas& c, int l, int t, int m)
{
    const float x = float(l) + 52.0f, y = float(t) + 52.0f;
    c.Disc(x, y, 17, Rgba{30, 26, 36, 230});
    switch (m) {
    case 1:
        c.Ring(x, y - 5.0f, 7, 3, Rgba{230, 230, 240, 255});
        cardart::RoundedRect(c, x - 9.0f, y - 3.0f, x + 9.0f, y + 10.0f, 2, Rgba{250, 200, 60, 255});
        c.Disc(x, y + 3.0f, 2, kInk);
        break;
    case 2:
        cardart::RoundedRect(c, x - 8.0f, y - 11.0f, x + 8.0f, y + 11.0f, 2, Rgba{120, 170, 240, 255});
        c.Ring(x, y - 2.0f, 4, 2, kWhite);
        c.Rect(int(x) - 1, int(y) + 2, int(x) + 2, int(y) + 5, kWhite);
        c.Rect(int(x) - 1, int(y) + 7, int(x) + 2, int(y) + 9, kWhite);
        break;
    case 3:
        c.Ring(x, y, 10, 3, Rgba{240, 70, 60, 255});
        cardart::Line(c, x - 7.0f, y - 7.0f, x + 7.0f, y + 7.0f, 3, Rgba{240, 70, 60, 255});
        break;
    case 4:
        cardart::RoundedRect(c, x - 9.0f, y - 5.0f, x + 9.0f, y + 11.0f, 3, Rgba{110, 200, 120, 255});
        c.Ring(x, y - 6.0f, 5, 2, Rgba{110, 200, 120, 255});
        break;
    default: c.Star(x, y, 12, 5, 5, Rgba{255, 210, 60, 255}); break;
    }
}

// The badge of a unit's frame group, shown on the hovered icon: a small medallion at the upper
// left of the face, its colour and sign by group (1 a red star, 2 a blue shield, 3 a green leaf,
// 4 a violet moon, 5 an orange flame, 6 a gold crown).
void Badge(Canvas& c, int group)
{
    static const Rgba kColours[6] = {{220, 60, 60, 255},  {60, 110, 220, 255}, {60, 170, 80, 255},
                                     {150, 80, 200, 255}, {240, 140, 40, 255}, {220, 180, 40, 255}};
    const Rgba colour = kColours[(group - 1) % 6];
    const float x = 17.0f, y = 18.0f;
    c.Disc(x, y, 12, kInk);
    c.Disc(x, y, 10.5f, colour);
    c.Ring(x, y, 8.5f, 1.2f, Mix(colour, kWhite, 0.5f));
    switch (group) {
    case 1: c.Star(x, y, 6.5f, 2.8f, 5, kWhite); break;
    case 2:
        cardart::FillPolygon(c, {{x - 5, y - 5}, {x + 5, y - 5}, {x + 5, y + 1}, {x, y + 6}, {x - 5, y + 1}}, kWhite);
        break;
    case 3:
        c.Ellipse(x, y, 3.5f, 6.5f, kWhite);
        cardart::Line(c, x, y - 5, x, y + 6, 1.2f, colour);
        break;
    case 4:
        c.Disc(x - 1.0f, y, 6, kWhite);
        c.Disc(x + 2.0f, y - 1.5f, 5, colour);
        break;
    case 5: cardart::FillPolygon(c, {{x, y - 7}, {x + 5, y + 5}, {x - 5, y + 5}}, kWhite); break;
    default:
        cardart::FillPolygon(c, {{x - 6, y + 4}, {x - 6, y - 4}, {x - 3, y}, {x, y - 6}, {x + 3, y}, {x + 6, y - 4},
                                 {x + 6, y + 4}},
                             kWhite);
        break;
    }
}

// The picker draws every cell turned by -45 degrees: the cell's picture is copied into the atlas
// turned by +45 degrees about its centre, so that the faces stand upright on the screen and the
// tiles show as diamonds. Nearest sampling; the corners that fall outside stay clear.
void CopyTurned(Canvas& atlas, const Canvas& icon, int l, int t)
{
    const float c = 35.5f, k = std::sqrt(0.5f);
    for (int y = 0; y < 72; ++y)
        for (int x = 0; x < 72; ++x) {
            const float dx = float(x) - c, dy = float(y) - c;
            // The source point that turning by +45 degrees brings here.
            const int sx = int(std::lround(c + (dx + dy) * k)), sy = int(std::lround(c + (dy - dx) * k));
            if (sx < 0 || sy < 0 || sx >= 72 || sy >= 72)
                continue;
            const Rgba p = icon.At(sx, sy);
            if (p.a)
                atlas.Put(l + x, t + y, p);
        }
}

} // namespace

Canvas UnitPickerAtlas(bool locked)
{
    Canvas c(1024, 1024, kClear);
    for (const SUnitPickerCell& cell : Menu_GetUnitPickerCells()) {
        const SIntRect r = Menu_GetUnitPickerSource(cell.column, cell.row);
        Canvas icon(72, 72, kClear);
        if (cell.special == UNIT_PICKER_RANDOM)
            RandomIcon(icon, 0, 0);
        else if (cell.special == UNIT_PICKER_FILTER)
            FilterIcon(icon, 0, 0);
        else if (cell.special == UNIT_PICKER_CANCEL)
            CancelIcon(icon, 0, 0);
        else
            Face(icon, 0, 0, cell.unit, locked);
        CopyTurned(c, icon, r.left, r.top);
    }
    if (!locked)
        for (int group = 1; group <= 6; ++group) {
            int x = 0, y = 0;
            Menu_GetUnitPickerBadgeCell(group, x, y);
            Canvas badge(72, 72, kClear);
            Badge(badge, group);
            CopyTurned(c, badge, x, y);
        }
    else
        for (int m = 1; m <= 5; ++m) {
            Canvas marker(72, 72, kClear);
            LockMarker(marker, 0, 0, m);
            CopyTurned(c, marker, 80 + 84 * ((m - 1) % 3), 836 + 84 * ((m - 1) / 3));
        }
    return c;
}

} // namespace datakit
