#include "online/steam_startup_stub.h"

QZASteamNetwork* g_SteamNetwork = nullptr;
uint8_t g_RoomStatsRead = 0;

bool Net_InitSteam(CSteamManager& manager)
{
    manager.enabled = 0;
    return false;
}

void Net_RunSteamCallbacks() {}
void Net_InitChat() {}
void Net_ReleaseChat() {}
void Net_ScrollChatByWheel(int, int) {}
