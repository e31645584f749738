// The shop's pictures on the reveal sheet (system/shop_pict1): the caption strip of the card
// reveal and the five grade rosettes, painted onto the sheet where the frame pieces leave room.
#pragma once

#include "tools/datakit/generators/board_picture_art.h"

namespace datakit {

// The strip at (800, 0)-(949, 49) and rosette g (1..5) at (200 g - 200, 520)-(200 g - 1, 719).
void PaintShopRevealPieces(Canvas& sheet);

} // namespace datakit
