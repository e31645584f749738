// Stand-in for what the resources ask of the battle, until the battle is built (docs/stubs.md):
// whether a battle runs and on which side a player fights, read from the battle block of the
// match state.
#pragma once

bool Rule_IsBattleActive();
// 0 or 1 for a player fighting in the running battle, -1 otherwise.
int Rule_GetBattleSideOf(int player);
