// The pictures every minigame shares: the six intro titles (two shared ones, then one for each
// game), lettered on a bright plate, the four light shapes that drift and spin through the stage
// band (a large soft star, then streamers and sparkles), and the band's gradient picture with its
// four colour schemes in columns.
#include <cmath>
#include <string>

#include "tools/datakit/generators/frontend_art.h"
#include "tools/datakit/generators/minigame_intro_colours.h"
#include "tools/datakit/generators/piece_art.h"
#include "tools/datakit/kit.h"

namespace {

using datakit::Canvas;
using datakit::Pt;
using datakit::Rgba;

constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr float kPi = 3.14159265f;

void Add(datakit::KitContext& kit, const std::string& name, const Canvas& c)
{
    kit.AddToArchive("data/qzaadd.pak", name + ".dat", c.TextureFile());
}

// A title: a yellow plate with a dark rim, the words in large outlined letters.
Canvas Title(const std::string& words, Rgba letterTop, Rgba letterBottom)
{
    using namespace minigameintro;
    Canvas c(512, 256, kClear);
    const int* box = kTitlePlateBox;
    const Rgba plate{kTitlePlate[0], kTitlePlate[1], kTitlePlate[2], 255};
    c.Rect(box[0] - 6, box[1] - 6, box[2] + 6, box[3] + 6, Rgba{60, 30, 70, 255});
    c.Rect(box[0], box[1], box[2], box[3], plate);
    // Confetti corners, inside the rim.
    for (int k = 0; k < 6; ++k) {
        c.Disc(float(box[0] + 14 + 12 * k), float(box[1] + 12), 4.0f, Rgba{240, 90, 140, 255});
        c.Disc(float(box[2] - 14 - 12 * k), float(box[3] - 12), 4.0f, Rgba{90, 170, 240, 255});
    }
    datakit::SLettering style;
    style.top = letterTop;
    style.bottom = letterBottom;
    style.outline = Rgba{40, 20, 50, 255};
    style.outlineWidth = 4;
    style.shadow = Rgba{0, 0, 0, 110};
    style.shadowDx = 4;
    style.shadowDy = 5;
    datakit::Lettering(c, words, box[0] + 24, box[1] + 30, box[2] - 24, box[3] - 30, 88, datakit::EFace::Bold, style);
    return c;
}

// The large light shape of kind 0: a soft six-pointed star with a glow.
Canvas LightStar()
{
    Canvas c(256, 256, kClear);
    c.Glow(128, 128, 120, Rgba{255, 255, 255, 120});
    datakit::FillPolygon(c, datakit::StarPoints(128, 128, 118, 52, 6), Rgba{255, 255, 255, 200});
    datakit::FillPolygon(c, datakit::StarPoints(128, 128, 70, 30, 6, 0.5f), kWhite);
    return c;
}

// Kind 1: a curled streamer; kind 2: a ring of sparkles; kind 3: a four-pointed twinkle.
Canvas Streamer(int kind)
{
    Canvas c(128, 128, kClear);
    if (kind == 1) {
        Pt prev{14, 64};
        for (int k = 1; k <= 40; ++k) {
            const float t = float(k) / 40.0f;
            const Pt p{14.0f + 100.0f * t, 64.0f + 30.0f * std::sin(t * 2.5f * kPi)};
            datakit::ThickLine(c, prev, p, 12.0f - 6.0f * t, kWhite);
            prev = p;
        }
    } else if (kind == 2) {
        for (int k = 0; k < 8; ++k) {
            const float a = float(k) * kPi / 4.0f;
            c.Disc(64.0f + 40.0f * std::cos(a), 64.0f + 40.0f * std::sin(a), 9.0f, kWhite);
        }
        c.Ring(64, 64, 22, 5, Rgba{255, 255, 255, 200});
    } else {
        c.Glow(64, 64, 56, Rgba{255, 255, 255, 140});
        datakit::FillPolygon(c, datakit::StarPoints(64, 64, 60, 12, 4), kWhite);
    }
    return c;
}

// 32 x 256: scheme s fills columns 6 s + 1 .. 6 s + 6 (its source column 4 + 6 s in the middle),
// from its top colour at row 4 to its bottom colour at row 252.
Canvas Gradients()
{
    using namespace minigameintro;
    Canvas c(32, 256, kClear);
    for (int s = 0; s < 4; ++s)
        for (int y = 0; y < 256; ++y) {
            const float t = std::fmin(std::fmax(float(y - 4) / 248.0f, 0.0f), 1.0f);
            const Rgba colour{uint8_t(BandChannel(s, 0, t)), uint8_t(BandChannel(s, 1, t)),
                              uint8_t(BandChannel(s, 2, t)), 255};
            c.Rect(6 * s + 1, y, 6 * s + 7, y + 1, colour);
        }
    return c;
}

} // namespace

DATAKIT_GENERATOR(minigame_intro_pictures)
{
    const Rgba white{255, 255, 255, 255}, pink{255, 120, 170, 255}, blue{110, 180, 255, 255},
        orange{255, 170, 60, 255}, green{120, 220, 110, 255}, red{250, 90, 80, 255};
    Add(kit, "spring2018_minigame_title00", Title("MINIGAME!", white, pink));
    Add(kit, "spring2018_minigame_title01", Title("GAME ON!", white, blue));
    Add(kit, "spring2018_minigame_title02", Title("MEMORY MATCH", white, green));
    Add(kit, "spring2018_minigame_title03", Title("ROULETTE", white, orange));
    Add(kit, "spring2018_minigame_title04", Title("CARD SHUFFLE", white, blue));
    Add(kit, "spring2018_minigame_title05", Title("BARREL WHACK", white, red));
    Add(kit, "spring2018_minigamebg_00", LightStar());
    for (int k = 1; k <= 3; ++k)
        Add(kit, "spring2018_minigamebg_0" + std::to_string(k), Streamer(k));
    Add(kit, "spring2018_minigamebg_gradients", Gradients());
}
