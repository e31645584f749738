// Constant lists that screens outside the match read by position, built at start-up: the
// gallery's picture order, story entries and voice list, the unlock collection's icon columns
// and the profile's tab help lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/vector_math.h"

// The display order of the gallery's pictures, by picture number (each of 1..67 once).
extern const std::vector<int32_t> g_GalleryImageOrder;
// The gallery's story entries, all read by the same index (17 entries each): the scenario the
// story scene replays, the character key (its picture and name), the picture's size (width,
// height, 0) and its offset.
extern const std::vector<int32_t> g_GalleryStoryScenarios;
extern const std::vector<std::string> g_GalleryStoryKeys;
extern const std::vector<SVector3> g_GalleryStoryPictureSizes;
extern const std::vector<SVector3> g_GalleryStoryPictureOffsets;
// The units of the gallery's character voice list, in display order.
extern const std::vector<int32_t> g_GalleryVoiceUnits;
// The unlock collection lists: a unit at position i takes its 52 x 54 icon from column i
// (x = 52 i) of the icon kind's row (y = 511 + 54 kind) of the shared UI sheet; any other unit
// the default icon at (257, 403).
extern const std::vector<int32_t> g_UnitIconColumns;
// The help-line text id of each of the profile's six tabs, by tab index.
extern const std::vector<int32_t> g_ProfileTabHelpIds;
