// Stand-ins for the online code's start-up, per-frame and shutdown services, until online play is
// built (docs/stubs.md): Steam is not running, the chat has no window.
#pragma once

#include <cstdint>

#include "online/steam_services_stub.h"

// The peer-to-peer network object, made at pre-initialisation and deleted at shutdown.
class QZASteamNetwork {
public:
    QZASteamNetwork() = default;
    virtual ~QZASteamNetwork() = default;
};

extern QZASteamNetwork* g_SteamNetwork;
// The player's Steam statistics for room requests have been read.
extern uint8_t g_RoomStatsRead;

// Starts Steam on the manager; false (the manager stays unavailable) when Steam is not running.
bool Net_InitSteam(CSteamManager& manager);
void Net_RunSteamCallbacks();
void Net_InitChat();
void Net_ReleaseChat();
void Net_ScrollChatByWheel(int delta, int flag);
