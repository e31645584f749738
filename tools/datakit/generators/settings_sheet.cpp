// The settings screen's sheet: tabs, the panel with one header strip per page, bullets, radio
// circles, the selection sign, level boxes and their end marks, row icons and page arrows, each
// inside the source rectangle that the screen draws it from (right and bottom included).
#include <cmath>

#include "tools/datakit/generators/registry_art.h"

namespace datakit {
namespace {

const Rgba kClear{0, 0, 0, 0};
const Rgba kInk{60, 60, 70, 255};

// An arrow head inside the rectangle, pointing left (dx -1), right (1), up (dy -1) or down (1).
void Arrow(Canvas& c, int l, int t, int r, int b, int dx, int dy, Rgba colour)
{
    const float cx = float(l + r) / 2, cy = float(t + b) / 2;
    const float half = float(std::min(r - l, b - t)) * 0.4f;
    for (int i = 0; i <= int(half); ++i) {
        const float a = float(i) - half * 0.5f;
        const int w = int(half) - i;
        if (dx != 0) {
            const int x = int(cx + float(dx) * a);
            c.Rect(x, int(cy) - w, x + 1, int(cy) + w + 1, colour);
        } else {
            const int y = int(cy + float(dy) * a);
            c.Rect(int(cx) - w, y, int(cx) + w + 1, y + 1, colour);
        }
    }
}

} // namespace

Canvas SettingsSheetPicture()
{
    Canvas c(1024, 1024, kClear);

    static const Rgba kPageColours[4] = {
        {90, 150, 220, 255}, {110, 190, 120, 255}, {230, 160, 70, 255}, {200, 110, 170, 255}};
    for (int t = 0; t < 4; ++t) {
        const int l = 177 * t, r = 177 * t + 181;
        c.Rect(l, 540, r + 1, 660, Rgba{250, 250, 252, 255});
        c.Rect(l, 540, r + 1, 556, kPageColours[t]);
        c.Frame(l, 540, r + 1, 660, 3, Mix(kPageColours[t], kInk, 0.4f));
    }

    c.Rect(0, 0, 700, 380, Rgba{252, 252, 252, 255});
    c.Frame(0, 0, 700, 380, 4, Rgba{150, 160, 180, 255});
    for (int p = 0; p < 4; ++p) {
        const int top = 380 + 40 * p;
        c.Rect(0, top, 700, top + 40, kPageColours[p]);
        c.Rect(0, top + 36, 700, top + 40, Mix(kPageColours[p], kInk, 0.4f));
    }

    // Option bullet.
    c.Star(18, 745, 13, 6, 4, Rgba{90, 150, 220, 255});
    // Radio circle.
    c.Ring(18, 772, 10, 3, kInk);
    // Selection sign: a filled red dot with a light rim, covering the radio circle it is drawn
    // over and leaving a margin to the choice's text, which starts 15 pixels right of the middle.
    c.Disc(735, 515, 11, Rgba{230, 70, 60, 255});
    c.Disc(732, 512, 3, Rgba{255, 200, 190, 255});
    // Level boxes, filled and empty.
    c.Rect(760, 770, 790, 800, Rgba{90, 160, 230, 255});
    c.Frame(760, 770, 790, 800, 3, kInk);
    c.Rect(790, 770, 820, 800, Rgba{235, 235, 240, 255});
    c.Frame(790, 770, 820, 800, 3, Rgba{170, 170, 180, 255});
    // End marks: minus and plus.
    c.Rect(704, 782, 726, 788, kInk);
    c.Rect(734, 782, 756, 788, kInk);
    c.Rect(742, 774, 748, 796, kInk);
    // Row icon: a speaker.
    c.Rect(9, 817, 15, 827, kInk);
    Arrow(c, 10, 811, 28, 833, -1, 0, kInk);
    // Restart notice icon: an exclamation mark on yellow.
    c.Disc(18, 798, 11, Rgba{250, 200, 40, 255});
    c.Rect(16, 790, 20, 801, kInk);
    c.Rect(16, 803, 20, 807, kInk);
    // Announcer page previous and next, voice page up and down.
    c.Rect(896, 114, 957, 146, Rgba{235, 235, 240, 255});
    Arrow(c, 896, 114, 956, 145, -1, 0, kInk);
    c.Rect(896, 81, 957, 113, Rgba{235, 235, 240, 255});
    Arrow(c, 896, 81, 956, 112, 1, 0, kInk);
    c.Rect(896, 19, 928, 80, Rgba{235, 235, 240, 255});
    Arrow(c, 896, 19, 927, 79, 0, -1, kInk);
    c.Rect(929, 19, 961, 80, Rgba{235, 235, 240, 255});
    Arrow(c, 929, 19, 960, 79, 0, 1, kInk);
    return c;
}

} // namespace datakit
