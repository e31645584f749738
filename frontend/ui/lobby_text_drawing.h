// A text of the lobby table drawn centred, for the screens that show a lobby notice (the
// main menu's Steam notice, the match's network-wait panel).
#pragma once

#include <cstdint>

// Draws the lobby text of the id with its line centred on (x, y); nothing for an unknown id.
void Game_DrawLobbyTextCentred(int textId, int x, int y, uint32_t color);
