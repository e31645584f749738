#include "frontend/ui/window_box.h"

#include <cstdint>

#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "shell/interface_sheets.h"

namespace {

constexpr float kTile = 36.0f;
constexpr uint32_t kShadow = 0x40000000u;

struct STile {
    int sx, sy; // top-left texel of the cell
};
constexpr STile kCorner{1, 506}, kHorizontal{37, 506}, kVertical{1, 542}, kCentre{37, 542};

// One tile as a sprite with its pivot at the top-left corner draws it: from (x, y) over the
// size times the scale, so a negative scale mirrors it to the left or upwards.
void Tile(CTexture* skin, STile t, float x, float y, float w, float h, float sx, float sy,
          uint32_t color)
{
    if (w <= 0.0f || h <= 0.0f)
        return;
    const float right = x + w * sx, bottom = y + h * sy;
    skin->DrawRectInclusive(int(x), int(y), int(right), int(bottom), 0.0f, t.sx, t.sy,
                            t.sx + int(kTile) - 1, t.sy + int(kTile) - 1, color, BLEND_ALPHA);
}

void Shadowed(CTexture* skin, STile t, float x, float y, float w, float h, float sx, float sy)
{
    if (w <= 0.0f || h <= 0.0f)
        return;
    Tile(skin, t, x + 5.0f, y + 5.0f, w, h, sx, sy, kShadow);
    Tile(skin, t, x, y, w, h, sx, sy, 0xFFFFFFFFu);
}

} // namespace

void Profile_DrawWindowBox(float x, float y, float w, float h)
{
    CTexture* skin = g_PrepareSheets[5];
    if (!skin || !skin->IsLoaded() || w <= 0.0f || h <= 0.0f)
        return;
    const float midW = w - 2.0f * kTile, midH = h - 2.0f * kTile;
    const uint32_t white = 0xFFFFFFFFu;
    Tile(skin, kCorner, x, y, kTile, kTile, 1, 1, white);
    Tile(skin, kHorizontal, x + kTile, y, midW, kTile, 1, 1, white);
    Shadowed(skin, kCorner, x + w, y, kTile, kTile, -1, 1);
    Tile(skin, kVertical, x, y + kTile, kTile, midH, 1, 1, white);
    Tile(skin, kCentre, x + kTile, y + kTile, midW, midH, 1, 1, white);
    Shadowed(skin, kVertical, x + w, y + kTile, kTile, midH, -1, 1);
    Shadowed(skin, kCorner, x, y + h, kTile, kTile, 1, -1);
    Shadowed(skin, kHorizontal, x + kTile, y + h, midW, kTile, 1, -1);
    Shadowed(skin, kCorner, x + w, y + h, kTile, kTile, -1, -1);
}
