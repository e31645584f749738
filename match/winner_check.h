// Whether the match is decided (and starting the winner sequence when it is), what a knock-out
// does to a player, and what follows a revival. A knocked-out player keeps its seat: its
// revival number counts down on its later turns (the revival phases).
#pragma once

#include <cstdint>

#include "rules/knock_out_hooks.h"

// The match's tallies of knock-outs (reset with the match).
struct SKnockOutTallies {
    int32_t localBattleKnockOuts = 0; // battle knock-outs of the local player
};
extern SKnockOutTallies g_KnockOutTallies;

bool Match_CheckForWinner(bool startSequence);
// p's HP has reached 0.
void Match_KnockOutPlayer(int player, int cause);
// After the HP of a revived player has been restored.
void Match_OnPlayerRevived(int player);
