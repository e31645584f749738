// Stand-ins for the online room's session calls until the room messages, the lobby data and the
// player-slot block are built (docs/stubs.md): the room calls them by these names on its online
// branches, which a local free battle never reaches. Each only counts its calls.
#pragma once

#include <cstdint>
#include <string>

struct SRoomSessionCalls {
    int32_t playerSlotBroadcasts = 0;
    int32_t playerSetupsSent = 0;
    int32_t gameSetupsSent = 0;
    int32_t roomEntries = 0;
    int32_t memberFigureRefreshes = 0;
    int32_t matchStartResets = 0;
    std::string lobbyStatus; // the last "lobbystatus" written
};
extern SRoomSessionCalls g_RoomSessionCalls;

// The player slots to every member, of the kind given.
void Net_BroadcastPlayerSlots(int kind);
// A member's player setup to the host.
void Net_SendPlayerSetup();
// The host's game setup (type 20) to every member.
void Net_SendGameSetup();
// The lobby data key "lobbystatus".
void Net_SetLobbyStatus(const std::string& status);
// The room entered as host or member (re-entry after a match when `again`).
void Net_EnterRoom(bool host, bool spectator, bool again);
void Net_RefreshMemberFigures();
// The session's side of the match start.
void Net_ResetRoomForMatchStart();
