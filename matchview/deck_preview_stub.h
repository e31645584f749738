// Stand-in for the match display's deck preview and card pictures, until the match presentation
// is built (docs/stubs.md): the preview keeps the cards it shows; no picture is made.
#pragma once

#include <cstdint>

class CTexture;

constexpr int32_t kDeckPreviewSlots = 10;

struct SDeckPreview {
    int32_t count = 0;
    int32_t cards[kDeckPreviewSlots] = {};
    CTexture* pictures[kDeckPreviewSlots] = {};
};
extern SDeckPreview g_DeckPreview;

// The card's picture at size 0, 1 or 2 (null in the stand-in).
CTexture* View_GetCardPicture(int32_t cardId, int32_t size);
