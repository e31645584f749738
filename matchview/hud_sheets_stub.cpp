/*
 * Defines the shared digit sheet pointer, which is null at start-up.
 */
#include "matchview/hud_sheets_stub.h"

CTexture* g_HudDigitSheet = nullptr;
