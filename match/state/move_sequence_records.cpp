/*
 * Stores both move records, which start inactive with no player or panel.
 */
#include "match/state/move_sequence_records.h"

SMoveAgainRoll g_MoveAgainRoll;
SWarpMove g_WarpMove;
