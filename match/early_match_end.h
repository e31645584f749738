// The test setting that ends each match early (--end-match=C:local|cpu): after chapter C the
// winner check finds the chosen side at the goal level, and meanwhile the local seats play by
// themselves, so a process test reaches a match's end without playing it.
#pragma once

// At the end of a turn, before the winner check: when the setting is on and the turn closes
// chapter C (or a later one), raises the chosen winner to the goal level. The local side is the
// first seat played at this machine, a computer the first computer seat; a match without such a
// seat is left to its own rules (logged once).
void Match_ApplyEarlyMatchEnd();
// Each update of a match with the setting on: the seats played at this machine play by themselves.
void Match_AutoPlayForEarlyMatchEnd();
