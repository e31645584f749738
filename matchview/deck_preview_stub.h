// Stand-in for the match display's deck preview, until the board drawing builds it
// (docs/stubs.md): the preview keeps the cards it shows. Their pictures are looked up each frame
// by the drawing (View_GetCardPicture, matchview/card_picture_cache.h), never kept here: a
// picture slot is good for the frame it was asked for.
#pragma once

#include <cstdint>

constexpr int32_t kDeckPreviewSlots = 10;

struct SDeckPreview {
    int32_t count = 0;
    int32_t cards[kDeckPreviewSlots] = {};
};
extern SDeckPreview g_DeckPreview;
