// The match intro's pieces: the controller-kind labels and line-up plates of system/prepar_sys,
// and the sheet system/prepar_pic4 (the countdown panels and the empty seat).
#pragma once

#include "tools/datakit/generators/board_picture_art.h"

namespace datakit {

// The five controller-kind labels 100 x 30 at (200, 70 + 30 k), k 0..4, and the four line-up
// plates 200 x 40 at (0, 200 + 40 i), i 0..3, painted onto the sheet; unlabelled.
void PaintRoomIntroLabels(Canvas& c);

} // namespace datakit
