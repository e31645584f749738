// The pause menu's looks (its record is match/state/pause_menu_record.h, its logic and its layout
// match/pause_menu.h): the dimmed match with the title strip, the three entries, pulsing while
// the player chooses, the give-up question (its text on a band in the give-up entry's place, its
// two answers under it) and the help line. Over the settings menu only the dimming, the strip and
// the help line are drawn.
#pragma once

void Match_DrawPauseMenu();
