// A hash of the match records that every machine of a match must agree on: the players, the
// piles, the neutral units, the board, the effects, the turn flow and the seed. Display values
// (shown counters, positions on screen, animation phases) are left out, so two runs of the same
// match hash alike whether or not they are drawn.
#pragma once

#include <cstdint>

uint64_t Match_ComputeStateHash();
// The same without the controller kinds, which differ from machine to machine (the seat decided
// here on one machine waits for its messages on the others): equal on every machine of an online
// match whose machines are in step.
uint64_t Match_ComputeSharedStateHash();
