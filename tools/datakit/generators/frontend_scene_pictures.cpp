// The pictures of the road to the title: the two splash marks (srf/nollet, srf/harlund, our own
// invented studio and publisher), the game's logo (system/title_logo), the four title strips
// (system/title_system), the glassy title bubbles and their shine, the title's corner badge
// (qzaadd/event_kestrevane2), the save slots' plates (system/entry_pic2), the dialog window
// (system/prepar_pic) and qzaadd/ostrel_menu: the lobby list's prompts, the join failures' caption
// lines and the load-error strips.
#include <cmath>
#include <string>
#include <vector>

#include "tools/datakit/generators/frontend_art.h"
#include "tools/datakit/kit.h"

namespace datakit {
namespace {

const Rgba kClear{0, 0, 0, 0};
const Rgba kWhite{255, 255, 255, 255};
const Rgba kInk{40, 44, 60, 255};
constexpr float kPi = 3.14159265f;

using Points = std::vector<std::pair<float, float>>;

// The splash marks fill the top-left 800 x 600 of a 1024 x 1024 picture (the device keeps
// textures a power of two in size), on white.
Canvas MarkCanvas()
{
    Canvas c(1024, 1024, kClear);
    c.Rect(0, 0, 800, 600, kWhite);
    return c;
}

// The first splash mark: a paper swallow in a ring over the studio's name.
Canvas StudioMark()
{
    Canvas c = MarkCanvas();
    const Rgba teal{20, 130, 150, 255}, deep{16, 70, 100, 255};
    c.Ring(400, 230, 150, 14, teal);
    c.Ring(400, 230, 128, 4, Rgba{20, 130, 150, 140});
    // The swallow: two swept wings and a forked tail.
    Polygon(c, {{300, 250}, {420, 160}, {520, 150}, {430, 215}, {470, 230}, {400, 250}}, deep);
    Polygon(c, {{400, 250}, {470, 230}, {500, 300}, {455, 268}, {430, 320}, {410, 275}}, teal);
    Polygon(c, {{300, 250}, {400, 250}, {410, 275}, {350, 280}}, Rgba{60, 170, 185, 255});
    SLettering name;
    name.top = deep;
    name.bottom = teal;
    Lettering(c, "NOLLET", 150, 400, 650, 490, 96, EFace::Bold, name);
    SLettering tag;
    tag.top = tag.bottom = Rgba{110, 120, 130, 255};
    Lettering(c, "g a m e   w o r k s", 200, 495, 600, 535, 30, EFace::Sans, tag);
    return c;
}

// The second splash mark: a hexagon of three facets with the publisher's name.
Canvas PublisherMark()
{
    Canvas c = MarkCanvas();
    const float cx = 400, cy = 220, r = 140;
    Points hex;
    for (int k = 0; k < 6; ++k)
        hex.push_back({cx + r * std::cos(kPi / 3 * float(k) - kPi / 2), cy + r * std::sin(kPi / 3 * float(k) - kPi / 2)});
    const Rgba facets[3] = {{230, 92, 60, 255}, {245, 160, 50, 255}, {190, 50, 70, 255}};
    for (int f = 0; f < 3; ++f)
        Polygon(c, {{cx, cy}, hex[size_t(2 * f)], hex[size_t(2 * f + 1)], hex[size_t((2 * f + 2) % 6)]}, facets[f]);
    c.Disc(cx, cy, 38, kWhite);
    c.Disc(cx, cy, 24, facets[2]);
    SLettering name;
    name.top = Rgba{70, 40, 50, 255};
    name.bottom = Rgba{150, 50, 60, 255};
    Lettering(c, "HARLUND", 130, 395, 670, 485, 92, EFace::SerifBold, name);
    SLettering tag;
    tag.top = tag.bottom = Rgba{120, 110, 110, 255};
    Lettering(c, "PLAY  \xC2\xB7  PUBLISHING", 200, 492, 600, 530, 28, EFace::Sans, tag);
    return c;
}

// The game's logo: its name lettered over a ribbon with the edition at the ribbon's end, stars at
// the sides. The title draws the logo 700 px wide about (cx, H / 2 - 50) and its strips over
// (cx - 200..cx + 204, H / 2 - 190..H / 2 + 194), so everything but the side stars stays above
// row 307 (the strips' top), and below row 234 (under the title's top bar on a 600-pixel screen).
Canvas TitleLogo()
{
    Canvas c(1024, 1024, kClear);
    // The ribbon.
    Polygon(c, {{70, 232}, {954, 232}, {990, 268}, {954, 304}, {70, 304}, {34, 268}}, Rgba{150, 40, 70, 255});
    Polygon(c, {{84, 238}, {940, 238}, {970, 268}, {940, 298}, {84, 298}, {54, 268}}, Rgba{214, 64, 96, 255});
    c.Rect(84, 242, 940, 246, Rgba{255, 255, 255, 70});
    SLettering name;
    name.top = Rgba{255, 246, 170, 255};
    name.bottom = Rgba{255, 150, 40, 255};
    name.outline = Rgba{70, 30, 60, 255};
    name.outlineWidth = 5;
    name.shadow = Rgba{40, 10, 40, 150};
    name.shadowDx = 3;
    name.shadowDy = 4;
    Lettering(c, "Tallowby!", 120, 236, 680, 300, 64, EFace::BoldOblique, name);
    SLettering edition;
    edition.top = kWhite;
    edition.bottom = Rgba{255, 226, 236, 255};
    edition.outline = Rgba{110, 20, 50, 255};
    edition.outlineWidth = 3;
    Lettering(c, "~ Corvenhold ~", 690, 248, 930, 290, 40, EFace::Bold, edition);
    // The stars: two at the ribbon's ends, the others beside the strips.
    const struct {
        float x, y, r;
    } stars[] = {{60, 200, 26}, {964, 196, 30}, {120, 460, 40}, {905, 560, 46}, {110, 760, 30}, {920, 830, 34}};
    for (const auto& s : stars) {
        c.Glow(s.x, s.y, s.r * 1.6f, Rgba{255, 255, 200, 120});
        c.Star(s.x, s.y, s.r, s.r * 0.42f, 5, Rgba{255, 226, 90, 255});
    }
    return c;
}

// The four title strips, 400 x 80 each, one below the other: a light plate with an icon at its
// left for new game, load game, settings and exit; the labels are drawn over them by the game.
Canvas TitleStrips()
{
    Canvas c(512, 512, kClear);
    const Rgba bodies[4][2] = {{{255, 252, 228, 255}, {252, 214, 120, 255}},
                               {{238, 255, 236, 255}, {150, 218, 140, 255}},
                               {{236, 246, 255, 255}, {150, 196, 240, 255}},
                               {{255, 238, 236, 255}, {240, 160, 150, 255}}};
    const Rgba rims[4] = {{190, 140, 40, 255}, {50, 140, 60, 255}, {56, 104, 176, 255}, {178, 70, 60, 255}};
    for (int i = 0; i < 4; ++i) {
        const int top = 80 * i;
        SPlate plate{bodies[i][0], bodies[i][1], rims[i], 4.0f, 30.0f, 0.45f,
                     Rgba{rims[i].r, rims[i].g, rims[i].b, 60}};
        Plate(c, 4, top + 4, 396, top + 76, plate);
        const float cx = 48, cy = float(top) + 40;
        const Rgba icon{rims[i].r, rims[i].g, rims[i].b, 210};
        c.Disc(cx, cy, 24, Rgba{255, 255, 255, 200});
        switch (i) {
        case 0: // new game: a sparkle
            c.Star(cx, cy, 18, 6, 4, icon);
            c.Star(cx + 12, cy - 12, 7, 2.5f, 4, icon);
            break;
        case 1: // load game: an open book
            Polygon(c, {{cx - 18, cy - 10}, {cx - 2, cy - 6}, {cx - 2, cy + 14}, {cx - 18, cy + 10}}, icon);
            Polygon(c, {{cx + 18, cy - 10}, {cx + 2, cy - 6}, {cx + 2, cy + 14}, {cx + 18, cy + 10}}, icon);
            break;
        case 2: { // settings: a cog
            Points cog;
            for (int k = 0; k < 16; ++k) {
                const float a = float(k) * kPi / 8.0f;
                const float r = k % 2 == 0 ? 19.0f : 14.0f;
                cog.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
            }
            Polygon(c, cog, icon);
            c.Disc(cx, cy, 6, Rgba{255, 255, 255, 255});
            break;
        }
        default: // exit: a door and an arrow
            c.Frame(int(cx - 14), int(cy - 18), int(cx + 4), int(cy + 18), 4, icon);
            Polygon(c, {{cx - 4, cy - 3}, {cx + 8, cy - 3}, {cx + 8, cy - 10}, {cx + 19, cy}, {cx + 8, cy + 10},
                        {cx + 8, cy + 3}, {cx - 4, cy + 3}},
                    icon);
            break;
        }
    }
    return c;
}

// A bubble's skin, wrapped around a sphere and added to the picture behind it: a dark film (dark
// adds nothing) with faint swirls of two colours, so a bubble tints what is behind it.
Canvas BubbleSkin(Rgba a, Rgba b)
{
    Canvas c(128, 128, kClear);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const float u = float(x) / 128.0f, v = float(y) / 128.0f;
            const float wave = 0.5f + 0.5f * std::sin((u * 3.0f + std::sin(v * 6.2831853f) * 0.35f) * 6.2831853f);
            const float glow = 0.06f + 0.34f * wave * wave * wave;
            auto channel = [&](uint8_t p, uint8_t q) {
                return uint8_t((float(p) + (float(q) - float(p)) * wave) * glow);
            };
            c.Plot(x, y, Rgba{channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), 255}, 1.0f);
        }
    return c;
}

// The shine over every bubble: a soft highlight and a faint rim.
Canvas BubbleShine()
{
    Canvas c(128, 128, kClear);
    c.Ring(64, 64, 60, 4, Rgba{200, 235, 255, 90});
    c.Glow(46, 42, 26, Rgba{255, 255, 255, 150});
    c.Disc(44, 40, 7, Rgba{255, 255, 255, 200});
    c.Glow(86, 90, 10, Rgba{255, 255, 255, 80});
    return c;
}

// The title's corner badge: a rosette with a star, neutral (it advertises nothing). The title
// draws it 1:1 into the screen's top-right 256 x 256; on an 800-pixel screen the strips reach
// x 60 of it from row 110 down, so the rosette keeps to the top right (x 70.., y ..186).
Canvas CornerBadge()
{
    Canvas c(256, 256, kClear);
    const float cx = 160, cy = 96, k = 0.76f;
    Points petals;
    for (int n = 0; n < 32; ++n) {
        const float a = float(n) * kPi / 16.0f;
        const float r = (n % 2 == 0 ? 118.0f : 104.0f) * k;
        petals.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    Polygon(c, petals, Rgba{70, 110, 190, 255});
    GlassDisc(c, cx, cy, 96 * k, Rgba{120, 170, 240, 255});
    c.Disc(cx, cy, 86 * k, Rgba{236, 244, 255, 255});
    c.Ring(cx, cy, 80 * k, 4 * k, Rgba{70, 110, 190, 255});
    c.Star(cx, cy, 56 * k, 23 * k, 5, Rgba{250, 200, 60, 255});
    c.Star(cx, cy - 4 * k, 50 * k, 20 * k, 5, Rgba{255, 230, 120, 255});
    c.Glow(cx - 28 * k, cy - 36 * k, 30 * k, Rgba{255, 255, 255, 120});
    return c;
}

// The slot plates: a used slot (rows 0..119) with a name bar, the two count lines and a window
// for the portrait at its right; an empty slot (rows 120..239), plain and faded.
Canvas SlotPlates()
{
    Canvas c(512, 256, kClear);
    SPlate used{Rgba{255, 253, 244, 255}, Rgba{244, 232, 206, 255}, Rgba{150, 110, 60, 255}, 5.0f, 20.0f, 0.3f,
                Rgba{150, 110, 60, 50}};
    Plate(c, 2, 2, 498, 118, used);
    // The name bar and the rules under the counts. The game writes "Stars" and "Cards" with their
    // counts 24 rows apart about the plate's middle; their letters fill the rows 47..64 and
    // 71..89, so the rules run in the gaps below them (rows 67 and 92).
    SPlate bar{Rgba{255, 236, 190, 255}, Rgba{246, 206, 130, 255}, Rgba{190, 140, 60, 255}, 2.0f, 9.0f, 0.3f, kClear};
    Plate(c, 16, 10, 330, 40, bar);
    for (int line : {67, 92})
        c.Rect(76, line, 330, line + 2, Rgba{190, 160, 110, 160});
    // A star and a card beside the two rows.
    c.Star(58, 60, 10, 4.5f, 5, Rgba{240, 190, 40, 255});
    Polygon(c, {{50, 75}, {64, 75}, {64, 94}, {50, 94}}, Rgba{110, 140, 210, 255});
    // The portrait window.
    SPlate window{Rgba{214, 234, 255, 255}, Rgba{170, 206, 246, 255}, Rgba{120, 90, 50, 255}, 4.0f, 12.0f, 0.0f,
                  kClear};
    Plate(c, 359, 6, 494, 113, window);
    c.Glow(400, 30, 40, Rgba{255, 255, 255, 120});

    SPlate empty{Rgba{244, 244, 246, 220}, Rgba{220, 220, 226, 220}, Rgba{160, 160, 170, 220}, 4.0f, 20.0f, 0.2f,
                 kClear};
    Plate(c, 2, 122, 498, 238, empty);
    for (int x = 24; x < 476; x += 24)
        c.Rect(x, 134, x + 12, 136, Rgba{180, 180, 190, 200});
    for (int x = 24; x < 476; x += 24)
        c.Rect(x, 224, x + 12, 226, Rgba{180, 180, 190, 200});
    return c;
}

// The dialog window (0, 0)-(419, 199) with a header stripe, the dot (420, 0)-(459, 39), and the
// dialog's two picture buttons on the strip (0, 400)-(399, 499): a green one and a red one, each
// 200 x 100 with the lit rim of a pressable plate and nothing written on it.
Canvas DialogSheet()
{
    Canvas c(512, 512, kClear);
    SPlate frame{Rgba{255, 255, 255, 250}, Rgba{240, 244, 250, 250}, Rgba{70, 100, 160, 255}, 6.0f, 22.0f, 0.0f,
                 kClear};
    Plate(c, 2, 2, 418, 198, frame);
    SPlate header{Rgba{150, 190, 240, 255}, Rgba{96, 140, 210, 255}, Rgba{70, 100, 160, 255}, 0.0f, 14.0f, 0.4f,
                  kClear};
    Plate(c, 12, 12, 408, 40, header);
    c.Disc(30, 26, 7, kWhite);
    c.Rect(12, 168, 408, 170, Rgba{70, 100, 160, 90});
    c.Disc(440, 20, 16, Rgba{70, 100, 160, 255});
    c.Disc(436, 16, 5, Rgba{255, 255, 255, 170});
    const Rgba tops[2] = {Rgba{150, 226, 140, 255}, Rgba{246, 150, 140, 255}};
    const Rgba bottoms[2] = {Rgba{70, 170, 80, 255}, Rgba{200, 70, 64, 255}};
    const Rgba rims[2] = {Rgba{40, 110, 50, 255}, Rgba{130, 40, 36, 255}};
    for (int i = 0; i < 2; ++i) {
        SPlate button{tops[i], bottoms[i], rims[i], 4.0f, 26.0f, 0.45f, kClear};
        Plate(c, 200 * i + 6, 406, 200 * i + 194, 494, button);
        c.Rect(200 * i + 24, 414, 200 * i + 176, 418, Rgba{255, 255, 255, 110});
    }
    return c;
}

// A prompt of the lobby list, 420 x 200 at x: a framed panel with an input well where the page
// writes the typed text (its left edge at 80, centred on row 86) and the prompt's mark at the left.
void LobbyPrompt(Canvas& c, int x, bool search)
{
    SPlate frame{Rgba{255, 250, 240, 250}, Rgba{240, 226, 204, 250}, Rgba{118, 86, 52, 255}, 5.0f, 20.0f, 0.25f,
                 kClear};
    Plate(c, x + 2, 2, x + 418, 198, frame);
    SPlate band{Rgba{250, 214, 150, 255}, Rgba{226, 176, 100, 255}, Rgba{150, 104, 62, 255}, 0.0f, 12.0f, 0.4f,
                kClear};
    Plate(c, x + 12, 12, x + 408, 36, band);
    SPlate well{Rgba{232, 226, 216, 255}, Rgba{255, 255, 255, 255}, Rgba{150, 120, 90, 255}, 2.0f, 8.0f, 0.0f,
                kClear};
    Plate(c, x + 70, 66, x + 390, 106, well);
    const Rgba ink{150, 104, 62, 255};
    if (search) {
        c.Ring(float(x) + 38.0f, 80.0f, 11.0f, 4.0f, ink);
        Polygon(c, {{float(x) + 44.0f, 89.0f}, {float(x) + 49.0f, 84.0f}, {float(x) + 60.0f, 97.0f},
                    {float(x) + 55.0f, 102.0f}},
                ink);
    } else {
        c.Ring(float(x) + 40.0f, 76.0f, 9.0f, 4.0f, ink);
        SPlate lock{Rgba{250, 200, 90, 255}, Rgba{210, 150, 50, 255}, ink, 2.0f, 4.0f, 0.3f, kClear};
        Plate(c, x + 26, 78, x + 55, 104, lock);
        c.Disc(float(x) + 40.5f, 89.0f, 3.0f, ink);
    }
}

// The lobby prompts at (0, 0) and (420, 0); the join failures' caption lines (400 x 30) from
// (400, 320) down: the common first line, then those of the joiner banned, the host banned and
// the ticket refused; the load-error message in two strips of 400 x 30 at rows 500..529 and
// 530..559.
Canvas LobbyMenuSheet()
{
    Canvas c(1024, 1024, kClear);
    LobbyPrompt(c, 0, false);
    LobbyPrompt(c, 420, true);
    SLettering line;
    line.top = Rgba{96, 96, 96, 255};
    line.bottom = Rgba{70, 70, 70, 255};
    const char* const captions[4] = {"You could not join this room:", "you are not allowed in it.",
                                     "its host may not open rooms now.", "your sign-in could not be checked."};
    for (int k = 0; k < 4; ++k)
        Lettering(c, captions[k], 400, 320 + 30 * k, 800, 350 + 30 * k, 22, k == 0 ? EFace::Bold : EFace::Sans,
                  line);
    SLettering ink;
    ink.top = Rgba{170, 40, 40, 255};
    ink.bottom = Rgba{120, 20, 30, 255};
    Lettering(c, "This save could not be loaded.", 0, 500, 400, 530, 24, EFace::Bold, ink);
    SLettering note;
    note.top = note.bottom = Rgba{90, 90, 100, 255};
    Lettering(c, "Please choose another slot.", 0, 530, 400, 560, 22, EFace::Sans, note);
    return c;
}

} // namespace
} // namespace datakit

DATAKIT_GENERATOR(frontend_scene_pictures)
{
    using namespace datakit;
    kit.AddToArchive("data/srf.pak", "nollet.dat", StudioMark().TextureFile());
    kit.AddToArchive("data/srf.pak", "harlund.dat", PublisherMark().TextureFile());
    const char* system = "data/system.pak";
    kit.AddToArchive(system, "title_logo.dat", TitleLogo().TextureFile());
    kit.AddToArchive(system, "title_system.dat", TitleStrips().TextureFile());
    // Added to a light warm backdrop, so blues, greens and violets show best.
    const Rgba films[4][2] = {{{70, 120, 255, 255}, {40, 220, 255, 255}},
                              {{60, 230, 150, 255}, {40, 150, 255, 255}},
                              {{150, 90, 255, 255}, {60, 190, 255, 255}},
                              {{90, 200, 255, 255}, {200, 240, 255, 255}}};
    for (int k = 0; k < 4; ++k)
        kit.AddToArchive(system, "title_bubble" + std::to_string(k + 1) + ".dat",
                         BubbleSkin(films[k][0], films[k][1]).TextureFile());
    kit.AddToArchive(system, "title_bubble.dat", BubbleShine().TextureFile());
    kit.AddToArchive("data/qzaadd.pak", "event_kestrevane2.dat", CornerBadge().TextureFile());
    kit.AddToArchive(system, "entry_pic2.dat", SlotPlates().TextureFile());
    kit.AddToArchive(system, "prepar_pic.dat", DialogSheet().TextureFile());
    kit.AddToArchive("data/qzaadd.pak", "ostrel_menu.dat", LobbyMenuSheet().TextureFile());
}
