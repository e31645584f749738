// The seasonal events' banner pictures: each event's lettered logo (a 512 x 256 picture the banner
// strip draws above its band) and its tutorial pages (256 x 256 small scenes: a strip of board
// panels, a figure and the event's own thing: presents, chocolate, machine parts, candy, snow,
// treats, bosses), the Christmas 2017 and Valentine 2018 pages as 226 x 128 cells of one sheet;
// and the 2019 events' boss pictures (standing and defeated), unlock pictures, currency icons
// and the heart.
#include <cmath>
#include <string>
#include <vector>

#include "tools/datakit/generators/board_picture_art.h"
#include "tools/datakit/generators/frontend_art.h"
#include "tools/datakit/generators/piece_art.h"
#include "tools/datakit/generators/registry_art.h"
#include "tools/datakit/kit.h"

namespace {

using datakit::Canvas;
using datakit::Rgba;

constexpr float kPi = 3.14159265f;
const Rgba kClear{0, 0, 0, 0};
// Used for outlines and eyes, and mixed into other colours to darken them.
const Rgba kInk{40, 32, 36, 255};
const Rgba kWhite{255, 255, 255, 255};

// The themes below are filled in by position, so a field added or moved here shifts their values.
// The accent colours the coat, the marked panels, the logo's plate and the icon's badge.
struct STheme {
    const char* title;
    Rgba sky, ground, accent, thing;
    int thing_kind; // 0 present, 1 chocolate, 2 gear, 3 candy, 4 snowball, 5 coin, 6 boss, 7 shell
};

// The path decides both the archive and the entry through ArchiveOf, so callers give it without an
// extension.
void Add(datakit::KitContext& kit, const std::string& path, const Canvas& picture)
{
    const datakit::SArchivePath where = datakit::ArchiveOf(path);
    kit.AddToArchive(where.archive, where.entry + ".dat", picture.TextureFile());
}

// Pads to two digits for file names: 3 gives "03" and 12 gives "12".
std::string Two(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// Draws one object centred on (x, y) with r as its rough half size. Some parts go further: the
// candy's wrapper reaches 1.5 r to each side and the boss's horns 1.4 r upwards, so leave room
// when placing them.
void Thing(Canvas& c, int kind, float x, float y, float r, Rgba colour)
{
    switch (kind) {
    case 0: // a present with a ribbon
        c.Rect(int(x - r), int(y - r), int(x + r), int(y + r), colour);
        // The ribbon's two bands cross over the box and so must follow it.
        c.Rect(int(x - r * 0.2f), int(y - r), int(x + r * 0.2f), int(y + r), Rgba{255, 220, 90, 255});
        c.Rect(int(x - r), int(y - r * 0.2f), int(x + r), int(y + r * 0.2f), Rgba{255, 220, 90, 255});
        c.Ellipse(x - r * 0.35f, y - r * 1.1f, r * 0.4f, r * 0.25f, Rgba{255, 220, 90, 255});
        c.Ellipse(x + r * 0.35f, y - r * 1.1f, r * 0.4f, r * 0.25f, Rgba{255, 220, 90, 255});
        break;
    case 1: // a chocolate heart
        // Each disc reaches 0.45 r + 0.55 r = r from the middle, which meets the ends of the
        // triangle's top side and closes the heart's outline.
        c.Disc(x - r * 0.45f, y - r * 0.2f, r * 0.55f, colour);
        c.Disc(x + r * 0.45f, y - r * 0.2f, r * 0.55f, colour);
        datakit::Polygon(c, {{x - r, y}, {x + r, y}, {x, y + r}}, colour);
        c.Disc(x - r * 0.5f, y - r * 0.4f, r * 0.15f, Rgba{255, 255, 255, 120});
        break;
    case 2: // a machine part: a gear
        c.Star(x, y, r, r * 0.75f, 10, colour);
        c.Disc(x, y, r * 0.35f, datakit::Mix(colour, kInk, 0.5f));
        break;
    case 3: // a wrapped candy
        // The wrapper ends go first: their tips at 0.7 r disappear under the body's disc of 0.8 r.
        datakit::Polygon(c, {{x - r * 0.7f, y}, {x - r * 1.5f, y - r * 0.6f}, {x - r * 1.5f, y + r * 0.6f}}, colour);
        datakit::Polygon(c, {{x + r * 0.7f, y}, {x + r * 1.5f, y - r * 0.6f}, {x + r * 1.5f, y + r * 0.6f}}, colour);
        c.Disc(x, y, r * 0.8f, colour);
        c.Disc(x - r * 0.25f, y - r * 0.25f, r * 0.2f, Rgba{255, 255, 255, 150});
        break;
    case 4: // a snowball
        // The snowball ignores the colour passed in. The theme's thing colour then shows only in
        // the lower part of the logo's lettering.
        c.Disc(x, y, r, Rgba{240, 248, 255, 255});
        c.Ring(x, y, r, 2.0f, Rgba{150, 180, 210, 255});
        c.Disc(x - r * 0.3f, y - r * 0.3f, r * 0.25f, kWhite);
        break;
    case 5: // a coin
        // The rim and the star have fixed colours; only the face takes the theme's.
        c.Disc(x, y, r, Rgba{200, 150, 30, 255});
        c.Disc(x, y, r * 0.8f, colour);
        c.Star(x, y, r * 0.5f, r * 0.22f, 5, Rgba{255, 250, 200, 255});
        break;
    case 6: { // a boss: a big horned head
        c.Disc(x, y, r, colour);
        datakit::Polygon(c, {{x - r * 0.8f, y - r * 0.5f}, {x - r * 1.2f, y - r * 1.4f}, {x - r * 0.3f, y - r * 0.9f}},
                         Rgba{240, 230, 200, 255});
        datakit::Polygon(c, {{x + r * 0.8f, y - r * 0.5f}, {x + r * 1.2f, y - r * 1.4f}, {x + r * 0.3f, y - r * 0.9f}},
                         Rgba{240, 230, 200, 255});
        // Boss() draws its crosses over these eyes by fixed coordinates, so moving the eyes means
        // moving the crosses as well.
        c.Disc(x - r * 0.35f, y - r * 0.1f, r * 0.18f, kWhite);
        c.Disc(x + r * 0.35f, y - r * 0.1f, r * 0.18f, kWhite);
        c.Disc(x - r * 0.35f, y - r * 0.1f, r * 0.08f, kInk);
        c.Disc(x + r * 0.35f, y - r * 0.1f, r * 0.08f, kInk);
        c.Rect(int(x - r * 0.4f), int(y + r * 0.4f), int(x + r * 0.4f), int(y + r * 0.55f), kInk);
        break;
    }
    default: // a sea shell
        // Five overlapping ribs from -0.6 r to 0.6 r, each a little whiter than the one to its
        // left.
        for (int k = 0; k < 5; ++k)
            c.Ellipse(x + (float(k) - 2.0f) * r * 0.3f, y, r * 0.22f, r * 0.8f, datakit::Mix(colour, kWhite, 0.1f * float(k)));
        c.Rect(int(x - r * 0.3f), int(y + r * 0.6f), int(x + r * 0.3f), int(y + r * 0.9f), colour);
        break;
    }
}

// A small figure: a body, a head with eyes, facing right.
void Figure(Canvas& c, float x, float y, Rgba coat)
{
    // The body comes first so that the head covers its top. It ends 52 below y; Scene passes
    // groundY - 38, which puts the feet 14 pixels below the horizon, over the panels.
    c.Ellipse(x, y + 26.0f, 20.0f, 26.0f, coat);
    c.Disc(x, y - 12.0f, 20.0f, Rgba{255, 224, 196, 255});
    c.Ellipse(x, y - 26.0f, 22.0f, 10.0f, datakit::Mix(coat, kInk, 0.4f));
    // Both eyes are right of the head's centre, and this alone makes the figure face right.
    c.Disc(x + 6.0f, y - 12.0f, 3.0f, kInk);
    c.Disc(x + 14.0f, y - 12.0f, 3.0f, kInk);
}

// A tutorial scene: sky and ground, a row of board panels, a figure and the event's things,
// arranged differently on each page; the page's number in a badge.
Canvas Scene(const STheme& t, int page, int w = 256, int h = 256)
{
    Canvas c(w, h, t.sky);
    c.VerticalGradient(t.sky, datakit::Mix(t.sky, kWhite, 0.45f));
    // The horizon is at two thirds of the height: 170 for a 256-pixel page and 85 for a 128-pixel
    // cell.
    const int groundY = h * 2 / 3;
    c.Rect(0, groundY, w, h, t.ground);
    // Whole-number division: 256 / 5 is 51 and 226 / 5 is 45, so one pixel column at the right
    // belongs to no panel.
    const int tiles = 5, tw = w / tiles;
    for (int i = 0; i < tiles; ++i) {
        // The page number shifts the accented panels: page 0 marks the first and fourth, page 1
        // only the third, page 2 the second and fifth.
        const Rgba tile = (i + page) % 3 == 0 ? t.accent : datakit::Mix(t.ground, kWhite, 0.35f);
        c.Rect(i * tw + 3, groundY + 8, (i + 1) * tw - 3, groundY + 8 + h / 10, tile);
        c.Frame(i * tw + 3, groundY + 8, (i + 1) * tw - 3, groundY + 8 + h / 10, 2, datakit::Mix(tile, kInk, 0.4f));
    }
    // The figure takes four places in turn, from 0.2 to 0.56 of the width.
    const float fx = float(w) * (0.2f + 0.12f * float(page % 4));
    Figure(c, fx, float(groundY) - 38.0f, t.accent);
    // One to three things, in a cycle of three pages. Together with the figure's cycle of four,
    // the layout repeats after twelve pages, so page 12 matches page 0 except for its badge.
    const int count = 1 + page % 3;
    for (int k = 0; k < count; ++k) {
        const float x = fx + 50.0f + 34.0f * float(k) + 6.0f * float(page % 2);
        // Neighbouring things alternate between 22 and 40 pixels above the horizon, and the page
        // number decides which height comes first.
        const float y = float(groundY) - 22.0f - 18.0f * float((k + page) % 2);
        Thing(c, t.thing_kind, x, y, float(h) / 16.0f, t.thing);
    }
    if (page % 2 == 1)
        datakit::ThickLine(c, {fx + 24.0f, float(groundY) - 50.0f}, {fx + 44.0f, float(groundY) - 60.0f}, 3.0f,
                           Rgba{255, 255, 255, 200});
    // The badge has a fixed place and size on pages and cells alike. Pages count from 0 in the
    // code and from 1 in the picture.
    c.Disc(24.0f, 24.0f, 16.0f, kInk);
    c.Label(std::to_string(page + 1), 24, 24, 2, kWhite);
    // Drawn last, so the border stays whole where panels or things reach the edge.
    c.Frame(0, 0, w, h, 3, datakit::Mix(t.ground, kInk, 0.5f));
    return c;
}

// A lettered logo in the top-left 512 x 256: a rounded plate, the event's things round the title.
Canvas Logo(const STheme& t)
{
    Canvas c(512, 256, kClear);
    // The plate leaves 40 clear rows above and below, which gives the things on its edges room to
    // stick out.
    datakit::Plate(c, 8, 40, 504, 216, datakit::SPlate{t.accent, datakit::Mix(t.accent, kInk, 0.35f),
                                                       datakit::Mix(t.accent, kInk, 0.6f), 5.0f, 28.0f, 0.35f, kClear});
    // Six things from x = 40 to 470, by turns on the upper and lower edge. At y = 50 with radius
    // 18 a round one starts at 32, 8 pixels above the plate.
    for (int k = 0; k < 6; ++k)
        Thing(c, t.thing_kind, 40.0f + 86.0f * float(k), k % 2 ? 206.0f : 50.0f, 18.0f, t.thing);
    datakit::SLettering style;
    style.top = kWhite;
    style.bottom = datakit::Mix(t.thing, kWhite, 0.6f);
    style.outline = kInk;
    style.outlineWidth = 4;
    style.shadow = Rgba{0, 0, 0, 110};
    style.shadowDx = 4;
    style.shadowDy = 5;
    // The title comes after the things, so it stays readable where they meet.
    datakit::Lettering(c, t.title, 40, 70, 472, 186, 84, datakit::EFace::BoldOblique, style);
    return c;
}

// Two to four cells of 226 x 128 (columns at 0 and 230, rows at 0 and 128) on one 456 x 256 sheet.
Canvas CellSheet(const STheme& t, int cells)
{
    // The second column starts at 230, which leaves a gap of 4 after the first cell and ends at
    // 230 + 226 = 456. The sheet holds four cells; with three, the bottom right stays clear.
    Canvas c(456, 256, kClear);
    for (int i = 0; i < cells; ++i) {
        // Each scene is painted on a canvas of its own and then copied, so that a thing near its
        // edge can't spill into the next cell.
        const Canvas cell = Scene(t, i, 226, 128);
        // Cells run left to right, then down: cell 3 lands at (230, 128).
        const int ox = (i % 2) * 230, oy = (i / 2) * 128;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 226; ++x)
                c.Put(ox + x, oy + y, cell.At(x, y));
    }
    return c;
}

// A 64 x 64 icon of the thing on a round badge.
Canvas Icon(const STheme& t)
{
    Canvas c(64, 64, kClear);
    // The darker disc shows as a rim 3 pixels wide round the lighter one.
    c.Disc(32, 32, 30, datakit::Mix(t.accent, kInk, 0.3f));
    c.Disc(32, 32, 27, t.accent);
    Thing(c, t.thing_kind, 32, 34, 14, t.thing);
    return c;
}

// A boss standing (its colour) or defeated (grey, eyes crossed out, lying down) in 256 x 256.
Canvas Boss(Rgba colour, bool defeated)
{
    Canvas c(256, 256, kClear);
    c.Glow(128, 128, 120, Rgba{255, 240, 200, 90});
    if (!defeated) {
        Thing(c, 6, 128, 120, 80, colour);
    } else {
        // Lower, smaller and mostly grey against the standing boss. With r = 70 the eyes lie at
        // 150 - 7 = 143 in height and 24.5 to each side of 128.
        Thing(c, 6, 128, 150, 70, datakit::Mix(colour, Rgba{128, 128, 128, 255}, 0.7f));
        // The crosses are centred on those eyes: 25 to each side, from 133 to 153 in height.
        for (float d : {-25.0f, 25.0f}) {
            datakit::ThickLine(c, {128.0f + d - 10.0f, 133.0f}, {128.0f + d + 10.0f, 153.0f}, 3.0f, kInk);
            datakit::ThickLine(c, {128.0f + d + 10.0f, 133.0f}, {128.0f + d - 10.0f, 153.0f}, 3.0f, kInk);
        }
        c.Star(200, 60, 22, 9, 5, Rgba{255, 220, 60, 255});
    }
    return c;
}

// A notice picture: the thing on a glow with a bold word.
Canvas Unlock(const STheme& t, const std::string& word, int kind)
{
    // The kind is a parameter of its own and not the theme's, so one event can announce different
    // things. They still take the theme's thing colour.
    Canvas c(256, 256, kClear);
    c.Glow(128, 118, 118, datakit::Mix(t.accent, kWhite, 0.4f));
    Thing(c, kind, 128, 110, 56, t.thing);
    datakit::SLettering style;
    style.outline = kInk;
    style.outlineWidth = 3;
    datakit::Lettering(c, word, 16, 186, 240, 240, 44, datakit::EFace::Bold, style);
    return c;
}

// The last number picks the drawing in Thing. The title is lettered only by Logo, so for a theme
// without a logo picture, such as kVal2018, it appears nowhere.
const STheme kXmas2017{"Winter Gifts", {150, 190, 230, 255}, {235, 240, 250, 255}, {200, 40, 50, 255}, {40, 140, 70, 255}, 0};
const STheme kVal2018{"Sweet Hearts", {250, 200, 215, 255}, {200, 130, 110, 255}, {220, 70, 110, 255}, {110, 60, 40, 255}, 1};
const STheme kSpring2018{"Spring Parts", {180, 225, 250, 255}, {120, 190, 90, 255}, {90, 150, 220, 255}, {180, 180, 190, 255}, 2};
const STheme kHalloween2018{"Candy Night", {60, 40, 90, 255}, {70, 60, 50, 255}, {240, 130, 30, 255}, {200, 60, 200, 255}, 3};
const STheme kSummer2018{"Summer Raid", {120, 210, 250, 255}, {240, 220, 160, 255}, {40, 150, 200, 255}, {200, 60, 50, 255}, 6};
const STheme kXmas2018{"Snow Days", {170, 200, 240, 255}, {245, 250, 255, 255}, {60, 110, 200, 255}, {200, 220, 240, 255}, 4};
const STheme kVbk2019{"Bake-Off", {255, 230, 190, 255}, {190, 140, 90, 255}, {220, 120, 60, 255}, {240, 200, 60, 255}, 5};
const STheme kSpring2019{"Spring Tournament", {200, 235, 200, 255}, {110, 170, 80, 255}, {70, 140, 70, 255}, {160, 60, 160, 255}, 6};
const STheme kSummer2019{"Summer Waves", {110, 200, 240, 255}, {245, 225, 170, 255}, {30, 120, 190, 255}, {250, 150, 170, 255}, 7};

} // namespace

namespace datakit {

// Tells whether a path belongs to this generator. It must keep up with the Add calls below: a
// picture in a new folder or with a new kind of name has to be listed here too.
bool IsEventBannerPicture(const std::string& path)
{
    // A search that may match only at position 0, which makes it a prefix test.
    auto starts = [&path](const char* p) { return path.rfind(p, 0) == 0; };
    if (path == "qzaadd/xmas2017logo" || path == "qzaadd/xmas2017_tutorial" || path == "qzaadd/val2018_tutorial" ||
        starts("qzaadd/spring2018_tutorial_") || starts("qzaadd/halloween2018_tutorial_") ||
        starts("qzaadd/summer2018_tutorial_"))
        return true;
    // Names match by prefix, so "boss_0" covers "boss_00_01" and each "tutorial_" page is taken
    // whatever its number. The prefix "currency" would also take vbk2019's currency_big, hence the
    // exception for that path.
    for (const char* folder : {"events/xmas2018/", "events/vbk2019/", "events/spring2019/", "events/summer2019/"})
        for (const char* name : {"logo", "currency", "tutorial_", "boss_unlock_", "boss_0", "hyper", "oceandive",
                                 "dealer", "heart"})
            if (starts((std::string(folder) + name).c_str()) && path != "events/vbk2019/currency_big")
                return true;
    return false;
}

} // namespace datakit

DATAKIT_GENERATOR(event_banner_pictures)
{
    Add(kit, "qzaadd/xmas2017logo", Logo(kXmas2017));
    Add(kit, "qzaadd/xmas2017_tutorial", CellSheet(kXmas2017, 4));
    // Three cells, so the sheet's last quarter stays transparent.
    Add(kit, "qzaadd/val2018_tutorial", CellSheet(kVal2018, 3));
    // These files count from 00, so tutorial_00 carries the badge "1".
    for (int i = 0; i <= 5; ++i)
        Add(kit, "qzaadd/spring2018_tutorial_" + Two(i), Scene(kSpring2018, i));
    // These files count from 01, and i - 1 keeps the badge equal to the file's number.
    for (int i = 1; i <= 5; ++i)
        Add(kit, "qzaadd/halloween2018_tutorial_" + Two(i), Scene(kHalloween2018, i - 1));
    for (int i = 0; i <= 8; ++i)
        Add(kit, "qzaadd/summer2018_tutorial_" + Two(i), Scene(kSummer2018, i));

    Add(kit, "events/xmas2018/logo", Logo(kXmas2018));
    Add(kit, "events/xmas2018/currency", Icon(kXmas2018));
    for (int i = 0; i <= 9; ++i)
        Add(kit, "events/xmas2018/tutorial_" + Two(i), Scene(kXmas2018, i));
    Add(kit, "events/vbk2019/logo", Logo(kVbk2019));
    Add(kit, "events/vbk2019/currency", Icon(kVbk2019));
    for (int i = 0; i <= 2; ++i)
        Add(kit, "events/vbk2019/tutorial_" + Two(i), Scene(kVbk2019, i));

    Add(kit, "events/spring2019/logo", Logo(kSpring2019));
    Add(kit, "events/spring2019/boss_unlock_01", Unlock(kSpring2019, "New boss!", 6));
    Add(kit, "events/spring2019/boss_unlock_02", Unlock(kSpring2019, "Final boss!", 6));
    // Thirteen pages, one past the twelve different layouts, so the last has the arrangement of
    // the first under the badge "13".
    for (int i = 0; i <= 12; ++i)
        Add(kit, "events/spring2019/tutorial_" + Two(i), Scene(kSpring2019, i));
    const Rgba kBossColours[3] = {{90, 160, 90, 255}, {170, 90, 200, 255}, {210, 70, 60, 255}};
    // The first number in the name is the boss; the second is 00 for standing and 01 for defeated.
    for (int k = 0; k < 3; ++k) {
        Add(kit, "events/spring2019/boss_0" + std::to_string(k) + "_00", Boss(kBossColours[k], false));
        Add(kit, "events/spring2019/boss_0" + std::to_string(k) + "_01", Boss(kBossColours[k], true));
    }

    Add(kit, "events/summer2019/logo", Logo(kSummer2019));
    // These three pass their own kind: a boss, a shell and a coin, where the theme's own thing is
    // the shell.
    Add(kit, "events/summer2019/hyper", Unlock(kSummer2019, "Hyper!", 6));
    Add(kit, "events/summer2019/oceandive", Unlock(kSummer2019, "Ocean dive", 7));
    Add(kit, "events/summer2019/dealer", Unlock(kSummer2019, "Dealer", 5));
    // Number 11 is left out and the later page isn't renumbered: tutorial_12 still shows the badge
    // "13".
    for (int i = 0; i <= 12; ++i)
        if (i != 11)
            Add(kit, "events/summer2019/tutorial_" + Two(i), Scene(kSummer2019, i));
    Add(kit, "events/summer2019/boss_00_00", Boss({40, 120, 190, 255}, false));
    Add(kit, "events/summer2019/boss_00_01", Boss({40, 120, 190, 255}, true));
    // The chocolate heart's drawing in red. With radius 26 round (32, 32) it spans 6 to 58 across,
    // inside the 64-pixel picture.
    Canvas heart(64, 64, kClear);
    Thing(heart, 1, 32, 32, 26, Rgba{230, 50, 80, 255});
    Add(kit, "events/summer2019/heart", heart);
}
