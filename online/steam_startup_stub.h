// Stand-ins for the online code's room flags, until the room is built (docs/stubs.md). The
// transport object is online/steam/steam_network.h, the Steam services' start-up and per-frame run
// online/steam/steam_services.h, the chat online/chat.h.
#pragma once

#include <cstdint>

#include "online/chat.h"
#include "online/steam/steam_network.h"
#include "online/steam/steam_services.h"

// The player's Steam statistics for room requests have been read.
extern uint8_t g_RoomStatsRead;
