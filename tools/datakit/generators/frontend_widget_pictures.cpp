// The widget pictures of the front end, each element at the source rectangle its widget draws it
// from: the 40 label-button skins of system/ui_buttons, the pointer and its pressed look, the
// snowflake cells, the help strip and header pieces of system/comnt_sys, the header emblem and
// the twenty screen titles of system/menu_title1 and menu_title2.
#include <cmath>
#include <string>
#include <vector>

#include "frontend/ui/label_button.h"
#include "tools/datakit/generators/frontend_art.h"
#include "tools/datakit/kit.h"

namespace datakit {
namespace {

const Rgba kClear{0, 0, 0, 0};
const Rgba kWhite{255, 255, 255, 255};
const Rgba kInk{40, 44, 60, 255};

// A skin's colours. The captions drawn on the skins are light (white by default), and screens
// tint unhovered buttons grey, so every body is a deep colour: its top, where it is lightest,
// stays below a relative luminance of 0.18, which keeps a white caption above 4.5:1 even on a
// hovered (untinted) button. The rim is darker still, so that a caption running near it keeps
// its contrast.
struct SPalette {
    Rgba top, bottom, border;
};
const SPalette kBlue{{52, 98, 176, 255}, {30, 60, 124, 255}, {16, 32, 72, 255}};
const SPalette kGreen{{34, 110, 54, 255}, {20, 76, 36, 255}, {10, 44, 20, 255}};
const SPalette kRed{{176, 52, 52, 255}, {120, 30, 34, 255}, {70, 14, 18, 255}};
const SPalette kYellow{{132, 86, 14, 255}, {98, 62, 8, 255}, {62, 38, 4, 255}};
const SPalette kPurple{{110, 62, 170, 255}, {70, 36, 120, 255}, {38, 18, 70, 255}};
const SPalette kOrange{{148, 62, 16, 255}, {112, 44, 10, 255}, {74, 30, 6, 255}};
const SPalette kGrey{{92, 96, 110, 255}, {60, 62, 74, 255}, {32, 34, 42, 255}};
const SPalette kTeal{{24, 120, 116, 255}, {14, 80, 78, 255}, {6, 44, 44, 255}};
const SPalette kCream{{128, 100, 64, 255}, {88, 66, 40, 255}, {50, 36, 20, 255}};
const SPalette kSteel{{70, 88, 122, 255}, {44, 56, 82, 255}, {22, 28, 44, 255}};

void Button(Canvas& c, const SButtonSkin& s, const SPalette& p, float radius = -1.0f)
{
    const int m = 2; // a margin, so that neighbouring skins and filtering see clear pixels
    const float r = radius >= 0.0f ? radius : std::min(16.0f, float(std::min(s.w, s.h)) / 3.0f);
    // A faint gloss only: a bright top would eat the caption's contrast.
    SPlate plate{p.top, p.bottom, p.border, s.h > 60 ? 4.0f : 3.0f, r, 0.12f,
                 Rgba{p.border.r, p.border.g, p.border.b, 90}};
    Plate(c, s.x + m, s.y + m, s.x + s.w - m, s.y + s.h - m, plate);
}

// An icon's colour: the button's rim, faded into the body, so that the icon reads as pressed
// into the plate and a light caption over it keeps its contrast.
Rgba IconColour(const SPalette& p, uint8_t alpha = 150)
{
    return Rgba{p.border.r, p.border.g, p.border.b, alpha};
}

using Points = std::vector<std::pair<float, float>>;

Points Scaled(const Points& unit, float cx, float cy, float size)
{
    Points out;
    for (const auto& p : unit)
        out.push_back({cx + p.first * size, cy + p.second * size});
    return out;
}

// Icons in a unit square around (0, 0), drawn at (cx, cy) with the given half size.
void Icon(Canvas& c, int kind, float cx, float cy, float size, Rgba colour)
{
    switch (kind) {
    case 0: { // information: a disc with an i
        c.Ring(cx, cy, size, size * 0.16f, colour);
        c.Disc(cx, cy - size * 0.48f, size * 0.14f, colour);
        c.Rect(int(cx - size * 0.12f), int(cy - size * 0.22f), int(cx + size * 0.12f),
               int(cy + size * 0.6f), colour);
        break;
    }
    case 1: { // cards: two fanned cards
        Polygon(c, Scaled({{-0.75f, -0.55f}, {0.05f, -0.8f}, {0.45f, 0.7f}, {-0.35f, 0.95f}}, cx, cy, size), colour);
        Polygon(c, Scaled({{-0.1f, -0.9f}, {0.7f, -0.75f}, {0.55f, 0.85f}, {-0.25f, 0.7f}}, cx, cy, size),
                Rgba{colour.r, colour.g, colour.b, uint8_t(colour.a / 2)});
        break;
    }
    case 2: // move: an arrow pointing right
        Polygon(c, Scaled({{-0.9f, -0.3f}, {0.1f, -0.3f}, {0.1f, -0.75f}, {0.95f, 0.0f}, {0.1f, 0.75f},
                           {0.1f, 0.3f}, {-0.9f, 0.3f}},
                          cx, cy, size),
                colour);
        break;
    case 3: { // gift: a box with a ribbon and a bow
        c.Rect(int(cx - size * 0.8f), int(cy - size * 0.25f), int(cx + size * 0.8f), int(cy + size * 0.85f), colour);
        c.Rect(int(cx - size * 0.9f), int(cy - size * 0.5f), int(cx + size * 0.9f), int(cy - size * 0.2f), colour);
        c.Disc(cx - size * 0.3f, cy - size * 0.7f, size * 0.28f, colour);
        c.Disc(cx + size * 0.3f, cy - size * 0.7f, size * 0.28f, colour);
        c.Rect(int(cx - size * 0.1f), int(cy - size * 0.5f), int(cx + size * 0.1f), int(cy + size * 0.85f),
               Rgba{255, 255, 255, 200});
        break;
    }
    case 4: // shield
        Polygon(c, Scaled({{-0.8f, -0.8f}, {0.0f, -1.0f}, {0.8f, -0.8f}, {0.75f, 0.1f}, {0.4f, 0.65f},
                           {0.0f, 1.0f}, {-0.4f, 0.65f}, {-0.75f, 0.1f}},
                          cx, cy, size),
                colour);
        break;
    case 5: // flame
        Polygon(c, Scaled({{0.0f, -1.0f}, {0.35f, -0.45f}, {0.7f, 0.05f}, {0.65f, 0.55f}, {0.3f, 0.9f},
                           {-0.3f, 0.9f}, {-0.65f, 0.55f}, {-0.6f, 0.0f}, {-0.2f, -0.3f}},
                          cx, cy, size),
                colour);
        break;
    case 6: // a star of the beyond
        c.Star(cx, cy, size, size * 0.42f, 5, colour);
        c.Ring(cx, cy, size * 1.05f, size * 0.1f, colour);
        break;
    case 7: { // a die
        SPlate die{kWhite, Rgba{230, 230, 236, 255}, colour, size * 0.14f, size * 0.35f, 0.0f, kClear};
        Plate(c, int(cx - size), int(cy - size), int(cx + size), int(cy + size), die);
        const float o = size * 0.45f;
        for (auto [dx, dy] : Points{{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}})
            c.Disc(cx + dx * o, cy + dy * o, size * 0.15f, colour);
        break;
    }
    case 8: // evade: a swoosh
        for (int k = 0; k < 3; ++k)
            Polygon(c, Scaled({{-0.9f, -0.55f + 0.5f * float(k)}, {0.6f, -0.75f + 0.5f * float(k)},
                               {0.9f, -0.6f + 0.5f * float(k)}, {-0.6f, -0.35f + 0.5f * float(k)}},
                              cx, cy, size),
                    colour);
        break;
    case 9: // exit: a door with an arrow going out
        c.Frame(int(cx - size * 0.7f), int(cy - size), int(cx + size * 0.2f), int(cy + size),
                int(size * 0.16f) + 1, colour);
        Polygon(c, Scaled({{-0.2f, -0.15f}, {0.45f, -0.15f}, {0.45f, -0.5f}, {1.0f, 0.0f}, {0.45f, 0.5f},
                           {0.45f, 0.15f}, {-0.2f, 0.15f}},
                          cx, cy, size),
                colour);
        break;
    case 10: // a cross
        Polygon(c, Scaled({{-0.8f, -0.6f}, {-0.6f, -0.8f}, {0.8f, 0.6f}, {0.6f, 0.8f}}, cx, cy, size), colour);
        Polygon(c, Scaled({{0.6f, -0.8f}, {0.8f, -0.6f}, {-0.6f, 0.8f}, {-0.8f, 0.6f}}, cx, cy, size), colour);
        break;
    case 11: // a plus
        c.Rect(int(cx - size * 0.15f), int(cy - size * 0.8f), int(cx + size * 0.15f), int(cy + size * 0.8f), colour);
        c.Rect(int(cx - size * 0.8f), int(cy - size * 0.15f), int(cx + size * 0.8f), int(cy + size * 0.15f), colour);
        break;
    default: break;
    }
}

// An arrow head filling the box, pointing by (dx, dy).
void Arrow(Canvas& c, const SButtonSkin& s, int dx, int dy, Rgba colour)
{
    const float cx = float(s.x) + float(s.w) / 2.0f, cy = float(s.y) + float(s.h) / 2.0f;
    const float half = float(std::min(s.w, s.h)) * 0.3f;
    Points p;
    if (dx != 0)
        p = {{cx + float(dx) * half, cy}, {cx - float(dx) * half * 0.6f, cy - half}, {cx - float(dx) * half * 0.6f, cy + half}};
    else
        p = {{cx, cy + float(dy) * half}, {cx - half, cy - float(dy) * half * 0.6f}, {cx + half, cy - float(dy) * half * 0.6f}};
    Polygon(c, p, colour);
}

// Two smaller arrow heads one behind the other, pointing by (dx, dy): to the first or last page.
void DoubleArrow(Canvas& c, const SButtonSkin& s, int dx, int dy, Rgba colour)
{
    const float half = float(std::min(s.w, s.h)) * 0.2f;
    for (int k = 0; k < 2; ++k) {
        const float shift = (float(k) - 0.5f) * half * 1.1f;
        const float cx = float(s.x) + float(s.w) / 2.0f + float(dx) * shift;
        const float cy = float(s.y) + float(s.h) / 2.0f + float(dy) * shift;
        Points p;
        if (dx != 0)
            p = {{cx + float(dx) * half, cy}, {cx - float(dx) * half * 0.6f, cy - half}, {cx - float(dx) * half * 0.6f, cy + half}};
        else
            p = {{cx, cy + float(dy) * half}, {cx - half, cy - float(dy) * half * 0.6f}, {cx + half, cy - float(dy) * half * 0.6f}};
        Polygon(c, p, colour);
    }
}

Canvas UiButtons()
{
    Canvas c(1024, 1024, kClear);
    const SPalette* palettes[kButtonSkinCount] = {
        &kBlue,   &kRed,    &kRed,    &kGreen,  &kRed,    &kGreen,  &kTeal,   &kPurple, &kBlue,  &kOrange,
        &kSteel,  &kRed,    &kPurple, &kSteel,  &kGrey,   &kBlue,   &kGreen,  &kYellow, &kOrange, &kCream,
        &kRed,    &kPurple, &kGrey,   &kGreen,  &kBlue,   &kOrange, &kGreen,  &kGrey,   &kBlue,  &kBlue,
        &kBlue,   &kRed,    &kTeal,   &kTeal,   &kTeal,   &kTeal,   &kYellow, &kGreen,  &kBlue,  nullptr};
    for (int i = 0; i < kButtonSkinCount; ++i) {
        const SButtonSkin& s = g_ButtonSkins[i];
        if (!palettes[i] || s.w == 0)
            continue;
        float radius = -1.0f;
        if (i == 17 || i == 18)
            radius = 44.0f; // the big round roll buttons
        Button(c, s, *palettes[i], radius);
    }
    auto at = [](int i, float fx, float fy, float& x, float& y) {
        const SButtonSkin& s = g_ButtonSkins[i];
        x = float(s.x) + float(s.w) * fx;
        y = float(s.y) + float(s.h) * fy;
    };
    // The turn actions carry their icon at the left, where the caption leaves room.
    const struct {
        int skin, icon;
    } actions[] = {{6, 0}, {7, 1}, {8, 2}, {9, 3}, {10, 4}, {11, 5}, {12, 6}};
    for (const auto& a : actions) {
        float x, y;
        at(a.skin, 0.2f, 0.36f, x, y);
        Icon(c, a.icon, x, y, 22.0f, IconColour(*palettes[a.skin]));
    }
    float x, y;
    at(15, 0.5f, 0.3f, x, y);
    Icon(c, 4, x, y, 18.0f, IconColour(kBlue, 110));
    at(16, 0.5f, 0.3f, x, y);
    Icon(c, 8, x, y, 18.0f, IconColour(kGreen, 110));
    // The roll buttons' die stands above the caption's row (a white die behind a light caption
    // would hide it).
    for (int i : {17, 18}) {
        at(i, 0.5f, 0.24f, x, y);
        Icon(c, 7, x, y, 17.0f, IconColour(*palettes[i], 200));
    }
    at(20, 0.5f, 0.33f, x, y);
    Icon(c, 9, x, y, 16.0f, IconColour(kRed, 150));
    // The skins that are an icon alone (a close cross, a plus, the arrows) carry it light, the
    // way a caption would be.
    const Rgba light{244, 246, 252, 235};
    at(22, 0.5f, 0.5f, x, y);
    Icon(c, 10, x, y, 11.0f, light);
    at(23, 0.5f, 0.5f, x, y);
    Icon(c, 11, x, y, 14.0f, light);
    Arrow(c, g_ButtonSkins[28], 0, -1, light);
    Arrow(c, g_ButtonSkins[29], 0, 1, light);
    // The pagers: a page back and on (27, 26), to the first and last page of a row (30, 31) and of
    // a column (32, 33); a picture back and on (35, 34).
    Arrow(c, g_ButtonSkins[27], -1, 0, light);
    Arrow(c, g_ButtonSkins[26], 1, 0, light);
    DoubleArrow(c, g_ButtonSkins[30], -1, 0, light);
    DoubleArrow(c, g_ButtonSkins[31], 1, 0, light);
    DoubleArrow(c, g_ButtonSkins[32], 0, -1, light);
    DoubleArrow(c, g_ButtonSkins[33], 0, 1, light);
    Arrow(c, g_ButtonSkins[35], -1, 0, light);
    Arrow(c, g_ButtonSkins[34], 1, 0, light);
    // The lobby column header: a blue line under the plate.
    const SButtonSkin& h = g_ButtonSkins[14];
    c.Rect(h.x + 6, h.y + h.h - 7, h.x + h.w - 6, h.y + h.h - 4, kBlue.top);
    return c;
}

// The arrow pointer: its tip at (52, 20), pointing straight up in the picture; the game turns it
// by -30 degrees, which brings the tip onto the pointer's hot spot, 20 pixels inside the drawn
// 80 x 80 square.
Canvas Pointer(bool pressed)
{
    Canvas c(128, 128, kClear);
    const Points arrow = {{52, 20}, {77, 74}, {61, 69}, {61, 104}, {43, 104}, {43, 69}, {27, 74}};
    const Rgba fill = pressed ? Rgba{255, 228, 120, 255} : Rgba{255, 255, 255, 255};
    OutlinedPolygon(c, arrow, fill, Rgba{36, 40, 58, 255}, 4.0f);
    // A soft shine along the left edge of the head.
    Polygon(c, {{52, 32}, {38, 64}, {45, 62}}, Rgba{255, 255, 255, 150});
    if (pressed) {
        c.Ring(52, 22, 15, 3, Rgba{255, 170, 40, 220});
        c.Ring(52, 22, 22, 2, Rgba{255, 190, 70, 140});
    }
    return c;
}

// Four 64-pixel flake cells (the back layer tiles them through the texture's wrap).
Canvas Snow()
{
    Canvas c(128, 128, kClear);
    const Rgba ice{250, 252, 255, 255};
    // Cell 0: a six-armed crystal.
    for (int k = 0; k < 6; ++k) {
        const float a = float(k) * 3.14159265f / 3.0f;
        const float dx = std::cos(a), dy = std::sin(a);
        for (int s = 0; s <= 24; ++s)
            c.Disc(32 + dx * float(s), 32 + dy * float(s), 2.2f, ice);
        for (int side = -1; side <= 1; side += 2) {
            const float b = a + float(side) * 0.7f;
            for (int s = 0; s <= 8; ++s)
                c.Disc(32 + dx * 14 + std::cos(b) * float(s), 32 + dy * 14 + std::sin(b) * float(s), 1.4f, ice);
        }
    }
    c.Glow(32, 32, 30, Rgba{255, 255, 255, 90});
    // Cell 1: a soft round flake.
    c.Glow(96, 32, 28, Rgba{255, 255, 255, 200});
    c.Disc(96, 32, 10, ice);
    // Cell 2: a star-shaped flake.
    c.Glow(32, 96, 26, Rgba{255, 255, 255, 80});
    c.Star(32, 96, 24, 8, 6, ice);
    // Cell 3: a small crystal with a round heart.
    for (int k = 0; k < 6; ++k) {
        const float a = float(k) * 3.14159265f / 3.0f + 0.5f;
        for (int s = 0; s <= 18; ++s)
            c.Disc(96 + std::cos(a) * float(s), 96 + std::sin(a) * float(s), 1.8f, ice);
    }
    c.Disc(96, 96, 6, ice);
    return c;
}

// The help strip (rows 1..39 its right end, 41..79 its long part; both drawn tinted black, so
// only their coverage counts), the header's head piece (rows 80..159) and band (rows 160..239).
Canvas CommentBox()
{
    Canvas c(256, 256, kClear);
    for (int y = 1; y <= 39; ++y)
        for (int x = 0; x < 256; ++x) {
            // Full up to x 218, then a round end reaching x 250.
            const float cov = RoundedCoverage(x, y, -40.0f, 1.0f, 251.0f, 40.0f, 19.5f);
            c.Plot(x, y, kWhite, cov);
        }
    // Rows 0, 40 and 79 stay clear, so that filtering at a piece's edge never reads its
    // neighbour.
    c.Rect(0, 41, 256, 79, kWhite);

    const Rgba bandTop{36, 62, 112, 205}, bandBottom{22, 40, 78, 215};
    const Rgba gold{250, 212, 110, 255};
    auto bandRow = [&](int y, int top) {
        const float v = float(y - top) / 79.0f;
        Rgba col{uint8_t(bandTop.r + (bandBottom.r - bandTop.r) * v), uint8_t(bandTop.g + (bandBottom.g - bandTop.g) * v),
                 uint8_t(bandTop.b + (bandBottom.b - bandTop.b) * v), uint8_t(bandTop.a + (bandBottom.a - bandTop.a) * v)};
        return col;
    };
    // Band: the same in every column, so that its pieces join; gold lines near both edges.
    for (int y = 160; y < 240; ++y) {
        const int j = y - 160;
        if (j < 12 || j > 67)
            continue;
        c.Rect(0, y, 256, y + 1, bandRow(y, 160));
    }
    c.Rect(0, 160 + 14, 256, 160 + 16, gold);
    c.Rect(0, 160 + 64, 256, 160 + 66, gold);
    c.Rect(0, 160 + 12, 256, 160 + 13, Rgba{255, 255, 255, 120});
    // Head: the band ending in a round cap with a gold ring, where the emblem turns.
    for (int y = 80; y < 160; ++y)
        for (int x = 0; x < 256; ++x) {
            const float cov = RoundedCoverage(x, y, -60.0f, 80.0f + 12.0f, 250.0f, 80.0f + 68.0f, 28.0f);
            c.Plot(x, y, bandRow(y, 80), cov);
        }
    c.Rect(0, 80 + 14, 200, 80 + 16, gold);
    c.Rect(0, 80 + 64, 200, 80 + 66, gold);
    c.Ring(212, 120, 33, 3, gold);
    c.Ring(212, 120, 26, 1.5f, Rgba{255, 255, 255, 140});
    return c;
}

// The header emblem: a golden coin with a toothed rim and a star, drawn whole.
Canvas Emblem()
{
    Canvas c(512, 512, kClear);
    const float cx = 256, cy = 256;
    Points teeth;
    for (int k = 0; k < 48; ++k) {
        const float a = float(k) * 3.14159265f / 24.0f;
        const float r = k % 2 == 0 ? 246.0f : 226.0f;
        teeth.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    Polygon(c, teeth, Rgba{168, 112, 30, 255});
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            const float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
            if (d > 222.0f)
                continue;
            const float t = (float(y) - 34.0f) / 444.0f;
            const Rgba face{uint8_t(255 - 30 * t), uint8_t(226 - 70 * t), uint8_t(120 - 70 * t), 255};
            c.Plot(x, y, face, std::min(1.0f, 222.0f - d + 0.5f));
        }
    c.Ring(cx, cy, 200, 8, Rgba{176, 120, 34, 255});
    c.Ring(cx, cy, 186, 3, Rgba{255, 244, 190, 255});
    c.Star(cx, cy + 6, 150, 62, 5, Rgba{150, 96, 24, 255});
    c.Star(cx, cy, 140, 56, 5, Rgba{255, 236, 150, 255});
    c.Disc(cx, cy, 30, Rgba{210, 150, 50, 255});
    c.Glow(cx - 80, cy - 110, 90, Rgba{255, 255, 255, 110});
    return c;
}

// The ten titles of a sheet, one per 50-row band (title 0 one row lower).
Canvas TitleSheet(int first, const std::vector<std::string>& titles)
{
    Canvas c(512, 512, kClear);
    SLettering style;
    style.top = Rgba{255, 255, 250, 255};
    style.bottom = Rgba{255, 214, 120, 255};
    style.outline = Rgba{26, 34, 70, 255};
    style.outlineWidth = 3;
    style.shadow = Rgba{0, 0, 0, 110};
    style.shadowDx = 2;
    style.shadowDy = 3;
    for (int r = 0; r < 10; ++r) {
        const int top = first + r == 0 ? 1 : 50 * r;
        Lettering(c, titles[size_t(r)], 14, top + 2, 500, top + 48, 40, EFace::BoldOblique, style, 0);
    }
    return c;
}

} // namespace
} // namespace datakit

DATAKIT_GENERATOR(frontend_widget_pictures)
{
    using namespace datakit;
    const char* system = "data/system.pak";
    kit.AddToArchive(system, "ui_buttons.dat", UiButtons().TextureFile());
    kit.AddToArchive(system, "pointer.dat", Pointer(false).TextureFile());
    kit.AddToArchive(system, "pointer2.dat", Pointer(true).TextureFile());
    kit.AddToArchive(system, "snow.dat", Snow().TextureFile());
    kit.AddToArchive(system, "comnt_sys.dat", CommentBox().TextureFile());
    kit.AddToArchive(system, "vorn.dat", Emblem().TextureFile());
    kit.AddToArchive(system, "menu_title1.dat",
                     TitleSheet(0, {"New Game", "Your Name", "Characters", "Load Game", "Shop",
                                    "Profile", "Arcade", "Fields", "Room", "Deck"})
                         .TextureFile());
    kit.AddToArchive(system, "menu_title2.dat",
                     TitleSheet(10, {"Match", "Campaign", "Stages", "Results", "Settings",
                                     "Lobbies", "Lobby", "Ranking", "New Lobby", "Challenges"})
                         .TextureFile());
}
