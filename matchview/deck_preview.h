// The match display's deck preview: the cards the rules show on top of the draw pile (the Research
// card, through the deck preview view), in pile order. The Research preview at the board's centre
// draws them; their pictures are looked up each frame (View_GetCardPicture,
// matchview/card_picture_cache.h), never kept here: a picture slot is good for the frame it was
// asked for.
#pragma once

#include <cstdint>

constexpr int32_t kDeckPreviewSlots = 10;

struct SDeckPreview {
    int32_t count = 0;
    int32_t cards[kDeckPreviewSlots] = {};
};
extern SDeckPreview g_DeckPreview;
