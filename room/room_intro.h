// The line-up before a match (room states 910 and 900): the four players side by side over a
// five-second countdown, then a fade to black and the hand-over to the match.
#pragma once

#include <vector>

// State 900's update on g_Room.stateTimer: the ticks at 1 and every 50 updates below 250, at 250
// the start sound and the local player's voice, at 300 the fade to black. True once the timer is
// past 300 and the fade has finished: the room is to be left for the match (nextScene is set).
bool Room_UpdateIntro();
// The page of states 900 and 910: a card per seated player at its line-up place, and in 900 the
// countdown at the lower right.
void Room_DrawIntro();

// The record index of the player on each line-up place 0..3 (its player number), -1 where no
// player with a controller sits.
std::vector<int> Room_ListIntroPlayers();
// The centre of line-up place i (0..3): odd places sit 20 pixels lower.
void Room_GetIntroCardCentre(int place, int& x, int& y);
