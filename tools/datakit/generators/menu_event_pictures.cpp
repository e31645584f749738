// The pictures of the main menu's events: the winter event's progress picture (a wreath with a
// present), the candy event's pumpkin basket in four stages of filling, the chocolate heap's five
// stages, the six parts of the spring bunny, the crossover's big coin, the plate of the
// co-operative boss's hit-point bar (its window stays clear for the bar drawn under it), the
// mascot's gauge and click prompt on system/result_system (with the results screen's pieces,
// result_pictures.cpp), and the two window icons (the program's die, 100, and the mascot's bomb,
// 4000) as 48 x 48 pictures in the program folder.
#include <cmath>
#include <string>

#include "tools/datakit/generators/board_picture_art.h"
#include "tools/datakit/generators/frontend_art.h"
#include "tools/datakit/generators/piece_art.h"
#include "tools/datakit/generators/registry_art.h"
#include "tools/datakit/generators/result_art.h"
#include "tools/datakit/kit.h"

namespace {

using datakit::Canvas;
using datakit::Rgba;

constexpr float kPi = 3.14159265f;
const Rgba kClear{0, 0, 0, 0};
const Rgba kInk{30, 24, 28, 255};
const Rgba kWhiteIcon{255, 255, 255, 255};

void Add(datakit::KitContext& kit, const std::string& path, const Canvas& picture)
{
    const datakit::SArchivePath where = datakit::ArchiveOf(path);
    kit.AddToArchive(where.archive, where.entry + ".dat", picture.TextureFile());
}

// A round candy in a twist of wrapper.
void Candy(Canvas& c, float x, float y, float r, Rgba colour)
{
    datakit::Polygon(c, {{x - r * 0.8f, y}, {x - r * 1.9f, y - r * 0.7f}, {x - r * 1.9f, y + r * 0.7f}}, colour);
    datakit::Polygon(c, {{x + r * 0.8f, y}, {x + r * 1.9f, y - r * 0.7f}, {x + r * 1.9f, y + r * 0.7f}}, colour);
    c.Disc(x, y, r + 1.5f, datakit::Mix(colour, kInk, 0.5f));
    c.Disc(x, y, r, colour);
    c.Disc(x - r * 0.35f, y - r * 0.35f, r * 0.3f, Rgba{255, 255, 255, 170});
}

// The winter progress picture in the lower half of a 256 x 512 sheet: a wreath of holly with red
// berries round a wrapped present, a gold star above it.
Canvas ProgressPicture()
{
    Canvas c(256, 512, kClear);
    const float cx = 128.0f, cy = 256.0f + 136.0f;
    c.Glow(cx, cy, 120.0f, Rgba{255, 250, 210, 120});
    for (int k = 0; k < 28; ++k) {
        const float a = float(k) * 2.0f * kPi / 28.0f;
        const float x = cx + 82.0f * std::cos(a), y = cy + 82.0f * std::sin(a);
        c.Ellipse(x, y, 20.0f, 13.0f, Rgba{20, 90, 40, 255});
        c.Ellipse(x + 4.0f * std::cos(a + 1.0f), y + 4.0f * std::sin(a + 1.0f), 15.0f, 9.0f, Rgba{50, 150, 70, 255});
    }
    for (int k = 0; k < 9; ++k) {
        const float a = float(k) * 2.0f * kPi / 9.0f + 0.3f;
        c.Disc(cx + 86.0f * std::cos(a), cy + 86.0f * std::sin(a), 7.0f, Rgba{210, 30, 40, 255});
        c.Disc(cx + 86.0f * std::cos(a) - 2.0f, cy + 86.0f * std::sin(a) - 2.0f, 2.5f, Rgba{255, 200, 200, 255});
    }
    // The present inside.
    const int l = 88, t = int(cy) - 24, r = 168, b = int(cy) + 44;
    c.Rect(l - 3, t - 3, r + 3, b + 3, Rgba{90, 20, 30, 255});
    c.Rect(l, t, r, b, Rgba{220, 50, 60, 255});
    c.Rect(l - 6, t - 18, r + 6, t + 2, Rgba{90, 20, 30, 255});
    c.Rect(l - 3, t - 15, r + 3, t - 1, Rgba{240, 80, 90, 255});
    c.Rect(122, t - 15, 134, b, Rgba{255, 215, 70, 255});
    c.Ellipse(112, float(t) - 26.0f, 16.0f, 9.0f, Rgba{255, 215, 70, 255});
    c.Ellipse(144, float(t) - 26.0f, 16.0f, 9.0f, Rgba{255, 215, 70, 255});
    c.Disc(128, float(t) - 22.0f, 7.0f, Rgba{225, 165, 30, 255});
    // The star on top.
    c.Star(cx, 256.0f + 30.0f, 26.0f, 11.0f, 5, Rgba{150, 100, 10, 255});
    c.Star(cx, 256.0f + 30.0f, 22.0f, 9.0f, 5, Rgba{255, 215, 60, 255});
    return c;
}

// Frame k of the pumpkin basket (256 x 256 each, side by side): a carved pumpkin pail whose
// candies rise with k; the last frame glows from inside and overflows.
void PumpkinFrame(Canvas& c, int k)
{
    const float ox = 256.0f * float(k), cx = ox + 128.0f, cy = 150.0f;
    if (k == 3)
        c.Glow(cx, cy, 124.0f, Rgba{255, 210, 90, 150});
    // The handle.
    c.Ring(cx, cy - 30.0f, 84.0f, 7.0f, Rgba{70, 50, 40, 255});
    c.Rect(int(ox) + 20, int(cy) - 30, int(ox) + 236, int(cy) + 100, kClear);
    // Candies inside the rim, more with every frame.
    const Rgba colours[5] = {{240, 70, 90, 255}, {120, 200, 250, 255}, {250, 220, 60, 255}, {170, 110, 230, 255}, {110, 220, 120, 255}};
    const int candies = k == 0 ? 0 : (k == 1 ? 3 : (k == 2 ? 6 : 11));
    for (int i = 0; i < candies; ++i) {
        const float x = cx - 60.0f + float((i * 37) % 120), y = cy - 44.0f - float(i / 4) * 16.0f + float((i * 13) % 9);
        Candy(c, x, y, 11.0f, colours[i % 5]);
    }
    // The pail: ribbed orange body with a dark rim and a carved face.
    const Rgba body{236, 122, 30, 255}, light{255, 160, 60, 255}, dark{160, 70, 20, 255};
    c.Ellipse(cx, cy + 28.0f, 96.0f, 74.0f, dark);
    for (int j = -2; j <= 2; ++j)
        c.Ellipse(cx + float(j) * 34.0f, cy + 28.0f, 40.0f, 70.0f, j % 2 == 0 ? body : light);
    c.Ellipse(cx, cy - 36.0f, 84.0f, 12.0f, Rgba{60, 30, 10, 255});
    const Rgba carve = k == 3 ? Rgba{255, 230, 120, 255} : (k == 0 ? Rgba{50, 25, 10, 255} : Rgba{255, 190, 70, 255});
    datakit::Polygon(c, {{cx - 52.0f, cy + 18.0f}, {cx - 18.0f, cy + 18.0f}, {cx - 35.0f, cy - 10.0f}}, carve);
    datakit::Polygon(c, {{cx + 52.0f, cy + 18.0f}, {cx + 18.0f, cy + 18.0f}, {cx + 35.0f, cy - 10.0f}}, carve);
    datakit::Polygon(c, {{cx - 56.0f, cy + 42.0f}, {cx + 56.0f, cy + 42.0f}, {cx + 40.0f, cy + 68.0f}, {cx + 14.0f, cy + 56.0f},
                         {cx, cy + 70.0f}, {cx - 14.0f, cy + 56.0f}, {cx - 40.0f, cy + 68.0f}},
                     carve);
}

Canvas PumpkinSheet()
{
    Canvas c(1024, 256, kClear);
    for (int k = 0; k < 4; ++k)
        PumpkinFrame(c, k);
    return c;
}

// The boss bar's plate, 256 x 128, used from x 45 for 164 pixels: a dark plate holding the boss's
// small horned head on the left and a framed slot (84..199 x 85..113) left clear, through which
// the bar drawn beneath shows; "HP" above the slot.
Canvas BossHpPlate()
{
    Canvas c(256, 128, kClear);
    const int sl = 84, st = 85, sr = 199, sb = 113;
    datakit::Plate(c, 46, st - 30, 208, sb + 10,
                   datakit::SPlate{{90, 80, 110, 255}, {40, 34, 56, 255}, {20, 16, 28, 255}, 3.0f, 12.0f, 0.3f, kClear});
    for (int y = st; y < sb; ++y)
        for (int x = sl; x < sr; ++x)
            c.Put(x, y, kClear);
    c.Frame(sl - 2, st - 2, sr + 2, sb + 2, 2, Rgba{250, 230, 160, 255});
    // The head: a purple ball with horns, yellow eyes and a toothy grin.
    const float hx = 64.0f, hy = 96.0f;
    datakit::Polygon(c, {{hx - 14.0f, hy - 12.0f}, {hx - 20.0f, hy - 32.0f}, {hx - 6.0f, hy - 17.0f}}, Rgba{235, 225, 200, 255});
    datakit::Polygon(c, {{hx + 14.0f, hy - 12.0f}, {hx + 20.0f, hy - 32.0f}, {hx + 6.0f, hy - 17.0f}}, Rgba{235, 225, 200, 255});
    c.Disc(hx, hy, 17.0f, kInk);
    datakit::ShadedDisc(c, hx, hy, 15.0f, Rgba{150, 90, 190, 255}, Rgba{80, 40, 110, 255});
    c.Ellipse(hx - 6.0f, hy - 3.0f, 4.0f, 3.0f, Rgba{255, 230, 70, 255});
    c.Ellipse(hx + 6.0f, hy - 3.0f, 4.0f, 3.0f, Rgba{255, 230, 70, 255});
    c.Disc(hx - 5.0f, hy - 3.0f, 1.5f, kInk);
    c.Disc(hx + 7.0f, hy - 3.0f, 1.5f, kInk);
    c.Rect(int(hx) - 7, int(hy) + 6, int(hx) + 8, int(hy) + 9, Rgba{250, 250, 250, 255});
    // "HP" on the plate above the slot.
    datakit::Lettering(c, "BOSS HP", sl, st - 28, sr, st - 5, 20, datakit::EFace::Bold,
                       datakit::SLettering{{255, 240, 180, 255}, {240, 180, 60, 255}, {40, 20, 10, 255}, 2});
    return c;
}

// One chocolate of the heap: a brown square praline with a lighter top and a drizzle.
void Praline(Canvas& c, float x, float y, float r, int kind)
{
    const Rgba shades[3][2] = {{{120, 66, 36, 255}, {160, 96, 56, 255}}, {{80, 44, 24, 255}, {118, 70, 40, 255}},
                               {{230, 200, 160, 255}, {250, 230, 200, 255}}};
    const Rgba* s = shades[kind % 3];
    datakit::Plate(c, int(x - r), int(y - r * 0.8f), int(x + r), int(y + r * 0.8f),
                   datakit::SPlate{s[1], s[0], Rgba{50, 26, 14, 255}, 1.5f, r * 0.35f, 0.3f, kClear});
    datakit::ThickLine(c, {x - r * 0.6f, y - r * 0.1f}, {x + r * 0.6f, y - r * 0.3f}, r * 0.12f,
                       kind % 3 == 2 ? Rgba{120, 66, 36, 255} : Rgba{240, 220, 190, 255});
}

// Heap stage k of event 1, w x 256: a mound of pralines whose base sits about row 118 and which
// grows wider and taller with k; a pink heart crowns the biggest.
Canvas ChocolateHeap(int k)
{
    static const int kWidths[5] = {256, 256, 512, 512, 1024};
    const int w = kWidths[k];
    Canvas c(w, 256, kClear);
    const float cx = float(w) / 2.0f, base = 118.0f;
    const float halfWidth = (k == 0 ? 70.0f : k == 1 ? 100.0f : k == 2 ? 180.0f : k == 3 ? 220.0f : 440.0f);
    const float height = (k == 0 ? 30.0f : k == 1 ? 50.0f : k == 2 ? 60.0f : k == 3 ? 90.0f : 110.0f);
    c.Ellipse(cx, base + 6.0f, halfWidth * 1.05f, 12.0f, Rgba{0, 0, 0, 60});
    const float r = 13.0f;
    int n = 0;
    for (float row = 0.0f; row * r * 1.3f < height; row += 1.0f) {
        const float y = base - row * r * 1.3f;
        const float half = halfWidth * (1.0f - (row * r * 1.3f) / (height + r));
        for (float x = cx - half; x <= cx + half; x += r * 2.1f, ++n)
            Praline(c, x + (int(row) % 2 ? r : 0.0f), y, r, n * 7 % 5 == 0 ? 2 : n % 2);
    }
    if (k == 4)
        datakit::Heart(c, cx, base - height - 22.0f, 34.0f, Rgba{240, 80, 130, 255});
    return c;
}

// The six parts of event 2's picture, a spring bunny: 0 the head with its ears (128 x 128), 1 and
// 2 a painted egg in each paw, 3 the body with a bow (64 x 128), 4 and 5 the feet (64 x 64).
Canvas CipherPart(int part)
{
    const Rgba fur{250, 250, 252, 255}, rim{150, 140, 160, 255}, pink{255, 170, 200, 255};
    if (part == 0) {
        Canvas c(128, 128, kClear);
        for (float ex : {44.0f, 84.0f}) {
            c.Ellipse(ex, 34.0f, 15.0f, 32.0f, rim);
            c.Ellipse(ex, 34.0f, 13.0f, 30.0f, fur);
            c.Ellipse(ex, 36.0f, 6.0f, 22.0f, pink);
        }
        c.Disc(64, 84, 40, rim);
        c.Disc(64, 84, 38, fur);
        c.Disc(50, 78, 5, kInk);
        c.Disc(78, 78, 5, kInk);
        c.Disc(48, 76, 1.8f, Rgba{255, 255, 255, 255});
        c.Disc(76, 76, 1.8f, Rgba{255, 255, 255, 255});
        c.Ellipse(64, 92, 5, 4, pink);
        c.Disc(40, 94, 6, Rgba{255, 190, 210, 160});
        c.Disc(88, 94, 6, Rgba{255, 190, 210, 160});
        return c;
    }
    if (part == 1 || part == 2) {
        Canvas c(64, 64, kClear);
        const Rgba egg = part == 1 ? Rgba{140, 200, 255, 255} : Rgba{255, 220, 90, 255};
        c.Ellipse(32, 32, 22, 28, datakit::Mix(egg, kInk, 0.5f));
        c.Ellipse(32, 32, 20, 26, egg);
        c.Rect(13, 26, 52, 31, Rgba{255, 255, 255, 230});
        for (int x = 18; x < 48; x += 9)
            c.Disc(float(x), 40, 2.5f, part == 1 ? Rgba{255, 120, 170, 255} : Rgba{120, 200, 110, 255});
        return c;
    }
    if (part == 3) {
        Canvas c(64, 128, kClear);
        c.Ellipse(32, 70, 30, 56, rim);
        c.Ellipse(32, 70, 28, 54, fur);
        c.Ellipse(32, 82, 16, 30, Rgba{255, 235, 240, 255});
        datakit::Polygon(c, {{12, 14}, {32, 24}, {12, 34}}, Rgba{120, 190, 90, 255});
        datakit::Polygon(c, {{52, 14}, {32, 24}, {52, 34}}, Rgba{120, 190, 90, 255});
        c.Disc(32, 24, 5, Rgba{90, 160, 70, 255});
        return c;
    }
    Canvas c(64, 64, kClear);
    c.Ellipse(32, 40, 26, 18, rim);
    c.Ellipse(32, 40, 24, 16, fur);
    c.Disc(32, 44, 7, pink);
    for (float dx : {-12.0f, 0.0f, 12.0f})
        c.Disc(32.0f + dx, 30.0f, 3.5f, pink);
    return c;
}

// Event 7's currency: a big gold coin with a raised rim and a star, 256 x 256.
Canvas CurrencyBig()
{
    Canvas c(256, 256, kClear);
    c.Disc(128, 128, 122, Rgba{150, 100, 20, 255});
    datakit::ShadedDisc(c, 128, 128, 114, Rgba{255, 226, 110, 255}, Rgba{220, 160, 40, 255});
    c.Ring(128, 128, 92, 6, Rgba{180, 120, 30, 255});
    c.Star(128, 130, 70, 30, 5, Rgba{170, 110, 20, 255});
    c.Star(128, 126, 64, 27, 5, Rgba{255, 244, 180, 255});
    c.Ellipse(90, 76, 30, 14, Rgba{255, 255, 255, 110});
    return c;
}

// system/result_system: the mascot's gauge, a glass tube (424, 496)-(484, 566) whose fill column
// (424, 425)-(484, 493) is cut from its bottom as it rises, and the click prompt at (740, 0).
Canvas ResultSheet()
{
    Canvas c(1024, 1024, kClear);
    // The tube: a dark rim, a pale glass inside, tick marks on the right.
    datakit::Plate(c, 432, 497, 477, 567,
                   datakit::SPlate{{250, 250, 255, 90}, {210, 220, 240, 90}, {60, 60, 80, 255}, 3.0f, 12.0f, 0.5f, kClear});
    for (int k = 1; k < 5; ++k)
        c.Rect(466, 563 - 14 * k, 474, 565 - 14 * k, Rgba{60, 60, 80, 200});
    c.Rect(437, 503, 441, 540, Rgba{255, 255, 255, 150}); // the glass's shine
    // The fill: a pink and gold liquid, shaded round, with a few bubbles; clear below its
    // bottom rows so that it stands on the tube's floor.
    for (int y = 425; y < 490; ++y)
        for (int x = 436; x < 473; ++x) {
            const float u = (float(x) - 436.0f) / 37.0f;
            const float shade = 0.75f + 0.25f * std::sin(u * kPi);
            const float t = float(y - 425) / 65.0f;
            const Rgba a{255, 120, 170, 255}, b{255, 200, 60, 255};
            const Rgba mixed = datakit::Mix(a, b, t);
            c.Put(x, y, Rgba{uint8_t(float(mixed.r) * shade), uint8_t(float(mixed.g) * shade), uint8_t(float(mixed.b) * shade), 255});
        }
    for (int k = 0; k < 6; ++k)
        c.Disc(444.0f + float((k * 11) % 22), 432.0f + float(k) * 10.0f, 2.5f, Rgba{255, 255, 255, 170});
    // The click prompt: white letters with a dark outline on a soft pill.
    datakit::Plate(c, 742, 1, 988, 29, datakit::SPlate{{40, 40, 60, 170}, {20, 20, 30, 170}, {255, 255, 255, 200}, 2.0f, 13.0f, 0.2f, kClear});
    datakit::Lettering(c, "CLICK TO CONTINUE", 752, 4, 978, 27, 20, datakit::EFace::Bold,
                       datakit::SLettering{{255, 255, 255, 255}, {255, 236, 190, 255}, {30, 20, 10, 255}, 2});
    // The results screen's row icon, separator and double-experience marks.
    datakit::PaintResultPieces(c);
    return c;
}

// The program's icon: a blue die showing five.
Canvas DieIcon()
{
    Canvas c(48, 48, kClear);
    datakit::Plate(c, 3, 3, 45, 45, datakit::SPlate{{90, 150, 240, 255}, {30, 80, 190, 255}, {15, 35, 90, 255}, 3.0f, 9.0f, 0.4f, kClear});
    for (const auto& p : {std::pair{15, 15}, {33, 15}, {24, 24}, {15, 33}, {33, 33}})
        c.Disc(float(p.first), float(p.second), 4.2f, Rgba{255, 255, 255, 255});
    return c;
}

// The mascot mode's icon: a round black bomb with a lit fuse and a smile on a golden badge.
Canvas BombIcon()
{
    Canvas c(48, 48, kClear);
    c.Disc(24, 24, 23, Rgba{150, 100, 10, 255});
    c.Disc(24, 24, 21, Rgba{255, 206, 60, 255});
    datakit::ShadedDisc(c, 22, 27, 14, Rgba{90, 90, 110, 255}, Rgba{20, 20, 28, 255});
    c.Rect(28, 11, 34, 16, Rgba{120, 120, 130, 255});
    datakit::ThickLine(c, {31, 12}, {37, 6}, 2.0f, Rgba{150, 110, 70, 255});
    c.Star(38, 6, 5, 2, 6, Rgba{255, 120, 40, 255});
    c.Disc(17, 24, 2.2f, kWhiteIcon);
    c.Disc(26, 24, 2.2f, kWhiteIcon);
    datakit::ThickLine(c, {17, 31}, {21, 33}, 1.5f, kWhiteIcon);
    datakit::ThickLine(c, {21, 33}, {26, 31}, 1.5f, kWhiteIcon);
    c.Disc(16, 19, 2.5f, Rgba{255, 255, 255, 140});
    return c;
}

} // namespace

DATAKIT_GENERATOR(menu_event_pictures)
{
    Add(kit, "events/xmas2018/progress", ProgressPicture());
    Add(kit, "qzaadd/halloween2018_pumpkin", PumpkinSheet());
    Add(kit, "qzaadd/summer2018_bosshp", BossHpPlate());
    Add(kit, "system/result_system", ResultSheet());
    for (int k = 0; k < 5; ++k)
        Add(kit, "qzaadd/val2018_menu_choco0" + std::to_string(k), ChocolateHeap(k));
    for (int k = 0; k < 6; ++k)
        Add(kit, "qzaadd/spring2018_cipherpart_0" + std::to_string(k), CipherPart(k));
    Add(kit, "events/vbk2019/currency_big", CurrencyBig());
    kit.AddFile("icons/100.png", DieIcon().Png());
    kit.AddFile("icons/4000.png", BombIcon().Png());
}
