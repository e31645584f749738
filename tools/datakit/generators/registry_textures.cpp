// Every picture of the global texture registry as programmer art: each family has its shape
// (dice faces with pips, item icons, sheets with a grid) in a colour taken from its name and a label naming the picture. The settings screen's
// sheet system/config_system is drawn element by element (settings_sheet.cpp).
//
// A few registry pictures are made where their other users are drawn: the board's pieces (panels,
// arrows, bombs, chests, home marks, rings, the centre ornament and card) and the two backdrops of
// the fields with the board pieces (board_piece_pictures.cpp), the four window-frame sheets
// with the frames (screen_pictures.cpp), the title's pictures, the slot plates, the dialog and
// the load-error strips with the front end's scenes (frontend_scene_pictures.cpp), the speech-bubble
// and window-box sheets with the menu windows (window_pictures.cpp).
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "shell/texture_registry.h"
#include "tools/datakit/generators/board_picture_art.h"
#include "tools/datakit/generators/registry_art.h"
#include "tools/datakit/kit.h"

namespace {

using datakit::Canvas;
using datakit::Rgba;

const Rgba kClear{0, 0, 0, 0};
const Rgba kWhite{255, 255, 255, 255};
const Rgba kInk{24, 24, 32, 255};

bool StartsWith(const std::string& s, const char* prefix)
{
    return s.rfind(prefix, 0) == 0;
}

bool Contains(const std::string& s, const char* part)
{
    return s.find(part) != std::string::npos;
}

// The last part of a path, with underscores as spaces, for a label.
std::string LabelOf(const std::string& path)
{
    std::string name = path.substr(path.rfind('/') + 1);
    for (char& c : name)
        if (c == '_')
            c = ' ';
    return name;
}

// Scale of a label that fits `width` pixels, at most `largest`.
int FitScale(const std::string& label, int width, int largest)
{
    int scale = largest;
    while (scale > 1 && int(label.size()) * 6 * scale > width - 8)
        --scale;
    return scale;
}

void Labelled(Canvas& c, const std::string& label, int cy, Rgba colour, int largest = 4)
{
    c.Label(label, c.Width() / 2, cy, FitScale(label, c.Width(), largest), colour);
}

// A sheet: a tinted grid with the picture's name in the middle.
Canvas Sheet(const std::string& path, int w, int h)
{
    const Rgba base = datakit::ColourFromName(path, 235);
    Canvas c(w, h, datakit::Mix(base, kWhite, 0.35f));
    const Rgba line = datakit::Mix(base, kInk, 0.35f);
    for (int x = 0; x < w; x += 64)
        c.Rect(x, 0, x + 2, h, line);
    for (int y = 0; y < h; y += 64)
        c.Rect(0, y, w, y + 2, line);
    c.Frame(0, 0, w, h, 6, datakit::Mix(base, kInk, 0.6f));
    const std::string label = LabelOf(path);
    c.Rect(8, h / 2 - 30, w - 8, h / 2 + 30, Rgba{255, 255, 255, 200});
    Labelled(c, label, h / 2, kInk, 6);
    return c;
}

// A round icon with a short label.
Canvas Icon(const std::string& path, int size)
{
    Canvas c(size, size, kClear);
    const Rgba base = datakit::ColourFromName(path);
    const float r = float(size) * 0.46f;
    c.Disc(float(size) / 2, float(size) / 2, r, base);
    c.Ring(float(size) / 2, float(size) / 2, r, float(size) / 16, datakit::Mix(base, kInk, 0.5f));
    Labelled(c, LabelOf(path), size / 2, kWhite, 2);
    return c;
}

// A banner: a wide card with a stripe and the name.
Canvas Banner(const std::string& path, int w, int h)
{
    const Rgba base = datakit::ColourFromName(path);
    Canvas c(w, h, base);
    c.Stripes(16, base, datakit::Mix(base, kWhite, 0.2f));
    c.Frame(0, 0, w, h, 5, datakit::Mix(base, kInk, 0.5f));
    c.Rect(6, h / 2 - 14, w - 6, h / 2 + 14, Rgba{0, 0, 0, 120});
    Labelled(c, LabelOf(path), h / 2, kWhite, 3);
    return c;
}

// Six faces of a die with pips, 3 x 2 on a 128 x 128 sheet, with the skin's name below.
Canvas DiceSkin(const std::string& path)
{
    Canvas c(128, 128, kClear);
    const Rgba face = datakit::Mix(datakit::ColourFromName(path), kWhite, 0.45f);
    const Rgba pip = kInk;
    for (int f = 0; f < 6; ++f) {
        const int x = 2 + (f % 3) * 42, y = 2 + (f / 3) * 42;
        c.Rect(x, y, x + 40, y + 40, face);
        c.Frame(x, y, x + 40, y + 40, 2, datakit::Mix(face, kInk, 0.5f));
        for (int p = 0; p <= f; ++p)
            c.Disc(float(x + 8 + datakit::kDiePips[f][p][0] * 12),
                   float(y + 8 + datakit::kDiePips[f][p][1] * 12), 3.5f, pip);
    }
    c.Rect(0, 90, 128, 128, Rgba{0, 0, 0, 150});
    Labelled(c, LabelOf(path), 109, kWhite, 2);
    return c;
}

Canvas Card(const std::string& path, int w, int h)
{
    const Rgba base = datakit::ColourFromName(path);
    Canvas c(w, h, datakit::Mix(base, kInk, 0.3f));
    c.Frame(0, 0, w, h, 6, datakit::Mix(base, kWhite, 0.5f));
    c.Star(float(w) / 2, float(h) / 2 - 10, float(w) / 4, float(w) / 9, 5,
           datakit::Mix(base, kWhite, 0.4f));
    Labelled(c, LabelOf(path), h - 20, kWhite, 2);
    return c;
}

// A tall roll of credit lines.
Canvas EndingRoll()
{
    Canvas c(256, 512, kClear);
    for (int i = 0; i < 24; ++i) {
        const int y = 20 + i * 20;
        const int w = 60 + (i * 37) % 100;
        c.Rect(128 - w / 2, y, 128 + w / 2, y + 5, Rgba{255, 255, 255, 200});
    }
    c.Label("THE END", 128, 495, 3, kWhite);
    return c;
}

// Family of a path: its size and its design.
Canvas Picture(const std::string& path)
{
    const std::string name = path.substr(path.rfind('/') + 1);
    if (path == g_EndingRollPath)
        return EndingRoll();
    if (StartsWith(path, "field/homemark_icons"))
        return Sheet(path, 256, 256);
    if (StartsWith(path, "system/dice_"))
        return DiceSkin(path);
    if (path == "system/whitemask")
        return Canvas(256, 256, kWhite);
    if (path == "cards/back_hyper")
        return Card(path, 128, 128);
    if (path == "cards/evilspyexec128")
        return Card(path, 128, 128);
    if (path == "system/noselect") {
        Canvas c(64, 64, kClear);
        c.Ring(32, 32, 26, 6, Rgba{230, 40, 40, 255});
        c.Rect(12, 29, 52, 35, Rgba{230, 40, 40, 255});
        return c;
    }
    if (path == "system/arrow") {
        Canvas c(64, 64, kClear);
        for (int i = 0; i < 24; ++i)
            c.Rect(32 - i, 8 + i, 32 + i, 10 + i, Rgba{255, 230, 80, 255});
        c.Rect(24, 32, 40, 58, Rgba{255, 230, 80, 255});
        return c;
    }
    if (path == "system/card_switch")
        return Icon(path, 128);
    if (StartsWith(path, "qzaadd/gamemode_"))
        return Icon(path, 128);
    if (StartsWith(path, "qzaadd/event_"))
        return Banner(path, 256, 128);
    if (Contains(name, "logo"))
        return Banner(path, 256, 128);
    if (StartsWith(path, "events/spring2019/b") || StartsWith(path, "events/spring2019/g") ||
        StartsWith(path, "events/spring2019/s"))
        return datakit::BossResultPicture(path, Contains(name, "_win"));
    if (StartsWith(path, "qzaadd/CSelect")) {
        Canvas c(128, 128, kClear);
        c.Frame(4, 4, 124, 124, 8, Contains(name, "_a") ? Rgba{255, 240, 90, 255}
                                                         : Rgba{200, 200, 210, 255});
        return c;
    }
    if (Contains(name, "unlock") || Contains(name, "candy") || StartsWith(name, "bag") ||
        name == "vorn" || name == "arcade_token" || name == "xmas2018_currency" ||
        name == "star" || StartsWith(name, "presentbox"))
        return Icon(path, 64);
    return Sheet(path, 256, 256);
}

// Registry pictures made by other generators: the fields' backdrops with the board, the frame
// sheets with the window frames, the settings sheet below, and the front end's own pictures
// (frontend_scene_pictures.cpp).
const std::set<std::string> kMadeElsewhere = {
    "officialfieldtextures/snow", "officialfieldtextures/aurora", "system/windows",
    "system/login_pic",           "system/shop_pict1",            "system/user_system",
    "system/config_system",       "system/title_bubble",          "system/title_bubble1",
    "system/title_bubble2",       "system/title_bubble3",         "system/title_bubble4",
    "system/title_logo",          "system/title_system",          "system/entry_pic2",
    "system/prepar_pic",          "qzaadd/ostrel_menu",           "qzaadd/event_kestrevane2",
    "system/game_sys_info",       "system/prepar_pic5",           "cards/evilspyexec128",
    "cards/back_hyper",           "system/game_sys_menu",         "system/game_sys_ply",
    "system/game_sys_ply2",       "system/game_sys_fld",          "system/prepar_sys",
    "system/prepar_pic2",         "system/noselect",              "system/card_switch",
    "qzaadd/star",                "system/battle_pic",            "system/entry_pic",
    "system/word_input",          "system/letterB",               "system/menu_system",
};

// The board's pieces: panels, arrows, bombs, chests, home marks, rings, the centre ornament and
// card (board_piece_pictures.cpp).
bool MadeWithTheBoardPieces(const std::string& path)
{
    return StartsWith(path, "field/mass_") || StartsWith(path, "field/arrow_") ||
           StartsWith(path, "qzaadd/sb_bomb") || StartsWith(path, "qzaadd/treasure_chest") ||
           (StartsWith(path, "field/homemark_") && !StartsWith(path, "field/homemark_icons")) ||
           StartsWith(path, "system/playerring") || path == "system/enemyring" ||
           path == "system/nollet" || path == "system/nollet_base" || path == "system/center_card";
}

} // namespace

DATAKIT_GENERATOR(registry_textures)
{
    std::vector<SRegistryPicturePath> pictures;
    Game_ListRegistryPictures(pictures);
    for (const SRegistryPicturePath& p : pictures) {
        if (!p.loaded || kMadeElsewhere.count(p.path) || MadeWithTheBoardPieces(p.path))
            continue;
        const datakit::SArchivePath where = datakit::ArchiveOf(p.path);
        kit.AddToArchive(where.archive, where.entry + ".dat", Picture(p.path).TextureFile());
    }
    kit.AddToArchive("data/system.pak", "config_system.dat",
                     datakit::SettingsSheetPicture().TextureFile());
}
