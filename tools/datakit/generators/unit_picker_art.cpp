// The unit picker's two icon atlases (1024 x 1024): in qzaadd/CSelect every grid cell holds the
// face of its unit (the skin, the hair cap and the collar in the colours of the kit's figures of
// the unit) on a light tile, and the random (a die), filter (a funnel) and cancel (a cross) icons;
// in qzaadd/CSelect the six badges of the units' frame groups sit in the free cells of the two
// lowest rows; in qzaadd/CSelect_a the faces are greyed and dimmed, and the five lock markers sit
// at (80 + 84 m, 836) and (80 + 84 (m - 3), 920). Every cell is stored turned (CopyTurned).
#include <algorithm>
#include <cmath>

#include "database/unit_def.h"
#include "frontend/unit_picker.h"
#include "tools/datakit/generators/card_art.h"
#include "tools/datakit/generators/unit_picker_art.h"
#include "tools/datakit/generators/unit_figure_art.h"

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

void Face(Canvas& c, int l, int t, int32_t unit, bool locked)
{
    const SUnitDef* def = Db_FindUnit(unit);
    const std::string key = def ? def->key : std::to_string(unit);
    auto tone = [locked](Rgba x) { return locked ? Grey(x, 0.6f) : x; };
    const Rgba body = tone(FromArgb(figureart::BodyColour(key, 0)));
    const Rgba trim = tone(FromArgb(figureart::TrimColour(key, 0)));
    const Rgba hair = tone(FromArgb(figureart::Hsv(figureart::KeyHue(key) + 0.31f, 0.55f, 0.55f)));
    const Rgba skin = tone(Rgba{250, 216, 184, 255});
    CellTile(c, l, t, tone(Rgba{236, 240, 248, 255}), tone(Mix(body, kInk, 0.4f)));
    const float cx = float(l) + 36.0f, cy = float(t) + 34.0f;
    // The collar and shoulders below the face.
    c.Ellipse(cx, float(t) + 70.0f, 27, 16, body);
    c.Ellipse(cx, float(t) + 60.0f, 9, 5, trim);
    // The head with its hair cap and fringe.
    c.Disc(cx, cy + 2.0f, 20, tone(kInk));
    c.Disc(cx, cy + 2.0f, 18.5f, skin);
    c.Ellipse(cx, cy - 9.0f, 21, 13, hair);
    c.Ellipse(cx - 9.0f, cy - 3.0f, 7, 7, hair);
    c.Ellipse(cx + 11.0f, cy - 4.0f, 6, 6, hair);
    // Eyes and a smile.
    c.Ellipse(cx - 7.0f, cy + 4.0f, 2.5f, 3.5f, tone(kInk));
    c.Ellipse(cx + 7.0f, cy + 4.0f, 2.5f, 3.5f, tone(kInk));
    cardart::Line(c, cx - 4.0f, cy + 12.0f, cx + 4.0f, cy + 12.0f, 2.0f, tone(Rgba{170, 70, 70, 255}));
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
