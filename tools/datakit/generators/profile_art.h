// The pictures of the profile screen and of the rewards' reveal over the results: the gift bag and
// the pumpkin basket opening over seven frames with their glows, the candy icons, the open present
// box, the statistics page's strips, frame and arrows, its sign-in picture, and the binder's view
// tabs.
#pragma once

#include <string>

#include "tools/datakit/generators/board_picture_art.h"

namespace datakit {

// Whether the path is one of these pictures (made by the profile_pictures generator).
bool IsProfilePicture(const std::string& path);
// The picture of such a path.
Canvas ProfilePicture(const std::string& path);
// The profile's pieces of the sheet system/user_system: the paper panel (0, 0) 640 x 400, the
// name strip (0, 400) 700 x 40, the paging arrows, the sort faces, the binder's ring and the zoom
// hint.
void PaintProfileSheetPieces(CPicture& sheet);

} // namespace datakit
