// The gallery's pictures: the two box-art covers (the travellers of Tallowby on the board under
// the game's title), the thumbnails of all seventeen pictures (the picture drawn small in the
// cell the gallery shows), the singer of the music player at rest and singing, the playing mark,
// and the two voice-set buttons of the unit with a minion. The figures are the kit's own unit
// figures (the story list's faces are the units' portraits, which the unit figures make).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "database/unit_def.h"
#include "tools/datakit/generators/board_picture_art.h"
#include "tools/datakit/generators/registry_art.h"
#include "tools/datakit/generators/story_scene_art.h"
#include "tools/datakit/generators/unit_figure_art.h"
#include "tools/datakit/generators/unit_figure_pictures.h"
#include "tools/datakit/kit.h"

namespace {

using datakit::Canvas;
using datakit::Mix;
using datakit::Rgba;

const Rgba kClear{0, 0, 0, 0};
const Rgba kWhite{255, 255, 255, 255};
const Rgba kInk{40, 28, 24, 255};

// The figure frame of a unit in a pose, as colours (clear where the figure is not).
struct SFigure {
    std::vector<uint32_t> argb; // 256 x 256
    int hx = 128, hy = 128, r = 40;
    bool ok = false;
};

SFigure FigureOf(int32_t unit, int32_t pose, int32_t variant = 0)
{
    SFigure f;
    const SUnitDef* def = Db_FindUnit(unit);
    if (!def)
        return f;
    const figureart::SFigureLayout l = figureart::Layout(unit, 0, pose);
    const datakit::CIndexedPicture pic = figureart::BodyPicture(l, def->key, pose);
    const std::vector<uint32_t> palette = figureart::BodyPalette(def->key, variant);
    f.argb.assign(size_t(pic.Width()) * size_t(pic.Height()), 0u);
    for (int y = 0; y < pic.Height(); ++y)
        for (int x = 0; x < pic.Width(); ++x) {
            const uint8_t i = pic.Get(x, y);
            f.argb[size_t(y) * 256 + size_t(x)] = i < palette.size() ? palette[i] : 0u;
        }
    f.hx = l.hx;
    f.hy = l.hy;
    f.r = l.r;
    f.ok = true;
    return f;
}

// The square (sx, sy, side) of the figure frame drawn into (dx, dy, size), mirrored when asked,
// each pixel the average of the frame pixels it covers.
void Stamp(Canvas& c, const SFigure& f, float sx, float sy, float side, float dx, float dy, float size, bool mirror)
{
    if (!f.ok || size < 1.0f)
        return;
    const float step = side / size;
    const int n = std::max(1, int(std::ceil(step)));
    for (int y = 0; y < int(size); ++y)
        for (int x = 0; x < int(size); ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            int count = 0;
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i, ++count) {
                    int px = int(sx + (float(x) + (float(i) + 0.5f) / float(n)) * step);
                    const int py = int(sy + (float(y) + (float(j) + 0.5f) / float(n)) * step);
                    if (mirror)
                        px = int(2.0f * sx + side) - 1 - px;
                    if (px < 0 || py < 0 || px > 255 || py > 255)
                        continue;
                    const uint32_t p = f.argb[size_t(py) * 256 + size_t(px)];
                    const float alpha = float(p >> 24) / 255.0f;
                    r += float((p >> 16) & 0xFF) * alpha;
                    g += float((p >> 8) & 0xFF) * alpha;
                    b += float(p & 0xFF) * alpha;
                    a += alpha;
                }
            if (a <= 0.0f)
                continue;
            c.Plot(int(dx) + x, int(dy) + y, Rgba{uint8_t(r / a), uint8_t(g / a), uint8_t(b / a), 255},
                   a / float(count));
        }
}

// A whole figure standing with its feet at (cx, foot), `height` pixels tall.
void StandingFigure(Canvas& c, int32_t unit, int32_t pose, float cx, float foot, float height, bool mirror)
{
    const SFigure f = FigureOf(unit, pose);
    c.Ellipse(cx, foot - height * 0.02f, height * 0.22f, height * 0.05f, Rgba{0, 0, 0, 70});
    Stamp(c, f, 0.0f, 0.0f, 256.0f, cx - height / 2.0f, foot - height, height, mirror);
}

// The head and shoulders of a figure into the square (dx, dy, size).
void Head(Canvas& c, int32_t unit, int32_t pose, int32_t variant, float dx, float dy, float size, bool mirror)
{
    const SFigure f = FigureOf(unit, pose, variant);
    const float half = float(f.r + 22);
    Stamp(c, f, float(f.hx) - half, float(f.hy) + 8.0f - half, 2.0f * half, dx, dy, size, mirror);
}

struct SCover {
    Rgba skyTop, skyBottom, board, boardDark;
    int32_t units[4];
    bool night;
};

SCover CoverOf(const std::string& name)
{
    if (name == "newboxart")
        return {{36, 30, 90, 255}, {240, 140, 120, 255}, {120, 80, 160, 255}, {70, 40, 110, 255},
                {20013, 105, 104, 20014}, true};
    return {{90, 170, 250, 255}, {255, 236, 190, 255}, {120, 190, 90, 255}, {70, 130, 60, 255}, {101, 100, 103, 102},
            false};
}

// A cover of w x h into (left, top): sky, the sun or stars, the board's tiles in rows going back,
// four travellers on it, the biggest in front, and the title band.
void PaintCover(Canvas& c, int left, int top, int w, int h, const std::string& name)
{
    const SCover k = CoverOf(name);
    const float s = float(w) / 1440.0f;
    for (int y = 0; y < h; ++y)
        c.Rect(left, top + y, left + w, top + y + 1, Mix(k.skyTop, k.skyBottom, float(y) / float(h)));
    const float cx = float(left) + float(w) / 2.0f;
    if (k.night)
        for (int i = 0; i < 60; ++i)
            c.Star(float(left + (i * 263) % w), float(top + (i * 151) % (h / 2)), 9.0f * s, 3.5f * s, 5,
                   Rgba{255, 250, 210, 230});
    c.Glow(cx, float(top) + float(h) * 0.42f, 520.0f * s, Rgba{255, 240, 200, 160});
    // The board: rows of rounded tiles, smaller towards the horizon.
    const float horizon = float(top) + float(h) * 0.55f;
    for (int row = 0; row < 7; ++row) {
        const float t = float(row) / 6.0f;
        const float y = horizon + t * t * float(h) * 0.42f;
        const float tile = (40.0f + 150.0f * t * t) * s;
        const int count = 9 - row / 2;
        for (int i = -count / 2; i <= count / 2; ++i) {
            const float x = cx + float(i) * tile * 1.25f;
            const Rgba tone = (i + row) % 3 == 0 ? Rgba{240, 90, 90, 255}
                              : (i + row) % 3 == 1 ? Rgba{90, 140, 240, 255}
                                                   : Rgba{250, 210, 80, 255};
            c.Ellipse(x, y + tile * 0.12f, tile * 0.55f, tile * 0.25f, k.boardDark);
            c.Ellipse(x, y, tile * 0.55f, tile * 0.25f, Mix(tone, k.board, 0.25f));
        }
    }
    // The travellers: two behind at the sides, two in front.
    const float foot = float(top) + float(h) * 0.9f;
    StandingFigure(c, k.units[0], 0, cx - 420.0f * s, foot - 160.0f * s, 620.0f * s, false);
    StandingFigure(c, k.units[3], 0, cx + 420.0f * s, foot - 160.0f * s, 620.0f * s, true);
    StandingFigure(c, k.units[1], 3, cx - 200.0f * s, foot, 860.0f * s, false);
    StandingFigure(c, k.units[2], 3, cx + 220.0f * s, foot, 860.0f * s, true);
    // The title band.
    const int bandTop = top + int(90.0f * s), bandBottom = top + int(330.0f * s);
    c.Rect(left + int(80 * s), bandTop, left + w - int(80 * s), bandBottom, Rgba{150, 40, 40, 235});
    c.Frame(left + int(80 * s), bandTop, left + w - int(80 * s), bandBottom, std::max(2, int(10 * s)),
            Rgba{250, 210, 90, 255});
    c.Label("TALLOWBY", int(cx), (bandTop + bandBottom) / 2, std::max(1, int(16.0f * s)), kWhite);
}

// The cell of a thumbnail: (13, 61), 229 x 134.
constexpr int kCellX = 13, kCellY = 61, kCellW = 229, kCellH = 134;

bool IsCover(const std::string& name)
{
    return name == "originalboxart" || name == "newboxart";
}

// A thumbnail: a paper card around the cell that holds the picture drawn small.
Canvas Thumbnail(const std::string& name)
{
    Canvas c(256, 256, Rgba{250, 244, 228, 255});
    c.Frame(0, 0, 256, 256, 4, Rgba{200, 170, 120, 255});
    Canvas small(kCellW, kCellH, kClear);
    if (IsCover(name)) {
        const SCover k = CoverOf(name);
        small.VerticalGradient(Mix(k.skyTop, kInk, 0.4f), Mix(k.skyBottom, kInk, 0.4f));
        const int w = kCellH * 1440 / 2048;
        PaintCover(small, (kCellW - w) / 2, 0, w, kCellH, name);
    } else {
        datakit::PaintEndingScene(small, 0, kCellW, kCellH, name);
    }
    for (int y = 0; y < kCellH; ++y)
        for (int x = 0; x < kCellW; ++x)
            c.Put(kCellX + x, kCellY + y, small.At(x, y));
    c.Frame(kCellX - 2, kCellY - 2, kCellX + kCellW + 2, kCellY + kCellH + 2, 2, Rgba{120, 90, 60, 255});
    return c;
}

// The singer of the music player, 256 x 256: at rest, or singing with notes around her.
Canvas Singer(bool singing)
{
    Canvas c(256, 256, kClear);
    if (singing)
        c.Glow(128, 120, 120, Rgba{255, 230, 150, 150});
    const SFigure f = FigureOf(105, singing ? 3 : 0);
    Stamp(c, f, 0, 0, 256, 0, 0, 256, false);
    if (singing)
        for (int i = 0; i < 3; ++i) {
            const float x = 190.0f + 18.0f * float(i % 2), y = 50.0f + 45.0f * float(i);
            const Rgba note{250, 120, 160, 255};
            c.Ellipse(x, y + 20, 9, 7, note);
            c.Rect(int(x) + 6, int(y) - 8, int(x) + 9, int(y) + 20, note);
            c.Rect(int(x) + 6, int(y) - 8, int(x) + 18, int(y) - 4, note);
        }
    return c;
}

// The playing mark: a white note (the entry's colour tints it).
Canvas NowPlaying()
{
    Canvas c(64, 64, kClear);
    c.Ellipse(22, 48, 12, 9, kWhite);
    c.Ellipse(46, 42, 12, 9, kWhite);
    c.Rect(31, 8, 35, 48, kWhite);
    c.Rect(55, 4, 59, 42, kWhite);
    c.Rect(31, 6, 59, 14, kWhite);
    return c;
}

// A voice-set button: a round badge in the cell (10, 10) 105 x 105 with the unit's head.
Canvas VoiceSetButton(int32_t unit, Rgba rim)
{
    Canvas c(128, 128, kClear);
    c.Disc(62.5f, 62.5f, 52.0f, rim);
    c.Disc(62.5f, 62.5f, 46.0f, Rgba{250, 246, 236, 255});
    Canvas head(84, 84, kClear);
    Head(head, unit, 0, 0, 0, 0, 84, false);
    for (int y = 0; y < 84; ++y)
        for (int x = 0; x < 84; ++x) {
            const float dx = float(x) - 42.0f, dy = float(y) - 42.0f;
            if (dx * dx + dy * dy > 44.0f * 44.0f)
                continue;
            const Rgba p = head.At(x, y);
            if (p.a)
                c.Plot(21 + x, 21 + y, Rgba{p.r, p.g, p.b, 255}, float(p.a) / 255.0f);
        }
    return c;
}

void Add(datakit::KitContext& kit, const std::string& path, const Canvas& c, bool big)
{
    const datakit::SArchivePath where = datakit::ArchiveOf(path);
    kit.AddToArchive(where.archive, where.entry + ".dat", big ? c.FastTextureFile() : c.TextureFile());
}

} // namespace

DATAKIT_GENERATOR(gallery_pictures)
{
    // The covers: 1440 x 2048 in the top left of a 2048 square (the loader's sides are powers of two).
    for (const char* name : {"originalboxart", "newboxart"}) {
        Canvas cover(2048, 2048, Rgba{20, 16, 24, 255});
        PaintCover(cover, 0, 0, 1440, 2048, name);
        Add(kit, std::string("ending/") + name, cover, true);
    }
    for (const char* name : {"originalboxart", "newboxart", "toren", "zib", "pellira", "odile", "dazuzuzarar",
                             "vovarizovere", "dizarove", "dozodazero", "school", "summer2018", "halloween2018",
                             "christmas2018", "vbk2019", "spring2019", "summer2019"})
        kit.AddToArchive("data/gallery.pak", std::string("thumb_") + name + ".dat",
                         Thumbnail(name).TextureFile());
    Add(kit, "qzaadd/bgm_lisette_idle", Singer(false), false);
    Add(kit, "qzaadd/bgm_lisette_singing", Singer(true), false);
    Add(kit, "qzaadd/bgm_now_playing", NowPlaying(), false);
    Add(kit, "qzaadd/gal_minion_voiceBtn0", VoiceSetButton(20027, Rgba{90, 150, 230, 255}), false);
    Add(kit, "qzaadd/gal_minion_voiceBtn1", VoiceSetButton(30002, Rgba{230, 120, 70, 255}), false);
}
