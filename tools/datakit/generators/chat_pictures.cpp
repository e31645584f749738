// The chat's sheet qzaadd/newfont: the nine white pieces of the log and input frames (rounded
// corners; the game tints them black at the frame's alpha), the hide icon (a bar with a chevron
// folding the log up), the new-message icon (a speech bubble with three dots) and the size icon
// (a box with arrows pointing up and down).
#include <cmath>

#include "tools/datakit/generators/board_picture_art.h"
#include "tools/datakit/generators/registry_art.h"
#include "tools/datakit/kit.h"

namespace datakit {
namespace {

const Rgba kClear{0, 0, 0, 0};
const Rgba kWhite{255, 255, 255, 255};

// A quarter of a disc of radius r filling the corner cell [x0, x0 + 10) x [y0, y0 + 8) whose
// centre of curvature is (cx, cy).
void Corner(Canvas& c, int x0, int y0, float cx, float cy)
{
    for (int y = y0; y < y0 + 8; ++y)
        for (int x = x0; x < x0 + 10; ++x) {
            const float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
            const float cover = std::fmin(1.0f, std::fmax(0.0f, 8.0f - d));
            if (cover > 0.0f)
                c.Plot(x, y, kWhite, cover);
        }
}

void Chevron(Canvas& c, float cx, float cy, float half, bool up)
{
    for (int i = -int(half); i <= int(half); ++i) {
        const float y = cy + (up ? 1.0f : -1.0f) * (std::fabs(float(i)) - half / 2.0f);
        c.Disc(cx + float(i), y, 1.4f, kWhite);
    }
}

Canvas Sheet()
{
    Canvas c(128, 1024, kClear);
    // The frame: corners, edges and centre.
    Corner(c, 48, 491, 58.0f, 499.0f);
    Corner(c, 63, 491, 63.0f, 499.0f);
    Corner(c, 48, 505, 58.0f, 505.0f);
    Corner(c, 63, 505, 63.0f, 505.0f);
    c.Rect(59, 491, 61, 499, kWhite);
    c.Rect(59, 505, 61, 513, kWhite);
    c.Rect(48, 500, 58, 502, kWhite);
    c.Rect(63, 500, 73, 502, kWhite);
    c.Rect(59, 508, 61, 510, kWhite);
    // The hide icon: a bar under a chevron that points up.
    c.Rect(4, 506, 20, 509, kWhite);
    Chevron(c, 12.0f, 500.0f, 6.0f, true);
    // The new-message icon: a speech bubble with its tail and three dots.
    c.Ellipse(35.5f, 502.0f, 10.5f, 6.5f, kWhite);
    for (int i = 0; i < 4; ++i)
        c.Disc(29.0f - float(i), 507.0f + float(i), 1.6f, kWhite);
    for (int i = 0; i < 3; ++i)
        c.Disc(31.0f + 4.5f * float(i), 502.0f, 1.3f, Rgba{60, 60, 60, 255});
    // The size icon: a box outline with an arrow up and an arrow down beside it.
    c.Frame(3, 481, 13, 492, 2, kWhite);
    c.Rect(18, 481, 20, 492, kWhite);
    Chevron(c, 19.0f, 483.0f, 3.0f, true);
    Chevron(c, 19.0f, 490.0f, 3.0f, false);
    return c;
}

} // namespace
} // namespace datakit

DATAKIT_GENERATOR(chat_pictures)
{
    using namespace datakit;
    const SArchivePath where = ArchiveOf("qzaadd/newfont");
    kit.AddToArchive(where.archive, where.entry + ".dat", Sheet().TextureFile());
}
