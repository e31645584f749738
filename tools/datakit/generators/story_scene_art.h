// The painted scene of an ending picture (story_pictures.cpp), for other pictures that show it
// smaller: sky, hills, village, path and travellers in (0, top)-(w, top + h).
#pragma once

#include <string>

#include "tools/datakit/generators/board_picture_art.h"

namespace datakit {

void PaintEndingScene(Canvas& c, int top, int w, int h, const std::string& name);

} // namespace datakit
