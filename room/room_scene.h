// Scene 7, the room in front of every match that is not a story scene: the local free battle,
// the online lobby list with its rooms, and the player setup of campaign stages. One state machine
// over g_Room.state (frontend/room_state.h) runs the pages; the frame itself makes the passages
// between them, each waiting for the transition fade to end.
#pragma once

#include <cstdint>

// Set by the match's end before it hands an online match back to the room.
extern uint8_t g_RoomReturnFromOnlineMatch;

// The main loop's update of scene 7 (it draws and leaves inside).
void Room_Update();
void Room_Draw();
// The entry, run by the first update after the switch (or by the match's end).
void Room_Enter();
// Leaves for g_Room.nextScene (the campaign flow may choose another) and reseeds the room's draws.
void Room_Leave();
// One frame with the loading panel over the last one.
void Room_DrawLoadingFrame();
// A dropped member's notice on the lobby list, unless it was a kick (leave reason 4).
void Room_ShowListNotice();
