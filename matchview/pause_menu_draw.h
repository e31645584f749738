// The pause menu's looks (its record is match/state/pause_menu_record.h, its logic
// match/pause_menu.h): the dimmed match with the title strip, the three entries, pulsing while
// the player chooses, and the give-up question's two answers. Over the settings menu only the
// dimming and the strip are drawn.
#pragma once

void Match_DrawPauseMenu();
