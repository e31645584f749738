// Stand-in for the held-candy icons of the Halloween mode's HUD, until the match presentation is
// built (docs/stubs.md): the icon's state only (pop in, idle, leaving), with no picture; a leaving
// icon finishes its fly-away on its next update.
#pragma once

#include <cstdint>

class CTexture;

struct SCandyIcon {
    int32_t player = -1;
    int32_t kind = 0;
    int32_t state = 1; // 1 pop in, 0 idle, 2 leaving
    int32_t slot = -1;
    uint8_t alive = 1;
    CTexture* texture = nullptr;
};

// The candy textures by candy kind (none in the stand-in).
CTexture* View_GetCandyTexture(int32_t kind);
void View_FreeCandyIcon(SCandyIcon& icon);
bool View_IsCandyIconAlive(const SCandyIcon& icon);
bool View_IsCandyIconLeaving(const SCandyIcon& icon);
void View_MoveCandyIconToSlot(SCandyIcon& icon, int32_t slot);
void View_UpdateCandyIcon(SCandyIcon& icon);
// Tells the icon to fly away.
void View_ReleaseCandyIcon(SCandyIcon& icon);
// The player's candy icons in its window (nothing until the candy mode's drawing is built).
void View_DrawCandyIcons(int32_t player);
// Clears the candy exchange's display lists (game mode 4).
void View_ResetCandyExchange();
