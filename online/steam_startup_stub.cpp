#include "online/steam_startup_stub.h"

uint8_t g_RoomStatsRead = 0;

void Net_InitChat() {}
void Net_ReleaseChat() {}
void Net_ScrollChatByWheel(int, int) {}
