// Stand-ins for the front end's scenes not built yet (docs/stubs.md): each scene initialises and
// draws a plain frame of its own colour.
#pragma once

void Menu_UpdateSplash();
void Menu_UpdateTitle();
void Menu_UpdateSaveSelect();
void Menu_UpdateCharacterSelect();
void Menu_UpdateMainMenu();

