// The sheets of the global texture registry that the window frames draw from, until the registry
// is built (docs/stubs.md). An empty slot or entry draws nothing.
#pragma once

#include <vector>

class CTexture;

extern CTexture* g_WindowSheet;             // system/windows
extern std::vector<CTexture*> g_LoginSheets; // entry 1: system/login_pic
extern std::vector<CTexture*> g_ShopSheets;  // entry 1: system/shop_pict1
extern CTexture* g_UserSheet;               // system/user_system
