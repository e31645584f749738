// Stand-in for the room's member list refresh after an online match, until the room screens are
// built (docs/stubs.md): it only counts the calls.
#pragma once

#include <cstdint>

extern int32_t g_RoomMemberUpdates;

void Room_UpdateMembers();
