// The Halloween mode's held candies (game mode 4): one icon per carried candy in its player's
// record, oldest first, standing in a slot beside the player's window. An icon pops in (growing to
// its size), stays, and when released flies away fading; once gone it is dropped from the list.
// Its life is the match's: how long it pops in and fades decides when it leaves the list that the
// candy rules index. The record keeps how it looks too (scale, colour, place, turn), which the
// presentation draws with the candy's picture (matchview/candy_icons.h).
#pragma once

#include <cstdint>

constexpr int kCandyKinds = 4;
// The icon's size once it has popped in.
constexpr float kCandyIconScale = 0.33f;

struct SCandyIcon {
    int32_t state = 1;          // 0 idle, 1 pop-in, 2 leaving
    int32_t requestedState = 0; // taken over by the idle state
    float timer = 0.0f;         // milliseconds; advances only while leaving
    int32_t alpha = 255;
    float spin = 0.0f; // degrees
    int32_t player = -1;
    int32_t kind = 0; // 0..3
    uint8_t alive = 1;
    int32_t slot = -1; // the HUD slot it stands in
    // How it shows (set up by View_InitCandyIcon; an icon never set up is not drawn and pops in at
    // once).
    uint8_t shown = 0;
    float scale = kCandyIconScale;
    uint32_t colour = 0xFFFFFFFFu;
    float x = 0.0f, y = 0.0f; // screen pixels
    float rotation = 0.0f;    // 65536 a turn
};

// Screen position of HUD slot n of a player with colour index g: from the outer edge of the
// corner's window inwards, 42 pixels apart.
void View_GetCandySlotPos(int32_t colourIndex, int32_t slot, float& x, float& y);

// A new icon of the kind for the player in the colour, scale 0, at slot n = the candies the player
// holds now; popping in.
void View_InitCandyIcon(SCandyIcon& icon, int32_t kind, int32_t player, uint32_t colour);
// One match update of the icon.
void View_UpdateCandyIcon(SCandyIcon& icon);
void View_FreeCandyIcon(SCandyIcon& icon);
bool View_IsCandyIconAlive(const SCandyIcon& icon);
bool View_IsCandyIconLeaving(const SCandyIcon& icon);
void View_MoveCandyIconToSlot(SCandyIcon& icon, int32_t slot);
void View_SetCandyIconAlpha(SCandyIcon& icon, int32_t alpha);
// Tells the icon to fly away (its requested state becomes 2).
void View_ReleaseCandyIcon(SCandyIcon& icon);
