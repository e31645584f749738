// The unit this machine's player plays in an online match once it was seated in a player's place
// (a spectator taking a seat over, or the new host after a host change), and its first look's
// colour variant: what the results speak and show for the local player.
#pragma once

#include <cstdint>

extern int32_t g_LocalUnitId;
extern int32_t g_LocalColourVariant;

// The unit as the local player keeps it: 20017 is kept as 20018 (the pair shares its voice and
// its results' picture).
int32_t Game_LocalUnitIdOf(int32_t unitId);
