// The pictures the system start-up loads for every screen: the two letter sheets of the player
// names' glyph codes and the two mouse-button hints (the label-button skins and the snowflakes
// are the front end's widget pictures).
//
// Letter sheets: glyph code c (10..99) is cell c - 10 of a grid of 10 columns and 9 rows, 48 x 48
// pixels in system/letter (512 x 512) and 24 x 24 in system/letterS (256 x 256). Lower-case
// letters are drawn as smaller capitals; signs the block letters lack as simple shapes.
#include <cctype>
#include <string>

#include "text/text_format.h"
#include "tools/datakit/generators/board_picture_art.h"
#include "tools/datakit/kit.h"

namespace {

using datakit::Canvas;
using datakit::Rgba;

const Rgba kClear{0, 0, 0, 0};
const Rgba kWhite{255, 255, 255, 255};
const Rgba kInk{30, 30, 40, 255};

void Glyph(Canvas& c, int code, int cellX, int cellY, int cell)
{
    const char ch = Text_NameCodeToChar(code, false);
    const int cx = cellX + cell / 2, cy = cellY + cell / 2;
    const int big = cell / 12;
    if (std::isupper(static_cast<unsigned char>(ch)) || std::isdigit(static_cast<unsigned char>(ch)) ||
        ch == '-' || ch == '/' || ch == '.') {
        c.Label(std::string(1, ch), cx, cy, std::max(1, big), kWhite);
    } else if (std::islower(static_cast<unsigned char>(ch))) {
        c.Label(std::string(1, ch), cx, cy + cell / 16, std::max(1, big * 3 / 4), kWhite);
    } else if (code == kNameCodeStar) {
        c.Star(float(cx), float(cy), float(cell) * 0.4f, float(cell) * 0.17f, 5, kWhite);
    } else if (code == kNameCodeNote) {
        c.Disc(float(cx - cell / 8), float(cy + cell / 6), float(cell) / 8, kWhite);
        c.Rect(cx, cy - cell / 3, cx + std::max(1, cell / 16), cy + cell / 6, kWhite);
    } else if (ch == ',' || ch == '\'') {
        c.Rect(cx - cell / 16, ch == ',' ? cy + cell / 6 : cy - cell / 3, cx + cell / 16,
               ch == ',' ? cy + cell / 3 : cy - cell / 6, kWhite);
    } else if (ch != ' ') {
        // The signs the block letters do not have: a small frame.
        c.Frame(cx - cell / 5, cy - cell / 4, cx + cell / 5, cy + cell / 4, std::max(1, cell / 16),
                kWhite);
    }
}

Canvas LetterSheet(int size, int cell)
{
    Canvas c(size, size, kClear);
    for (int code = kNameCodeFirstGlyph; code < kNameCodeFirstGlyph + kNameCodeGlyphCount; ++code) {
        const int n = code - kNameCodeFirstGlyph;
        Glyph(c, code, (n % 10) * cell, (n / 10) * cell, cell);
    }
    return c;
}

Canvas MouseHint(bool left)
{
    Canvas c(64, 64, kClear);
    c.Ellipse(32, 34, 18, 26, Rgba{235, 235, 240, 255});
    c.Rect(31, 10, 33, 32, kInk);
    c.Rect(15, 31, 49, 33, kInk);
    c.Rect(left ? 16 : 33, 12, left ? 31 : 48, 31, Rgba{240, 90, 70, 255});
    return c;
}

} // namespace

DATAKIT_GENERATOR(system_startup_pictures)
{
    const char* archive = "data/system.pak";
    kit.AddToArchive(archive, "letter.dat", LetterSheet(512, 48).TextureFile());
    kit.AddToArchive(archive, "letterS.dat", LetterSheet(256, 24).TextureFile());

    kit.AddToArchive(archive, "mouse_leftclick.dat", MouseHint(true).TextureFile());
    kit.AddToArchive(archive, "mouse_rightclick.dat", MouseHint(false).TextureFile());
}
