/*
 * Starting values only; slot -1 stands for no partner figure.
 */
#include "room/room_flags_stub.h"

uint8_t g_LocalRoomFlag = 0;
int32_t g_RoomRememberedGameMode = 0;
int32_t g_RoomPairedFigureSlot = -1;
