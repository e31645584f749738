// Stand-in for the lobby list (state 3500 and its notices) until the online lobby screens are
// built (docs/stubs.md): the room's backdrop with one back button at the lower right. Back (a
// click on it, the right button or Escape) leaves for the main menu through state 190 and a
// screen fade to black.
#pragma once

void Room_UpdateLobbyList();
void Room_DrawLobbyList();
// The back button's centre.
void Room_GetLobbyBackButtonCentre(int& x, int& y);
