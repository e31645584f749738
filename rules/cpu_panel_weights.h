// How much a computer player likes to stop on a panel of each base kind. Every unit has its own
// weights: a unit of one of the kinds named in cpu_panel_weights.cpp (fighters, fragile units,
// card keepers) changes a few kinds of the shared table, every other unit keeps that table.
// The destination of a computer's move and the targets of cards 145 and 1047 read them.
#pragma once

#include <cstdint>

int32_t Rule_CpuPanelKindWeight(int32_t unitId, int32_t baseKind);
