// The player's name in card texts: the placeholder "<player>" of the template texts replaced by
// the name of the loaded save slot.
#pragma once

// Lays every template out again with the current player's name, replaces its entry of the card
// text stores and refreshes the texts of card 1101. Called after each save-slot load.
void Db_ApplyPlayerNameToCardTexts();
