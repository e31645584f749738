// The computer player's turn action in phase 200 (rules/cpu_turn_choices.h picks its hand card).
#pragma once

void Match_ChooseComputerAction(int player);
