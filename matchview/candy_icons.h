// The Halloween mode's held candies on screen: one icon per carried candy beside its player's
// window (popping in, idle, flying away), the dark silhouettes of the four slots in the player's
// favourite kind behind them, and the candy pictures the icons, the slots and the exchange use.
#pragma once

#include <cstdint>
#include <memory>

#include "frontend/ui/basic_sprite.h"

class CTexture;

constexpr int kCandyKinds = 4;

struct SCandyIcon {
    int32_t state = 1;          // 0 idle, 1 pop-in, 2 leaving
    int32_t requestedState = 0; // taken over by the idle state
    float timer = 0.0f;         // milliseconds; advances only while leaving
    std::unique_ptr<CBasicSprite> sprite;
    int32_t alpha = 255;
    float spin = 0.0f; // degrees
    int32_t player = -1;
    int32_t kind = 0; // 0..3
    uint8_t alive = 1;
    int32_t slot = -1; // the HUD slot it stands in
};

// The candy pictures by kind (none outside 0..3 or before they are loaded), and the face-down back.
extern CTexture* g_CandyTextures[kCandyKinds];
extern CTexture* g_CandyBackTexture;
void View_LoadCandyTextures();
void View_ReleaseCandyTextures();
CTexture* View_GetCandyTexture(int32_t kind);

// Screen position of HUD slot n of a player with colour index g: from the outer edge of the
// corner's window inwards, 42 pixels apart.
void View_GetCandySlotPos(int32_t colourIndex, int32_t slot, float& x, float& y);

// A new icon of the kind for the player: the texture and colour, pivot (64, 64), scale 0, at slot
// n = the candies the player holds now; popping in.
void View_InitCandyIcon(SCandyIcon& icon, int32_t kind, int32_t player, uint32_t colour, CTexture* texture);
void View_UpdateCandyIcon(SCandyIcon& icon);
void View_DrawCandyIcon(const SCandyIcon& icon);
void View_FreeCandyIcon(SCandyIcon& icon);
bool View_IsCandyIconAlive(const SCandyIcon& icon);
bool View_IsCandyIconLeaving(const SCandyIcon& icon);
void View_MoveCandyIconToSlot(SCandyIcon& icon, int32_t slot);
void View_SetCandyIconAlpha(SCandyIcon& icon, int32_t alpha);
// Tells the icon to fly away (its requested state becomes 2).
void View_ReleaseCandyIcon(SCandyIcon& icon);

// The slot silhouettes of every player (match setup, candy mode only).
void View_BuildCandySlots();
// The player's four silhouettes and every alive icon, in list order, while it holds candies (a
// count of 0 or more).
void View_DrawCandyIcons(int32_t player);
