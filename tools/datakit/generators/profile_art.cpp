/*
 * Draws the profile and reward pictures from plain shapes, with sizes and colours fixed in the
 * code. ProfilePicture turns a path into a call of one painter, which fills a fresh canvas from
 * back to front and returns it, so the order of the drawing calls decides what covers what.
 * Animated pictures take a frame number read from the digit in the path. PaintProfileSheetPieces
 * works differently: it paints its pieces at their sheet positions on a scratch canvas and then
 * copies them into a sheet that the caller owns.
 */
#include "tools/datakit/generators/profile_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace datakit {

namespace {

constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kInk{50, 40, 40, 255};
constexpr float kPi = 3.14159265f;

// A filled convex or star-shaped polygon, by scanlines of its edges.
void Polygon(Canvas& c, const std::vector<std::pair<float, float>>& p, Rgba colour)
{
    // Starting from reversed extremes leaves top above bottom for an empty list, so no row is
    // visited.
    float top = 1e9f, bottom = -1e9f;
    for (const auto& q : p) {
        top = std::min(top, q.second);
        bottom = std::max(bottom, q.second);
    }
    for (int y = int(top); y <= int(bottom); ++y) {
        std::vector<float> xs;
        // Each row is cut at the height of its pixel centres.
        const float fy = float(y) + 0.5f;
        for (size_t i = 0; i < p.size(); ++i) {
            const auto& a = p[i];
            const auto& b = p[(i + 1) % p.size()];
            // Each edge owns its upper end but not its lower one. A corner between two edges is
            // thus not counted twice, crossings come in pairs, and level edges never reach the
            // division.
            if ((a.second <= fy && b.second > fy) || (b.second <= fy && a.second > fy))
                xs.push_back(a.first + (fy - a.second) * (b.first - a.first) / (b.second - a.second));
        }
        std::sort(xs.begin(), xs.end());
        // Sorted crossings are taken two by two as the start and end of a filled run. A run from
        // 10.7 to 15.2 fills columns 10 to 14, at full coverage, so edges are hard here.
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = int(xs[i]); x < int(xs[i + 1]); ++x)
                c.Plot(x, y, colour, 1.0f);
    }
}

void Line(Canvas& c, float x0, float y0, float x1, float y1, float width, Rgba colour)
{
    // The minimum of 1 keeps the divisions below valid when both ends are the same point.
    const float len = std::max(1.0f, std::hypot(x1 - x0, y1 - y0));
    // Stamps a disc at every pixel of length, which also rounds the ends.
    for (float s = 0; s <= len; s += 1.0f)
        c.Disc(x0 + (x1 - x0) * s / len, y0 + (y1 - y0) * s / len, width / 2.0f, colour);
}

// The glow behind the bag: a warm halo with rays, turned a little further each frame.
Canvas Glow(int frame)
{
    Canvas c(512, 512, kClear);
    for (int k = 0; k < 16; ++k) {
        // Rays stand 22.5 degrees apart and each frame adds 7.5, so a fourth frame would match the
        // first and the three frames loop without a jump.
        const float a = float(k) * kPi / 8.0f + float(frame) * kPi / 24.0f;
        // Half the ray's angle in radians: each ray spans about 10 degrees, leaving a slightly
        // wider gap to the next.
        const float w = 0.09f;
        Polygon(c,
                {{256.0f, 256.0f},
                 {256.0f + 250.0f * std::cos(a - w), 256.0f + 250.0f * std::sin(a - w)},
                 {256.0f + 250.0f * std::cos(a + w), 256.0f + 250.0f * std::sin(a + w)}},
                Rgba{255, 236, 150, 110});
    }
    // The halos go over the rays, the smaller and brighter one last, so that the rays melt into
    // the middle.
    c.Glow(256, 256, 250, Rgba{255, 240, 170, 200});
    c.Glow(256, 256, 120, Rgba{255, 255, 230, 230});
    return c;
}

// The gift bag, frame 0..6: it lands, squashes, and its mouth opens wide with a burst of sparkles.
Canvas GiftBag(int frame)
{
    Canvas c(512, 512, kClear);
    // Positive values make the bag lower and wider, negative ones taller and slimmer. Frame 1
    // gives height 230 and half width 162, frame 2 gives 262.5 and 142.5. The array is indexed by
    // frame, which must lie in 0..6.
    const float squash[7] = {0.0f, 0.08f, -0.05f, 0.0f, 0.0f, 0.0f, 0.0f};
    // Frames 0 to 2 stay shut, then 3 to 6 give 0.25, 0.5, 0.75 and 1.
    const float open = frame < 3 ? 0.0f : float(frame - 2) / 4.0f; // 0 .. 1
    const float cx = 256.0f, base = 440.0f, h = 250.0f * (1.0f - squash[frame]), w = 150.0f * (1.0f + squash[frame]);
    const Rgba paper{200, 50, 60, 255}, dark{140, 30, 40, 255}, ribbon{250, 210, 70, 255};
    c.Ellipse(cx, base + 6.0f, w + 20.0f, 18.0f, Rgba{0, 0, 0, 70});
    // The sack: wide at the bottom, gathered at its neck.
    const float neck = base - h, neckHalf = 40.0f + 110.0f * open;
    Polygon(c, {{cx - w, base}, {cx + w, base}, {cx + w * 0.8f, neck + 40.0f}, {cx + neckHalf, neck}, {cx - neckHalf, neck},
                {cx - w * 0.8f, neck + 40.0f}},
            paper);
    c.Ellipse(cx, base - 10.0f, w, 22.0f, dark);
    Polygon(c, {{cx - w * 0.55f, base - 20.0f}, {cx - w * 0.35f, base - 20.0f}, {cx - w * 0.3f, neck + 50.0f},
                {cx - w * 0.45f, neck + 50.0f}},
            Rgba{230, 90, 100, 255});
    // Shut frames have exactly 0 here, not a computed near-zero, so the comparison splits the
    // frames cleanly.
    if (open <= 0.0f) {
        // The tie and its bow.
        c.Rect(int(cx - neckHalf - 6.0f), int(neck + 6.0f), int(cx + neckHalf + 6.0f), int(neck + 22.0f), ribbon);
        c.Ellipse(cx - 34.0f, neck - 6.0f, 30.0f, 18.0f, ribbon);
        c.Ellipse(cx + 34.0f, neck - 6.0f, 30.0f, 18.0f, ribbon);
        c.Disc(cx, neck, 12.0f, Rgba{220, 170, 40, 255});
        Polygon(c, {{cx - neckHalf, neck}, {cx + neckHalf, neck}, {cx + neckHalf * 0.7f, neck - 40.0f},
                    {cx - neckHalf * 0.7f, neck - 40.0f}},
                paper);
    } else {
        // The open mouth, dark inside, its rim folded out, the ribbon loose.
        c.Ellipse(cx, neck, neckHalf, 18.0f + 14.0f * open, Rgba{60, 20, 30, 255});
        c.Ring(cx, neck, neckHalf, 6.0f, dark);
        Line(c, cx - neckHalf, neck + 10.0f, cx - neckHalf - 60.0f * open, neck + 60.0f, 10.0f, ribbon);
        Line(c, cx + neckHalf, neck + 10.0f, cx + neckHalf + 60.0f * open, neck + 70.0f, 10.0f, ribbon);
        // Frame 3 has 9 sparkles and frame 6 has 12.
        for (int k = 0; k < 6 + frame; ++k) {
            // Subtracting the middle index centres the fan on straight up, whatever the count: in
            // frame 3, k runs 0 to 8 around 4, spreading 1.4 radians to each side.
            const float a = -kPi / 2.0f + (float(k) - float(5 + frame) / 2.0f) * 0.35f;
            // The burst grows with the mouth, while k % 3 staggers neighbours over three distances
            // so that they do not form a plain arc.
            const float r = 60.0f + 120.0f * open + float(k % 3) * 18.0f;
            c.Star(cx + r * std::cos(a), neck - 10.0f + r * std::sin(a), 14.0f, 5.0f, 4, Rgba{255, 245, 170, 255});
        }
    }
    return c;
}

// The pumpkin basket, frame 0..6: it lands and its lid lifts off.
Canvas PumpkinBasket(int frame)
{
    Canvas c(512, 512, kClear);
    // The lid rests for frames 0 to 2, which come out identical, then rises by 40, 80, 120 and
    // 160.
    const float lift = frame < 3 ? 0.0f : float(frame - 2) * 40.0f;
    const float cx = 256.0f, cy = 330.0f;
    const Rgba orange{240, 130, 30, 255}, rib{200, 95, 20, 255}, stem{90, 120, 40, 255};
    c.Ellipse(cx, 448, 190, 20, Rgba{0, 0, 0, 70});
    c.Ellipse(cx, cy, 185, 125, orange);
    for (float dx : {-110.0f, -45.0f, 45.0f, 110.0f})
        c.Ellipse(cx + dx, cy, 12, 115, rib);
    // The carved face.
    Polygon(c, {{cx - 90, cy - 20}, {cx - 40, cy - 20}, {cx - 65, cy - 60}}, Rgba{80, 30, 10, 255});
    Polygon(c, {{cx + 40, cy - 20}, {cx + 90, cy - 20}, {cx + 65, cy - 60}}, Rgba{80, 30, 10, 255});
    Polygon(c, {{cx - 100, cy + 20}, {cx + 100, cy + 20}, {cx + 60, cy + 70}, {cx - 60, cy + 70}}, Rgba{80, 30, 10, 255});
    // The handle and the lid.
    c.Ring(cx, cy - 110, 120, 10, Rgba{110, 70, 30, 255});
    // In frame 6 this is 50, which puts the stem's top exactly at row 0; a higher lift would cut
    // it off.
    const float lidY = cy - 120.0f - lift;
    c.Ellipse(cx, lidY, 120, 28, rib);
    c.Ellipse(cx, lidY - 4, 112, 22, orange);
    c.Rect(int(cx - 8), int(lidY - 50), int(cx + 8), int(lidY - 16), stem);
    if (frame >= 3) {
        c.Ellipse(cx, cy - 118, 110, 22, Rgba{70, 30, 20, 255});
        // Dividing by 2 + frame, one less than the count, spreads the stars evenly from 120 left
        // of the centre to 120 right of it. The height depends on k alone (0, 37, 14, 51, ...
        // upwards), so it looks scattered but stays the same from frame to frame.
        for (int k = 0; k < 3 + frame; ++k)
            c.Star(cx - 120.0f + float(k) * 240.0f / float(2 + frame), cy - 160.0f - float((k * 37) % 60), 12.0f, 4.0f,
                   4, Rgba{255, 240, 170, 255});
    }
    return c;
}

// A candy cane of red and white bands, hooked at the top.
void Cane(Canvas& c, float x, float y, float size, float tilt)
{
    // The cane is laid out upright in its own u, v axes and then turned about (x, y). Tilt is in
    // radians, and a positive one leans the top to the right.
    const float ca = std::cos(tilt), sa = std::sin(tilt);
    const auto at = [&](float u, float v) { return std::pair{x + u * ca - v * sa, y + u * sa + v * ca}; };
    const int steps = 60;
    for (int i = 0; i <= steps; ++i) {
        float u = 0.0f, v = 0.0f;
        const float t = float(i) / float(steps);
        // The first 65% of the steps climb the stem from half the size below the centre to half
        // above it.
        if (t < 0.65f) {
            u = 0.0f;
            v = size * (0.5f - t / 0.65f);
        } else {
            // The rest runs a half circle to the left. At its start a is 0, giving the stem's top
            // end, so the two parts join without a gap.
            const float a = kPi * (t - 0.65f) / 0.35f;
            u = -size * 0.22f + size * 0.22f * std::cos(a);
            v = -size * 0.5f - size * 0.22f * std::sin(a);
        }
        const auto [px, py] = at(u, v);
        // Integer division gives five discs to a band, starting with white at the foot. At size
        // 180 the stem's discs are under 5 pixels apart with a radius of 14.4, so they merge into
        // a solid cane.
        c.Disc(px, py, size * 0.08f, (i / 5) % 2 ? Rgba{220, 40, 50, 255} : kWhite);
    }
}

// A wrapped sweet: a round middle with two twisted ends.
void Sweet(Canvas& c, float x, float y, float r, Rgba colour)
{
    // The twisted ends are triangles whose points touch the round middle, so the whole sweet is
    // four radii wide: 176 pixels for r = 44.
    Polygon(c, {{x - r, y}, {x - r * 2.0f, y - r * 0.8f}, {x - r * 2.0f, y + r * 0.8f}}, colour);
    Polygon(c, {{x + r, y}, {x + r * 2.0f, y - r * 0.8f}, {x + r * 2.0f, y + r * 0.8f}}, colour);
    c.Disc(x, y, r, colour);
    c.Disc(x - r * 0.3f, y - r * 0.35f, r * 0.3f, Rgba{255, 255, 255, 150});
}

Canvas OpenPresentBox()
{
    Canvas c(256, 256, kClear);
    const Rgba box{70, 150, 220, 255}, side{40, 100, 170, 255}, band{250, 210, 70, 255};
    c.Ellipse(128, 236, 100, 12, Rgba{0, 0, 0, 70});
    c.Rect(38, 110, 218, 232, box);
    c.Rect(38, 110, 218, 124, side);
    c.Rect(118, 110, 138, 232, band);
    // The dark inside overlaps the box's top edge at row 110, reaching from 98 to 126, and has to
    // follow the box and its band to cover them there.
    c.Ellipse(128, 112, 92, 14, Rgba{30, 50, 90, 255});
    // The lid leaning open behind.
    Polygon(c, {{40, 100}, {214, 100}, {200, 50}, {56, 40}}, Rgba{90, 170, 235, 255});
    Polygon(c, {{118, 100}, {138, 100}, {130, 44}, {112, 45}}, band);
    return c;
}

// The light and dark edge lines are mixed from the strip's own colours, so a new pair of colours
// needs no further change here.
Canvas Strip(int w, int h, Rgba top, Rgba bottom)
{
    Canvas c(w, h, kClear);
    c.VerticalGradient(top, bottom);
    c.Rect(0, 0, w, 2, Mix(top, kWhite, 0.5f));
    c.Rect(0, h - 2, w, h, Mix(bottom, kInk, 0.5f));
    return c;
}

Canvas Arrow(bool down)
{
    Canvas c(34, 48, kClear);
    // y0 is the base of the head and y1 its tip. The down arrow runs from 14 to 38, the up arrow
    // from 34 to 10, and the shaft meets the head at its base.
    const float y0 = down ? 14.0f : 34.0f, y1 = down ? 38.0f : 10.0f;
    Polygon(c, {{4, y0}, {30, y0}, {17, y1}}, Rgba{250, 250, 250, 255});
    c.Rect(13, down ? 4 : 34, 21, down ? 16 : 44, Rgba{250, 250, 250, 255});
    return c;
}

// The unplugged cable: a dark screen, a cable coming in from the left with its plug pulled out of
// the socket on the right, and a spark between them.
Canvas Unplugged()
{
    Canvas c(512, 256, kClear);
    c.VerticalGradient(Rgba{40, 50, 70, 255}, Rgba{20, 24, 36, 255});
    c.Frame(0, 0, 512, 256, 4, Rgba{90, 110, 140, 255});
    // The socket.
    c.Rect(330, 90, 400, 150, Rgba{200, 205, 215, 255});
    c.Rect(346, 106, 352, 124, Rgba{40, 40, 50, 255});
    c.Rect(378, 106, 384, 124, Rgba{40, 40, 50, 255});
    c.Rect(400, 112, 512, 128, Rgba{60, 60, 70, 255});
    // The cable and its plug.
    for (int x = 0; x < 220; ++x) {
        // The wave has to end inside the plug, which starts at x = 220 and spans rows 100 to 150:
        // at x = 219 it gives about 128. Changing the height or length of the wave moves that end.
        const float y = 150.0f + 30.0f * std::sin(float(x) / 40.0f);
        c.Disc(float(x), y, 6.0f, Rgba{60, 60, 70, 255});
    }
    c.Rect(220, 100, 270, 150, Rgba{200, 205, 215, 255});
    c.Rect(270, 108, 296, 114, Rgba{230, 200, 90, 255});
    c.Rect(270, 134, 296, 140, Rgba{230, 200, 90, 255});
    // Column 313 is the middle of the gap between the prongs' ends at 296 and the socket at 330.
    c.Star(313, 124, 14, 4, 5, Rgba{255, 230, 90, 255});
    return c;
}

// A view tab: a card in its sleeve, or two figures side by side for the co-op view.
Canvas ViewTab(bool coop)
{
    Canvas c(128, 128, kClear);
    c.Disc(64, 64, 60, coop ? Rgba{80, 160, 90, 255} : Rgba{70, 120, 200, 255});
    c.Ring(64, 64, 60, 5, Rgba{250, 250, 250, 255});
    if (!coop) {
        c.Rect(44, 30, 86, 96, Rgba{250, 245, 230, 255});
        c.Frame(44, 30, 86, 96, 3, kInk);
        c.Star(65, 60, 12, 5, 5, Rgba{230, 150, 50, 255});
    } else {
        // The two columns lie 18 pixels to either side of the disc's centre at 64.
        for (float x : {46.0f, 82.0f}) {
            c.Disc(x, 46, 11, Rgba{250, 230, 200, 255});
            c.Ellipse(x, 82, 15, 22, Rgba{250, 250, 250, 255});
        }
    }
    return c;
}

Canvas PortraitFrame()
{
    // Three nested rectangles, each 4 pixels further in, leave two gold borders around a dark
    // field of 94 x 44.
    Canvas c(110, 60, kClear);
    c.Rect(0, 0, 110, 60, Rgba{200, 160, 60, 255});
    c.Rect(4, 4, 106, 56, Rgba{250, 220, 120, 255});
    c.Rect(8, 8, 102, 52, Rgba{40, 50, 80, 255});
    return c;
}

} // namespace

bool IsProfilePicture(const std::string& path)
{
    // The list is built once, on the first call, and only an exact path matches. It repeats the
    // names that the profile_pictures generator writes, so a new picture has to be added in both
    // places and in ProfilePicture.
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> p;
        for (int i = 1; i <= 3; ++i)
            p.push_back("qzaadd/bagB0" + std::to_string(i));
        for (int i = 1; i <= 7; ++i)
            p.push_back("qzaadd/bagF0" + std::to_string(i));
        // These frames count from 0, while the bag's count from 1; ProfilePicture reads the digits
        // accordingly.
        for (int i = 0; i <= 6; ++i)
            p.push_back("qzaadd/hbF0" + std::to_string(i));
        for (const char* n : {"candy_cane1", "candy_cane2", "hwcandy1", "hwcandy2", "presentbox2", "stats00", "stats01",
                              "stats02", "stats03", "stats04", "statsbtn01", "statsbtn02", "statsScreenOffline",
                              "binder_tab_normal", "binder_tab_coop"})
            p.push_back(std::string("qzaadd/") + n);
        return p;
    }();
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

// Expects a path that IsProfilePicture accepts. A name that matches no test is not reported but
// ends at the last line as the card tab.
Canvas ProfilePicture(const std::string& path)
{
    // Drops the folder. Without a slash, find gives npos, adding 1 wraps it to 0, and the whole
    // string is kept.
    const std::string name = path.substr(path.find('/') + 1);
    // rfind with position 0 is a prefix test. The digit after the prefix gives the frame: "bagB03"
    // has '3' at index 5 and yields frame 2.
    if (name.rfind("bagB0", 0) == 0)
        return Glow(name[5] - '1');
    if (name.rfind("bagF0", 0) == 0)
        return GiftBag(name[5] - '1');
    // The prefix is one letter shorter and the numbering starts at 0, hence index 4 and '0':
    // "hbF03" yields frame 3.
    if (name.rfind("hbF0", 0) == 0)
        return PumpkinBasket(name[4] - '0');
    if (name == "candy_cane1" || name == "candy_cane2") {
        Canvas c(256, 256, kClear);
        if (name == "candy_cane1") {
            Cane(c, 140, 140, 180, 0.2f);
        } else {
            Cane(c, 90, 140, 170, -0.25f);
            Cane(c, 170, 140, 170, 0.3f);
            // The upright cane comes last so that it stands in front of the two leaning ones.
            Cane(c, 130, 130, 190, 0.0f);
        }
        return c;
    }
    if (name == "hwcandy1" || name == "hwcandy2") {
        Canvas c(256, 256, kClear);
        if (name == "hwcandy1") {
            Sweet(c, 128, 128, 44, Rgba{240, 130, 30, 255});
        } else {
            Sweet(c, 80, 170, 34, Rgba{140, 60, 170, 255});
            Sweet(c, 176, 170, 34, Rgba{90, 180, 70, 255});
            Sweet(c, 128, 100, 40, Rgba{240, 130, 30, 255});
        }
        return c;
    }
    if (name == "presentbox2")
        return OpenPresentBox();
    if (name == "stats00")
        return PortraitFrame();
    if (name == "stats01")
        return Strip(740, 60, Rgba{60, 80, 130, 255}, Rgba{40, 55, 100, 255});
    if (name == "stats02")
        return Strip(740, 60, Rgba{90, 120, 180, 235}, Rgba{75, 100, 160, 235});
    if (name == "stats03")
        return Strip(740, 60, Rgba{110, 140, 200, 235}, Rgba{95, 120, 180, 235});
    if (name == "stats04") {
        Canvas c = Strip(740, 130, Rgba{230, 150, 60, 255}, Rgba{190, 100, 40, 255});
        // Nine stars run from x = 260 to 700 in steps of 55, alternating between rows 30 and 90.
        for (int k = 0; k < 9; ++k)
            c.Star(float(260 + 55 * k), float(30 + (k % 2) * 60), 9, 4, 5, Rgba{255, 230, 150, 200});
        return c;
    }
    if (name == "statsbtn01" || name == "statsbtn02")
        return Arrow(name == "statsbtn01");
    if (name == "statsScreenOffline")
        return Unplugged();
    return ViewTab(name == "binder_tab_coop");
}

void PaintProfileSheetPieces(CPicture& sheet)
{
    // The scratch canvas uses the sheet's own coordinates, so every position below is also the
    // place in the sheet and must match what reads it. Starting clear marks the areas that no
    // piece touches.
    Canvas c(990, 440, kClear);
    // The paper panel: a sheet of paper with a soft edge and faint ruled lines.
    c.Rect(0, 0, 640, 400, Rgba{120, 100, 80, 255});
    c.Rect(4, 4, 636, 396, Rgba{252, 248, 236, 255});
    for (int y = 60; y < 390; y += 32)
        c.Rect(24, y, 616, y + 1, Rgba{220, 210, 190, 255});
    // The name strip: a ribbon with darker ends.
    c.Rect(0, 400, 700, 440, Rgba{250, 240, 215, 255});
    c.Rect(0, 400, 700, 403, Rgba{200, 170, 120, 255});
    c.Rect(0, 437, 700, 440, Rgba{200, 170, 120, 255});
    c.Rect(0, 400, 12, 440, Rgba{220, 120, 70, 255});
    c.Rect(688, 400, 700, 440, Rgba{220, 120, 70, 255});
    // The paging arrows (previous, next) and the double arrows (first, last), 120 x 40 each.
    const auto button = [&c](int x, int y, int dir, bool twice) {
        // The 2 pixel margin keeps neighbouring buttons apart within their 120 x 40 cells.
        c.Rect(x + 2, y + 2, x + 118, y + 38, Rgba{245, 245, 245, 255});
        c.Frame(x + 2, y + 2, x + 118, y + 38, 2, Rgba{150, 150, 160, 255});
        for (int k = 0; k < (twice ? 2 : 1); ++k) {
            // Double arrows sit 10 pixels to each side of the button's middle; being 20 wide, they
            // just touch.
            const float cx = float(x + 60 + (twice ? (k == 0 ? -10 : 10) : 0));
            // The tip lies on the side opposite to the sign of dir: 1 points left (previous,
            // first) and -1 points right (next, last).
            Polygon(c, {{cx - 10.0f * float(dir), float(y + 20)}, {cx + 10.0f * float(dir), float(y + 8)},
                        {cx + 10.0f * float(dir), float(y + 32)}},
                    Rgba{80, 90, 110, 255});
        }
    };
    button(640, 290, 1, false);
    button(760, 290, -1, false);
    button(740, 0, 1, true);
    button(860, 0, -1, true);
    // The blank sort faces.
    for (int k = 0; k < 3; ++k) {
        // The three faces fill the column from 640 to 740, between the paper panel and the double
        // arrows.
        c.Rect(642, 40 * k + 2, 738, 40 * k + 38, Rgba{250, 250, 250, 255});
        c.Frame(642, 40 * k + 2, 738, 40 * k + 38, 2, Rgba{170, 170, 180, 255});
    }
    // A ring of the binder's spine.
    c.Ring(769, 54, 11, 4, Rgba{170, 170, 185, 255});
    c.Ring(769, 54, 8, 2, Rgba{230, 230, 240, 255});
    // The zoom hint: a mouse with its left button lit.
    c.Rect(740, 120, 990, 150, Rgba{30, 30, 40, 170});
    c.Ellipse(865, 135, 9, 13, Rgba{250, 250, 250, 255});
    // The lit button and the dividing line are painted over the mouse's body, so they must follow
    // it.
    c.Rect(856, 122, 865, 134, Rgba{255, 200, 60, 255});
    c.Rect(864, 122, 866, 148, Rgba{60, 60, 70, 255});
    c.Ring(850, 128, 6, 2, Rgba{255, 200, 60, 255});
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            const Rgba p = c.At(x, y);
            // Clear pixels are skipped so that whatever the sheet already holds between the pieces
            // survives. The others are packed with alpha in the top byte, then red, green and
            // blue: {60, 60, 70, 255} becomes 0xFF3C3C46.
            if (p.a)
                sheet.Set(x, y, (uint32_t(p.a) << 24) | (uint32_t(p.r) << 16) | (uint32_t(p.g) << 8) | p.b);
        }
}

} // namespace datakit
