/*
 * Loads the candy pictures and draws each player's held candies over four dark silhouettes. The
 * pictures must be loaded before View_BuildCandySlots, which copies the texture pointers into the
 * silhouettes, while the icons look theirs up at each draw. Whatever has no picture is skipped.
 */
#include "matchview/candy_icons.h"

#include <string>
#include <vector>

#include "engine/graphics/texture.h"
#include "frontend/ui/basic_sprite.h"
#include "match/state/match_globals.h"
#include "match/state/player_resources.h"
#include "matchview/effect_assets.h"
#include "matchview/unit_draw_list.h"
#include "shell/texture_registry.h"

CTexture* g_CandyTextures[kCandyKinds] = {};
CTexture* g_CandyBackTexture = nullptr;

namespace {

constexpr int kSlotsPerPlayer = 4;

// Four silhouettes per player record, rebuilt at the match setup.
std::vector<CBasicSprite> g_CandySlotBackdrops;

void Place(CBasicSprite& sprite, int32_t player, int32_t slot)
{
    float x = 0.0f, y = 0.0f;
    View_GetCandySlotPos(View_GetColourIndex(player), slot, x, y);
    sprite.SetPosition(x, y);
}

void DrawIfTextured(CBasicSprite& sprite)
{
    if (sprite.GetTexture())
        sprite.Draw();
}

} // namespace

void View_LoadCandyTextures()
{
    // Releases the earlier pictures first, so loading can be repeated without leaving registry
    // slots held.
    View_ReleaseCandyTextures();
    for (int k = 0; k < kCandyKinds; ++k)
        g_CandyTextures[k] = View_LoadEffectTexture("qzaadd/hlwn2018_candy" + std::to_string(k));
    g_CandyBackTexture = View_LoadEffectTexture("qzaadd/hlwn2018_candyback");
}

void View_ReleaseCandyTextures()
{
    Game_ReleaseRegistrySlots(g_CandyTextures);
    Game_ReleaseRegistrySlot(g_CandyBackTexture);
}

CTexture* View_GetCandyTexture(int32_t kind)
{
    return kind >= 0 && kind < kCandyKinds ? g_CandyTextures[kind] : nullptr;
}

void View_DrawCandyIcon(const SCandyIcon& icon)
{
    if (!icon.shown)
        return;
    CBasicSprite sprite;
    sprite.SetTexture(View_GetCandyTexture(icon.kind));
    sprite.SetColor(icon.colour);
    sprite.SetPivot(64.0f, 64.0f, 0.0f);
    sprite.SetScale(icon.scale, icon.scale, icon.scale);
    sprite.SetPosition(icon.x, icon.y);
    sprite.SetRotation(icon.rotation);
    DrawIfTextured(sprite);
}

// Builds one flat list, four entries per player: slot 1 of player 2 is entry 2 * 4 + 1 = 9. It has
// to be rebuilt when the players, their favourites or the textures change.
void View_BuildCandySlots()
{
    g_CandySlotBackdrops.assign(g_Players.size() * kSlotsPerPlayer, CBasicSprite());
    for (size_t i = 0; i < g_Players.size(); ++i)
        for (int n = 0; n < kSlotsPerPlayer; ++n) {
            CBasicSprite& s = g_CandySlotBackdrops[i * kSlotsPerPlayer + size_t(n)];
            s.SetTexture(View_GetCandyTexture(Match_GetFavouriteCandy(int(i))));
            s.SetPivot(64.0f, 64.0f, 0.0f);
            s.SetScale(kCandyIconScale, kCandyIconScale, kCandyIconScale);
            // With the colour channels at zero only the picture's shape remains, half transparent.
            s.SetColor(0x50000000u);
            Place(s, int(i), n);
        }
}

void View_DrawCandyIcons(int32_t player)
{
    if (Match_CountCandies(player) < 0)
        return;
    const size_t first = size_t(player) * kSlotsPerPlayer;
    // Players added since the last build have no silhouettes yet; their icons are still drawn.
    if (first + kSlotsPerPlayer <= g_CandySlotBackdrops.size())
        for (int n = 0; n < kSlotsPerPlayer; ++n)
            DrawIfTextured(g_CandySlotBackdrops[first + size_t(n)]);
    // Drawn after the silhouettes so that the candies cover them.
    for (const auto& icon : g_Players[size_t(player)].candies)
        if (icon && View_IsCandyIconAlive(*icon))
            View_DrawCandyIcon(*icon);
}
