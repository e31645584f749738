// The look editor's atlas: every icon stands for what it changes (a colour swatch on a little
// body, a figure in its pose with its hair colour, a head wearing the accessory), the headers are
// raised plates with an up arrow (the lists open upward), the presets are numbered boxes, and the
// frame pieces, the ring, the lock and the cover sit in cells the icons leave free.
#include "tools/datakit/generators/online_room_art.h"
#include "tools/datakit/generators/look_editor_art.h"

#include <cmath>
#include <utility>

#include "database/outfits.h"
#include "frontend/look_editor.h"
#include "frontend/look_option_list.h"
#include "tools/datakit/generators/board_piece_art.h"
#include "tools/datakit/generators/card_art.h"
#include "tools/datakit/generators/frontend_art.h"
#include "tools/datakit/generators/unit_figure_art.h"

namespace datakit {

namespace {

const Rgba kClear{0, 0, 0, 0};
const Rgba kWhite{255, 255, 255, 255};
const Rgba kInk{40, 36, 48, 255};
const Rgba kSkin{250, 216, 184, 255};
constexpr float kPi = 3.14159265f;

Rgba FromArgb(uint32_t c)
{
    return Rgba{uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), uint8_t(c >> 24)};
}

void IconTile(Canvas& c, int x, int y, Rgba face)
{
    cardart::RoundedRect(c, float(x), float(y), float(x + 36), float(y + 40), 6, Mix(face, kInk, 0.45f));
    cardart::RoundedRect(c, float(x + 2), float(y + 2), float(x + 34), float(y + 38), 5, face);
}

void Head(Canvas& c, float cx, float cy, float r, Rgba hair)
{
    c.Disc(cx, cy, r + 1.2f, kInk);
    c.Disc(cx, cy, r, kSkin);
    c.Ellipse(cx, cy - r * 0.45f, r * 1.05f, r * 0.62f, hair);
    c.Disc(cx - r * 0.35f, cy + r * 0.15f, r * 0.13f, kInk);
    c.Disc(cx + r * 0.35f, cy + r * 0.15f, r * 0.13f, kInk);
}

// A swatch of unit colour v: a little body in the colour with its trim.
void ColourIcon(Canvas& c, int x, int y, int v)
{
    IconTile(c, x, y, Rgba{240, 242, 248, 255});
    const Rgba body = FromArgb(figureart::BodyColour("", v));
    const Rgba trim = FromArgb(figureart::TrimColour("", v));
    c.Ellipse(float(x) + 18, float(y) + 30, 13, 9, body);
    c.Ellipse(float(x) + 18, float(y) + 25, 5, 3, trim);
    Head(c, float(x) + 18, float(y) + 14, 8, Rgba{120, 90, 70, 255});
    if (v >= 9) // the rarer colours get a sparkle
        c.Star(float(x) + 29, float(y) + 7, 5, 2, 4, Rgba{255, 230, 90, 255});
}

// Pose v with hair colour v (the pose and hair lists share their cells).
void PoseHairIcon(Canvas& c, int x, int y, int v)
{
    IconTile(c, x, y, Rgba{236, 244, 236, 255});
    const float cx = float(x) + 18, hy = float(y) + 11;
    const Rgba body{90, 130, 200, 255};
    const Rgba hair = v < 0 ? Rgba{120, 90, 70, 255} : FromArgb(figureart::OwnHairColour(v));
    // Trunk and legs.
    cardart::Line(c, cx, hy + 8, cx, hy + 20, 5, body);
    cardart::Line(c, cx, hy + 20, cx - 5, hy + 27, 3, kInk);
    cardart::Line(c, cx, hy + 20, cx + 5, hy + 27, 3, kInk);
    // Arms by pose: raised, waving, on the hips, crossed, pointing, cheering.
    const float angles[6][2] = {{0.9f, 0.9f}, {-0.9f, 0.9f}, {0.3f, 0.3f}, {1.6f, 1.6f}, {-0.2f, 1.2f}, {-1.1f, -1.1f}};
    const float* a = angles[(v < 0 ? 0 : v) % 6];
    const float lift = v >= 6 ? 0.25f : 0.0f;
    cardart::Line(c, cx, hy + 10, cx - 8 * std::cos(a[0] - lift), hy + 10 + 8 * std::sin(a[0] - lift), 2.5f, body);
    cardart::Line(c, cx, hy + 10, cx + 8 * std::cos(a[1] - lift), hy + 10 + 8 * std::sin(a[1] - lift), 2.5f, body);
    Head(c, cx, hy, 6.5f, hair);
    if (v >= 6)
        c.Star(float(x) + 30, float(y) + 7, 4, 1.6f, 5, Rgba{255, 200, 60, 255});
}

// A head wearing accessory v (-1: a plain head with a "none" stroke).
void AccessoryIcon(Canvas& c, int x, int y, int v)
{
    IconTile(c, x, y, Rgba{248, 240, 232, 255});
    const float cx = float(x) + 18, cy = float(y) + 24;
    Head(c, cx, cy, 9, Rgba{120, 90, 70, 255});
    const Rgba col = FromArgb(figureart::HatColour(std::max(0, v)));
    const Rgba gold{240, 200, 70, 255};
    switch (v) {
    case -1: cardart::Line(c, float(x) + 6, float(y) + 34, float(x) + 30, float(y) + 6, 3, Rgba{200, 60, 60, 255}); break;
    case 0: c.Ellipse(cx, cy - 9, 10, 5, col); c.Rect(int(cx), int(cy) - 9, int(cx) + 13, int(cy) - 6, col); break;
    case 1: c.Ellipse(cx - 5, cy - 12, 4, 3, col); c.Ellipse(cx + 5, cy - 12, 4, 3, col); c.Disc(cx, cy - 12, 2, kInk); break;
    case 2: for (int k = 0; k < 5; ++k) c.Disc(cx + 6 + 3 * std::cos(k * 1.26f), cy - 11 + 3 * std::sin(k * 1.26f), 2, col); c.Disc(cx + 6, cy - 11, 1.5f, gold); break;
    case 3: c.Ring(cx - 4, cy + 1, 3.5f, 1.2f, kInk); c.Ring(cx + 4, cy + 1, 3.5f, 1.2f, kInk); break;
    case 4: cardart::FillPolygon(c, {{cx - 8, cy - 8}, {cx - 8, cy - 16}, {cx - 4, cy - 11}, {cx, cy - 17}, {cx + 4, cy - 11}, {cx + 8, cy - 16}, {cx + 8, cy - 8}}, gold); break;
    case 5: c.Rect(int(cx) - 10, int(cy) - 7, int(cx) + 10, int(cy) - 4, col); break;
    case 6: cardart::FillPolygon(c, {{cx - 8, cy - 7}, {cx - 11, cy - 17}, {cx - 4, cy - 9}}, Rgba{230, 230, 220, 255}); cardart::FillPolygon(c, {{cx + 8, cy - 7}, {cx + 11, cy - 17}, {cx + 4, cy - 9}}, Rgba{230, 230, 220, 255}); break;
    case 7: c.Star(cx + 7, cy - 10, 5, 2, 5, gold); break;
    case 8: c.Ring(cx, cy - 15, 7, 1.8f, gold); break;
    case 9: cardart::FillPolygon(c, {{cx - 12, cy - 8}, {cx + 12, cy - 8}, {cx + 3, cy - 24}}, Rgba{80, 50, 120, 255}); break;
    case 10: c.Rect(int(cx) - 7, int(cy) - 22, int(cx) + 7, int(cy) - 8, kInk); c.Rect(int(cx) - 11, int(cy) - 9, int(cx) + 11, int(cy) - 7, kInk); break;
    case 11: cardart::FillPolygon(c, {{cx - 9, cy - 6}, {cx - 8, cy - 16}, {cx - 2, cy - 9}}, col); cardart::FillPolygon(c, {{cx + 9, cy - 6}, {cx + 8, cy - 16}, {cx + 2, cy - 9}}, col); break;
    case 12: c.Ellipse(cx, cy - 8, 10, 7, col); c.Disc(cx, cy - 16, 2.5f, kWhite); break;
    case 13: c.Ellipse(cx - 4, cy - 17, 2.5f, 7, kWhite); c.Ellipse(cx + 4, cy - 17, 2.5f, 7, kWhite); break;
    case 14: for (int k = 0; k < 5; ++k) c.Disc(cx - 8 + 4 * k, cy - 10 - (k % 2), 2.2f, cardart::Hue(0.1f * k, 0.6f, 0.95f)); break;
    case 15: c.Ring(cx, cy - 2, 11, 2, kInk); c.Disc(cx - 10, cy, 3.5f, col); c.Disc(cx + 10, cy, 3.5f, col); break;
    case 16: cardart::Line(c, cx, cy - 9, cx + 2, cy - 19, 1.5f, kInk); c.Disc(cx + 2, cy - 19, 2.5f, col); break;
    case 17: cardart::FillPolygon(c, {{cx - 7, cy - 8}, {cx, cy - 15}, {cx + 7, cy - 8}}, Rgba{200, 220, 255, 255}); c.Disc(cx, cy - 11, 1.5f, Rgba{220, 60, 120, 255}); break;
    case 18: cardart::FillPolygon(c, {{cx - 6, cy - 8}, {cx + 6, cy - 8}, {cx, cy - 22}}, Rgba{240, 90, 90, 255}); c.Disc(cx, cy - 22, 2, gold); break;
    case 19: for (int k = 0; k < 6; ++k) c.Ellipse(cx - 9 + 3.5f * k, cy - 9 - (k == 2 || k == 3 ? 2 : 0), 2, 3, Rgba{90, 160, 70, 255}); break;
    default: cardart::Line(c, cx + 4, cy - 8, cx + 10, cy - 20, 2.5f, Rgba{90, 170, 210, 255}); break;
    }
}

void Header(Canvas& c, int x, bool lit)
{
    SPlate p;
    p.top = lit ? Rgba{255, 246, 214, 255} : Rgba{246, 242, 236, 255};
    p.bottom = lit ? Rgba{250, 206, 120, 255} : Rgba{214, 206, 196, 255};
    p.border = lit ? Rgba{180, 110, 30, 255} : Rgba{130, 120, 110, 255};
    p.radius = 10;
    Plate(c, x + 1, 1, x + 165, 42, p);
    // The up arrow: the list opens above its header.
    const float ax = float(x) + 150, ay = 22;
    cardart::FillPolygon(c, {{ax - 6, ay + 4}, {ax + 6, ay + 4}, {ax, ay - 5}}, p.border);
}

void Padlock(Canvas& c, int x, int y)
{
    c.Ring(float(x) + 9.5f, float(y) + 6, 4.5f, 1.8f, Rgba{120, 120, 130, 255});
    cardart::RoundedRect(c, float(x + 3), float(y + 6), float(x + 17), float(y + 17), 2, Rgba{230, 180, 50, 255});
    c.Disc(float(x) + 10, float(y) + 11, 1.6f, kInk);
}

// The popup's frame, cut by the list into 18-px corners and the 8-px pieces between them: a
// 48-px rounded card with a dark rim.
void PopupFrame(Canvas& c)
{
    const int l = 258, t = 228, size = 48;
    c.Rect(l, t, l + size, t + size, kClear);
    cardart::RoundedRect(c, float(l), float(t), float(l + size), float(t + size), 8, Rgba{90, 70, 50, 235});
    cardart::RoundedRect(c, float(l + 2), float(t + 2), float(l + size - 2), float(t + size - 2), 7,
                         Rgba{255, 250, 240, 240});
}

void OutfitIcon(Canvas& c, int x, int y, int unit, int outfit)
{
    SPlate p;
    p.top = Rgba{250, 250, 255, 255};
    p.bottom = Rgba{210, 214, 230, 255};
    p.border = Rgba{90, 90, 120, 255};
    p.radius = 8;
    Plate(c, x + 1, y + 1, x + 51, y + 53, p);
    const std::string key = std::to_string(unit);
    const Rgba body = FromArgb(figureart::BodyColour(key, outfit * 3));
    const Rgba trim = FromArgb(figureart::TrimColour(key, outfit * 3));
    const float cx = float(x) + 26, cy = float(y) + 30;
    // A tunic on a hanger, its cut by outfit.
    cardart::Line(c, cx - 10, cy - 16, cx + 10, cy - 16, 2, kInk);
    c.Ring(cx, cy - 19, 3, 1.2f, kInk);
    cardart::FillPolygon(c, {{cx - 14, cy - 12}, {cx + 14, cy - 12}, {cx + 10, cy + 18}, {cx - 10, cy + 18}}, body);
    c.Rect(int(cx) - 12, int(cy) - 4 + outfit * 2, int(cx) + 12, int(cy) + outfit * 2, trim);
    if (outfit > 0)
        c.Star(cx, cy + 10, 5, 2, 5, trim);
}

void Preset(Canvas& c, int x, bool filled)
{
    SPlate p;
    p.top = filled ? Rgba{255, 236, 170, 255} : Rgba{244, 244, 248, 255};
    p.bottom = filled ? Rgba{240, 180, 60, 255} : Rgba{200, 204, 214, 255};
    p.border = filled ? Rgba{160, 100, 20, 255} : Rgba{110, 110, 130, 255};
    p.radius = 6;
    Plate(c, x, 353, x + 31, 384, p);
}

void LabelBox(Canvas& c, int x, int y, bool active)
{
    SPlate p;
    p.top = active ? Rgba{255, 214, 150, 255} : Rgba{236, 236, 240, 255};
    p.bottom = active ? Rgba{230, 140, 50, 255} : Rgba{190, 192, 204, 255};
    p.border = active ? Rgba{150, 80, 20, 255} : Rgba{100, 100, 120, 255};
    p.radius = 8;
    Plate(c, x, y, x + 69, y + 31, p);
}

} // namespace

Canvas LookEditorAtlas()
{
    Canvas c(1024, 1024, kClear);
    Header(c, 0, false);
    Header(c, 168, true);
    c.Ring(359, 21, 19, 3.5f, Rgba{255, 200, 40, 255});
    c.Ring(359, 21, 16, 1.2f, Rgba{255, 250, 200, 255});
    Padlock(c, 394, 0);
    auto cell = [](int n, int top, int& x, int& y) {
        x = 38 * (n % 13);
        y = top + 42 * (n / 13);
    };
    int x = 0, y = 0;
    for (int v = 0; v <= 18; ++v) {
        cell(v, 45, x, y);
        ColourIcon(c, x, y, v);
    }
    for (int v = -1; v <= 11; ++v) {
        Menu_GetLookOptionFace(LOOK_OPTION_POSE, 100, v, x, y);
        PoseHairIcon(c, x, y, v);
    }
    // Every accessory cell any unit uses.
    for (int32_t unit : {100, 107, 20019, 20007, 20020, 20018}) {
        for (int v = -1; v <= 20; ++v) {
            Menu_GetLookOptionFace(LOOK_OPTION_ACCESSORY, unit, v, x, y);
            AccessoryIcon(c, x, y, v);
        }
    }
    // The disabled cover, over a free accessory cell.
    cardart::RoundedRect(c, 38, 171, 74, 211, 5, Rgba{30, 30, 40, 150});
    cardart::Line(c, 44, 205, 68, 177, 3, Rgba{220, 220, 230, 200});
    PopupFrame(c);
    for (const auto& [unit, outfits] : g_UnitOutfits) {
        const int column = Menu_GetOutfitIconColumn(unit);
        for (int o = 0; o <= 4; ++o)
            OutfitIcon(c, 52 * column, 511 + 54 * o, unit, o);
    }
    OutfitIcon(c, 257, 403, 0, 0);
    Preset(c, 444, true);
    Preset(c, 478, false);
    LabelBox(c, 368, 387, false);
    LabelBox(c, 440, 387, true);
    LabelBox(c, 368, 421, false);
    LabelBox(c, 440, 421, true);
    // The figure-switch arrow: a curved double arrow.
    cardart::RoundedRect(c, 970, 802, 1002, 840, 8, Rgba{255, 255, 255, 230});
    cardart::FillPolygon(c, {{976, 816}, {986, 806}, {986, 812}, {996, 812}, {996, 820}, {986, 820}, {986, 826}},
                         Rgba{60, 140, 220, 255});
    cardart::FillPolygon(c, {{996, 828}, {986, 818}, {986, 824}, {976, 824}, {976, 832}, {986, 832}, {986, 838}},
                         Rgba{230, 120, 40, 255});
    return c;
}

Canvas HomeMarkIconSheet()
{
    Canvas c(512, 512, kClear);
    const Rgba colour{240, 120, 60, 255};
    for (int m = 0; m < 16; ++m) {
        const Canvas mark = pieces::HomeMark(m, colour);
        const Canvas small = cardart::Downscaled(mark, 2, 64, 64);
        cardart::Paste(c, small, 256 * (m / 8), 64 * (m % 8));
    }
    return c;
}

// The daily challenges' button icon (282, 60)-(346, 124): a gold medallion with a note of three
// ticked lines; the badge with the count of open challenges is drawn over it from another sheet.
static void PaintChallengeIcon(Canvas& c)
{
    c.Disc(314.0f, 92.0f, 31.0f, Rgba{150, 96, 30, 255});
    c.Disc(314.0f, 92.0f, 28.0f, Rgba{250, 196, 64, 255});
    c.Disc(310.0f, 86.0f, 18.0f, Rgba{255, 226, 130, 120});
    SPlate note;
    note.top = Rgba{255, 255, 255, 255};
    note.bottom = Rgba{236, 232, 220, 255};
    note.border = Rgba{110, 80, 40, 255};
    note.borderWidth = 2.0f;
    note.radius = 4.0f;
    note.gloss = 0.0f;
    Plate(c, 300, 72, 330, 112, note);
    for (int k = 0; k < 3; ++k) {
        const float y = 82.0f + 10.0f * float(k);
        c.Rect(313, int(y) - 1, 326, int(y) + 1, Rgba{120, 110, 100, 255});
        c.Disc(307.0f, y, 3.0f, Rgba{60, 170, 70, 255});
    }
}

Canvas RoomPanelSheet()
{
    Canvas c(1024, 1024, kClear);
    SPlate p;
    p.top = Rgba{252, 248, 240, 250};
    p.bottom = Rgba{226, 218, 204, 250};
    p.border = Rgba{120, 90, 60, 255};
    p.borderWidth = 5;
    p.radius = 22;
    p.gloss = 0.15f;
    // The look editor's panel below the rules page's cells.
    Plate(c, 0, 400, 640, 800, p);
    // A soft stage under the preview figure and a band behind the preset row.
    c.Ellipse(320, 672, 110, 18, Rgba{0, 0, 0, 40});
    cardart::RoundedRect(c, 70, 434, 520, 478, 12, Rgba{120, 90, 60, 40});
    // The rules page's cells: the rules-only panel, the lobby panel with its inset for the lobby's
    // name and password, the rule arrows and the random field's button.
    SPlate rules;
    rules.top = Rgba{250, 244, 232, 245};
    rules.bottom = Rgba{232, 220, 198, 245};
    rules.border = Rgba{130, 96, 60, 255};
    rules.borderWidth = 4;
    rules.radius = 14;
    rules.gloss = 0.12f;
    // Both panels end six columns short of their cells' right edge: the challenge icon's cell
    // (282, 60)-(346, 124) overlaps them there, and a rim painted into it would show at the icon's
    // left edge.
    Plate(c, 0, 0, 282, 116, rules);
    Plate(c, 0, 119, 282, 375, rules);
    SPlate inset;
    inset.top = Rgba{214, 200, 176, 255};
    inset.bottom = Rgba{236, 226, 206, 255};
    inset.border = Rgba{150, 118, 80, 255};
    inset.borderWidth = 2;
    inset.radius = 8;
    Plate(c, 7, 268, 281, 359, inset);
    const Rgba arrow{200, 120, 40, 255};
    Polygon(c, {{314.0f, 2.0f}, {314.0f, 23.0f}, {294.0f, 12.5f}}, arrow);
    Polygon(c, {{319.0f, 2.0f}, {319.0f, 23.0f}, {339.0f, 12.5f}}, arrow);
    SPlate dice;
    dice.top = Rgba{255, 226, 120, 255};
    dice.bottom = Rgba{220, 160, 40, 255};
    dice.border = Rgba{120, 80, 20, 255};
    dice.borderWidth = 2;
    dice.radius = 5;
    Plate(c, 292, 30, 318, 56, dice);
    for (const auto& [x, y] : {std::pair{299, 37}, std::pair{305, 43}, std::pair{311, 49}})
        c.Ellipse(x, y, 2, 2, Rgba{90, 50, 10, 255});
    // The confirm overlay: a green plate with a tick.
    SPlate ok;
    ok.top = Rgba{130, 220, 130, 255};
    ok.bottom = Rgba{40, 140, 60, 255};
    ok.border = Rgba{20, 80, 30, 255};
    ok.radius = 14;
    Plate(c, 890, 700, 990, 750, ok);
    cardart::Line(c, 924, 725, 934, 736, 6, kWhite);
    cardart::Line(c, 932, 736, 956, 712, 6, kWhite);
    PaintOnlineRoomRuleIcons(c);
    PaintChallengeIcon(c);
    return c;
}

} // namespace datakit
