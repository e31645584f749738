// The board's pictures as legible programmer art, scrambled with the engine's texture key:
// - the background layers of the official fields (data/fields.pak, mounted at
//   "officialfieldtextures");
// - the objects lying on panels, the decorations and the star cloud (data/qzaadd.pak, the petals in
//   data/animation.pak; the bubbles, shared with the title, are the front end's);
// - the panel overlays (data/field.pak).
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
        // The ground: a checker of the field's colour with a grid and scattered pebbles.
        Canvas c(512, 512, base);
        c.Checker(64, base, datakit::Mix(base, dark, 0.35f));
        for (int i = 0; i < 512; i += 128) {
            c.Rect(i, 0, i + 3, 512, dark);
            c.Rect(0, i, 512, i + 3, dark);
        }
        // Pebbles and tufts in the field's light colour, scattered by the field's name.
        const uint32_t seed = uint32_t(label.size()) * 131u + uint32_t(uint8_t(label[0]));
        for (uint32_t i = 0; i < 24; ++i) {
            const uint32_t h = (i + 1) * 2654435761u ^ seed * 40503u;
            const float x = float(h % 512u), y = float((h >> 9) % 512u);
            c.Disc(x, y, 5.0f + float((h >> 18) % 7u), Rgba{light.r, light.g, light.b, 150});
        }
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
        return c;
    }
    // Nothing else is a field layer (the snow and aurora planes are board_piece_pictures.cpp's).
    return Canvas(256, 256, kClear);
}

void FieldLayers(datakit::KitContext& kit)
{
    // Flat and sphere layers face away from the board's camera, which sees them from behind:
    // their pictures are stored upside down so that they show the right way round.
    std::map<std::string, bool> names = {{"wonderland_h", false}, {"practice_l", true}};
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
    // The chocolates are the treat pictures' (treat_pictures.cpp).
    const Rgba petals[4] = {{255, 120, 170, 255}, {255, 220, 80, 255}, {150, 170, 255, 255},
                            {255, 255, 255, 255}};
    for (int n = 0; n < 4; ++n) {
        // Bold petals with a dark rim, so that the flower still reads at a few pixels across.
        Canvas c(64, 64, kClear);
        const Rgba rim{70, 40, 60, 255};
        for (int pass = 0; pass < 2; ++pass)
            for (int k = 0; k < 5; ++k) {
                float a = float(k) * 1.2566371f - 1.5707963f;
                c.Disc(32 + 16 * std::cos(a), 32 + 16 * std::sin(a), pass ? 11.0f : 13.5f, pass ? petals[n] : rim);
            }
        c.Disc(32, 32, 10, rim);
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

// The panels' grass and snow-pile overlays (the panel pictures are board_piece_pictures.cpp's).
void PanelOverlayPictures(datakit::KitContext& kit)
{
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
    PanelOverlayPictures(kit);
}
