// The pictures of the three hyper card shows and the heart item: the star and music note of the
// special stage's ring and its confetti piece (white, tinted when drawn); the laser's lock-on
// marker (a bright reticle over a soft pulsing ring, 512 x 512) and the laser sheet (1024 x 512:
// two animation rows of 256, each a muzzle flash in columns 0 and 512 and a beam in columns 256
// and 768, the second half brighter for the additive pass); and the heart the item sends (white,
// tinted by its kind). The warp's dust and sphere are the board effects' own pictures.
#include <cmath>
#include <string>

#include "tools/datakit/generators/piece_art.h"
#include "tools/datakit/kit.h"

namespace {

using datakit::Canvas;
using datakit::Pt;
using datakit::Rgba;

constexpr float kPi = 3.14159265f;
constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kWhite{255, 255, 255, 255};

void Add(datakit::KitContext& kit, const std::string& name, const Canvas& c)
{
    kit.AddToArchive("data/qzaadd.pak", name + ".dat", c.TextureFile());
}

Canvas StarPicture()
{
    Canvas c(64, 64, kClear);
    c.Glow(32, 32, 30, Rgba{255, 250, 200, 160});
    datakit::FillPolygon(c, datakit::StarPoints(32, 32, 28, 12, 5), Rgba{255, 236, 120, 255});
    datakit::FillPolygon(c, datakit::StarPoints(32, 32, 18, 8, 5), kWhite);
    return c;
}

Canvas MusicNote()
{
    Canvas c(64, 64, kClear);
    const Rgba ink{255, 200, 230, 255};
    c.Ellipse(20, 48, 10, 7, ink);
    c.Ellipse(44, 42, 10, 7, ink);
    datakit::ThickLine(c, {29, 48}, {29, 12}, 4.0f, ink);
    datakit::ThickLine(c, {53, 42}, {53, 6}, 4.0f, ink);
    datakit::FillPolygon(c, {{27, 10}, {55, 4}, {55, 14}, {27, 20}}, ink);
    return c;
}

Canvas Confetti()
{
    Canvas c(32, 32, kClear);
    datakit::FillPolygon(c, {{6, 10}, {26, 4}, {28, 20}, {8, 28}}, kWhite);
    return c;
}

// The reticle: four brackets and a cross-hair, bright; drawn turned and opaque over the ring.
Canvas LockMarker()
{
    Canvas c(512, 512, kClear);
    const Rgba red{255, 80, 60, 255};
    c.Ring(256, 256, 200, 14, red);
    for (int k = 0; k < 4; ++k) {
        const float a = float(k) * kPi / 2.0f;
        const float ca = std::cos(a), sa = std::sin(a);
        datakit::ThickLine(c, {256 + 120 * ca, 256 + 120 * sa}, {256 + 236 * ca, 256 + 236 * sa}, 12.0f, red);
    }
    c.Disc(256, 256, 14, red);
    return c;
}

// The ring under the reticle: a soft glow that the marker pulses through its alpha.
Canvas LockGlow()
{
    Canvas c(512, 512, kClear);
    c.Glow(256, 256, 250, Rgba{255, 120, 80, 200});
    c.Ring(256, 256, 170, 30, Rgba{255, 200, 160, 180});
    return c;
}

Canvas LaserSheet()
{
    Canvas c(1024, 512, kClear);
    for (int row = 0; row < 2; ++row) {
        const float y = 256.0f * float(row) + 128.0f;
        const float wobble = row == 0 ? 0.0f : 10.0f;
        for (int half = 0; half < 2; ++half) {
            const int base = 512 * half;
            const uint8_t a = half == 0 ? 200 : 255;
            // The muzzle flash, columns base .. base + 255.
            c.Glow(float(base) + 128.0f, y, 110.0f + wobble, Rgba{200, 255, 220, a});
            c.Disc(float(base) + 128.0f, y, 40.0f + wobble / 2.0f, Rgba{255, 255, 255, a});
            // The beam, columns base + 256 .. base + 511: a bright core in a soft band.
            for (int x = base + 256; x < base + 512; ++x) {
                for (int dy = -100; dy <= 100; ++dy) {
                    const float d = std::fabs(float(dy)) / (100.0f - wobble);
                    if (d > 1.0f)
                        continue;
                    const float core = std::exp(-d * d * 12.0f);
                    const float band = 1.0f - d;
                    const uint8_t v = uint8_t(std::min(255.0f, 120.0f + 135.0f * core));
                    c.Plot(x, int(y) + dy, Rgba{v, 255, v, a}, std::min(1.0f, band * 0.6f + core));
                }
            }
        }
    }
    return c;
}

Canvas HeartPicture()
{
    Canvas c(128, 128, kClear);
    c.Glow(64, 66, 60, Rgba{255, 255, 255, 90});
    datakit::Heart(c, 64, 66, 96, Rgba{230, 230, 230, 255});
    datakit::Heart(c, 64, 64, 84, kWhite);
    c.Glow(46, 46, 14, Rgba{255, 255, 255, 200});
    return c;
}

} // namespace

DATAKIT_GENERATOR(hyper_event_pictures)
{
    Add(kit, "star00", StarPicture());
    Add(kit, "music_note", MusicNote());
    Add(kit, "eff_confetti", Confetti());
    Add(kit, "eff_lock", LockMarker());
    Add(kit, "eff_lockb", LockGlow());
    Add(kit, "eff_laser2", LaserSheet());
    Add(kit, "item_heart", HeartPicture());
}
