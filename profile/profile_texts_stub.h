// Stand-in for the profile's texts until the profile is built (docs/stubs.md): the texts of the
// section "profile" that the save-slot select and the look editor draw, laid out in their fonts
// and boxes.
#pragma once

#include <string>

#include "text/text_object.h"
#include "text/text_table.h"

extern TextStringTable g_ProfileStrings;
extern TextObjectMap g_ProfileTexts;      // 436 "PROFILE_NODATA", 462..471 the look editor's
extern TextObjectMap g_ProfileLabelTexts; // 434 "PROFILE_STARS", 435 "PROFILE_CARDS"

const TextKeyTable& Profile_GetProfileTextKeys();
// Loads the section and lays its texts out (registered with the text subsystem).
void Profile_LoadTexts();
// Copies of the laid-out texts; empty text objects for ids not loaded.
STextObject Profile_GetProfileText(int id);
STextObject Profile_GetProfileAltText(int id);
std::string Profile_GetProfileString(int id);
