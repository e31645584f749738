// The online room page's pieces, painted onto the sheets that hold them; unlabelled (the page
// writes the names and numbers over them).
#pragma once

#include "tools/datakit/generators/board_picture_art.h"

namespace datakit {

// system/prepar_sys: the level label (222, 222)-(278, 245) and the wins label (222, 246)-(278, 264);
// the ready badges (291, 265 + 26 i)-(379, 291 + 26 i), the just-joined badge (11, 360)-(136, 393),
// the in-match badges (379, 266 + 25 i)-(489, 292 + 25 i) and the deck-phase badges
// (379, 366 + 26 i)-(489, 392 + 26 i), i 0..3 in the seats' colours.
void PaintOnlineRoomStatusPieces(Canvas& c);
// system/prepar_pic5: the invite and kick tabs with their hovered forms (652..791, 563..656), the
// portraits of the player kinds 1..4 (90 + 160 k, 700)-(249 + 160 k, 859) and the field arrows
// (940, 799)-(963, 822) next, (938, 823)-(961, 846) previous.
void PaintOnlineRoomSeatPieces(Canvas& c);
// qzaadd/prepar_pic6: the rule icons: reset the event slots (365, 1)-(381, 24), the field's own
// events (342, 1)-(366, 24) and the event filter (450, 1)-(474, 24).
void PaintOnlineRoomRuleIcons(Canvas& c);

} // namespace datakit
