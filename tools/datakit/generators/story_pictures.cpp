// The story scene's and the ending's pictures, painted: system/dialogue (the ribbon banner, the
// framed name plate and its stripe), the open present box qzaadd/presentbox2, the campaign
// endings (800 x 600 and 2048 x 1536 scenes; the seasonal ones inside the band from y 383) and
// ending/roll (ten credit captions with their shadows and eleven small pictures).
#include <cmath>
#include <string>

#include "shell/texture_registry.h"
#include "tools/datakit/generators/board_picture_art.h"
#include "tools/datakit/generators/registry_art.h"
#include "tools/datakit/generators/story_scene_art.h"
#include "tools/datakit/kit.h"

namespace {

using datakit::Canvas;
using datakit::Mix;
using datakit::Rgba;

const Rgba kClear{0, 0, 0, 0};
const Rgba kWhite{255, 255, 255, 255};
const Rgba kInk{40, 28, 24, 255};

// The sheet's three regions at the rectangles the scene draws them from.
Canvas DialogueSheet()
{
    Canvas c(1024, 512, kClear);
    // The banner (0, 0)-(379, 49): a red ribbon with notched ends and a gold seam.
    const Rgba red{200, 60, 60, 255}, dark{140, 30, 36, 255}, gold{250, 200, 90, 255};
    c.Rect(20, 6, 360, 44, red);
    for (int y = 6; y < 44; ++y) {
        const int notch = 12 - std::abs(y - 25) * 12 / 19;
        c.Rect(0, y, 20 - notch, y + 1, dark);
        c.Rect(360 + notch, y, 380, y + 1, dark);
    }
    c.Rect(20, 10, 360, 13, gold);
    c.Rect(20, 37, 360, 40, gold);
    for (int x = 60; x < 340; x += 70)
        c.Star(float(x), 25.0f, 8.0f, 3.5f, 5, gold);
    // The name plate (0, 100)-(679, 279): a cream board in a wooden frame with rounded corners.
    const Rgba wood{150, 96, 52, 255}, woodLight{196, 140, 84, 255}, cream{255, 246, 226, 255};
    c.Rect(6, 100, 674, 280, wood);
    c.Rect(0, 106, 680, 274, wood);
    c.Frame(4, 104, 676, 276, 3, woodLight);
    c.Rect(16, 114, 664, 266, cream);
    c.Frame(16, 114, 664, 266, 2, Mix(cream, wood, 0.35f));
    for (const int x : {26, 654})
        for (const int y : {124, 256})
            c.Disc(float(x), float(y), 4.0f, woodLight);
    // The stripe (0, 300)-(679, 329): a gold band that carries the speaker's name.
    for (int y = 300; y < 330; ++y) {
        const float t = float(y - 300) / 29.0f;
        c.Rect(0, y, 680, y + 1, Mix(Rgba{255, 224, 140, 255}, Rgba{214, 150, 60, 255}, t));
    }
    c.Rect(0, 300, 680, 302, Rgba{255, 245, 210, 255});
    return c;
}

// The open present: the box without its lid and the gift rising out of it with a glow.
Canvas OpenPresentBox()
{
    Canvas c(256, 256, kClear);
    c.Glow(128, 96, 96, Rgba{255, 240, 150, 200});
    const Rgba box{220, 50, 60, 255}, ribbon{255, 215, 70, 255}, ink{110, 20, 30, 255};
    c.Rect(44, 130, 212, 236, ink);
    c.Rect(48, 134, 208, 232, box);
    c.Rect(116, 134, 140, 232, ribbon);
    c.Rect(40, 126, 216, 140, Mix(box, ink, 0.4f));
    // The gift: a golden star over a small heart.
    c.Star(128, 78, 44, 18, 5, Rgba{255, 226, 90, 255});
    c.Star(128, 78, 30, 12, 5, Rgba{255, 248, 190, 255});
    c.Disc(118, 120, 10, Rgba{240, 90, 140, 255});
    c.Disc(138, 120, 10, Rgba{240, 90, 140, 255});
    for (float r = 8; r < 14; r += 1.0f)
        c.Star(128, 78, 60 + r, 2.0f, 8, Rgba{255, 255, 255, 40});
    return c;
}

struct SPalette {
    Rgba skyTop, skyBottom, hillFar, hillNear, sun, roof;
    bool night;
};

SPalette PaletteOf(const std::string& name)
{
    if (name == "halloween2018")
        return {{40, 20, 70, 255}, {230, 120, 60, 255}, {60, 40, 70, 255}, {30, 24, 40, 255}, {255, 200, 90, 255}, {200, 90, 40, 255}, true};
    if (name == "christmas2018" || name == "dozodazero")
        return {{30, 40, 90, 255}, {120, 150, 210, 255}, {220, 230, 245, 255}, {245, 250, 255, 255}, {255, 250, 220, 255}, {190, 40, 50, 255}, true};
    if (name == "summer2018" || name == "summer2019")
        return {{70, 170, 240, 255}, {200, 235, 255, 255}, {240, 220, 160, 255}, {60, 150, 200, 255}, {255, 240, 120, 255}, {240, 120, 60, 255}, false};
    if (name == "vovarizovere" || name == "dizarove")
        return {{60, 30, 80, 255}, {240, 150, 120, 255}, {120, 80, 120, 255}, {70, 50, 80, 255}, {255, 210, 150, 255}, {120, 60, 140, 255}, false};
    if (name == "spring2019" || name == "school" || name == "pellira")
        return {{140, 200, 250, 255}, {255, 220, 235, 255}, {160, 210, 140, 255}, {110, 180, 90, 255}, {255, 250, 210, 255}, {230, 110, 150, 255}, false};
    if (name == "zib" || name == "dazuzuzarar")
        return {{250, 150, 80, 255}, {255, 230, 170, 255}, {200, 150, 90, 255}, {150, 100, 60, 255}, {255, 240, 180, 255}, {170, 60, 40, 255}, false};
    return {{110, 170, 240, 255}, {255, 236, 200, 255}, {130, 190, 110, 255}, {80, 150, 70, 255}, {255, 240, 170, 255}, {200, 80, 60, 255}, false};
}

// A painted scene in (0, top)-(w, top + h): sky, sun or moon, two rows of hills, a village with a
// path leading to it and the party of travellers on the path.
void PaintScene(Canvas& c, int top, int w, int h, const std::string& name)
{
    const SPalette p = PaletteOf(name);
    const float s = float(w) / 800.0f;
    for (int y = 0; y < h; ++y)
        c.Rect(0, top + y, w, top + y + 1, Mix(p.skyTop, p.skyBottom, float(y) / float(h)));
    c.Glow(float(w) * 0.75f, float(top) + float(h) * 0.22f, 110.0f * s, Mix(p.sun, kWhite, 0.3f));
    c.Disc(float(w) * 0.75f, float(top) + float(h) * 0.22f, 46.0f * s, p.sun);
    if (p.night)
        for (int i = 0; i < 40; ++i)
            c.Disc(float((i * 137) % w), float(top + (i * 71) % (h / 3)), 2.0f * s, Rgba{255, 255, 230, 220});
    for (int x = 0; x < w; x += 2) {
        const float fx = float(x) / float(w);
        const int far = int(float(h) * (0.55f - 0.08f * std::sin(fx * 6.0f + 1.0f)));
        const int near = int(float(h) * (0.72f - 0.06f * std::sin(fx * 9.0f + 2.0f)));
        c.Rect(x, top + far, x + 2, top + h, p.hillFar);
        c.Rect(x, top + near, x + 2, top + h, p.hillNear);
    }
    // The village.
    for (int i = 0; i < 5; ++i) {
        const int hx = int((250.0f + 70.0f * float(i)) * s), hy = top + int(float(h) * 0.62f) - (i % 2) * int(10 * s);
        const int hw = int(26 * s), hh = int(30 * s);
        c.Rect(hx - hw, hy, hx + hw, hy + hh, Rgba{250, 236, 210, 255});
        for (int k = 0; k < int(22 * s); ++k)
            c.Rect(hx - hw - 4 + k * (hw + 4) / int(22 * s), hy - k, hx + hw + 4 - k * (hw + 4) / int(22 * s), hy - k + 1, p.roof);
        c.Rect(hx - int(6 * s), hy + hh - int(16 * s), hx + int(6 * s), hy + hh, kInk);
    }
    // The path and the travellers on it.
    for (int y = int(float(h) * 0.7f); y < h; ++y) {
        const float t = float(y) / float(h);
        const int half = int((t - 0.65f) * 600.0f * s);
        c.Rect(w / 2 - half, top + y, w / 2 + half, top + y + 1, Rgba{226, 196, 140, 255});
    }
    const Rgba coats[3] = {{70, 110, 200, 255}, {240, 200, 80, 255}, {200, 70, 90, 255}};
    for (int i = 0; i < 3; ++i) {
        const float cx = float(w) * (0.42f + 0.08f * float(i)), foot = float(top) + float(h) * 0.93f;
        c.Ellipse(cx, foot - 40.0f * s, 20.0f * s, 34.0f * s, coats[i]);
        c.Disc(cx, foot - 88.0f * s, 17.0f * s, Rgba{255, 220, 190, 255});
    }
}

// The side a picture is stored at: the next power of two.
int StoredSide(int side)
{
    int n = 1;
    while (n < side)
        n *= 2;
    return n;
}

// An ending picture of w x h, stored in the top left of a picture with sides of powers of two
// (1024 x 1024, 2048 x 2048): the texture loader stretches other sides to the next powers of two,
// and the ending's source rectangles address the scene's own pixels.
Canvas EndingPicture(const std::string& name, int w, int h, int bandTop, int bandHeight)
{
    Canvas c(StoredSide(w), StoredSide(h), Rgba{20, 16, 24, 255});
    PaintScene(c, bandTop, w, bandHeight, name);
    return c;
}

// Ten captions of ours at rows 30i (opaque left half, shadow right half) and the eleven small
// pictures at the roll's rectangles.
Canvas RollSheet()
{
    Canvas c(1024, 1024, kClear);
    const char* const captions[10] = {"TALLOWBY",     "THE BRIDGE", "THE HILLS", "THE RIDGE",   "THE INN",
                                      "THE FESTIVAL", "FRIENDS",    "RIVALS",    "THE BOARD",   "THANK YOU"};
    for (int i = 0; i < 10; ++i) {
        c.Label(captions[i], 200, 30 * i + 15, 2, kWhite);
        c.Label(captions[i], 600, 30 * i + 15, 2, Rgba{40, 24, 16, 255});
    }
    struct SRect {
        int x, y, w, h;
    };
    const SRect rects[11] = {{800, 0, 200, 40},   {800, 40, 100, 40},   {800, 80, 120, 40},  {800, 120, 90, 40},
                             {0, 300, 150, 360},  {200, 300, 180, 120}, {200, 500, 260, 240}, {500, 300, 300, 260},
                             {0, 750, 350, 100},  {700, 600, 300, 340}, {380, 750, 300, 200}};
    for (int i = 0; i < 11; ++i) {
        const SRect& r = rects[i];
        const Rgba tone = Mix(Rgba{255, 200, 120, 255}, Rgba{120, 170, 255, 255}, float(i) / 10.0f);
        if (r.h <= 40) {
            // A row of stars under a caption.
            for (int k = 0; k < r.w / 30; ++k)
                c.Star(float(r.x + 15 + 30 * k), float(r.y + 20), 12.0f, 5.0f, 5, tone);
            continue;
        }
        c.Rect(r.x, r.y, r.x + r.w, r.y + r.h, Mix(tone, kWhite, 0.6f));
        c.Frame(r.x, r.y, r.x + r.w, r.y + r.h, 4, tone);
        // A small scene in the frame: a hill and a figure.
        c.Ellipse(float(r.x + r.w / 2), float(r.y + r.h), float(r.w) * 0.6f, float(r.h) * 0.35f, Mix(tone, kInk, 0.3f));
        c.Disc(float(r.x + r.w / 2), float(r.y + r.h / 2), float(std::min(r.w, r.h)) * 0.15f, Rgba{255, 220, 190, 255});
        c.Ellipse(float(r.x + r.w / 2), float(r.y + r.h / 2) + float(std::min(r.w, r.h)) * 0.3f,
                  float(std::min(r.w, r.h)) * 0.14f, float(std::min(r.w, r.h)) * 0.2f, tone);
    }
    return c;
}

void Add(datakit::KitContext& kit, const std::string& path, const Canvas& c, bool big)
{
    const datakit::SArchivePath where = datakit::ArchiveOf(path);
    kit.AddToArchive(where.archive, where.entry + ".dat", big ? c.FastTextureFile() : c.TextureFile());
}

} // namespace

DATAKIT_GENERATOR(story_pictures)
{
    Add(kit, "system/dialogue", DialogueSheet(), false);
    Add(kit, "qzaadd/presentbox2", OpenPresentBox(), false);
    Add(kit, g_EndingRollPath, RollSheet(), false);
    for (const char* name : {"toren", "zib", "pellira", "odile"})
        Add(kit, std::string("ending/") + name, EndingPicture(name, 800, 600, 0, 600), false);
    for (const char* name : {"dazuzuzarar", "vovarizovere", "dizarove", "dozodazero"})
        Add(kit, std::string("ending/") + name, EndingPicture(name, 2048, 1536, 0, 1536), true);
    for (const char* name : {"school", "summer2018", "halloween2018", "christmas2018", "vbk2019", "spring2019", "summer2019"})
        Add(kit, std::string("ending/") + name, EndingPicture(name, 2048, 1536, 383, 1152), true);
}

namespace datakit {

void PaintEndingScene(Canvas& c, int top, int w, int h, const std::string& name)
{
    PaintScene(c, top, w, h, name);
}

} // namespace datakit
