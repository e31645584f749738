// The gallery's texts: its own key table over the section "profile" (the tabs, captions, event
// and music titles, the artists' credits, the voice situations and the episode captions), loaded
// once at start-up, and the two title lists rebuilt at every entry to the profile. Each title is
// made together with its row, so a unit without a name leaves an empty title on its own row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "text/text_table.h"

extern TextStringTable g_GalleryStrings;
// The 34 texts of the voice situations (ids 515..548), in id order.
extern std::vector<std::string> g_GalleryVoiceCategoryTexts;

constexpr int kGalleryVoiceCategoryTexts = 34;
constexpr int kGalleryCutsceneRows = 17;
constexpr int kGalleryTrackRows = 67;

const TextKeyTable& Gallery_GetTextKeys();
void Gallery_LoadTexts();
// The text of an id; empty when it is not loaded.
std::string Gallery_GetText(int id);

// A unit's display name (empty without one) and its second name (the variant name first).
std::string Gallery_UnitName(int32_t unit);
std::string Gallery_SecondUnitName(int32_t unit);
// The titles of the 17 story blocks and of the 67 music rows, one per row.
std::vector<std::string> Gallery_BuildCutsceneTitles();
std::vector<std::string> Gallery_BuildTrackTitles();
