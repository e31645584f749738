// The room's values published in its lobby's data (online/lobby_data.h), written by the host.
#pragma once

#include "online/lobby_data.h"

// From the room record, the member table and the match set-up.
SPublishedRoom Room_GetPublishedRoom();
// Writes them into the current lobby.
void Room_PublishLobbyData();
