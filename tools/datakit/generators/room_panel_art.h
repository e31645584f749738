// The room panel's pieces, drawn for the sheets that hold them: the deck backing, the pool
// frame's strips and the preview backing of system/prepar_pic5, and the pool's tabs and page
// buttons of system/prepar_sys.
#pragma once

#include "tools/datakit/generators/board_picture_art.h"

namespace datakit {

// A 1024 x 1024 canvas with the deck backing at (0, 0)-(800, 188), the pool frame (its strips
// are the slices (0..56 | 60..496 | 568..624) x (188..202 | 250..256 | 468..484)), the co-op deck
// points badge between the frame's middle and right slices and the online co-op room's second
// badge; clear elsewhere (the preview backing is the window box's panel, window_pictures.cpp).
Canvas RoomDeckSheetPieces();
// The three tabs (40 x 98 at x 0, 40, 80, from y 101) and the two page buttons (40 x 120 at x 300
// and 340, from y 100) painted onto the sheet.
void PaintRoomPoolButtons(Canvas& c);
// The co-op deck points badge at (501, 439)-(549, 485), over the pool frame where no slice of it
// is taken.
void PaintRoomDeckPointsBadge(Canvas& c);
// The online co-op room's second deck-points badge at (675, 887)-(905, 945).
void PaintRoomCoopBadge(Canvas& c);

} // namespace datakit
