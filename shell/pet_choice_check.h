// The check of the saved pet choice that loading a save runs. The shop installs it at start-up;
// until then the choice stands (before the inventory has loaded every pet counts as owned).
#pragma once

void Game_SetPetChoiceCheck(bool (*check)());
// The installed check's answer (whether the saved pet is owned); true without one.
bool Game_CheckSavedPetChoice();
