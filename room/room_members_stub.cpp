/*
 * Leaves the member table untouched; the counter starts at 0 and is not reset here.
 */
#include "room/room_members_stub.h"

int32_t g_RoomMemberUpdates = 0;

void Room_UpdateMembers()
{
    ++g_RoomMemberUpdates;
}
