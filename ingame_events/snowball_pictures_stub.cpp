#include "ingame_events/snowball_pictures_stub.h"

// Weak, so that the snowball fight's own win once they exist.
__attribute__((weak)) CTexture* g_SnowballLogoTexture = nullptr;
__attribute__((weak)) CTexture* g_SnowballTexture = nullptr;
__attribute__((weak)) const char* g_SnowCostText = "10";
