// The choice of the match music: a unit's theme, the theme of the player first in turn order, or
// the campaign stage's track.
#pragma once

#include <cstdint>

// With the theme flag: the theme of the unit (0: the player's unit) without restart (campaign
// special cases aside). Without it: the music of the match, restarted.
void Match_PlayMatchMusic(bool theme, int player, int32_t unitId);
// The theme track of a unit from the unit table (0 for a unit without a record).
int Match_GetUnitThemeTrack(int32_t unitId);
