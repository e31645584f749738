#include "room/room_online_pages_stub.h"

#include "online/join_handshake.h"

// The host's room serves one join request a frame.
void Room_UpdateHostRoom()
{
    Net_HandleJoinRequests(1);
}

void Room_UpdateMemberRoom() {}

void Room_DrawHostRoom() {}

void Room_DrawMemberRoom() {}
