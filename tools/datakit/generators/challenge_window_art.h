// The daily challenge window's pieces on the shared sheets (challenge_window_art.cpp).
#pragma once

#include "tools/datakit/generators/board_picture_art.h"

namespace datakit {

// system/prepar_pic5: the reroll button, two turning arrows, at (970, 802) 31 x 37.
void PaintChallengeRerollButton(Canvas& c);
// system/prepar_pic2: the confirmation's "yes" at (140, 130) and "no" at (0, 130), 139 x 50.
void PaintChallengeConfirmButtons(Canvas& c);

} // namespace datakit
