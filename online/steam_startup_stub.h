// Stand-ins for the online code's chat and room flags, until online play is built
// (docs/stubs.md): the chat has no window. The transport object is online/steam_network.h, the
// Steam services' start-up and per-frame run online/steam_services.h.
#pragma once

#include <cstdint>

#include "online/steam_network.h"
#include "online/steam_services.h"

// The player's Steam statistics for room requests have been read.
extern uint8_t g_RoomStatsRead;

void Net_InitChat();
void Net_ReleaseChat();
void Net_ScrollChatByWheel(int delta, int flag);
