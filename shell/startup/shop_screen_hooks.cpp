#include "shell/startup/shop_screen_hooks.h"

#include "frontend/help_line.h"
#include "frontend/menu_interactable_character.h"
#include "frontend/title_header.h"
#include "shop/shop_item_window_build.h"
#include "shop/shop_scene.h"
#include "shop/shop_scene_draw.h"

void Game_InstallShopScreenHooks()
{
    g_ShopScreenCalls.setHelpLine = [](int line) { Menu_SetHelpLine(line, -1); };
    Shop_InstallItemWindowCalls();
    Shop_InstallSceneDrawing();
    g_ShopDrawCalls.drawHeaderEmblem = Menu_DrawHeaderEmblem;
    g_ShopDrawCalls.drawTitleHeader = [] { Menu_DrawTitleHeader(false); };
    g_ShopDrawCalls.drawHelpLine = Menu_DrawHelpLine;
    // The main menu's figure is the player's own avatar.
    g_ShopDrawCalls.drawAvatar = [](int l, int t, int r, int b, int pose) {
        g_MainMenuCharacter.Draw({0, 0, 255, 255}, {l, t, r, b}, pose, 0xFFFFFFFFu, 0, 0, true);
    };
}
