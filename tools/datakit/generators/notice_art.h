// The pictures of the pop-up notices: the title strips that live on the HUD's sheet
// system/game_sys_ply2, the band's stripes and the home marks' notice pictures.
#pragma once

#include <string>

#include "tools/datakit/generators/board_picture_art.h"

namespace datakit {

// The nine title strips, 298 x 106 each, at (718, 120n - 112) for n = 1..9: a ribbon with the
// notice's headline ("UNLOCKED!", "NEW FIELD!", ...).
void PaintNoticeStrips(Canvas& sheet);
// The ribbon over the main menu mascot's new colour, at (140, 361)-(438, 479) of the same sheet.
void PaintMascotRevealStrip(Canvas& sheet);
// system/game_diceroll: soft white diagonal bars, 260 x 50 at (0, 50), that repeat every 26
// pixels along their length.
Canvas DiceRollSheet();
// The 256 x 256 picture of a won home mark: the mark, large, over golden rays.
Canvas HomeMarkNotice(int id);
// The 512 x 256 header pictures above the notices of the seasonal events, each with its motif:
// 0 hearts and chocolates, 1 spring flowers, 2 a summer beach, 3 pumpkins.
Canvas SeasonHeader(int season);
// The pictures beside two message notices: the summer's new challenger (a masked figure in a
// starburst) and the anniversary badge.
Canvas SummerChallengerPicture();
// The main menu's season and promo pictures (qzaadd/event_*), 256 x 128: a plate with the
// event's motif and its title.
bool IsEventBanner(const std::string& name);
Canvas EventBanner(const std::string& name);
Canvas AnniversaryPicture();

} // namespace datakit
