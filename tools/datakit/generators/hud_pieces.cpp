// The smaller sheets and pictures of the match's heads-up display: system/game_sys_fld (36- and
// 50-pixel digits, the slash, the chapter label, the steps balloon, small digits and the endless
// sign), the small and large digit rows of system/prepar_sys, the join buttons and the confirm
// button of system/prepar_pic2, the chapter counter's label and digits on system/battle_pic, the
// unavailable action's cross system/noselect, the hyper-card switch hint system/card_switch, the
// star qzaadd/star and the co-op icons (role icons, chicken, heart, custard, deck points and the
// unlock marks).
#include <cmath>
#include <string>

#include "tools/datakit/generators/challenge_window_art.h"
#include "tools/datakit/generators/online_room_art.h"
#include "tools/datakit/generators/room_intro_art.h"
#include "tools/datakit/generators/room_panel_art.h"
#include "tools/datakit/generators/card_art.h"
#include "tools/datakit/generators/hud_art.h"
#include "tools/datakit/generators/registry_art.h"
#include "tools/datakit/kit.h"

namespace {

using cardart::Canvas;
using cardart::Rgba;
using cardart::Shade;
using datakit::Mix;
using hudart::kInk;
using hudart::kWhite;
using hudart::SBox;

const Rgba kClear{0, 0, 0, 0};
const Rgba kNumberInk{40, 36, 60, 255};

void Add(datakit::KitContext& kit, const std::string& path, const Canvas& c)
{
    const datakit::SArchivePath where = datakit::ArchiveOf(path);
    kit.AddToArchive(where.archive, where.entry + ".dat", c.FastTextureFile());
}

// A digit row: digit d in cell (x0 + step d, y) of w x h.
void DigitRow(Canvas& c, int x0, int y, int step, int w, int h, Rgba fill, Rgba outline, int outlineWidth)
{
    for (int d = 0; d < 10; ++d)
        hudart::Digit(c, SBox::Cell(x0 + step * d, y, w, h), d, fill, outline, outlineWidth);
}

void Lettered(Canvas& c, const std::string& text, SBox b, Rgba top, Rgba bottom, Rgba outline)
{
    datakit::SLettering style;
    style.top = top;
    style.bottom = bottom;
    style.outline = outline;
    style.outlineWidth = 3;
    style.shadow = Rgba{0, 0, 0, 110};
    style.shadowDx = 2;
    style.shadowDy = 3;
    datakit::Lettering(c, text, int(b.l), int(b.t), int(b.r), int(b.b), int(b.H()),
                       datakit::EFace::Bold, style);
}

Canvas FieldSheet()
{
    Canvas c(512, 512, kClear);
    DigitRow(c, 0, 0, 50, 50, 50, kWhite, kNumberInk, 4);
    DigitRow(c, 0, 50, 36, 36, 36, kWhite, kNumberInk, 3);
    cardart::Line(c, 494, 54, 478, 82, 6, kNumberInk);
    cardart::Line(c, 493, 55, 479, 81, 3, kWhite);
    Lettered(c, "CHAPTER", SBox::Cell(164, 102, 292, 46), Rgba{255, 250, 220, 255},
             Rgba{250, 190, 80, 255}, Rgba{110, 60, 20, 255});
    // The steps balloon: a sky-blue bubble whose tail points down at the walking unit, with a
    // trail of footprints across its top; the white digits of the count sit in its middle.
    const Rgba sky{120, 190, 250, 255};
    cardart::RoundedRect(c, 6, 104, 154, 226, 30, kNumberInk);
    cardart::RoundedRect(c, 10, 108, 150, 222, 27, sky);
    cardart::RoundedRect(c, 18, 114, 142, 150, 18, Mix(sky, kWhite, 0.35f));
    cardart::FillPolygon(c, {{60, 220}, {100, 220}, {80, 256}}, kNumberInk);
    cardart::FillPolygon(c, {{65, 218}, {95, 218}, {80, 248}}, sky);
    for (int i = 0; i < 4; ++i) {
        const float x = 44.0f + 24.0f * float(i), y = i % 2 ? 124.0f : 134.0f;
        c.Ellipse(x, y, 5, 7, Shade(sky, 0.55f));
        c.Disc(x - 3, y - 9, 2, Shade(sky, 0.55f));
        c.Disc(x + 3, y - 9, 2, Shade(sky, 0.55f));
    }
    DigitRow(c, 0, 260, 15, 15, 20, kWhite, kNumberInk, 2);
    // The endless sign: two loops.
    c.Ring(154.5f, 270.5f, 4.5f, 2, kWhite);
    c.Ring(161.5f, 270.5f, 4.5f, 2, kWhite);
    return c;
}

Canvas PrepareSheet()
{
    Canvas c(512, 512, kClear);
    DigitRow(c, 0, 0, 50, 50, 50, kWhite, kNumberInk, 4);
    DigitRow(c, 0, 50, 36, 36, 37, kWhite, kNumberInk, 3);
    for (int d = 0; d < 10; ++d)
        hudart::Digit(c, SBox::Cell(18 * d + 1, 494, 18, 18), d, kWhite, kNumberInk, 2);
    datakit::PaintRoomPoolButtons(c);
    datakit::PaintRoomIntroLabels(c);
    datakit::PaintOnlineRoomStatusPieces(c);
    return c;
}

// The join request's answers: accept (a tick) and refuse (a cross); and the confirm button.
Canvas PrepareSheet2()
{
    Canvas c(512, 512, kClear);
    for (int i = 0; i < 2; ++i) {
        const SBox b = SBox::Cell(200 * i, 350, 200, 100);
        datakit::SPlate plate;
        plate.top = i == 0 ? Rgba{110, 210, 120, 255} : Rgba{230, 110, 100, 255};
        plate.bottom = i == 0 ? Rgba{40, 130, 60, 255} : Rgba{160, 40, 40, 255};
        plate.border = Shade(plate.bottom, 0.6f);
        plate.radius = 24;
        datakit::Plate(c, int(b.l) + 4, int(b.t) + 6, int(b.r) - 4, int(b.b) - 6, plate);
        if (i == 0) {
            cardart::Line(c, b.Cx() - 26, b.Cy(), b.Cx() - 6, b.Cy() + 20, 12, kWhite);
            cardart::Line(c, b.Cx() - 10, b.Cy() + 20, b.Cx() + 30, b.Cy() - 22, 12, kWhite);
        } else {
            cardart::Line(c, b.Cx() - 22, b.Cy() - 22, b.Cx() + 22, b.Cy() + 22, 12, kWhite);
            cardart::Line(c, b.Cx() - 22, b.Cy() + 22, b.Cx() + 22, b.Cy() - 22, 12, kWhite);
        }
    }
    datakit::SPlate ok;
    ok.top = Rgba{120, 170, 240, 255};
    ok.bottom = Rgba{40, 80, 170, 255};
    ok.border = Rgba{20, 40, 90, 255};
    ok.radius = 16;
    datakit::Plate(c, 282, 452, 418, 498, ok);
    Lettered(c, "OK", SBox::Cell(300, 456, 100, 38), kWhite, Rgba{220, 230, 255, 255}, Rgba{20, 40, 90, 255});
    datakit::PaintChallengeConfirmButtons(c);
    return c;
}

// The battle screen's pieces: the plus, minus and zero signs of the stat rows, the five box
// labels, the two result banners, the thought balloon of a defender choosing and its dot.
void BattleSheetPieces(Canvas& c)
{
    const Rgba plusInk{40, 170, 70, 255}, minusInk{210, 50, 50, 255}, zeroInk{120, 120, 130, 255};
    // Signs at (360 + 36 i, 50), 36 x 36.
    cardart::Line(c, 366, 68, 390, 68, 7, plusInk);
    cardart::Line(c, 378, 56, 378, 80, 7, plusInk);
    cardart::Line(c, 402, 68, 426, 68, 7, minusInk);
    c.Ring(450, 68, 10, 5, zeroInk);
    // Labels 180 x 40 at (0, 90 + 40 i).
    struct SLabel {
        const char* text;
        Rgba top, bottom, plate;
    } labels[5] = {{"ATTACK", {255, 230, 200, 255}, {240, 120, 60, 255}, {120, 40, 20, 220}},
                   {"DEFEND", {220, 240, 255, 255}, {90, 150, 240, 255}, {30, 50, 120, 220}},
                   {"EVADE", {220, 255, 230, 255}, {80, 200, 120, 255}, {20, 90, 50, 220}},
                   {"DAMAGE", {255, 210, 210, 255}, {230, 50, 50, 255}, {110, 20, 20, 220}},
                   {"MISS", {240, 240, 245, 255}, {150, 150, 170, 255}, {60, 60, 80, 220}}};
    for (int i = 0; i < 5; ++i) {
        const SLabel& l = labels[i];
        cardart::RoundedRect(c, 2, float(92 + 40 * i), 178, float(128 + 40 * i), 14, l.plate);
        Lettered(c, l.text, SBox::Cell(10, 94 + 40 * i, 160, 32), l.top, l.bottom, Shade(l.plate, 0.5f));
    }
    // Result banners 250 x 50 at (260, 90) and (260, 140).
    cardart::RoundedRect(c, 262, 92, 508, 138, 20, Rgba{250, 200, 60, 240});
    cardart::RoundedFrame(c, 262, 92, 508, 138, 20, 3, Rgba{150, 90, 10, 255});
    Lettered(c, "WIN!", SBox::Cell(290, 95, 190, 40), kWhite, Rgba{255, 240, 160, 255}, Rgba{160, 80, 10, 255});
    cardart::RoundedRect(c, 262, 142, 508, 188, 20, Rgba{90, 90, 110, 240});
    cardart::RoundedFrame(c, 262, 142, 508, 188, 20, 3, Rgba{40, 40, 50, 255});
    Lettered(c, "KNOCKED OUT", SBox::Cell(278, 147, 214, 36), kWhite, Rgba{200, 200, 215, 255}, Rgba{30, 30, 40, 255});
    // The thought balloon (140, 290)-(269, 389) with its trail of small puffs, and the dot.
    const Rgba cloud{255, 255, 255, 250}, rim{90, 90, 110, 255};
    c.Ellipse(208, 330, 58, 36, rim);
    c.Ellipse(208, 330, 54, 32, cloud);
    c.Disc(172, 372, 9, rim);
    c.Disc(172, 372, 7, cloud);
    c.Disc(156, 384, 5, rim);
    c.Disc(156, 384, 3.5f, cloud);
    c.Disc(205, 272, 3.6f, Rgba{60, 60, 80, 255});
}

Canvas BattleSheet()
{
    Canvas c(512, 512, kClear);
    DigitRow(c, 0, 0, 50, 50, 50, kWhite, kNumberInk, 4);
    DigitRow(c, 0, 50, 36, 36, 36, kWhite, kNumberInk, 3);
    // The chapter counter's label over the board's centre.
    cardart::RoundedRect(c, 340, 196, 438, 216, 9, Rgba{40, 36, 60, 210});
    Lettered(c, "CHAPTER", SBox::Cell(346, 198, 86, 16), kWhite, Rgba{255, 220, 140, 255}, Rgba{0, 0, 0, 0});
    BattleSheetPieces(c);
    return c;
}

Canvas NoSelect()
{
    Canvas c(128, 128, kClear);
    const Rgba red{230, 40, 40, 235};
    c.Ring(64, 64, 58, 10, red);
    cardart::Line(c, 26, 26, 102, 102, 14, red);
    cardart::Line(c, 26, 102, 102, 26, 14, red);
    return c;
}

// Two cards swapping places, arrows around them.
Canvas CardSwitch()
{
    Canvas c(128, 128, kClear);
    cardart::RoundedRect(c, 18, 14, 70, 86, 8, Rgba{250, 214, 96, 255});
    cardart::RoundedFrame(c, 18, 14, 70, 86, 8, 4, Rgba{150, 100, 30, 255});
    cardart::RoundedRect(c, 58, 42, 110, 114, 8, Rgba{120, 170, 250, 255});
    cardart::RoundedFrame(c, 58, 42, 110, 114, 8, 4, Rgba{40, 70, 150, 255});
    cardart::Line(c, 84, 18, 106, 18, 6, kWhite);
    cardart::Line(c, 106, 16, 106, 34, 6, kWhite);
    cardart::FillPolygon(c, {{98, 32}, {114, 32}, {106, 42}}, kWhite);
    cardart::Line(c, 22, 110, 44, 110, 6, kWhite);
    cardart::Line(c, 22, 112, 22, 94, 6, kWhite);
    cardart::FillPolygon(c, {{14, 96}, {30, 96}, {22, 86}}, kWhite);
    return c;
}

Canvas Star()
{
    Canvas c(64, 64, kClear);
    cardart::FillPolygon(c, cardart::RegularPoints(32, 34, 30, 5, 13), Rgba{170, 100, 20, 255});
    cardart::FillPolygon(c, cardart::RegularPoints(32, 34, 25, 5, 11), Rgba{255, 206, 60, 255});
    c.Disc(25, 27, 5, Rgba{255, 255, 255, 150});
    return c;
}

// Co-op icons: a badge of the role's colour with its emblem.
Canvas RoleIcon(int role)
{
    static const Rgba kRoles[5] = {{220, 70, 60, 255}, {70, 120, 220, 255}, {80, 190, 110, 255},
                                   {150, 90, 210, 255}, {230, 170, 50, 255}};
    Canvas c(64, 64, kClear);
    const Rgba colour = kRoles[role];
    c.Disc(32, 32, 30, Shade(colour, 0.55f));
    c.Disc(32, 32, 26, colour);
    const Rgba mark = kWhite;
    switch (role) {
    case 0: cardart::Sword(c, 32, 34, 46, 0.75f, mark, Shade(colour, 0.5f)); break;      // attack
    case 1: cardart::ShieldShape(c, 32, 32, 40, Mix(colour, kWhite, 0.3f), mark); break; // protect
    case 2: // restore: a cross
        c.Rect(27, 14, 37, 50, mark);
        c.Rect(14, 27, 50, 37, mark);
        break;
    case 3: // from beyond: a ghost
        c.Disc(32, 28, 13, mark);
        c.Rect(19, 28, 45, 46, mark);
        for (int i = 0; i < 3; ++i)
            c.Disc(23 + 9 * float(i), 46, 4.5f, mark);
        c.Disc(27, 27, 2.5f, colour);
        c.Disc(37, 27, 2.5f, colour);
        break;
    default: // the dealer: two cards
        cardart::RoundedRect(c, 16, 16, 38, 46, 4, mark);
        cardart::RoundedRect(c, 28, 20, 50, 50, 4, Mix(mark, colour, 0.3f));
        break;
    }
    return c;
}

Canvas Chicken()
{
    Canvas c(64, 64, kClear);
    c.Ellipse(32, 38, 20, 17, kWhite);
    c.Disc(42, 22, 10, kWhite);
    cardart::FillPolygon(c, {{51, 20}, {60, 24}, {51, 27}}, Rgba{250, 170, 40, 255});
    c.Disc(44, 20, 2, kInk);
    c.Disc(40, 11, 4, Rgba{220, 40, 40, 255});
    c.Disc(45, 12, 3.5f, Rgba{220, 40, 40, 255});
    cardart::Line(c, 28, 54, 26, 62, 3, Rgba{250, 170, 40, 255});
    cardart::Line(c, 36, 54, 38, 62, 3, Rgba{250, 170, 40, 255});
    return c;
}

Canvas HeartIcon()
{
    Canvas c(64, 64, kClear);
    cardart::Heart(c, 32, 34, 56, Rgba{160, 30, 50, 255});
    cardart::Heart(c, 32, 33, 48, Rgba{240, 70, 100, 255});
    c.Disc(22, 24, 5, Rgba{255, 255, 255, 150});
    return c;
}

Canvas Custard()
{
    Canvas c(64, 64, kClear);
    c.Ellipse(32, 54, 26, 6, Rgba{240, 240, 250, 255});
    cardart::FillPolygon(c, {{14, 52}, {50, 52}, {44, 22}, {20, 22}}, Rgba{250, 220, 110, 255});
    c.Ellipse(32, 22, 12, 5, Rgba{120, 60, 20, 255});
    c.Disc(32, 14, 4, Rgba{220, 40, 50, 255});
    return c;
}

// Deck points: a coin with two stacked cards.
Canvas DeckPoints(Rgba coin)
{
    Canvas c(64, 64, kClear);
    c.Disc(32, 32, 30, Shade(coin, 0.55f));
    c.Disc(32, 32, 26, coin);
    cardart::RoundedRect(c, 20, 18, 38, 42, 3, kWhite);
    cardart::RoundedRect(c, 27, 23, 45, 47, 3, Rgba{230, 236, 250, 255});
    cardart::RoundedFrame(c, 27, 23, 45, 47, 3, 2, Shade(coin, 0.5f));
    return c;
}

Canvas UnlockMark(int which)
{
    Canvas c(64, 64, kClear);
    cardart::RoundedRect(c, 4, 4, 60, 60, 12, Rgba{50, 54, 72, 230});
    cardart::RoundedFrame(c, 4, 4, 60, 60, 12, 3, Rgba{170, 176, 200, 255});
    if (which == 1) { // none: a dash
        c.Rect(18, 30, 46, 35, Rgba{170, 176, 200, 255});
    } else if (which == 2) { // deck points
        cardart::Paste(c, cardart::Downscaled(DeckPoints(Rgba{250, 200, 70, 255}), 2, 32, 32), 16, 16);
    }
    return c;
}

} // namespace

DATAKIT_GENERATOR(hud_pieces)
{
    Add(kit, "system/game_sys_fld", FieldSheet());
    Add(kit, "system/prepar_sys", PrepareSheet());
    Add(kit, "system/prepar_pic2", PrepareSheet2());
    Add(kit, "system/battle_pic", BattleSheet());
    Add(kit, "system/noselect", NoSelect());
    Add(kit, "system/card_switch", CardSwitch());
    Add(kit, "qzaadd/star", Star());
    for (int role = 0; role < 5; ++role)
        Add(kit, "qzaadd/summer2018_role" + std::to_string(role), RoleIcon(role));
    Add(kit, "qzaadd/coop_icon_chicken", Chicken());
    Add(kit, "qzaadd/coop_icon_heart", HeartIcon());
    Add(kit, "qzaadd/coop_icon_custard", Custard());
    Add(kit, "qzaadd/coop_dp_icon", DeckPoints(Rgba{250, 200, 70, 255}));
    Add(kit, "qzaadd/coop_unlock_blank", UnlockMark(0));
    Add(kit, "qzaadd/coop_unlock_none", UnlockMark(1));
    Add(kit, "qzaadd/coop_unlock_dp", UnlockMark(2));
}
