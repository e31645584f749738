// The board's pictures as legible programmer art, scrambled with the engine's texture key:
// - the background layers of the official fields and the snow and aurora backdrops
//   (data/fields.pak, mounted at "officialfieldtextures");
// - the objects lying on panels, the decorations and the star cloud (data/qzaadd.pak, the petals in
//   data/animation.pak; the bubbles, shared with the title, are the front end's);
// - the panel overlays and the panel pictures of every panel kind (data/field.pak).
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "board/official_field_table.h"
#include "tools/datakit/generators/board_picture_art.h"
#include "tools/datakit/kit.h"

namespace {

using datakit::Canvas;
using datakit::Rgba;

const Rgba kClear{0, 0, 0, 0};
const Rgba kWhite{255, 255, 255, 255};
const Rgba kInk{20, 20, 30, 255};

void Add(datakit::KitContext& kit, const char* archive, const std::string& name, const Canvas& c)
{
    kit.AddToArchive(archive, name + ".dat", c.TextureFile());
}

std::string Upper(std::string s)
{
    for (char& c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A field layer: "<field>_<l|h|o|e>", or the backdrops "snow" and "aurora".
Canvas FieldLayer(const std::string& name)
{
    size_t cut = name.rfind('_');
    std::string field = cut == std::string::npos ? name : name.substr(0, cut);
    char layer = cut == std::string::npos ? ' ' : name[cut + 1];
    Rgba base = datakit::ColourFromName(field);
    Rgba dark = datakit::Mix(base, kInk, 0.45f);
    Rgba light = datakit::Mix(base, kWhite, 0.55f);
    std::string label = Upper(field);
    if (layer == 'l') {
        // The ground: a checker of the field's colour with a grid and the field's name.
        Canvas c(512, 512, base);
        c.Checker(64, base, datakit::Mix(base, dark, 0.35f));
        for (int i = 0; i < 512; i += 128) {
            c.Rect(i, 0, i + 3, 512, dark);
            c.Rect(0, i, 512, i + 3, dark);
        }
        c.Label(label, 256, 192, label.size() > 10 ? 4 : 6, kWhite);
        c.Label("GROUND", 256, 320, 5, light);
        return c;
    }
    if (layer == 'h') {
        // High layer: loose rings and dots of light colour over nothing. No label: the layer
        // tiles and is seen from either side (board and preview), so a text would read mirrored.
        Canvas c(256, 256, kClear);
        for (int i = 0; i < 6; ++i) {
            float x = float((i * 97) % 256), y = float((i * 61 + 40) % 256);
            c.Ring(x, y, 22.0f + float(i % 3) * 8.0f, 5.0f, Rgba{light.r, light.g, light.b, 170});
            c.Disc(x, y, 6.0f, Rgba{light.r, light.g, light.b, 140});
        }
        return c;
    }
    if (layer == 'o' || layer == 'e') {
        // Overlay and effect layers: thin diagonal bands, strongest on the effect.
        Canvas c(256, 256, kClear);
        uint8_t alpha = layer == 'e' ? 200 : 110;
        c.Stripes(24, kClear, Rgba{light.r, light.g, light.b, alpha});
        c.Frame(0, 0, 256, 256, 4, Rgba{dark.r, dark.g, dark.b, alpha});
        c.Label(layer == 'e' ? "EFFECT" : "OVERLAY", 128, 128, 3, Rgba{255, 255, 255, 220});
        return c;
    }
    if (name == "snow") {
        Canvas c(256, 256, kClear);
        for (int i = 0; i < 90; ++i)
            c.Disc(float((i * 53) % 256), float((i * 131) % 256), 1.5f + float(i % 3),
                   Rgba{255, 255, 255, 220});
        return c;
    }
    // The aurora: soft green and violet bands.
    Canvas c(256, 256, kClear);
    c.VerticalGradient(Rgba{60, 255, 160, 150}, Rgba{150, 80, 255, 0});
    c.Stripes(40, kClear, Rgba{120, 255, 200, 60});
    return c;
}

void FieldLayers(datakit::KitContext& kit)
{
    // Flat and sphere layers face away from the board's camera, which sees them from behind:
    // their pictures are stored upside down so that the labels read the right way round.
    std::map<std::string, bool> names = {{"wonderland_h", false}, {"practice_l", true},
                                         {"snow", false}, {"aurora", false}};
    for (const SOfficialFieldRow& row : kOfficialFields)
        for (int i = 0; i < row.layerCount; ++i)
            names[std::string(row.layers[i].texture).substr(9)] = row.layers[i].rotationMode != 2;
    for (const auto& [name, flip] : names) {
        Canvas c = FieldLayer(name);
        if (flip)
            c.FlipRows();
        Add(kit, "data/fields.pak", name, c);
    }
}

void PanelObjects(datakit::KitContext& kit)
{
    for (int n = 0; n < 6; ++n) {
        Canvas c(64, 64, kClear);
        c.Disc(32, 32, 27, Rgba{110, 62, 30, 255});
        c.Disc(24, 22, 5, Rgba{60, 30, 12, 255});
        c.Disc(40, 30, 4, Rgba{60, 30, 12, 255});
        c.Disc(28, 42, 4, Rgba{60, 30, 12, 255});
        c.Label(std::to_string(n), 44, 46, 2, Rgba{255, 230, 200, 255});
        Add(kit, "data/qzaadd.pak", "val2018_choco0" + std::to_string(n), c);
    }
    const Rgba petals[4] = {{255, 120, 170, 255}, {255, 220, 80, 255}, {150, 170, 255, 255},
                            {255, 255, 255, 255}};
    for (int n = 0; n < 4; ++n) {
        Canvas c(64, 64, kClear);
        for (int k = 0; k < 5; ++k) {
            float a = float(k) * 1.2566371f;
            c.Disc(32 + 14 * std::cos(a), 32 + 14 * std::sin(a), 10, petals[n]);
        }
        c.Disc(32, 32, 8, Rgba{250, 200, 40, 255});
        Add(kit, "data/qzaadd.pak", "flower0" + std::to_string(n), c);
    }
    Canvas star(32, 32, kClear);
    star.Star(16, 16, 15, 6, 5, kWhite);
    Add(kit, "data/qzaadd.pak", "simplestar", star);
}

void Decorations(datakit::KitContext& kit)
{
    // The large flyer flaps its wings over four frames.
    for (int f = 1; f <= 4; ++f) {
        Canvas c(256, 256, kClear);
        float wing = 30.0f + 20.0f * float(f == 2 || f == 4 ? 1 : (f == 3 ? 2 : 0));
        c.Ellipse(80, 128 - wing * 0.6f, 60, wing, Rgba{200, 240, 255, 170});
        c.Ellipse(176, 128 - wing * 0.6f, 60, wing, Rgba{200, 240, 255, 170});
        c.Ellipse(128, 128, 26, 60, Rgba{90, 200, 120, 255});
        c.Disc(128, 70, 20, Rgba{250, 210, 170, 255});
        c.Label("T" + std::to_string(f), 128, 200, 4, kInk);
        char name[32];
        std::snprintf(name, sizeof name, "tinker%04d", f);
        Add(kit, "data/qzaadd.pak", name, c);
    }
    Canvas ball(128, 128, kClear);
    ball.Disc(64, 64, 50, Rgba{230, 80, 60, 255});
    ball.Ring(64, 64, 50, 8, Rgba{255, 230, 120, 255});
    ball.Rect(14, 60, 114, 68, Rgba{255, 230, 120, 255});
    Add(kit, "data/qzaadd.pak", "gyroball0001", ball);

    // Petals turn as they fall: frame n is a petal seen at another angle.
    for (int n = 1; n <= 21; ++n) {
        Canvas c(64, 64, kClear);
        float turn = std::fabs(std::cos(float(n - 1) / 21.0f * 3.14159265f));
        c.Ellipse(32, 32, 6.0f + 20.0f * turn, 16, Rgba{255, 170, 200, 255});
        c.Ellipse(32, 36, 3.0f + 10.0f * turn, 7, Rgba{255, 215, 230, 255});
        char name[32];
        std::snprintf(name, sizeof name, "sakuraPetal%04d", n);
        Add(kit, "data/animation.pak", name, c);
    }

    for (int n = 0; n < 8; ++n) {
        Canvas c(64, 64, kClear);
        Rgba colour = n >= 6 ? Rgba{255, 215, 60, 255} : datakit::ColourFromName("star" + std::to_string(n));
        c.Glow(32, 32, 31, Rgba{colour.r, colour.g, colour.b, 120});
        c.Star(32, 32, 26, 11, n >= 6 ? 6 : 5, colour);
        Add(kit, "data/qzaadd.pak", "star0" + std::to_string(n), c);
    }
    for (int n = 0; n < 6; ++n) {
        Canvas c(128, 128, kClear);
        Rgba colour = datakit::ColourFromName("star" + std::to_string(n));
        c.Glow(64, 64, 62, Rgba{colour.r, colour.g, colour.b, 230});
        Add(kit, "data/qzaadd.pak", "sphere0" + std::to_string(n), c);
    }
}

// The picture of one panel kind: a coloured plate with its name.
Canvas PanelPicture(Rgba colour, const std::string& label)
{
    Canvas c(128, 128, colour);
    c.Frame(0, 0, 128, 128, 8, datakit::Mix(colour, kInk, 0.5f));
    c.Frame(8, 8, 120, 120, 3, datakit::Mix(colour, kWhite, 0.5f));
    c.Label(label, 64, 64, label.size() > 6 ? 2 : 3, kWhite);
    return c;
}

void PanelPictures(datakit::KitContext& kit)
{
    struct Kind {
        const char* file;
        Rgba colour;
        const char* label;
    };
    const Kind kinds[] = {
        {"mass_common0", {150, 150, 160, 255}, "PLAIN"},
        {"mass_check0", {220, 60, 60, 255}, "HOME 1"},
        {"mass_check1", {60, 110, 230, 255}, "HOME 2"},
        {"mass_check2", {60, 180, 80, 255}, "HOME 3"},
        {"mass_check3", {230, 190, 40, 255}, "HOME 4"},
        {"mass_encount0", {200, 90, 40, 255}, "BATTLE"},
        {"mass_encount1", {160, 60, 30, 255}, "BATTLE"},
        {"mass_encountL2", {140, 40, 20, 255}, "BATTLE2"},
        {"mass_draw0", {70, 140, 220, 255}, "DRAW"},
        {"mass_drawL2", {40, 100, 200, 255}, "DRAW 2"},
        {"mass_bonus0", {240, 200, 40, 255}, "BONUS"},
        {"mass_bonusL2", {250, 170, 20, 255}, "BONUS 2"},
        {"mass_drop0", {110, 60, 170, 255}, "DROP"},
        {"mass_dropL2", {80, 30, 140, 255}, "DROP 2"},
        {"mass_warp0", {60, 190, 190, 255}, "WARP"},
        {"mass_move0", {90, 200, 110, 255}, "MOVE"},
        {"mass_moveL2", {60, 170, 80, 255}, "MOVE 2"},
        {"mass_warpmove0", {40, 160, 200, 255}, "WARP MV"},
        {"mass_warpmoveL2", {20, 130, 180, 255}, "WARP MV2"},
        {"mass_snow0", {190, 230, 255, 255}, "ICE"},
        {"mass_ice0", {230, 245, 255, 255}, "SNOW"},
        {"mass_heal", {230, 120, 160, 255}, "HEAL"},
        {"mass_healL2", {210, 80, 130, 255}, "HEAL 2"},
        {"mass_minigame", {250, 140, 40, 255}, "GAME"},
        {"mass_aoe", {255, 255, 255, 255}, ""},
        {"mass_boss", {60, 20, 30, 255}, "BOSS"},
    };
    for (const Kind& k : kinds)
        Add(kit, "data/field.pak", k.file, PanelPicture(k.colour, k.label));

    Canvas base(128, 128, Rgba{70, 70, 80, 255});
    base.Frame(0, 0, 128, 128, 10, Rgba{40, 40, 50, 255});
    Add(kit, "data/field.pak", "mass_base0", base);
    Canvas mask(128, 128, Rgba{0, 0, 0, 150});
    Add(kit, "data/field.pak", "mass_mask", mask);
    const char* arrows[4] = {"arrow_left", "arrow_up", "arrow_right", "arrow_down"};
    for (int d = 0; d < 4; ++d) {
        Canvas c(128, 128, kClear);
        for (int i = 0; i < 40; ++i) {
            // A chevron pointing left, up, right or down.
            int a = 24 + i, b = 64 - i / 2, e = 64 + i / 2;
            int x0 = d == 0 ? a : (d == 2 ? 127 - a : b), x1 = d == 0 ? a + 4 : (d == 2 ? 131 - a : e);
            int y0 = d == 1 ? a : (d == 3 ? 127 - a : b), y1 = d == 1 ? a + 4 : (d == 3 ? 131 - a : e);
            c.Rect(x0, y0, x1, y1, Rgba{255, 255, 255, 230});
        }
        Add(kit, "data/field.pak", arrows[d], c);
    }

    Canvas grass(128, 128, kClear);
    for (int i = 0; i < 14; ++i) {
        float x = 20.0f + float((i * 37) % 88);
        grass.Ellipse(x, 80, 5, 28, Rgba{70, uint8_t(150 + i * 5), 60, 255});
    }
    Add(kit, "data/field.pak", "mass_grass", grass);
    const int variants[4] = {1, 2, 2, 2};
    for (int level = 0; level < 4; ++level)
        for (int v = 0; v < variants[level]; ++v) {
            Canvas c(128, 128, kClear);
            float w = 22.0f + 12.0f * float(level), h = 12.0f + 8.0f * float(level);
            c.Ellipse(64.0f + float(v) * 6.0f, 96.0f - h * 0.5f, w, h, Rgba{245, 250, 255, 255});
            c.Ellipse(58.0f + float(v) * 6.0f, 90.0f - h * 0.7f, w * 0.4f, h * 0.3f,
                      Rgba{255, 255, 255, 255});
            c.Label("L" + std::to_string(level) + " V" + std::to_string(v), 64, 116, 2, Rgba{120, 160, 220, 255});
            Add(kit, "data/field.pak", "mass_snowpile" + std::to_string(level) + "_" + std::to_string(v), c);
        }
}

} // namespace

DATAKIT_GENERATOR(board_textures)
{
    FieldLayers(kit);
    PanelObjects(kit);
    Decorations(kit);
    PanelPictures(kit);
}
