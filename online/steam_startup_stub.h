// Stand-ins for the online code's transport object and chat, until online play is built
// (docs/stubs.md): the transport object holds nothing yet, the chat has no window. The Steam
// services' start-up and per-frame run are online/steam_services.h.
#pragma once

#include <cstdint>

#include "online/steam_services.h"

// The peer-to-peer network object, made at pre-initialisation and deleted at shutdown.
class QZASteamNetwork {
public:
    QZASteamNetwork() = default;
    virtual ~QZASteamNetwork() = default;
};

extern QZASteamNetwork* g_SteamNetwork;
// The player's Steam statistics for room requests have been read.
extern uint8_t g_RoomStatsRead;

void Net_InitChat();
void Net_ReleaseChat();
void Net_ScrollChatByWheel(int delta, int flag);
