#include "matchview/candy_icons.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/graphics/texture.h"
#include "match/state/match_globals.h"
#include "match/state/player_resources.h"
#include "matchview/effect_assets.h"
#include "matchview/unit_draw_list.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/texture_registry.h"

CTexture* g_CandyTextures[kCandyKinds] = {};
CTexture* g_CandyBackTexture = nullptr;

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kIconScale = 0.33f;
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

void View_GetCandySlotPos(int32_t colourIndex, int32_t slot, float& x, float& y)
{
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    x = colourIndex % 2 == 0 ? float(148 + 42 * slot) : float(48 + (w - 200) - 42 * slot);
    y = float(115 + (colourIndex / 2) * (h - 180));
}

void View_InitCandyIcon(SCandyIcon& icon, int32_t kind, int32_t player, uint32_t colour, CTexture* texture)
{
    icon.sprite = std::make_unique<CBasicSprite>();
    icon.sprite->SetTexture(texture);
    icon.sprite->SetColor(colour);
    icon.sprite->SetPivot(64.0f, 64.0f, 0.0f);
    icon.sprite->SetScale(0.0f, 0.0f, 0.0f);
    icon.slot = std::max(0, Match_CountCandies(player));
    Place(*icon.sprite, player, icon.slot);
    icon.state = 1;
    icon.requestedState = 0;
    icon.timer = 0.0f;
    icon.alpha = 255;
    icon.spin = 0.0f;
    icon.player = player;
    icon.kind = kind;
    icon.alive = 1;
}

void View_UpdateCandyIcon(SCandyIcon& icon)
{
    CBasicSprite* s = icon.sprite.get();
    if (icon.state == 0) {
        if (s)
            s->SetColor((uint32_t(icon.alpha) << 24) | 0x00FFFFFFu);
        if (icon.requestedState != 0)
            icon.state = icon.requestedState;
    } else if (icon.state == 1) {
        float scale = s ? s->GetScaleX() : kIconScale;
        if (scale < kIconScale)
            scale += 0.01f;
        if (scale > kIconScale)
            scale = kIconScale;
        if (s)
            s->SetScale(scale, scale, scale);
        if (scale == kIconScale)
            icon.state = 0;
    } else if (icon.state == 2) {
        const float turn = std::fmod(icon.timer, 2000.0f) / 2000.0f * 2.0f * kPi;
        icon.alpha = std::max(0, icon.alpha - 2);
        icon.spin += 2.0f;
        if (s) {
            s->SetPosition(s->GetX(), s->GetY() - std::sin(turn));
            s->SetColor((uint32_t(icon.alpha) << 24) | 0x00FFFFFFu);
            s->SetRotation(icon.spin / 360.0f * 65536.0f);
        }
        if (icon.timer > 3000.0f && icon.alpha == 0)
            icon.alive = 0;
        icon.timer += g_FrameDeltaMs;
    }
}

void View_DrawCandyIcon(const SCandyIcon& icon)
{
    if (icon.sprite)
        DrawIfTextured(*icon.sprite);
}

void View_FreeCandyIcon(SCandyIcon& icon)
{
    icon.sprite.reset();
    icon.alive = 0;
}

bool View_IsCandyIconAlive(const SCandyIcon& icon)
{
    return icon.alive != 0;
}

bool View_IsCandyIconLeaving(const SCandyIcon& icon)
{
    return icon.requestedState == 2;
}

void View_MoveCandyIconToSlot(SCandyIcon& icon, int32_t slot)
{
    icon.slot = slot;
    if (icon.sprite)
        Place(*icon.sprite, icon.player, slot);
}

void View_SetCandyIconAlpha(SCandyIcon& icon, int32_t alpha)
{
    icon.alpha = alpha;
}

void View_ReleaseCandyIcon(SCandyIcon& icon)
{
    icon.requestedState = 2;
}

void View_BuildCandySlots()
{
    g_CandySlotBackdrops.assign(g_Players.size() * kSlotsPerPlayer, CBasicSprite());
    for (size_t i = 0; i < g_Players.size(); ++i)
        for (int n = 0; n < kSlotsPerPlayer; ++n) {
            CBasicSprite& s = g_CandySlotBackdrops[i * kSlotsPerPlayer + size_t(n)];
            s.SetTexture(View_GetCandyTexture(Match_GetFavouriteCandy(int(i))));
            s.SetPivot(64.0f, 64.0f, 0.0f);
            s.SetScale(kIconScale, kIconScale, kIconScale);
            s.SetColor(0x50000000u);
            Place(s, int(i), n);
        }
}

void View_DrawCandyIcons(int32_t player)
{
    if (Match_CountCandies(player) < 0)
        return;
    const size_t first = size_t(player) * kSlotsPerPlayer;
    if (first + kSlotsPerPlayer <= g_CandySlotBackdrops.size())
        for (int n = 0; n < kSlotsPerPlayer; ++n)
            DrawIfTextured(g_CandySlotBackdrops[first + size_t(n)]);
    for (const auto& icon : g_Players[size_t(player)].candies)
        if (icon && View_IsCandyIconAlive(*icon))
            View_DrawCandyIcon(*icon);
}
