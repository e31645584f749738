#include "room/room_scene_stub.h"

#include "shell/placeholder_frame.h"

int32_t g_RoomSubState = 0;

void Room_UpdateRoomScene() { Game_RunPlaceholderScene(0xFF183818); }
void Room_SelectNextListEntry() {}
void Room_SelectPreviousListEntry() {}
