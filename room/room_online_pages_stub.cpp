/*
 * Returns at once, leaving g_Room as the caller had it.
 */
#include "room/room_online_pages_stub.h"

void Room_UpdateJoining() {}
