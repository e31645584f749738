// The results screen's pieces on the sheet system/result_system: the score rows' icon, the rule
// above the total and the two double-experience marks beside the experience bar.
#pragma once

#include "tools/datakit/generators/board_picture_art.h"

namespace datakit {

// The row icon, a gold star on a blue disc in (502, 4)-(523, 25); the separator, a gold rule with
// a darker edge across (0, 420)-(419, 429); the marks, "x2" badges in (4, 583)-(40, 623) and
// (430, 586)-(466, 626).
void PaintResultPieces(Canvas& sheet);

} // namespace datakit
