// The sheets of the match's heads-up display, every piece at the source rectangle the HUD draws
// it from: system/game_sys_info (the name and stat plates of the four player windows in their
// seat colours, the larger plates of the collection modes, red digits, the countdown stopwatches,
// the auto-play mark, the heart, the goal icons, the controller icons, the spectator badge and
// counts, the seat-request button, the two HP plates and the battle's stat plate, with the
// speech-bubble pieces of the menu windows), system/game_sys_menu (the rotating emblems, the info
// panels, the battle's stat panels and the message box), system/game_sys_ply (the window rings)
// and system/game_sys_ply2 (the level pips, with the pop-up notices' title strips). The rest of
// each sheet is left clear.
#include <cmath>
#include <string>

#include "tools/datakit/generators/campaign_picture_art.h"
#include "tools/datakit/generators/card_art.h"
#include "tools/datakit/generators/hud_art.h"
#include "tools/datakit/generators/notice_art.h"
#include "tools/datakit/generators/registry_art.h"
#include "tools/datakit/generators/window_art.h"
#include "tools/datakit/kit.h"

namespace {

using cardart::Canvas;
using cardart::Rgba;
using cardart::Shade;
using datakit::Mix;
using hudart::kInk;
using hudart::kWhite;
using hudart::SBox;

constexpr float kPi = 3.14159265f;
const Rgba kClear{0, 0, 0, 0};

// ---- system/game_sys_info ----

// The name plate of window slot k: a ribbon in the seat colour whose left end hides under the
// face ring, with a light band for the name.
void NamePlate(Canvas& c, SBox b, int slot)
{
    const Rgba seat = hudart::SeatColour(slot);
    cardart::RoundedRect(c, b.l + 2, b.t + 4, b.r - 2, b.b - 2, 14, Shade(seat, 0.55f));
    cardart::RoundedRect(c, b.l + 2, b.t + 2, b.r - 4, b.b - 6, 14, seat);
    cardart::RoundedRect(c, b.l + 26, b.t + 8, b.r - 12, b.b - 8, 9, Rgba{250, 248, 242, 255});
    cardart::RoundedFrame(c, b.l + 26, b.t + 8, b.r - 12, b.b - 8, 9, 2, Shade(seat, 0.6f));
}

// The stat plate under the name: a dark glass panel with the seat colour's rim (its top rows left
// clear, where the name plate's band ends), a lighter row for the hit points and one for the goal
// icons and counts.
void StatPlate(Canvas& c, SBox b, int slot)
{
    const Rgba seat = hudart::SeatColour(slot);
    cardart::RoundedRect(c, b.l + 2, b.t + 12, b.r - 2, b.b - 2, 16, Rgba{30, 34, 52, 215});
    cardart::RoundedFrame(c, b.l + 2, b.t + 12, b.r - 2, b.b - 2, 16, 4, seat);
    cardart::RoundedRect(c, b.l + 36, b.t + 26, b.r - 10, b.t + 62, 10, Rgba{255, 255, 255, 40});
    cardart::RoundedRect(c, b.l + 20, b.t + 66, b.r - 10, b.b - 8, 10, Rgba{255, 255, 255, 28});
}

// The collection modes' plate: name, counters and the goal in one larger panel.
void CollectionPlate(Canvas& c, SBox b, int slot)
{
    const Rgba seat = hudart::SeatColour(slot);
    cardart::RoundedRect(c, b.l + 2, b.t + 2, b.r - 2, b.b - 2, 18, Rgba{30, 34, 52, 215});
    cardart::RoundedFrame(c, b.l + 2, b.t + 2, b.r - 2, b.b - 2, 18, 4, seat);
    cardart::RoundedRect(c, b.l + 10, b.t + 10, b.r - 10, b.t + 46, 12, seat);
    cardart::RoundedRect(c, b.l + 16, b.t + 15, b.r - 16, b.t + 41, 9, Rgba{250, 248, 242, 255});
}

// The action countdown's stopwatch in the seat colour, its face left clear for the digits.
void Stopwatch(Canvas& c, SBox b, int slot)
{
    const Rgba seat = hudart::SeatColour(slot);
    const float cx = b.Cx(), cy = b.t + b.H() * 0.56f, r = b.W() * 0.46f;
    c.Rect(int(cx - 6), int(b.t + 2), int(cx + 6), int(b.t + 10), Shade(seat, 0.6f));
    c.Rect(int(cx - 3), int(b.t + 8), int(cx + 3), int(cy - r + 2), Shade(seat, 0.6f));
    cardart::Line(c, cx + r * 0.62f, cy - r * 0.9f, cx + r * 0.86f, cy - r * 0.62f, 6, Shade(seat, 0.6f));
    c.Disc(cx, cy, r, Shade(seat, 0.55f));
    c.Disc(cx, cy, r - 3, seat);
    c.Disc(cx, cy, r - 8, Rgba{248, 246, 238, 255});
    for (int i = 0; i < 12; ++i) {
        const float a = float(i) * kPi / 6;
        c.Disc(cx + (r - 12) * std::cos(a), cy + (r - 12) * std::sin(a), i % 3 ? 1.2f : 2.0f, kInk);
    }
}

void ControllerIcon(Canvas& c, SBox b, int kind)
{
    const float cx = b.Cx() - 6, cy = b.Cy();
    const Rgba colour = kind == 1 || kind == 2 ? Rgba{250, 206, 90, 255} : Rgba{130, 200, 240, 255};
    if (kind == 1 || kind == 2) { // a person
        c.Disc(cx, cy - 5, 6, colour);
        cardart::RoundedRect(c, cx - 10, cy + 2, cx + 10, cy + 14, 5, colour);
    } else if (kind == 3 || kind == 4) { // a computer's face
        cardart::RoundedRect(c, cx - 11, cy - 10, cx + 11, cy + 8, 4, colour);
        c.Rect(int(cx - 1), int(cy - 14), int(cx + 1), int(cy - 10), colour);
        c.Disc(cx, cy - 14, 2.5f, colour);
        c.Disc(cx - 5, cy - 2, 2.5f, kInk);
        c.Disc(cx + 5, cy - 2, 2.5f, kInk);
        c.Rect(int(cx - 6), int(cy + 3), int(cx + 6), int(cy + 5), kInk);
        c.Rect(int(cx - 6), int(cy + 10), int(cx + 6), int(cy + 14), colour);
    }
    if (kind == 2 || kind == 4) // remote: signal waves
        for (int i = 0; i < 3; ++i)
            c.Ring(cx + 14, cy - 4, 4.0f + 4.0f * float(i), 2.0f, Rgba{255, 255, 255, uint8_t(230 - 50 * i)});
}

void GoalIcon(Canvas& c, SBox b, bool wins, bool lit)
{
    const Rgba base = wins ? Rgba{230, 110, 60, 255} : Rgba{250, 200, 60, 255};
    const Rgba body = lit ? base : Rgba{120, 120, 130, 255};
    cardart::RoundedRect(c, b.l + 1, b.t + 1, b.r - 1, b.b - 1, 8, lit ? Shade(base, 0.45f) : Rgba{60, 62, 70, 220});
    if (lit)
        cardart::RoundedFrame(c, b.l + 1, b.t + 1, b.r - 1, b.b - 1, 8, 2, Mix(base, kWhite, 0.5f));
    if (wins) { // a trophy
        const float cx = b.Cx(), top = b.t + 4;
        cardart::FillPolygon(c, {{cx - 8, top}, {cx + 8, top}, {cx + 5, top + 9}, {cx - 5, top + 9}}, body);
        c.Rect(int(cx - 2), int(top + 9), int(cx + 2), int(top + 13), body);
        c.Rect(int(cx - 6), int(top + 13), int(cx + 6), int(top + 16), body);
        c.Ring(cx - 8, top + 4, 3, 1.5f, body);
        c.Ring(cx + 8, top + 4, 3, 1.5f, body);
    } else {
        cardart::FillPolygon(c, cardart::RegularPoints(b.Cx(), b.Cy() + 1, 9, 5, 4), body);
    }
}

void SpectatorBadge(Canvas& c, SBox b)
{
    cardart::RoundedRect(c, b.l - 8, b.t + 2, b.r - 2, b.b - 2, 10, Rgba{40, 44, 64, 230});
    cardart::RoundedFrame(c, b.l - 8, b.t + 2, b.r - 2, b.b - 2, 10, 2, Rgba{190, 200, 230, 255});
    const float cx = b.Cx() + 2, cy = b.t + 30;
    c.Ellipse(cx, cy, 15, 9, kWhite);
    c.Disc(cx, cy, 6, Rgba{60, 120, 200, 255});
    c.Disc(cx, cy, 2.5f, kInk);
    for (int i = 0; i < 3; ++i) // an audience below
        c.Disc(b.l + 10 + 12 * float(i), b.t + 62, 5, Rgba{190, 200, 230, 255});
}

void RequestButton(Canvas& c, SBox b)
{
    datakit::SPlate plate;
    plate.top = Rgba{90, 200, 120, 255};
    plate.bottom = Rgba{30, 120, 60, 255};
    plate.border = Rgba{20, 70, 40, 255};
    plate.radius = 18;
    datakit::Plate(c, int(b.l), int(b.t), int(b.r), int(b.b), plate);
    // A seat with a plus: ask for a player's seat.
    c.Disc(b.l + 36, b.t + 22, 9, kWhite);
    cardart::RoundedRect(c, b.l + 22, b.t + 33, b.l + 50, b.t + 50, 7, kWhite);
    c.Rect(int(b.l + 56), int(b.t + 26), int(b.l + 70), int(b.t + 30), kWhite);
    c.Rect(int(b.l + 61), int(b.t + 21), int(b.l + 65), int(b.t + 35), kWhite);
    datakit::SLettering style;
    style.shadow = Rgba{0, 0, 0, 120};
    style.shadowDx = 2;
    style.shadowDy = 2;
    datakit::Lettering(c, "JOIN", int(b.l + 76), int(b.t + 6), int(b.r - 10), int(b.b - 6), 34,
                       datakit::EFace::Bold, style);
}

// An HP plate: a rounded panel with a red heart's seat at the top left of the digit line.
void HpPlate(Canvas& c, SBox b, bool wide)
{
    const Rgba rim = wide ? Rgba{170, 60, 200, 255} : Rgba{210, 80, 80, 255};
    cardart::RoundedRect(c, b.l + 3, b.t + 5, b.r - 1, b.b - 1, 16, Rgba{0, 0, 0, 90});
    cardart::RoundedRect(c, b.l + 1, b.t + 1, b.r - 3, b.b - 5, 16, Rgba{36, 38, 58, 235});
    cardart::RoundedFrame(c, b.l + 1, b.t + 1, b.r - 3, b.b - 5, 16, 4, rim);
    cardart::RoundedRect(c, b.l + 12, b.t + 28, b.r - 14, b.t + 74, 10, Rgba{255, 255, 255, 36});
}

Canvas InfoSheet()
{
    Canvas c(1024, 1024, kClear);
    for (int k = 0; k < 4; ++k) {
        const int col = k % 2, row = k / 2;
        NamePlate(c, SBox::Cell(200 * col, 50 * row, 200, 50), k);
        StatPlate(c, SBox::Cell(150 * col, 120 * row + 101, 150, 120), k);
        CollectionPlate(c, SBox::Cell(557, 149 * k, 240, 148), k);
    }
    for (int d = 0; d < 10; ++d)
        hudart::Digit(c, SBox::Cell(36 * d, 575, 36, 36), d, Rgba{236, 56, 56, 255}, kWhite, 3);
    Stopwatch(c, SBox::Cell(375, 99, 66, 74), 0);
    Stopwatch(c, SBox::Cell(442, 99, 66, 74), 1);
    Stopwatch(c, SBox::Cell(375, 173, 66, 74), 2);
    Stopwatch(c, SBox::Cell(442, 173, 66, 74), 3);
    cardart::Digits(c, "AUTO", 320, 260, 361, 279, kWhite, Rgba{0, 0, 0, 0}, 0);
    cardart::Heart(c, 435.5f, 325.5f, 22, Rgba{230, 50, 70, 255});
    for (bool lit : {true, false}) {
        const int top = lit ? 258 : 288;
        GoalIcon(c, SBox::Cell(388, top, 46, 22), false, lit);
        GoalIcon(c, SBox::Cell(435, top, 46, 22), true, lit);
    }
    for (int kind = 1; kind <= 4; ++kind)
        ControllerIcon(c, SBox::Cell(310, 30 * kind + 70, 60, 30), kind);
    // The outer corner's badge: a small pennant.
    cardart::FillPolygon(c, {{318, 224}, {362, 228}, {348, 236}, {362, 244}, {318, 246}}, Rgba{250, 214, 96, 255});
    c.Rect(314, 222, 318, 250, Rgba{120, 90, 50, 255});
    SpectatorBadge(c, SBox::Cell(417, 0, 46, 84));
    for (int n = 2; n <= 4; ++n)
        cardart::Digits(c, "x" + std::to_string(n), 512, 30 * n + 74, 546, 30 * n + 98, kWhite,
                        Rgba{30, 30, 50, 255}, 2);
    RequestButton(c, SBox::Cell(240, 460, 202, 59));
    HpPlate(c, SBox::Cell(14, 789, 135, 105), false);
    HpPlate(c, SBox::Cell(160, 792, 235, 132), true);
    // The battle's stat plate.
    cardart::RoundedRect(c, 1, 401, 239, 479, 14, Rgba{36, 38, 58, 230});
    cardart::RoundedFrame(c, 1, 401, 239, 479, 14, 3, Rgba{200, 200, 220, 255});
    return c;
}

// ---- system/game_sys_menu ----

// Emblem of window slot k: a medallion with rays, so that its turning shows.
void Emblem(Canvas& c, SBox b, int slot)
{
    const Rgba seat = hudart::SeatColour(slot);
    const float cx = b.Cx(), cy = b.Cy(), r = b.W() * 0.49f;
    c.Disc(cx, cy, r, Shade(seat, 0.45f));
    for (int i = 0; i < 16; i += 2) {
        const float a0 = float(i) * kPi / 8, a1 = a0 + kPi / 8;
        cardart::FillPolygon(c, {{cx, cy}, {cx + r * std::cos(a0), cy + r * std::sin(a0)},
                                 {cx + r * std::cos(a1), cy + r * std::sin(a1)}},
                             Shade(seat, 0.8f));
    }
    c.Ring(cx, cy, r, 6, Mix(seat, kWhite, 0.5f));
    c.Ring(cx, cy, r * 0.7f, 3, cardart::WithAlpha(Mix(seat, kWhite, 0.4f), 180));
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * kPi / 4;
        c.Disc(cx + r * 0.86f * std::cos(a), cy + r * 0.86f * std::sin(a), 5, Mix(seat, kWhite, 0.6f));
    }
}

// The icons beside the info window's numbers, left of where each is drawn: the level (a green
// chevron badge left of x 463, the first row), the hit points (a heart left of 553), the stars (a
// star left of 488, the second row), the wins (a trophy left of 653) and the goal (a flag before
// the goal text at 473, the third row).
void InfoPanelIcons(Canvas& c)
{
    const Rgba green{80, 180, 100, 255};
    cardart::RoundedRect(c, 414, 793, 442, 810, 6, Shade(green, 0.7f));
    cardart::FillPolygon(c, {{419, 806}, {428, 797}, {437, 806}, {433, 806}, {428, 801}, {423, 806}}, kWhite);
    cardart::Heart(c, 515, 802, 18, Rgba{230, 50, 70, 255});
    cardart::FillPolygon(c, cardart::RegularPoints(450, 826, 10, 5, 4.5f), Rgba{250, 200, 60, 255});
    GoalIcon(c, SBox::Cell(600, 815, 36, 22), true, true);
    c.Rect(451, 843, 453, 864, Rgba{90, 90, 110, 255});
    cardart::FillPolygon(c, {{453, 844}, {467, 848}, {453, 853}}, Rgba{220, 70, 70, 255});
}

Canvas MenuSheet()
{
    Canvas c(1024, 1024, kClear);
    for (int k = 0; k < 4; ++k)
        Emblem(c, SBox::Cell(400 + 180 * (k % 2), 150 + 180 * (k / 2), 180, 180), k);
    // The info window's panel and its inner panels.
    datakit::SPlate panel;
    panel.top = Rgba{252, 250, 244, 250};
    panel.bottom = Rgba{228, 224, 214, 250};
    panel.border = Rgba{70, 80, 110, 255};
    panel.borderWidth = 5;
    panel.radius = 22;
    panel.gloss = 0.1f;
    datakit::Plate(c, 400, 510, 760, 790, panel);
    cardart::RoundedRect(c, 412, 524, 748, 548, 10, Rgba{70, 80, 110, 60});
    const auto inner = [&](int l, int t, int r, int b) {
        cardart::RoundedRect(c, float(l), float(t), float(r), float(b), 10, Rgba{210, 214, 226, 255});
        cardart::RoundedFrame(c, float(l), float(t), float(r), float(b), 10, 2, Rgba{150, 156, 176, 255});
    };
    // The status list's rows under the inner panel: every other row lightly banded.
    for (int k = 0; k < 6; k += 2)
        cardart::RoundedRect(c, 412, float(661 + 20 * k), 748, float(679 + 20 * k), 6, Rgba{70, 80, 110, 28});
    inner(400, 790, 700, 890);
    for (int y = 814; y < 886; y += 25) // the rows of the two-band panel's numbers
        c.Rect(410, y, 690, y + 1, Rgba{150, 156, 176, 160});
    InfoPanelIcons(c);
    inner(700, 790, 1000, 930);
    // The battle's stat panel, 140 pixels square: its face at (760, 450) and, drawn 4 pixels
    // lower behind it, its shadow at (760, 590).
    datakit::Plate(c, 760, 450, 900, 590, panel);
    auto shadow = panel;
    shadow.top = shadow.bottom = Rgba{40, 44, 60, 200};
    shadow.border = Rgba{40, 44, 60, 220};
    shadow.gloss = 0.0f;
    datakit::Plate(c, 760, 590, 900, 730, shadow);
    // The message box: its left cap and its middle slice.
    cardart::RoundedRect(c, 2, 147, 60, 203, 18, kWhite);
    cardart::RoundedFrame(c, 2, 147, 60, 203, 18, 3, Rgba{70, 80, 95, 255});
    c.Rect(51, 147, 61, 203, kWhite);
    c.Rect(51, 147, 61, 150, Rgba{70, 80, 95, 255});
    c.Rect(51, 200, 61, 203, Rgba{70, 80, 95, 255});
    return c;
}

// ---- system/game_sys_ply ----

// A window ring: a band with notches and studs (its turning shows), white so that the draw
// colour tints it.
void WindowRing(Canvas& c, SBox b, Rgba colour)
{
    const float cx = b.Cx(), cy = b.Cy(), r = b.W() * 0.5f - 2;
    c.Ring(cx, cy, r, 18, colour);
    c.Ring(cx, cy, r, 3, Shade(colour, 0.6f));
    c.Ring(cx, cy, r - 15, 3, Shade(colour, 0.6f));
    for (int i = 0; i < 12; ++i) {
        const float a = float(i) * kPi / 6;
        c.Disc(cx + (r - 9) * std::cos(a), cy + (r - 9) * std::sin(a), i % 3 ? 3.0f : 5.0f, Shade(colour, 0.55f));
    }
    for (int i = 0; i < 4; ++i) {
        const float a = float(i) * kPi / 2 + kPi / 4;
        cardart::FillPolygon(c, cardart::RegularPoints(cx + r * std::cos(a), cy + r * std::sin(a), 9, 4), colour);
    }
}

Canvas PlayerSheet()
{
    Canvas c(1024, 512, kClear);
    for (int k = 0; k < 4; ++k)
        WindowRing(c, SBox::Cell(180 * (k % 2), 180 * (k / 2), 180, 180), kWhite);
    WindowRing(c, SBox::Cell(360, 0, 180, 180), Rgba{170, 170, 176, 255});
    WindowRing(c, SBox::Cell(540, 0, 180, 180), Rgba{200, 60, 60, 255});
    return c;
}

// ---- system/game_sys_ply2 ----

Canvas PlayerSheet2()
{
    Canvas c(1024, 2048, kClear);
    static const Rgba kPips[5] = {{90, 210, 110, 255}, {70, 170, 240, 255}, {170, 100, 240, 255},
                                  {250, 150, 50, 255}, {250, 220, 70, 255}};
    for (int k = 0; k < 6; ++k) {
        const SBox b = SBox::Cell(40 * k, 0, 40, 40);
        if (k == 5) { // the empty pip: a socket
            c.Disc(b.Cx(), b.Cy(), 17, Rgba{40, 40, 52, 220});
            c.Ring(b.Cx(), b.Cy(), 17, 3, Rgba{150, 150, 166, 255});
            continue;
        }
        c.Disc(b.Cx(), b.Cy(), 18, Shade(kPips[k], 0.5f));
        cardart::FillPolygon(c, cardart::RegularPoints(b.Cx(), b.Cy(), 15, 6, 0, kPi / 6), kPips[k]);
        c.Disc(b.Cx() - 5, b.Cy() - 5, 5, Rgba{255, 255, 255, 170});
    }
    datakit::PaintNoticeStrips(c);
    datakit::PaintMascotRevealStrip(c);
    datakit::CampaignNewBadges(c);
    return c;
}

void AddSheet(datakit::KitContext& kit, const std::string& path, const Canvas& c)
{
    const datakit::SArchivePath where = datakit::ArchiveOf(path);
    kit.AddToArchive(where.archive, where.entry + ".dat", c.FastTextureFile());
}

} // namespace

DATAKIT_GENERATOR(hud_sheets)
{
    // game_sys_info carries the menu windows' bubble pieces as well.
    const Canvas info = InfoSheet();
    datakit::CPicture sheet(info.Width(), info.Height(), 0);
    for (int y = 0; y < info.Height(); ++y)
        for (int x = 0; x < info.Width(); ++x) {
            const Rgba p = info.At(x, y);
            sheet.Set(x, y, (uint32_t(p.a) << 24) | (uint32_t(p.r) << 16) | (uint32_t(p.g) << 8) | p.b);
        }
    datakit::PaintSpeechBubblePieces(sheet);
    kit.AddToArchive("data/system.pak", "game_sys_info.dat", datakit::TextureFileBytes(sheet.FastPng()));
    AddSheet(kit, "system/game_sys_menu", MenuSheet());
    AddSheet(kit, "system/game_sys_ply", PlayerSheet());
    AddSheet(kit, "system/game_sys_ply2", PlayerSheet2());
}
