// The summer stories' pictures: the 2018 beach in three layers (sea and sky, a band of sun for
// additive blending, gulls on clear), the painted scene of the 2018 story, and the 2019 shore in
// two (the landscape, palms on clear). The scrolling layers repeat sideways every 1024 pixels.
#include <cmath>
#include <string>

#include "tools/datakit/generators/board_picture_art.h"
#include "tools/datakit/generators/registry_art.h"
#include "tools/datakit/kit.h"

namespace {

using datakit::Canvas;
using datakit::Mix;
using datakit::Rgba;

constexpr float kPi = 3.14159265f;
const Rgba kClear{0, 0, 0, 0};

// A shape drawn at x and again one width to each side, so that the picture tiles sideways.
template <typename Paint>
void Tiled(int width, float x, Paint paint)
{
    for (const float dx : {-float(width), 0.0f, float(width)})
        paint(x + dx);
}

void Cloud(Canvas& c, float x, float y, float size)
{
    const Rgba white{255, 255, 255, 230};
    Tiled(c.Width(), x, [&](float cx) {
        c.Ellipse(cx, y, size * 1.6f, size * 0.55f, white);
        c.Disc(cx - size * 0.6f, y - size * 0.25f, size * 0.55f, white);
        c.Disc(cx + size * 0.3f, y - size * 0.45f, size * 0.7f, white);
    });
}

// Sea and sky: the sky light towards the horizon, the sea with bands of waves and glints.
Canvas Beach2018Sky()
{
    Canvas c(1024, 768, Rgba{0, 0, 0, 255});
    const int horizon = 430;
    for (int y = 0; y < 768; ++y) {
        Rgba row;
        if (y < horizon)
            row = Mix(Rgba{64, 140, 230, 255}, Rgba{190, 226, 250, 255}, float(y) / float(horizon));
        else
            row = Mix(Rgba{40, 150, 200, 255}, Rgba{16, 82, 150, 255}, float(y - horizon) / float(768 - horizon));
        c.Rect(0, y, 1024, y + 1, row);
    }
    for (int band = 0; band < 14; ++band) {
        const int y0 = horizon + 8 + band * 24;
        for (int x = 0; x < 1024; ++x) {
            const float w = std::sin(float(x) * 2.0f * kPi * float(4 + band % 3) / 1024.0f + float(band));
            c.Plot(x, y0 + int(w * 3.0f), Rgba{220, 240, 255, 255}, 0.35f);
        }
    }
    Cloud(c, 150, 120, 60);
    Cloud(c, 520, 70, 45);
    Cloud(c, 820, 180, 70);
    return c;
}

// The band of sun: white, its alpha rising from the edges to the middle row.
Canvas Beach2018Light()
{
    Canvas c(1024, 256, kClear);
    for (int y = 0; y < 256; ++y) {
        const float t = std::sin(float(y) / 255.0f * kPi);
        for (int x = 0; x < 1024; ++x) {
            const float ripple = 0.85f + 0.15f * std::sin(float(x) * 2.0f * kPi * 3.0f / 1024.0f);
            c.Put(x, y, Rgba{255, 255, 255, uint8_t(255.0f * t * t * ripple)});
        }
    }
    return c;
}

// Gulls: dark wing arcs on clear, spread so that the picture tiles.
Canvas Beach2018Birds()
{
    Canvas c(1024, 512, kClear);
    const Rgba ink{50, 56, 70, 255};
    const float gulls[][3] = {{90, 80, 22}, {260, 150, 16}, {400, 60, 12}, {560, 200, 26}, {700, 110, 14},
                              {860, 170, 20}, {980, 60, 10}, {330, 300, 18}, {640, 340, 12}, {150, 380, 15}};
    for (const auto& g : gulls) {
        Tiled(1024, g[0], [&](float x) {
            for (int i = -int(g[2]); i <= int(g[2]); ++i) {
                const float u = float(std::abs(i)) / g[2];
                const float y = g[1] - std::sin(u * kPi) * g[2] * 0.35f + u * g[2] * 0.2f;
                c.Disc(x + float(i), y, 1.0f + g[2] * 0.06f * (1.0f - u), ink);
            }
        });
    }
    return c;
}

// The painted scene: a sunset over the bay, an umbrella and two figures on the sand.
Canvas Beach2018Scene()
{
    Canvas c(640, 480, Rgba{0, 0, 0, 255});
    for (int y = 0; y < 260; ++y)
        c.Rect(0, y, 640, y + 1, Mix(Rgba{250, 150, 90, 255}, Rgba{255, 220, 150, 255}, float(y) / 260.0f));
    c.Disc(320, 250, 60, Rgba{255, 240, 180, 255});
    for (int y = 260; y < 360; ++y)
        c.Rect(0, y, 640, y + 1, Mix(Rgba{90, 110, 170, 255}, Rgba{40, 70, 130, 255}, float(y - 260) / 100.0f));
    for (int k = 0; k < 8; ++k)
        c.Rect(300 - k * 10, 270 + k * 11, 340 + k * 10, 272 + k * 11, Rgba{255, 220, 150, 160});
    for (int y = 360; y < 480; ++y)
        c.Rect(0, y, 640, y + 1, Mix(Rgba{236, 206, 150, 255}, Rgba{210, 170, 110, 255}, float(y - 360) / 120.0f));
    c.Rect(178, 330, 182, 430, Rgba{90, 60, 40, 255});
    c.Ellipse(180, 330, 70, 28, Rgba{220, 60, 70, 255});
    c.Ellipse(180, 334, 70, 12, Rgba{250, 240, 230, 255});
    for (const int x : {420, 470}) {
        c.Ellipse(float(x), 420, 14, 34, Rgba{60, 50, 60, 255});
        c.Disc(float(x), 376, 13, Rgba{60, 50, 60, 255});
    }
    return c;
}

// The 2019 shore: sky, far green hills, the sea and the sand in front.
Canvas Beach2019Shore()
{
    Canvas c(1024, 768, Rgba{0, 0, 0, 255});
    for (int y = 0; y < 768; ++y)
        c.Rect(0, y, 1024, y + 1, Mix(Rgba{90, 170, 240, 255}, Rgba{210, 236, 255, 255}, float(y) / 380.0f));
    for (int x = 0; x < 1024; ++x) {
        const float hill = 330.0f - 40.0f * std::sin(float(x) * 2.0f * kPi / 1024.0f) -
                           20.0f * std::sin(float(x) * 2.0f * kPi * 3.0f / 1024.0f + 1.0f);
        c.Rect(x, int(hill), x + 1, 390, Rgba{70, 150, 100, 255});
    }
    for (int y = 390; y < 560; ++y)
        c.Rect(0, y, 1024, y + 1, Mix(Rgba{60, 170, 210, 255}, Rgba{30, 120, 180, 255}, float(y - 390) / 170.0f));
    for (int x = 0; x < 1024; ++x) {
        const float edge = 560.0f + 10.0f * std::sin(float(x) * 2.0f * kPi * 5.0f / 1024.0f);
        c.Rect(x, int(edge), x + 1, int(edge) + 6, Rgba{245, 250, 255, 255});
        c.Rect(x, int(edge) + 6, x + 1, 768, Rgba{240, 214, 160, 255});
    }
    Cloud(c, 240, 110, 50);
    Cloud(c, 700, 80, 65);
    return c;
}

// Palms on clear: curved trunks and fans of fronds, repeating every 1024 pixels.
Canvas Beach2019Trees()
{
    Canvas c(1024, 768, kClear);
    const Rgba trunk{120, 84, 50, 255}, leaf{40, 130, 60, 255}, leafDark{26, 96, 44, 255};
    const float palms[][3] = {{120, 768, 1.0f}, {430, 768, 0.8f}, {760, 768, 1.1f}};
    for (const auto& p : palms) {
        Tiled(1024, p[0], [&](float x0) {
            const float height = 520.0f * p[2];
            float topX = x0, topY = p[1];
            for (int i = 0; i <= 100; ++i) {
                const float t = float(i) / 100.0f;
                topX = x0 + 60.0f * p[2] * t * t;
                topY = p[1] - height * t;
                c.Disc(topX, topY, 14.0f * p[2] * (1.0f - 0.4f * t), trunk);
            }
            for (int f = 0; f < 7; ++f) {
                const float a = kPi * (0.1f + 0.8f * float(f) / 6.0f);
                for (int k = 0; k < 40; ++k) {
                    const float r = float(k) * 4.0f * p[2];
                    const float droop = float(k * k) * 0.05f * p[2];
                    c.Disc(topX - std::cos(a) * r, topY - std::sin(a) * r * 0.6f + droop,
                           9.0f * p[2] * (1.0f - float(k) / 45.0f), f % 2 ? leaf : leafDark);
                }
            }
        });
    }
    return c;
}

void Add(datakit::KitContext& kit, const std::string& path, const Canvas& c)
{
    const datakit::SArchivePath where = datakit::ArchiveOf(path);
    kit.AddToArchive(where.archive, where.entry + ".dat", c.FastTextureFile());
}

} // namespace

DATAKIT_GENERATOR(beach_pictures)
{
    Add(kit, "qzaadd/summer2018_campaign_bg", Beach2018Sky());
    Add(kit, "qzaadd/summer2018_campaign_light", Beach2018Light());
    Add(kit, "qzaadd/summer2018_campaign_birds", Beach2018Birds());
    Add(kit, "qzaadd/summer2018_campaign_jon", Beach2018Scene());
    Add(kit, "qzaadd/summer2019_campaign_bg", Beach2019Shore());
    Add(kit, "qzaadd/summer2019_campaign_trees", Beach2019Trees());
}
