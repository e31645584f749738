#include "shell/texture_registry_stub.h"

// Remove this file when the registry defines the slots.
CTexture* g_WindowSheet = nullptr;
std::vector<CTexture*> g_LoginSheets;
std::vector<CTexture*> g_ShopSheets;
CTexture* g_UserSheet = nullptr;
