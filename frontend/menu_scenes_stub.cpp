/*
 * Both scenes run a placeholder frame; the main menu first writes the save slot on entry, unless
 * SaveVersion is 0.
 */
#include "frontend/menu_scenes_stub.h"

#include "shell/game_globals.h"
#include "shell/placeholder_frame.h"
#include "shell/save_data.h"
#include "shell/save_file.h"

void Menu_UpdateCharacterSelect()
{
    Game_RunPlaceholderScene(0xFF203048);
}

void Menu_UpdateMainMenu()
{
    if (g_Game.sceneInit && g_SaveData.SaveVersion != 0)
        Game_WriteSaveFile(g_SaveData.SlotIndex, false);
    Game_RunPlaceholderScene(0xFF283858);
}
