#include "shell/game_globals.h"

SGameGlobals g_Game;

CTexture* g_BorderlessTarget = nullptr;
MessageHookFn g_KeyHandler = nullptr;
MessageHookFn g_CharHandler = nullptr;
MessageHookFn g_ImeCharHandler = nullptr;
int g_WindowFlashed = 0;
HICON g_AppIcon = nullptr;
