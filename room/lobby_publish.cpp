/*
 * Gathers a fresh snapshot of the host's room and hands it to the lobby data writer.
 */
#include "room/lobby_publish.h"

#include "board/field_info.h"
#include "frontend/room_state.h"
#include "match/state/match_globals.h"
#include "match/state/online_session.h"

SPublishedRoom Room_GetPublishedRoom()
{
    SPublishedRoom room;
    room.lobbyName = g_Room.lobbyNameField.text;
    room.hasPassword = !g_Room.lobbyPassword.empty();
    room.hostId = g_HostSteamId;
    for (size_t i = 0; i < g_LobbyMembers.size(); ++i) {
        // The first four records count in state 1, later ones in state 2: states 1, 0, 1, 2, 2
        // give two players and one spectator.
        if (i < 4)
            room.players += g_LobbyMembers[i].state == 1 ? 1 : 0;
        else
            room.spectators += g_LobbyMembers[i].state == 2 ? 1 : 0;
    }
    room.gameSpeed = g_Room.gameSpeed;
    room.eventsOn = g_Room.eventsOn != 0;
    room.field = g_Room.chosenField;
    room.fieldCount = int32_t(g_FieldList.size());
    room.gameMode = g_GameMode;
    return room;
}

void Room_PublishLobbyData()
{
    Net_WriteLobbyData(Room_GetPublishedRoom());
}
