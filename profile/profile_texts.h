// The profile's texts (section "profile"): each id laid out once in its font and box. The save-slot
// select and the character select read the stars and cards labels, the look editor its texts.
#pragma once

#include <string>

#include "text/text_object.h"
#include "text/text_table.h"

extern TextStringTable g_ProfileStrings;
extern TextObjectMap g_ProfileTexts;      // every id but the stars and cards labels
extern TextObjectMap g_ProfileLabelTexts; // 434 "PROFILE_STARS", 435 "PROFILE_CARDS"

constexpr int kProfileTextStars = 434;
constexpr int kProfileTextCards = 435;

// The font slot and box an id is laid out in, and whether it goes to the label map.
struct SProfileTextLayout {
    int font = 0;
    int width = 0, height = 0;
    bool label = false;
};
SProfileTextLayout Profile_GetProfileTextLayout(int id);

const TextKeyTable& Profile_GetProfileTextKeys();
// Loads the section and lays its texts out (registered with the text subsystem, so a language
// change lays them out again).
void Profile_LoadTexts();
// Copies of the laid-out texts; empty text objects for ids not loaded.
STextObject Profile_GetProfileText(int id);
STextObject Profile_GetProfileAltText(int id);
std::string Profile_GetProfileString(int id);
