// The stage music of hyper card 764's holders: a match set up from a saved state in which a player
// already holds status 764 plays the holder's stage music and switches the stage lights on
// (match/presentation/match_stage_lights_view.h).
#pragma once

#include <cstdint>

// When a player holds status 764, the holder whose entry has the fewest turns left (the first on a
// tie) gets the stage music of its unit and the lights start; false when nobody holds it.
bool View_RestartStageLightsForHolders();
// The stage music of a holder's unit: 65 for unit 20034, 67 for the forms of unit 107, else 66.
int View_GetStageMusicTrack(int32_t unitId);
