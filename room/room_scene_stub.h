// Stand-ins for the room scene and the room's wheel selection, until the room is built
// (docs/stubs.md).
#pragma once

#include <cstdint>

// The room's sub-state (200: a choice list is open, the wheel moves through it).
extern int32_t g_RoomSubState;

void Room_UpdateRoomScene();
void Room_SelectNextListEntry();
void Room_SelectPreviousListEntry();
