// Stand-in for the room's state that the main menu sets, until the room is built
// (docs/stubs.md): plain values nobody else reads yet.
#pragma once

#include <cstdint>

// Cleared before the menu opens the room for a free battle, set when it opens the campaign.
extern uint8_t g_LocalRoomFlag;
// The game mode the room starts with: the match's, copied when the game-mode button is made.
extern int32_t g_RoomRememberedGameMode;
// The room's figure slot of the paired unit's partner; the menu clears it (-1) on entry.
extern int32_t g_RoomPairedFigureSlot;
