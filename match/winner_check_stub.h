// Stand-in for the winner check, until knock-outs and the match end are built (docs/stubs.md):
// the match is decided once a player record 0..3 reaches the goal level (never in the snow-castle
// mode; in the co-op mode when the co-op battle's outcome is known). Starting the winner sequence
// only sets phase 1100 and marks the sequence active.
#pragma once

bool Match_CheckForWinner(bool startSequence);
