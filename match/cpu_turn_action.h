// The computer player's turn action in phase 200 (rules/cpu_turn_choices.h picks its hand card).
#pragma once

void Match_ChooseComputerAction(int player);
// In the snow-castle mode, a player with the snow for it throws at a player four panels away (one
// drawn of them): whether a fight started.
bool Match_TryComputerSnowballFight(int player);
