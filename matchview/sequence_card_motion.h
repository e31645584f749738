// The card motions the panel sequences share: a small card hopping over the middle of the screen
// while it turns (its back shows while it faces away), and the card grown to its size-2 face.
#pragma once

#include <cstdint>

constexpr int32_t kSequenceCardBack = 2;

// The hop of update `counter`: the card's centre height and its horizontal scale (negative while
// the card faces away), at half size.
struct SCardHop {
    int y = 0;
    float scaleX = 0.0f;
};
SCardHop View_CardHopAt(int counter, int screenHeight);

// The base scale of a size-2 card: 0.75 on screens at most 600 pixels high, else 1.0.
float View_GrownCardBase(int screenHeight);

// Card `cardId` hopping at x (the back while it faces away, or always when `faceShown` is false).
void View_DrawHoppingCard(int32_t cardId, bool faceShown, int x, int counter);
