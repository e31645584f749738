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
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "shell/texture_registry.h"
#include "shell/startup/global_textures.h"
#include "tools/datakit/generators/board_picture_art.h"
#include "tools/datakit/generators/frontend_art.h"
#include "tools/datakit/generators/notice_art.h"
#include "tools/datakit/generators/piece_art.h"
#include "tools/datakit/generators/registry_art.h"
#include "tools/datakit/generators/profile_art.h"
#include "tools/datakit/generators/reward_icon_art.h"
#include "tools/datakit/generators/look_editor_art.h"
#include "tools/datakit/generators/unit_picker_art.h"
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

// A die skin: 64-pixel cells in a 256 x 512 picture, four roll frames (columns, the die turned a
// little further in each, each whole inside its cell) by the six faces (rows), each face with its
// pips. The skin's colours come from its name, its pattern (plain, striped, spotted or two-tone)
// from the name's length.
Canvas DiceSkin(const std::string& path)
{
    // A power of two high: a 384-pixel picture would be stretched to the 512 rows of its
    // texture, and no 64-pixel cell would hold one whole face. Rows 6 and 7 stay clear.
    Canvas c(256, 512, kClear);
    const Rgba body = datakit::Mix(datakit::ColourFromName(path), kWhite, 0.35f);
    const Rgba rim = datakit::Mix(body, kInk, 0.55f);
    const Rgba accent = datakit::Mix(datakit::ColourFromName(path + "#"), kWhite, 0.15f);
    const bool dark = int(body.r) + body.g + body.b < 330;
    const Rgba pip = dark ? kWhite : kInk;
    const int pattern = int(path.size()) % 4;
    for (int face = 0; face < 6; ++face)
        for (int frame = 0; frame < 4; ++frame) {
            const float cx = 64.0f * float(frame) + 32.0f, cy = 64.0f * float(face) + 32.0f;
            const float turn = 0.2f * float(frame), co = std::cos(turn), si = std::sin(turn);
            // The turned die shrinks so that its rim stays a pixel inside its cell: a cell holds a
            // whole die in every frame, and no neighbour's rim is sampled at its edges.
            const float k = std::min(1.0f, 31.0f / (28.0f * (co + si)));
            auto at = [&](float dx, float dy) {
                return std::make_pair(cx + k * (dx * co - dy * si), cy + k * (dx * si + dy * co));
            };
            const float h = 25.0f;
            datakit::Polygon(c, {at(-h - 3, -h - 3), at(h + 3, -h - 3), at(h + 3, h + 3), at(-h - 3, h + 3)}, rim);
            datakit::Polygon(c, {at(-h, -h), at(h, -h), at(h, h), at(-h, h)}, body);
            if (pattern == 1)
                for (float y = -h + 4.0f; y < h; y += 12.0f)
                    datakit::Polygon(c, {at(-h, y), at(h, y), at(h, y + 4.0f), at(-h, y + 4.0f)}, accent);
            else if (pattern == 2)
                for (float dx : {-h + 5.0f, h - 5.0f})
                    for (float dy : {-h + 5.0f, h - 5.0f}) {
                        const auto p = at(dx, dy);
                        c.Disc(p.first, p.second, 3.0f * k, accent);
                    }
            else if (pattern == 3)
                datakit::Polygon(c, {at(-h, 0), at(h, 0), at(h, h), at(-h, h)}, accent);
            for (int p = 0; p <= face; ++p) {
                const auto q = at(float(datakit::kDiePips[face][p][0] - 1) * 14.0f,
                                  float(datakit::kDiePips[face][p][1] - 1) * 14.0f);
                c.Disc(q.first, q.second, (face == 0 ? 7.0f : 5.0f) * k, pip);
            }
        }
    return c;
}

// A burst: a ragged orange star over a yellow-white core, soft smoke puffs around it.
Canvas Explosion()
{
    Canvas c(256, 256, kClear);
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * 0.785f + 0.3f;
        c.Disc(128.0f + 78.0f * std::cos(a), 128.0f + 78.0f * std::sin(a), 34.0f, Rgba{110, 100, 100, 150});
    }
    c.Star(128, 128, 118, 62, 12, Rgba{230, 70, 20, 255});
    c.Star(128, 128, 92, 50, 12, Rgba{255, 150, 30, 255});
    c.Glow(128, 128, 70, Rgba{255, 240, 150, 255});
    c.Disc(128, 128, 30, Rgba{255, 255, 230, 255});
    return c;
}

// A wrapped present: a red box with a yellow ribbon and a bow.
Canvas PresentBox()
{
    Canvas c(256, 256, kClear);
    const Rgba box{220, 50, 60, 255}, lid{240, 80, 90, 255}, ribbon{255, 215, 70, 255}, ink{110, 20, 30, 255};
    c.Rect(44, 110, 212, 236, ink);
    c.Rect(48, 114, 208, 232, box);
    c.Rect(34, 84, 222, 116, ink);
    c.Rect(38, 88, 218, 112, lid);
    c.Rect(116, 88, 140, 232, ribbon);
    c.Ellipse(100, 68, 30, 18, ribbon);
    c.Ellipse(156, 68, 30, 18, ribbon);
    c.Disc(128, 76, 13, Rgba{230, 170, 30, 255});
    return c;
}

// The dice-roll sheet: two chevron strips (0, 300)-(339, 349) and (0, 350)-(339, 399) in warm and
// cool colours that scroll beside the battle band, and the diagonal stripes (0, 50)-(259, 99).
Canvas DiceRollSheet()
{
    Canvas c(512, 512, kClear);
    const Rgba strips[2][2] = {{{255, 170, 80, 255}, {255, 230, 170, 255}}, {{90, 160, 255, 255}, {190, 225, 255, 255}}};
    for (int m = 0; m < 2; ++m) {
        const int top = 300 + 50 * m;
        c.Rect(0, top, 340, top + 50, strips[m][1]);
        for (int x = -50; x < 340; x += 34)
            datakit::Polygon(c, {{float(x), float(top)}, {float(x + 14), float(top)}, {float(x + 39), float(top + 25)},
                                 {float(x + 14), float(top + 50)}, {float(x), float(top + 50)}, {float(x + 25), float(top + 25)}},
                             strips[m][0]);
        c.Rect(0, top, 340, top + 3, kWhite);
        c.Rect(0, top + 47, 340, top + 50, kWhite);
    }
    for (int x = -50; x < 260; x += 20)
        datakit::Polygon(c, {{float(x), 100.0f}, {float(x + 10), 100.0f}, {float(x + 60), 50.0f}, {float(x + 50), 50.0f}},
                         Rgba{255, 255, 255, 200});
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

// Card 141 as the board shows it flying into the pile: a spy's bomb in dark glasses, its fuse lit,
// on a night-blue card in a gold frame.
Canvas SpyBombCard()
{
    const Rgba gold{236, 196, 80, 255}, night{28, 30, 70, 255}, black{22, 22, 28, 255};
    Canvas c(128, 128, night);
    c.VerticalGradient(Rgba{44, 48, 110, 255}, Rgba{16, 16, 40, 255});
    c.Frame(0, 0, 128, 128, 7, gold);
    c.Frame(9, 9, 119, 119, 2, datakit::Mix(gold, night, 0.5f));
    // The fuse from the bomb's cap up to the right, with its spark.
    datakit::ThickLine(c, {84, 44}, {94, 30}, 4.0f, Rgba{170, 130, 80, 255});
    datakit::ThickLine(c, {94, 30}, {104, 24}, 4.0f, Rgba{170, 130, 80, 255});
    c.Glow(105, 23, 16, Rgba{255, 200, 60, 220});
    c.Star(105, 23, 11, 4, 8, Rgba{255, 240, 150, 255});
    // The bomb: a shaded black ball with its cap and a highlight.
    datakit::ShadedDisc(c, 60, 74, 36, Rgba{90, 90, 110, 255}, black);
    c.Rect(74, 40, 90, 50, Rgba{120, 120, 130, 255});
    c.Disc(46, 58, 7, Rgba{255, 255, 255, 150});
    // Dark glasses with a bridge.
    c.Ellipse(46, 76, 13, 8, Rgba{10, 10, 12, 255});
    c.Ellipse(74, 76, 13, 8, Rgba{10, 10, 12, 255});
    c.Rect(56, 73, 64, 76, Rgba{10, 10, 12, 255});
    c.Ellipse(42, 73, 4, 2, Rgba{180, 200, 255, 200});
    c.Ellipse(70, 73, 4, 2, Rgba{180, 200, 255, 200});
    // A sly grin.
    datakit::ThickLine(c, {50, 94}, {60, 98}, 2.5f, Rgba{235, 235, 235, 255});
    datakit::ThickLine(c, {60, 98}, {72, 92}, 2.5f, Rgba{235, 235, 235, 255});
    return c;
}

// Family of a path: its size and its design.
// A pawn: a round head over a rounded body, standing on (cx, foot).
void Pawn(Canvas& c, float cx, float foot, float size, Rgba colour)
{
    c.Ellipse(cx, foot - size * 0.45f, size * 0.42f, size * 0.5f, kInk);
    c.Ellipse(cx, foot - size * 0.45f, size * 0.36f, size * 0.44f, colour);
    c.Disc(cx, foot - size * 1.15f, size * 0.34f, kInk);
    c.Disc(cx, foot - size * 1.15f, size * 0.28f, colour);
}

// The game-mode button's faces: the standard match, four pawns of four colours side by side on a
// blue badge; the co-op battle, three pawns together facing a big horned boss on a red badge.
Canvas GameModeFace(bool coop)
{
    Canvas c(128, 128, kClear);
    const Rgba rim = coop ? Rgba{120, 20, 20, 255} : Rgba{20, 50, 120, 255};
    c.Disc(64, 64, 62, rim);
    c.Disc(64, 64, 56, coop ? Rgba{235, 90, 70, 255} : Rgba{80, 150, 235, 255});
    c.Disc(58, 56, 40, coop ? Rgba{250, 140, 110, 120} : Rgba{160, 210, 255, 120});
    c.Ring(64, 64, 56, 3, kWhite);
    if (!coop) {
        const Rgba colours[4] = {{250, 80, 80, 255}, {250, 210, 60, 255}, {90, 210, 100, 255}, {250, 250, 250, 255}};
        for (int i = 0; i < 4; ++i)
            Pawn(c, 28.0f + 24.0f * float(i), 96.0f - float(i % 2) * 6.0f, 22.0f, colours[i]);
    } else {
        // The boss: a dark bulk with two horns and glowing eyes.
        c.Ellipse(86, 74, 28, 34, kInk);
        c.Ellipse(86, 74, 25, 31, Rgba{70, 30, 90, 255});
        c.Star(70, 40, 10, 3, 3, kInk);
        c.Star(102, 40, 10, 3, 3, kInk);
        c.Disc(78, 66, 4, Rgba{255, 230, 80, 255});
        c.Disc(94, 66, 4, Rgba{255, 230, 80, 255});
        c.Rect(76, 82, 97, 86, Rgba{255, 230, 80, 255});
        const Rgba team[3] = {{90, 210, 100, 255}, {250, 250, 250, 255}, {90, 160, 250, 255}};
        for (int i = 0; i < 3; ++i)
            Pawn(c, 24.0f + 15.0f * float(i), 104.0f - float(i % 2) * 8.0f, 17.0f, team[i]);
    }
    return c;
}

Canvas Picture(const std::string& path)
{
    const std::string name = path.substr(path.rfind('/') + 1);
    if (StartsWith(path, "field/homemark_icons"))
        return datakit::HomeMarkIconSheet();
    if (path == "qzaadd/CCustomization")
        return datakit::LookEditorAtlas();
    if (path == "qzaadd/prepar_pic6")
        return datakit::RoomPanelSheet();
    if (StartsWith(path, "system/dice_"))
        return DiceSkin(path);
    if (path == "system/game_diceroll")
        return DiceRollSheet();
    if (path == "qzaadd/explosion")
        return Explosion();
    if (path == "qzaadd/presentbox")
        return PresentBox();
    if (Canvas icon(1, 1, kClear); datakit::RewardIconPicture(path, icon))
        return icon;
    if (path == "system/whitemask")
        return Canvas(256, 256, kWhite);
    if (path == "cards/back_hyper")
        return Card(path, 128, 128);
    if (path == "cards/evilspyexec128")
        return SpyBombCard();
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
        return GameModeFace(Contains(name, "coop"));
    if (datakit::IsEventBanner(name))
        return datakit::EventBanner(name);
    if (StartsWith(path, "qzaadd/event_"))
        return Banner(path, 256, 128);
    if (Contains(name, "logo"))
        return Banner(path, 256, 128);
    if (StartsWith(path, "events/spring2019/b") || StartsWith(path, "events/spring2019/g") ||
        StartsWith(path, "events/spring2019/s"))
        return datakit::BossResultPicture(path, Contains(name, "_win"));
    if (StartsWith(path, "qzaadd/CSelect"))
        return datakit::UnitPickerAtlas(Contains(name, "_a"));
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
    "system/game_diceroll",       "qzaadd/summer2018_avenger_unlock", "qzaadd/5year_anniv_unlock",
    "system/result_system", // with the main menu's event pictures (menu_event_pictures.cpp)
    "qzaadd/prepar_pic7",   // the lobby list's sheet (lobby_list_art.cpp)
    "system/norma", "system/game_winner", // the norma and winner sheets (norma_winner_sheets.cpp)
    "system/prepar_pic3", // the rules page's sheet (room_rules_page_art.cpp)
    "system/prepar_pic4", // the match intro's countdown and empty seat (room_intro_art.cpp)
    "system/dialogue", "qzaadd/presentbox2", "ending/roll", // the story's pictures (story_pictures.cpp)
    "system/shop_system", "shop/bg_hw", "shop/bg_xmas", // the shop's sheet (shop_sheet_pictures.cpp)
    "qzaadd/bagB03", "qzaadd/bagF07", // the shop's bag previews (shop_item_pictures.cpp)
    "system/campaign_system", // the campaign select's sheet (campaign_pictures.cpp)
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
        if (!p.loaded || kMadeElsewhere.count(p.path) || MadeWithTheBoardPieces(p.path) ||
            datakit::IsProfilePicture(p.path) || // profile_pictures.cpp
            datakit::IsEventBannerPicture(p.path) || // the events' logos and pages (event_banner_pictures.cpp)
            StartsWith(p.path, "system/homemark_notice_")) // with the notices (notice_pictures.cpp)
            continue;
        const datakit::SArchivePath where = datakit::ArchiveOf(p.path);
        kit.AddToArchive(where.archive, where.entry + ".dat", Picture(p.path).TextureFile());
    }
    kit.AddToArchive("data/system.pak", "config_system.dat",
                     datakit::SettingsSheetPicture().TextureFile());
}
