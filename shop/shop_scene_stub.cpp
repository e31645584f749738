/*
 * Passes each call to the shared placeholder scene with one fixed value.
 */
#include "shop/shop_scene_stub.h"

#include "shell/placeholder_frame.h"

void Shop_UpdateShopScene() { Game_RunPlaceholderScene(0xFF402818); }
