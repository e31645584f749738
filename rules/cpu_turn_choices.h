// The computer player's board decisions: the hand card, a card's target, the destination of a
// move, the panel at a fork and the next norma goal (its turn's action is match/cpu_turn_action.h).
// They run only on the machine that decides for the record; the actions they start carry the
// outcome to the others.
#pragma once

#include <cstdint>
#include <vector>

// Hand index, or -1 for none.
int Rule_ChooseCpuHandCard(int player);
// A player index (record 0 when nobody qualifies; -1 for card 1009 without candidates).
int Rule_ChooseCpuCardTarget(int player, int32_t cardId);
// Fills the record's cpuDestination with one entry.
void Rule_ChooseCpuDestination(int player);
// The destination prompt's candidates.
int32_t Rule_ChooseCpuNextPanel(int player, const std::vector<int32_t>& candidates);
int32_t Rule_ChooseCpuNormaGoal(int player);
