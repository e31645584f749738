// The shop scene's list window: built over the catalogue when the scene starts (the box, the
// padding, the tabs and the home tab), updated while browsing and released when it leaves.
#pragma once

#include <memory>

#include "shop/shop_item_window.h"

extern std::unique_ptr<CShopItemWindow> g_ShopItemWindow;

void Shop_BuildItemWindow();
void Shop_ReleaseItemWindow();
// Makes the shop scene build, update and release its list window through its screen calls.
void Shop_InstallItemWindowCalls();
