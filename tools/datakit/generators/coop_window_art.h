// The co-op role window's pieces on the room's and the user screens' sheets
// (coop_window_art.cpp).
#pragma once

#include "tools/datakit/generators/board_picture_art.h"

namespace datakit {

// system/prepar_pic5: the empty seat (602, 699) 94 x 101 and the swap symbol (965, 856) 44 x 44.
void PaintCoopEmptySeat(Canvas& c);
void PaintCoopSwapSymbol(Canvas& c);
// system/user_system: the rating symbols (713 + 22 r, 704) 21 x 23 and the bullet (204, 523).
void PaintCoopRatingSymbols(Canvas& c);

} // namespace datakit
