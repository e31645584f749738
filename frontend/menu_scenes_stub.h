// Stand-ins for the front end's scenes not built yet (docs/stubs.md): each scene initialises and
// draws a plain frame of its own colour. The main menu's stand-in writes the loaded slot once when
// it is entered, as the real menu does when it commits, so the slot used last is remembered.
#pragma once

void Menu_UpdateCharacterSelect();
void Menu_UpdateMainMenu();
