// Loading the last used slot and completing a slot's load: the main menu's figure shows the loaded
// profile's unit in its two looks, the colour grants of the player's statistics are applied, the
// profile's unit and choices are taken, the loaded state is written to user.bak, and the card texts
// take the player's name.
#pragma once

// Loads the slot the file names as the last one and completes the load; false (nothing loaded)
// when there is none or it is empty.
bool Game_TryLoadLastSaveSlot();
bool Game_LoadLastSaveSlot();
// Completes a load and writes the loaded state to user.bak.
void Game_FinishSaveSlotLoad();
