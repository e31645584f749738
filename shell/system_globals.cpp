/*
 * Defines these globals with null or zero values, which Game_InitSystem replaces at start-up.
 */
#include "shell/system_globals.h"

CQZATooltip* g_ShopTooltip = nullptr;
RandomFilterWindow* g_RandomFilterWindow = nullptr;
void* g_LobbyObject = nullptr;
int32_t g_RoomGameMode = 0;
int32_t g_MenuProfileWord = 0;
int32_t g_MenuEffectValue = 0;
uint8_t g_VoiceSubtitleFlags[2] = {0, 0};
