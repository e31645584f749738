/*
 * Turns a room's values into text pairs and writes them to the current Steam lobby.
 * Net_WriteLobbyData writes the full set, which puts lobbystatus back to "lobby", so a status
 * given through Net_SetLobbyStatus must be set after it, not before.
 */
#include "online/lobby_data.h"

#include <cctype>

#include "online/steam/steam_network.h"
#include "online/steam/steam_services.h"

std::string Net_FormatLobbyPlayers(int32_t players, int32_t spectators)
{
    std::string text = std::to_string(players);
    if (spectators > 0)
        text += " (" + std::to_string(spectators) + ")";
    return text;
}

std::string Net_FormatLobbyField(int32_t field, int32_t fieldCount)
{
    if (field == -1)
        return "-1";
    // With 5 fields, index 4 gives "4", while 5 or -3 gives "-2".
    return field >= 0 && field < fieldCount ? std::to_string(field) : "-2";
}

LobbyData Net_MakeLobbyData(const SPublishedRoom& room)
{
    std::string lower = room.lobbyName;
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return {
        {"searchname", lower},
        {"lobbyname", room.lobbyName},
        {"hostid", std::to_string(room.hostId)},
        {"ispublic", room.hasPassword ? "No" : "Yes"},
        {"players", Net_FormatLobbyPlayers(room.players, room.spectators)},
        {"speed", std::to_string(room.gameSpeed)},
        {"events", room.eventsOn ? "On" : "Off"},
        {"field", Net_FormatLobbyField(room.field, room.fieldCount)},
        {"playmode", std::to_string(room.gameMode)},
        {"lobbystatus", "lobby"},
    };
}

void Net_SetLobbyStatus(const std::string& status)
{
    ISteamServices* s = Net_GetSteamMatchmaking();
    const uint64_t lobby = g_SteamNetwork ? g_SteamNetwork->GetLobbyId() : 0;
    if (s && lobby != 0)
        s->SetLobbyData(lobby, "lobbystatus", status);
}

void Net_WriteLobbyData(const SPublishedRoom& room)
{
    ISteamServices* s = Net_GetSteamMatchmaking();
    // Without a network object the lobby id counts as 0, the same as being in no lobby.
    const uint64_t lobby = g_SteamNetwork ? g_SteamNetwork->GetLobbyId() : 0;
    if (!s || lobby == 0)
        return;
    for (const auto& [key, value] : Net_MakeLobbyData(room))
        s->SetLobbyData(lobby, key, value);
}
