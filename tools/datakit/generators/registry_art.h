// Helpers of the registry's pictures shared by the kit's generators: where a virtual path lives
// in the program folder's archives, and the pictures drawn element by element.
#pragma once

#include <string>

#include "tools/datakit/generators/board_picture_art.h"

namespace datakit {

struct SArchivePath {
    std::string archive; // relative to the program folder, e.g. "data/qzaadd.pak"
    std::string entry;   // path inside the archive, without extension
};
// The archive that the start-up mounts at the path's first folder, and the path inside it.
SArchivePath ArchiveOf(const std::string& virtualPath);

// A co-op boss result picture: the boss large in the middle, cheering or beaten.
Canvas BossResultPicture(const std::string& path, bool win);
// The settings screen's sprite sheet system/config_system (1024 x 1024) with every element at
// the source rectangle the screen draws it from.
Canvas SettingsSheetPicture();

// The seasonal events' logos and tutorial pages that event_banner_pictures.cpp paints.
bool IsEventBannerPicture(const std::string& path);

} // namespace datakit
