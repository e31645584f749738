// The game's own system start-up and shutdown. The start-up (once, after the shaders, fonts and
// outfit tables, before the unit and card database) builds the text tables the database and the
// first screens need, puts the shell's global state into its start values, makes the depth
// buffer and the five textures every screen uses (the two letter sheets, the label-button skin
// and the two mouse-click pictures), the two shared tooltips and the menu snowfall, chooses the
// default game mode, loads the word filter's list, sets the default render states and makes the
// folder "screen" in the program's folder. The shutdown (at the very end of the game's shutdown)
// releases what it made.
#pragma once

#include <cstdint>

void Game_InitSystem();
void Game_ShutdownSystem();
// Releases the menu snowfall's texture and clears the reference.
void Game_ReleaseSnowfallTexture();

// The camera zoom offset for a client height: (height - 600) x 0.08333 / 100.
float Game_GetScreenHeightZoomOffset(int clientHeight);
