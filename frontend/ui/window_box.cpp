#include "frontend/ui/window_box.h"

#include <cstdint>

#include "frontend/ui/basic_sprite.h"
#include "shell/interface_sheets.h"

namespace {

constexpr float kTile = 36.0f;
constexpr uint32_t kShadow = 0x40000000u;

struct STile {
    float sx, sy; // top-left texel of the cell
};
constexpr STile kCorner{1, 506}, kHorizontal{37, 506}, kVertical{1, 542}, kCentre{37, 542};

// One tile through the box's sprite, whose pivot stays at the top-left corner: a negative scale
// mirrors the tile to the left or upwards. A tile without room is left out.
void Tile(CBasicSprite& sprite, STile t, float x, float y, float w, float h, float sx, float sy,
          uint32_t color)
{
    if (w <= 0.0f || h <= 0.0f)
        return;
    sprite.SetSourceRect(t.sx, t.sy, kTile, kTile);
    sprite.SetPosition(x, y);
    sprite.SetSize(w, h, 0.0f);
    sprite.SetScale(sx, sy, 1.0f);
    sprite.SetColor(color);
    sprite.Draw();
}

// The tile's shadow 5 px right and down first, then the tile.
void Shadowed(CBasicSprite& sprite, STile t, float x, float y, float w, float h, float sx, float sy)
{
    Tile(sprite, t, x + 5.0f, y + 5.0f, w, h, sx, sy, kShadow);
    Tile(sprite, t, x, y, w, h, sx, sy, 0xFFFFFFFFu);
}

} // namespace

void Profile_DrawWindowBox(float x, float y, float w, float h)
{
    CTexture* skin = g_PrepareSheets[5];
    if (!skin || w <= 0.0f || h <= 0.0f)
        return;
    CBasicSprite sprite;
    sprite.SetTexture(skin);
    const float midW = w - 2.0f * kTile, midH = h - 2.0f * kTile;
    const uint32_t white = 0xFFFFFFFFu;
    Tile(sprite, kCorner, x, y, kTile, kTile, 1, 1, white);
    Tile(sprite, kHorizontal, x + kTile, y, midW, kTile, 1, 1, white);
    Shadowed(sprite, kCorner, x + w, y, kTile, kTile, -1, 1);
    Tile(sprite, kVertical, x, y + kTile, kTile, midH, 1, 1, white);
    Tile(sprite, kCentre, x + kTile, y + kTile, midW, midH, 1, 1, white);
    Shadowed(sprite, kVertical, x + w, y + kTile, kTile, midH, -1, 1);
    Shadowed(sprite, kCorner, x, y + h, kTile, kTile, 1, -1);
    Shadowed(sprite, kHorizontal, x + kTile, y + h, midW, kTile, 1, -1);
    Shadowed(sprite, kCorner, x + w, y + h, kTile, kTile, -1, -1);
}
