// The snow castle's tile catalogue, named as the game's catalogue names them
// (ingame_events/snow_castle_pieces.h): snow blocks, walls, arches, towers and roofs (tiles 00..59),
// two player-coloured pieces in the four player colours, and the decorations (flags, snowmen, fir
// trees, lanterns, player-coloured flags). The a-layer is the piece, the b-layer its shine, which
// the game tints with the owner's colour. Sizes give the tray's scales: 100 px or less and more
// than 200 px.
#include <string>

#include "ingame_events/snow_castle_pieces.h"
#include "tools/datakit/generators/board_piece_art.h"
#include "tools/datakit/generators/piece_art.h"
#include "tools/datakit/kit.h"

namespace {

using datakit::Canvas;
using datakit::Rgba;
using datakit::pieces::kClear;

constexpr Rgba kSnow{238, 246, 255, 255};
constexpr Rgba kShade{176, 204, 236, 255};
constexpr Rgba kEdge{96, 132, 186, 255};
constexpr Rgba kShine{255, 255, 255, 200};
constexpr Rgba kPlayer[4] = {{230, 80, 60, 255}, {70, 120, 230, 255}, {70, 190, 90, 255},
                             {240, 200, 60, 255}};

void Add(datakit::KitContext& kit, const std::string& picture, const Canvas& c)
{
    // The catalogue's names start with the archive's folder.
    kit.AddToArchive("data/events.pak", picture.substr(7) + ".dat", c.TextureFile());
}

// A snow brick wall of w x h with a frame; `cells` bricks a row.
void Bricks(Canvas& c, int x0, int y0, int x1, int y1, int rows, Rgba body)
{
    c.Rect(x0, y0, x1, y1, kEdge);
    c.Rect(x0 + 3, y0 + 3, x1 - 3, y1 - 3, body);
    const int rowH = (y1 - y0) / rows;
    for (int r = 1; r < rows; ++r)
        c.Rect(x0 + 3, y0 + r * rowH - 1, x1 - 3, y0 + r * rowH + 1, kShade);
    for (int r = 0; r < rows; ++r)
        for (int x = x0 + ((r % 2) ? 16 : 32); x < x1 - 6; x += 32)
            c.Rect(x - 1, y0 + r * rowH + 2, x + 1, y0 + (r + 1) * rowH - 2, kShade);
}

// The piece of tile t (0..59) in five families of twelve; `overlay` draws the shine.
Canvas Tile(int t, bool overlay, Rgba body)
{
    const int family = t / 12, v = t % 12;
    int w = 96, h = 96;
    if (family == 1)
        w = 128 + 8 * (v % 4), h = 72 + 8 * (v % 3);
    else if (family == 2)
        w = 144, h = 112 + 4 * (v % 4);
    else if (family == 3)
        w = 72 + 4 * (v % 3), h = 208 + 8 * (v % 4);
    else if (family == 4)
        w = 96 + 4 * (v % 6), h = 80;
    else
        w = 56 + 4 * v, h = 56 + 3 * v;
    Canvas c(w, h, kClear);
    if (overlay) {
        c.Rect(6, 6, w / 3, h - 6, kShine);
        return c;
    }
    switch (family) {
    case 0: // snow blocks
        c.Rect(0, 0, w, h, kEdge);
        c.Rect(3, 3, w - 3, h - 3, body);
        c.Disc(w * 0.3f, h * 0.3f, w * 0.12f, kSnow);
        break;
    case 1: // walls with merlons
        Bricks(c, 0, h / 4, w, h, 3, body);
        for (int x = 0; x + 20 <= w; x += 32)
            c.Rect(x, 0, x + 20, h / 4 + 2, kEdge), c.Rect(x + 3, 3, x + 17, h / 4 + 2, body);
        break;
    case 2: // arches
        Bricks(c, 0, 0, w, h, 4, body);
        c.Ellipse(w / 2.0f, h * 0.62f, w * 0.24f, h * 0.3f, Rgba{40, 60, 110, 255});
        c.Rect(w / 2 - int(w * 0.24f), int(h * 0.62f), w / 2 + int(w * 0.24f), h, Rgba{40, 60, 110, 255});
        break;
    case 3: // towers
        Bricks(c, 0, 24, w, h, 8, body);
        for (int x = 0; x + 16 <= w; x += 26)
            c.Rect(x, 0, x + 16, 26, kEdge), c.Rect(x + 3, 3, x + 13, 26, body);
        c.Rect(w / 2 - 6, 60, w / 2 + 6, 84, Rgba{40, 60, 110, 255});
        break;
    default: { // roofs: a pointed cap
        c.Rect(0, h - 16, w, h, kEdge);
        std::vector<datakit::Pt> roof = {{w / 2.0f, 2.0f}, {w - 4.0f, h - 14.0f}, {4.0f, h - 14.0f}};
        datakit::FillPolygon(c, roof, Rgba{60, 100, 170, 255});
        c.Rect(4, h - 20, w - 4, h - 12, body);
        break;
    }
    }
    return c;
}

Canvas Decoration(int d, bool overlay, Rgba colour)
{
    const int family = d < 11 ? 0 : d < 22 ? 1 : d < 33 ? 2 : 3;
    const int w = family == 3 ? 48 : family == 0 ? 64 : 96;
    const int h = family == 2 ? 160 : family == 1 ? 128 : 96;
    Canvas c(w, h, kClear);
    if (overlay) {
        c.Glow(w * 0.35f, h * 0.3f, w * 0.3f, kShine);
        return c;
    }
    switch (family) {
    case 0: // flags
        c.Rect(6, 4, 10, h, kEdge);
        c.Rect(10, 6, w - 4, 6 + h / 3, colour);
        break;
    case 1: // snowmen
        c.Disc(w / 2.0f, h * 0.7f, w * 0.36f, kSnow);
        c.Disc(w / 2.0f, h * 0.3f, w * 0.24f, kSnow);
        c.Disc(w * 0.42f, h * 0.27f, 3, Rgba{30, 30, 40, 255});
        c.Disc(w * 0.58f, h * 0.27f, 3, Rgba{30, 30, 40, 255});
        c.Rect(int(w * 0.3f), int(h * 0.04f), int(w * 0.7f), int(h * 0.14f), Rgba{40, 40, 50, 255});
        c.Rect(int(w * 0.3f), int(h * 0.42f), int(w * 0.7f), int(h * 0.47f), colour);
        break;
    case 2: // fir trees
        for (int k = 0; k < 3; ++k) {
            const float top = 6.0f + 40.0f * float(k), bottom = top + 64.0f;
            std::vector<datakit::Pt> tri = {{w / 2.0f, top}, {w - 6.0f - 8.0f * float(2 - k), bottom},
                                            {6.0f + 8.0f * float(2 - k), bottom}};
            datakit::FillPolygon(c, tri, Rgba{40, 130, 70, 255});
        }
        c.Rect(w / 2 - 8, h - 24, w / 2 + 8, h, Rgba{110, 70, 40, 255});
        c.Disc(w / 2.0f, 8, 6, colour);
        break;
    default: // lanterns
        c.Rect(w / 2 - 2, 0, w / 2 + 2, 16, kEdge);
        c.Rect(8, 16, w - 8, h - 12, Rgba{60, 60, 70, 255});
        c.Rect(12, 20, w - 12, h - 16, colour);
        c.Glow(w / 2.0f, h / 2.0f, w * 0.4f, Rgba{255, 240, 180, 220});
        break;
    }
    return c;
}

} // namespace

DATAKIT_GENERATOR(snow_castle_tiles)
{
    const Rgba kGold{255, 214, 120, 255};
    for (int type = 0; type < kSnowCastlePieceTypes; ++type) {
        if (SnowCastle_GetPieceCategory(type) < 0)
            continue;
        const bool coloured = SnowCastle_IsPlayerColouredType(type);
        for (int k = 0; k < (coloured ? 4 : 1); ++k)
            for (bool overlay : {false, true}) {
                const std::string name = SnowCastle_GetPiecePicture(type, k, overlay);
                if (type < 60)
                    Add(kit, name, Tile(type, overlay, kSnow));
                else if (type < 66) // a snow block and a tower in the player's colours
                    Add(kit, name, Tile(type == 62 ? 3 : 40, overlay, kPlayer[k]));
                else if (type < 111)
                    Add(kit, name, Decoration(type - 66, overlay, (type % 2) ? kGold : kPlayer[type % 4]));
                else
                    Add(kit, name, Decoration(type - 111, overlay, kPlayer[k]));
            }
    }
}
