// Stand-ins for the played-card display and the present-box sequence, until the match
// presentation is built (docs/stubs.md): starting one marks its block of the match state active
// (state 100) with the player and the card, and the card display counts the use in the player's
// cardsUsed and moves the camera to the unit. Nothing runs them further.
#pragma once

#include <cstdint>

void View_StartCardUseDisplay(int player, int32_t cardId, int flag);
void View_StartGiftSequence(int player);
