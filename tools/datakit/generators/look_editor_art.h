// The look editor's pictures, drawn for the registry: its atlas, the home-mark icon sheet and the
// room's panel sheet.
#pragma once

#include "tools/datakit/generators/board_picture_art.h"

namespace datakit {

// qzaadd/CCustomization (1024 x 1024): the list headers, the selection ring and lock badge, the
// icons of colours, poses, hair colours and accessories on their 38 x 42 grid, the popup frame,
// the disabled cover, the outfit icons, the preset boxes, the save and load labels and the arrow.
Canvas LookEditorAtlas();
// field/homemark_icons (512 x 512): home mark m as a 64-px icon at (256 (m div 8), 64 (m mod 8)).
Canvas HomeMarkIconSheet();
// qzaadd/prepar_pic6 (1024 x 1024): the rules page's cells (the rules-only panel (0, 0)-(287, 115),
// the lobby panel (0, 119)-(287, 374) with its inset (7, 268)-(280, 358), the rule arrows
// (292, 1)-(341, 24), the random field's button (292, 30)-(317, 55)), the look editor's 640 x 400
// panel at (0, 400), the room's confirm overlay at (890, 700) and the daily challenges' button icon
// (282, 60)-(346, 124).
Canvas RoomPanelSheet();

} // namespace datakit
