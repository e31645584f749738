// The Halloween mode's held candies on screen: the icons of match/state/candy_icon.h beside their
// player's window (popping in, idle, flying away), the dark silhouettes of the four slots in the
// player's favourite kind behind them, and the candy pictures the icons, the slots and the exchange
// use.
#pragma once

#include <cstdint>

#include "match/state/candy_icon.h"

class CTexture;

// The candy pictures by kind (none outside 0..3 or before they are loaded), and the face-down back.
extern CTexture* g_CandyTextures[kCandyKinds];
extern CTexture* g_CandyBackTexture;
void View_LoadCandyTextures();
void View_ReleaseCandyTextures();
CTexture* View_GetCandyTexture(int32_t kind);

// An icon set up by View_InitCandyIcon in its kind's picture, as its record says (pivot (64, 64));
// nothing for an icon never set up or without its picture.
void View_DrawCandyIcon(const SCandyIcon& icon);

// The slot silhouettes of every player (match setup, candy mode only).
void View_BuildCandySlots();
// The player's four silhouettes and every alive icon, in list order, while it holds candies (a
// count of 0 or more).
void View_DrawCandyIcons(int32_t player);
