#include "shell/base/display_state.h"

int g_ResolutionWidth = 0, g_ResolutionHeight = 0;
float g_AspectRatio = 0.0f;
float g_ScaleX = 0.0f, g_ScaleY = 0.0f;
int g_ScreenMode = 0;
uint8_t g_BorderlessMode = 0;
int g_ScreenWidth = 0, g_ScreenHeight = 0;
