// The card icons that circle a unit while it holds certain cards or effects, and the sparkles of
// two effects: per-frame companions of the status lists.
#pragma once

#include <cstdint>

// The 21 cards whose held card or effect shows circling icons, in order.
inline constexpr int32_t g_OrbitCardIds[21] = {1030, 133,  136,  141,  1043, 1045, 148,  1100, 1103, 1102, 1104,
                                                1105, 1112, 756,  2644, 2608, 2638, 1051, 1050, 2582, 2581};
// Seconds since the last sparkles (the sparkles start every 0.45 s).
extern float g_StatusSparkleTimer;

// Every frame: each player's icons follow its wanted counts and circle its unit.
void Rule_UpdateOrbitIcons();
int Rule_CountOrbitIcons(int player, int32_t cardId);
void Rule_RemoveOrbitIcon(int player, int32_t cardId);
// On the first update of a frame: every 0.45 s one sparkle for each holder of 2544 or 3006.
void Rule_UpdateStatusSparkles();
