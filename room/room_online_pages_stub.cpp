#include "room/room_online_pages_stub.h"

void Room_UpdateJoining() {}

void Room_UpdateHostRoom() {}

void Room_UpdateMemberRoom() {}

void Room_DrawHostRoom() {}

void Room_DrawMemberRoom() {}
