// The game mode the game starts in: the mode of the seasonal event running now (events 1 to 4 and
// 6 bring modes 1 to 5), else the standard mode.
#pragma once

int Game_GetDefaultGameMode();
