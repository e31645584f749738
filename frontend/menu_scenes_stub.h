// Stand-ins for the front end's scenes and per-frame services, until the front end is built
// (docs/stubs.md): each scene initialises and draws a plain frame of its own colour; the pointer,
// title header and help line do nothing.
#pragma once

void Menu_UpdateSplash();
void Menu_UpdateTitle();
void Menu_UpdateSaveSelect();
void Menu_UpdateCharacterSelect();
void Menu_UpdateMainMenu();

void Menu_LoadPointer();
void Menu_ReleasePointer();
void Menu_LoadTitleHeader();
void Menu_ReleaseTitleHeader();
void Menu_UpdateTitleHeader();
void Menu_LoadHelpTexts();
void Menu_ClearHelpLine();
void Menu_RevealHelpLine();
