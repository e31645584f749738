// The pictures of the new-game screen and the main menu:
//   system/entry_pic: the four name plates of the starting characters (160 x 60 cells from
//     (0, 200)) and the figure shadow (160, 260)-(309, 309);
//   system/word_input: the keyboard panel (0, 0)-(749, 349), the name field (0, 350)-(499, 429),
//     the underline mark (500, 350)-(549, 369) and the cursor (750, 0)-(829, 79);
//   system/letterB: the keyboard's key faces, a 48-px grid of 47-px keys, ten per row, the code
//     groups 10..35, 40..65, 70..79 and 80..95 starting at rows 0, 200, 350 and 400, each face
//     showing the glyph of its code;
//   system/menu_system: the main menu's item tiles (four large at (0, 120 i), the small one at
//     (0, 480), the exit piece at (300, 0)), the side strip (400, 0)-(799, 49) and the figure
//     shadow (400, 50)-(549, 99).
#include <string>

#include "text/text_format.h"
#include "tools/datakit/generators/frontend_art.h"
#include "tools/datakit/kit.h"

namespace {

using namespace datakit;
using Points = std::vector<std::pair<float, float>>;

const Rgba kClear{0, 0, 0, 0};
const Rgba kWhite{255, 255, 255, 255};
const Rgba kInk{52, 46, 60, 255};

SLettering Ink(Rgba colour)
{
    SLettering s;
    s.top = colour;
    s.bottom = Mix(colour, Rgba{0, 0, 0, 255}, 0.2f);
    return s;
}

Canvas EntrySheet()
{
    Canvas c(512, 512, kClear);
    const char* names[4] = {"Zib", "Pellira", "Odile", "Toren"};
    const Rgba tints[4] = {{240, 120, 90, 255}, {110, 170, 240, 255}, {150, 200, 110, 255}, {200, 130, 220, 255}};
    for (int k = 0; k < 4; ++k) {
        const int x = 160 * (k % 3), y = 200 + 60 * (k / 3);
        SPlate plate{Mix(tints[k], kWhite, 0.55f), tints[k], Mix(tints[k], Rgba{0, 0, 0, 255}, 0.35f), 3.0f, 14.0f,
                     0.35f, kClear};
        Plate(c, x + 2, y + 4, x + 158, y + 56, plate);
        SLettering letters = Ink(kWhite);
        letters.outline = Mix(tints[k], Rgba{0, 0, 0, 255}, 0.5f);
        letters.outlineWidth = 2;
        Lettering(c, names[k], x + 12, y + 10, x + 148, y + 50, 34, EFace::Bold, letters);
    }
    c.Ellipse(235, 285, 72, 22, Rgba{40, 30, 30, 150});
    c.Ellipse(235, 285, 50, 14, Rgba{40, 30, 30, 90});
    return c;
}

Canvas WordInputSheet()
{
    Canvas c(1024, 512, kClear);
    // The keyboard panel: a wooden board with three sunken key beds.
    SPlate board{Rgba{250, 236, 210, 255}, Rgba{232, 204, 160, 255}, Rgba{150, 100, 60, 255}, 6.0f, 26.0f, 0.25f,
                 Rgba{150, 100, 60, 60}};
    Plate(c, 2, 2, 748, 348, board);
    SPlate bed{Rgba{226, 200, 160, 255}, Rgba{238, 218, 186, 255}, Rgba{180, 140, 100, 255}, 2.0f, 12.0f, 0.0f,
               kClear};
    // The key groups' beds around the key centres (cx - 260.., cx - 60.., cx + 140..; the panel's
    // left is cx - 375 and its top cy - 155).
    Plate(c, 88, 32, 262, 312, bed);
    Plate(c, 288, 32, 462, 312, bed);
    Plate(c, 488, 32, 662, 156, bed);
    Plate(c, 488, 160, 662, 316, bed);
    // The name field: a white slate with a blue rim.
    SPlate field{Rgba{255, 255, 255, 255}, Rgba{236, 242, 252, 255}, Rgba{80, 110, 170, 255}, 5.0f, 18.0f, 0.2f,
                 kClear};
    Plate(c, 2, 352, 498, 428, field);
    // The underline mark.
    SPlate mark{Rgba{120, 150, 210, 255}, Rgba{80, 110, 170, 255}, Rgba{60, 80, 130, 255}, 1.0f, 4.0f, 0.0f, kClear};
    Plate(c, 504, 356, 546, 366, mark);
    // The cursor: four corner brackets.
    const Rgba gold{255, 190, 40, 255};
    for (int corner = 0; corner < 4; ++corner) {
        const int x = corner % 2 ? 829 - 22 : 752, y = corner / 2 ? 79 - 22 : 2;
        c.Rect(x, corner / 2 ? 75 : 2, x + 20, corner / 2 ? 79 : 6, gold);
        c.Rect(corner % 2 ? 825 : 752, y, corner % 2 ? 829 : 756, y + 20, gold);
    }
    return c;
}

// One key face: a rounded key with the glyph of the code.
void KeyFace(Canvas& c, int code, int x, int y)
{
    SPlate key{Rgba{255, 255, 255, 255}, Rgba{220, 226, 236, 255}, Rgba{110, 120, 140, 255}, 2.0f, 8.0f, 0.4f,
               Rgba{110, 120, 140, 70}};
    Plate(c, x, y, x + 47, y + 47, key);
    const float cx = float(x) + 23.5f, cy = float(y) + 22.0f;
    if (code == kNameCodeStar) {
        c.Star(cx, cy, 14, 6, 5, Rgba{240, 180, 30, 255});
    } else if (code == kNameCodeNote) {
        c.Disc(cx - 5, cy + 8, 5, kInk);
        c.Rect(int(cx), int(cy) - 12, int(cx) + 2, int(cy) + 8, kInk);
        c.Rect(int(cx), int(cy) - 12, int(cx) + 8, int(cy) - 9, kInk);
    } else {
        const char ch = Text_NameCodeToChar(code, false);
        if (ch != ' ')
            Lettering(c, std::string(1, ch), x + 8, y + 6, x + 39, y + 40, 28, EFace::Bold, Ink(kInk));
        else
            c.Rect(x + 12, y + 30, x + 35, y + 33, Rgba{150, 156, 170, 255}); // the blank: a space bar
    }
}

Canvas LetterKeys()
{
    Canvas c(512, 512, kClear);
    const int first[4] = {10, 40, 70, 80}, last[4] = {35, 65, 79, 95}, row[4] = {0, 200, 350, 400};
    for (int g = 0; g < 4; ++g)
        for (int code = first[g]; code <= last[g]; ++code) {
            const int n = code - first[g];
            KeyFace(c, code, 48 * (n % 10), row[g] + 48 * (n / 10));
        }
    return c;
}

// An item tile: a shaded plate in the item's colour, its picture on the right (the label is
// written over the left part by the game).
void Tile(Canvas& c, int l, int t, int r, int b, Rgba colour)
{
    SPlate plate{Mix(colour, kWhite, 0.6f), colour, Mix(colour, Rgba{0, 0, 0, 255}, 0.4f), 5.0f, 22.0f, 0.35f,
                 Mix(colour, Rgba{0, 0, 0, 255}, 0.3f)};
    Plate(c, l + 2, t + 2, r - 2, b - 2, plate);
}

void Die(Canvas& c, float x, float y, float size, int pips, Rgba body)
{
    SPlate die{kWhite, body, Rgba{90, 60, 60, 255}, 2.0f, size / 5, 0.3f, kClear};
    Plate(c, int(x - size / 2), int(y - size / 2), int(x + size / 2), int(y + size / 2), die);
    const float o = size / 4;
    const std::pair<float, float> spots[6][6] = {
        {{0, 0}}, {{-o, -o}, {o, o}}, {{-o, -o}, {0, 0}, {o, o}}, {{-o, -o}, {o, -o}, {-o, o}, {o, o}},
        {{-o, -o}, {o, -o}, {0, 0}, {-o, o}, {o, o}}, {{-o, -o}, {o, -o}, {-o, 0}, {o, 0}, {-o, o}, {o, o}}};
    for (int i = 0; i < pips; ++i)
        c.Disc(x + spots[pips - 1][i].first, y + spots[pips - 1][i].second, size / 11, Rgba{200, 40, 40, 255});
}

// The item tiles carry their pictures where the game's labels leave room: the labels are written
// from the left at the middle row (the large tiles' up to 136 px wide at the smallest screen,
// which ends at x 225 of a tile), so the large tiles' pictures stand in x 226..292; the small
// tiles' under their label's row (y 72 and below); the exit piece's above its centred label
// (y 30 and above).
Canvas MenuSheet()
{
    Canvas c(1024, 1024, kClear);
    // Free battle: two dice tumbling.
    Tile(c, 0, 0, 300, 120, Rgba{240, 110, 80, 255});
    Die(c, 252, 44, 40, 5, Rgba{255, 236, 230, 255});
    Die(c, 272, 82, 30, 3, Rgba{255, 236, 230, 255});
    // Campaign: an open book with a ribbon.
    Tile(c, 0, 120, 300, 240, Rgba{90, 160, 230, 255});
    OutlinedPolygon(c, Points{{230, 154}, {259, 162}, {259, 214}, {230, 206}}, Rgba{255, 250, 236, 255},
                    Rgba{90, 70, 50, 255}, 2.0f);
    OutlinedPolygon(c, Points{{259, 162}, {288, 154}, {288, 206}, {259, 214}}, Rgba{250, 244, 226, 255},
                    Rgba{90, 70, 50, 255}, 2.0f);
    for (int line = 0; line < 4; ++line) {
        c.Rect(235, 170 + 9 * line, 254, 172 + 9 * line, Rgba{150, 140, 130, 200});
        c.Rect(264, 170 + 9 * line, 283, 172 + 9 * line, Rgba{150, 140, 130, 200});
    }
    c.Rect(257, 154, 261, 224, Rgba{220, 50, 60, 255});
    // Shop: a bag with a gold coin.
    Tile(c, 0, 240, 300, 360, Rgba{250, 190, 60, 255});
    OutlinedPolygon(c, Points{{238, 282}, {276, 282}, {284, 336}, {230, 336}}, Rgba{160, 100, 60, 255},
                    Rgba{90, 50, 30, 255}, 2.0f);
    c.Ring(257, 282, 11, 3, Rgba{90, 50, 30, 255});
    c.Disc(276, 328, 14, Rgba{255, 214, 60, 255});
    c.Ring(276, 328, 14, 3, Rgba{200, 140, 20, 255});
    c.Star(276, 328, 7, 3.0f, 5, Rgba{255, 245, 180, 255});
    // Profile: a figure's bust in a round frame.
    Tile(c, 0, 360, 300, 480, Rgba{140, 200, 110, 255});
    c.Disc(259, 420, 31, Rgba{255, 250, 240, 255});
    c.Ring(259, 420, 31, 4, Rgba{80, 120, 60, 255});
    c.Disc(259, 409, 10, Rgba{90, 120, 80, 255});
    c.Ellipse(259, 436, 18, 10, Rgba{90, 120, 80, 255});
    // The small tile of the manual and the wiki: an open page with a question mark, low on the
    // right under the label.
    Tile(c, 0, 480, 156, 600, Rgba{170, 140, 230, 255});
    OutlinedPolygon(c, Points{{116, 554}, {142, 554}, {142, 590}, {116, 590}}, Rgba{255, 255, 255, 255},
                    Rgba{90, 70, 140, 255}, 2.0f);
    Lettering(c, "?", 119, 556, 139, 588, 30, EFace::Bold, Ink(Rgba{110, 80, 180, 255}));
    // The exit piece: a door with an arrow out, above the label.
    Tile(c, 300, 0, 400, 100, Rgba{200, 200, 210, 255});
    OutlinedPolygon(c, Points{{336, 8}, {354, 8}, {354, 30}, {336, 30}}, Rgba{170, 110, 70, 255},
                    Rgba{90, 60, 40, 255}, 2.0f);
    c.Disc(350, 19, 2, Rgba{255, 220, 100, 255});
    Polygon(c, Points{{346, 16}, {358, 16}, {358, 11}, {368, 19}, {358, 27}, {358, 22}, {346, 22}},
            Rgba{240, 90, 70, 255});
    // The side strip: a ribbon of stars.
    SPlate ribbon{Rgba{255, 214, 140, 255}, Rgba{250, 180, 90, 255}, Rgba{210, 130, 60, 255}, 2.0f, 10.0f, 0.3f,
                  kClear};
    Plate(c, 400, 4, 800, 46, ribbon);
    for (int i = 0; i < 8; ++i)
        c.Star(float(425 + 50 * i), 25, 11, 5, 5, i % 2 ? kWhite : Rgba{255, 245, 200, 255});
    // The figure shadow.
    c.Ellipse(475, 75, 72, 22, Rgba{60, 40, 30, 150});
    c.Ellipse(475, 75, 48, 14, Rgba{60, 40, 30, 90});
    return c;
}

} // namespace

DATAKIT_GENERATOR(new_game_pictures)
{
    const char* system = "data/system.pak";
    kit.AddToArchive(system, "entry_pic.dat", EntrySheet().TextureFile());
    kit.AddToArchive(system, "word_input.dat", WordInputSheet().TextureFile());
    kit.AddToArchive(system, "letterB.dat", LetterKeys().TextureFile());
    kit.AddToArchive(system, "menu_system.dat", MenuSheet().TextureFile());
}
