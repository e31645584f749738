// Stand-ins for the online room's session lifecycle until the lobby data and the room session's
// lifecycle are built (docs/stubs.md): the room calls them by these names on its online branches,
// which a local free battle never reaches. Each only counts its calls.
#pragma once

#include <cstdint>
#include <string>

struct SRoomSessionCalls {
    int32_t memberFigureRefreshes = 0;
    int32_t matchStartResets = 0;
    std::string lobbyStatus; // the last "lobbystatus" written
};
extern SRoomSessionCalls g_RoomSessionCalls;

// The lobby data key "lobbystatus".
void Net_SetLobbyStatus(const std::string& status);
void Net_RefreshMemberFigures();
// The session's side of the match start.
void Net_ResetRoomForMatchStart();
