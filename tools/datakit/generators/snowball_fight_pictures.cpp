// The snowball fight's pictures: the ball and its shaded back, the splashes and powder bursts with
// their impact words, the chunks, the logo's layers, the team labels, the round plate, the card
// button, the thinking bubble's three frames, the stage band's drifting shapes and the two flying
// flakes of dropped snow. All in the events archive under events/xmas2018/.
#include <cmath>
#include <string>

#include "tools/datakit/generators/board_piece_art.h"
#include "tools/datakit/generators/piece_art.h"
#include "tools/datakit/kit.h"

namespace {

using datakit::Canvas;
using datakit::Rgba;
using datakit::pieces::kClear;
using datakit::pieces::kInk;

constexpr float kPi = 3.14159265f;
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kSnow{236, 244, 255, 255};
constexpr Rgba kIce{150, 196, 236, 255};
constexpr Rgba kDeep{40, 86, 150, 255};

void Add(datakit::KitContext& kit, const std::string& name, const Canvas& c)
{
    kit.AddToArchive("data/events.pak", "xmas2018/" + name + ".dat", c.TextureFile());
}

// The proportions scale with the size: the ball's radius is 0.42 of it and the outline's 0.46,
// which stays below the half-width of 0.5. At 64 px that is 26.9 and 29.4 around a centre of 32.
Canvas Ball(int size, bool outlined)
{
    Canvas c(size, size, kClear);
    const float r = size * 0.42f, m = size / 2.0f;
    if (outlined)
        c.Disc(m, m, r + size * 0.04f, kDeep);
    // The shaded ball goes over the larger dark disc, which leaves the outline showing as a ring;
    // the highlight then sits up and to the left of the centre.
    datakit::ShadedDisc(c, m, m, r, kWhite, kIce);
    c.Disc(m - r * 0.35f, m - r * 0.35f, r * 0.22f, Rgba{255, 255, 255, 230});
    return c;
}

// `inner` is a fraction of the star's outer radius, not a length in pixels: at size 64 and 0.5 the
// points reach 30 px and the notches 15 px.
Canvas Splash(int size, Rgba colour, int spikes, float inner)
{
    Canvas c(size, size, kClear);
    const float m = size / 2.0f;
    c.Star(m, m, size * 0.47f, size * 0.47f * inner, spikes, colour);
    // The disc gives the splash a solid core. Its radius of 0.3 of the size passes the notches
    // when `inner` is below about 0.64, as with 0.35; at 0.75 it lies wholly within the star.
    c.Disc(m, m, size * 0.3f, colour);
    return c;
}

Canvas Word(const std::string& text, Rgba colour)
{
    Canvas c(128, 128, kClear);
    c.Star(64, 64, 62, 40, 12, Rgba{255, 240, 120, 255});
    // The dark copy is drawn first and the coloured one a pixel up and to the left, which leaves a
    // thin shadow at the lower right.
    c.Label(text, 64, 64, 4, kInk);
    c.Label(text, 63, 63, 4, colour);
    return c;
}

Canvas Chunk(float turn)
{
    Canvas c(64, 64, kClear);
    std::vector<datakit::Pt> points;
    for (int k = 0; k < 7; ++k) {
        // The corner radius follows (k * 5) % 3, giving 20, 36, 28, 20, 36, 28, 20 px: ragged, yet
        // the same on every run. `turn`, in radians, rotates this outline, so two chunks differ by
        // their angle.
        const float a = turn + k * 2.0f * kPi / 7.0f, r = 20.0f + 8.0f * float((k * 5) % 3);
        points.push_back({32.0f + r * std::cos(a), 32.0f + r * std::sin(a)});
    }
    datakit::FillPolygon(c, points, kIce);
    c.Disc(28, 28, 12, kSnow);
    return c;
}

Canvas Lettered(int w, int h, const std::string& text, Rgba band, Rgba letters, int scale)
{
    Canvas c(w, h, kClear);
    // The nested rectangles leave a clear margin of 4 px and then a dark border of 4 px around the
    // band.
    c.Rect(4, 4, w - 4, h - 4, kInk);
    c.Rect(8, 8, w - 8, h - 8, band);
    c.Label(text, w / 2, h / 2, scale, letters);
    return c;
}

Canvas Bubble(int dots)
{
    Canvas c(128, 128, kClear);
    // The bubble and its two trailing puffs are made alike, a dark shape with a smaller white one
    // on top, so the pairs must keep this order.
    c.Ellipse(70, 52, 52, 40, kInk);
    c.Ellipse(70, 52, 48, 36, kWhite);
    c.Disc(26, 102, 10, kInk);
    c.Disc(26, 102, 7, kWhite);
    c.Disc(12, 120, 6, kInk);
    c.Disc(12, 120, 4, kWhite);
    // Dots fill from the left at x = 46, 70 and 94, so a dot keeps its place from frame to frame.
    // The white inside ends at x = 118, where the centre of a fourth would fall.
    for (int d = 0; d < dots; ++d)
        c.Disc(46.0f + 24.0f * float(d), 52, 8, kDeep);
    return c;
}

Canvas Flake(int size, float turn)
{
    Canvas c(size, size, kClear);
    const float m = size / 2.0f, r = size * 0.45f;
    for (int k = 0; k < 6; ++k) {
        // Six arms 60 degrees apart make the flake repeat after about 1.05 radians of `turn`; a
        // larger turn gives no new picture.
        const float a = turn + k * kPi / 3.0f;
        datakit::ThickLine(c, {m, m}, {m + r * std::cos(a), m + r * std::sin(a)}, size / 18.0f, kSnow);
        // Two barbs leave the arm at 0.6 of its length, 0.6 radians to either side. At size 256
        // the arm is 115 px, the barbs start 69 px out and are 35 px long.
        const float b = r * 0.6f;
        for (float side : {-0.6f, 0.6f})
            datakit::ThickLine(c, {m + b * std::cos(a), m + b * std::sin(a)},
                               {m + b * std::cos(a) + r * 0.3f * std::cos(a + side),
                                m + b * std::sin(a) + r * 0.3f * std::sin(a + side)},
                               size / 24.0f, kSnow);
    }
    c.Glow(m, m, r * 0.5f, Rgba{200, 230, 255, 200});
    return c;
}

} // namespace

DATAKIT_GENERATOR(snowball_fight_pictures)
{
    // The prefix puts the fight's own pictures in xmas2018/snowfight/. The last four calls leave
    // it out, so the band shapes and flakes land directly in xmas2018/.
    const std::string f = "snowfight/";
    Add(kit, f + "snowball", Ball(64, true));
    Canvas back(64, 64, kClear);
    back.Glow(32, 32, 31, Rgba{160, 210, 255, 255});
    Add(kit, f + "snowball_back", back);
    Add(kit, f + "hitimpact_ground00", Splash(128, Rgba{200, 226, 250, 255}, 9, 0.6f));
    Add(kit, f + "hitimpact_ground01", Splash(128, Rgba{240, 248, 255, 200}, 14, 0.75f));
    Add(kit, f + "hitimpact00", Splash(64, kWhite, 8, 0.5f));
    Canvas ring(64, 64, kClear);
    ring.Ring(32, 32, 26, 5, kSnow);
    Add(kit, f + "hitimpact01", ring);
    Add(kit, f + "hitimpact02", Splash(64, kIce, 16, 0.35f));
    const char* words[3] = {"SPLAT", "POW", "THUD"};
    // The index is appended to a fixed "0", so the names run from hitimpact_text00 to
    // hitimpact_text02; the two-digit form holds up to index 9.
    for (int n = 0; n < 3; ++n)
        Add(kit, f + "hitimpact_text0" + std::to_string(n), Word(words[n], Rgba{230, 60, 50, 255}));
    Add(kit, f + "snowchunk00", Chunk(0.2f));
    Add(kit, f + "snowchunk01", Chunk(1.1f));
    // The logo's layers, 512 x 512, drawn over each other.
    Canvas base(512, 512, kClear);
    // The layers share one 512 x 512 coordinate space, and their relative places are baked into
    // the art. Moving the words here shifts them against the base and the ball.
    base.Ellipse(256, 300, 240, 120, kDeep);
    base.Ellipse(256, 300, 228, 110, Rgba{70, 130, 200, 255});
    Add(kit, f + "snowball_logo_base", base);
    Add(kit, f + "snowball_logo_ball", Ball(512, true));
    Canvas title(512, 512, kClear);
    // The ink copy goes first and the light one 4 px up and left, a deeper shadow than on the
    // impact words because the letters are larger. SHOWDOWN is built the same way.
    title.Label("SNOWBALL", 256, 250, 10, kInk);
    title.Label("SNOWBALL", 252, 246, 10, kSnow);
    Add(kit, f + "snowball_logo_snowball", title);
    Canvas showdown(512, 512, kClear);
    showdown.Label("SHOWDOWN", 256, 340, 9, kInk);
    showdown.Label("SHOWDOWN", 252, 336, 9, Rgba{255, 210, 80, 255});
    Add(kit, f + "snowball_logo_showdown", showdown);
    Canvas vs(512, 512, kClear);
    vs.Star(256, 256, 150, 90, 10, Rgba{230, 60, 50, 255});
    vs.Label("VS", 256, 256, 16, kWhite);
    Add(kit, f + "snowball_logo_vs", vs);
    Add(kit, f + "snowball_ui_team1", Lettered(512, 64, "TEAM 1", Rgba{200, 60, 60, 255}, kWhite, 5));
    Add(kit, f + "snowball_ui_team2", Lettered(512, 64, "TEAM 2", Rgba{60, 100, 200, 255}, kWhite, 5));
    Canvas plate(256, 256, kClear);
    plate.Disc(128, 128, 120, kInk);
    // The shaded disc is 8 px smaller in radius than the ink disc, which stays visible as the rim.
    // The word sits at y = 70, above the centre, and leaves the middle of the plate free.
    datakit::ShadedDisc(plate, 128, 128, 112, kSnow, kIce);
    plate.Label("ROUND", 128, 70, 5, kDeep);
    Add(kit, f + "snowball_ui_round", plate);
    Add(kit, f + "snowball_ui_cardbutton", Lettered(256, 96, "", Rgba{70, 150, 90, 255}, kWhite, 4));
    // Frame n shows n + 1 dots: thinking_00 has one and thinking_02 three.
    for (int n = 0; n < 3; ++n)
        Add(kit, f + "thinking_0" + std::to_string(n), Bubble(n + 1));
    Add(kit, "backgroundshape_snowball", Ball(256, false));
    Add(kit, "backgroundshape_snowflake", Flake(256, 0.0f));
    Add(kit, "snowcurrency00", Flake(64, 0.3f));
    Add(kit, "snowcurrency01", Flake(64, 0.8f));
}
