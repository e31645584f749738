#include "frontend/menu_scenes_stub.h"

#include "shell/placeholder_frame.h"

void Menu_UpdateSplash() { Game_RunPlaceholderScene(0xFF101828); }
void Menu_UpdateTitle() { Game_RunPlaceholderScene(0xFF182848); }
void Menu_UpdateSaveSelect() { Game_RunPlaceholderScene(0xFF183048); }
void Menu_UpdateCharacterSelect() { Game_RunPlaceholderScene(0xFF203048); }
void Menu_UpdateMainMenu() { Game_RunPlaceholderScene(0xFF283858); }

