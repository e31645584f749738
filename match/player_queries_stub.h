// Stand-ins for the match's player queries until the match is built (weak: the match's own
// definitions win).
#pragma once

// The player moves backwards (an odd total of reversing statuses); false in the stand-in.
bool Match_IsMovementReversed(int player);
// The player's co-op role 0..4 in co-op mode, -1 otherwise; -1 in the stand-in.
int Match_GetCoopRole(int player);
