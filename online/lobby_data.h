// What a room's host publishes in its lobby's data for the lobby browsers of other players: the
// keys in the order they are written, from the room's values.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct SPublishedRoom {
    std::string lobbyName;
    bool hasPassword = false;
    uint64_t hostId = 0;
    int32_t players = 0;     // connected records in player slots
    int32_t spectators = 0;  // connected records in spectator slots
    int32_t gameSpeed = 0;
    bool eventsOn = false;
    int32_t field = -1;      // the chosen field index, -1 a random field
    int32_t fieldCount = 0;  // fields of the field list
    int32_t gameMode = 0;
};

using LobbyData = std::vector<std::pair<std::string, std::string>>;

// "3", or "3 (1)" with a spectator.
std::string Net_FormatLobbyPlayers(int32_t players, int32_t spectators);
// The index of a field of the list, "-1" for a random field, else "-2".
std::string Net_FormatLobbyField(int32_t field, int32_t fieldCount);
// searchname, lobbyname, hostid, ispublic, players, speed, events, field, playmode, lobbystatus.
LobbyData Net_MakeLobbyData(const SPublishedRoom& room);
// The key "lobbystatus" ("lobby", "deck" or "game") of the current lobby (nothing without one; a
// lobby this machine does not own ignores the write).
void Net_SetLobbyStatus(const std::string& status);
// Writes them into the current lobby (nothing without one; a lobby this machine does not own
// ignores the writes).
void Net_WriteLobbyData(const SPublishedRoom& room);
