/*
 * Gives the room's shared values their storage and starting values: no paired slot, no seats, no
 * running timer, and seat 0 as the local one.
 */
#include "frontend/room_flags_stub.h"

int32_t g_RoomRememberedGameMode = 0;
int32_t g_RoomPairedFigureSlot = -1;
uint8_t g_OnlineRoomFlag = 0;
uint8_t g_RoomStartFlag = 0;
SInputState g_RoomInput;
int32_t g_RoomUpdateCounter = 0;
int32_t g_RoomEditedFigure = 0;
uint8_t g_RoomUnitChangeLocked = 0;
uint8_t g_RoomChoiceTimerRunning = 0;
uint64_t g_RoomChoiceTimerStart = 0;
uint64_t g_RoomChoiceTimerLength = 0;
std::vector<SRoomPlayer> g_RoomSeats;
int32_t g_RoomLocalSeat = 0;
