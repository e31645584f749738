// Card artist credits: the credit texts (256 the prefix, 257 to 287 the artists) and one label per
// artist and card size class, which the card drawing shows through the credit atlases.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "text/text_object.h"

extern std::map<int32_t, std::string> g_CardArtistTexts;
// Per size class 0, 1, 2: artist id to its laid-out label.
extern std::map<int32_t, STextObject> g_CardArtistLabels[3];

// Label boxes by size class.
struct SArtistLabelBox {
    int32_t width;
    int32_t height;
};
constexpr SArtistLabelBox kArtistLabelBoxes[3] = {{32, 6}, {64, 10}, {128, 20}};

// Loads "cardartists" and builds the labels; the credit atlases are rendered anew on next use.
void Db_LoadCardArtists();
// Rebuilds the labels from the texts: the prefix and a space, then the artist's name.
void Db_BuildCardArtistLabels(const std::map<int32_t, std::string>& texts);
