// Stand-in for the room's state that the main menu sets, until the room is built
// (docs/stubs.md): plain values the room stand-in, the look editor, the game-mode button and the
// random filter windows read. The front end is the lowest screen that reads them, so they sit here.
#pragma once

#include <cstdint>

#include "database/unit_look.h"
#include "shell/base/input_records.h"
#include "shell/game_globals.h"

#include <vector>

// The game mode the room starts with: the match's, copied when the game-mode button is made.
extern int32_t g_RoomRememberedGameMode;
// The room's figure slot of the paired unit's partner; the menu clears it (-1) on entry.
extern int32_t g_RoomPairedFigureSlot;
// An online room is open; its match is starting (the host may no longer change the match type).
extern uint8_t g_OnlineRoomFlag;
extern uint8_t g_RoomStartFlag;
// The room's input record (read by its windows) and its update counter.
extern SInputState g_RoomInput;
extern int32_t g_RoomUpdateCounter;
// The figure of a pair that the look editor edits (0 the unit, 1 its partner), and the room's
// rule that the local player's unit may not change now.
extern int32_t g_RoomEditedFigure;
extern uint8_t g_RoomUnitChangeLocked;
// An online room's choice timer: running, and its start and length in milliseconds of the frame
// tick (the room's deck panel draws its countdown, room/choice_countdown.h).
extern uint8_t g_RoomChoiceTimerRunning;
extern uint64_t g_RoomChoiceTimerStart;
extern uint64_t g_RoomChoiceTimerLength;

// One seat of the stand-in room: who plays it and with what.
struct SRoomPlayer {
    int32_t unitId = 100;
    SUnitLook looks[2];
    int32_t pet = -1;
    int32_t controllerKind = 3;       // match/in_game_player.h's kinds
    int32_t deck[10] = {};
    uint8_t encodedName[10] = {};

    bool operator==(const SRoomPlayer&) const = default;
};

// The stand-in room's seats (the local player's first) and the local player's seat.
extern std::vector<SRoomPlayer> g_RoomSeats;
extern int32_t g_RoomLocalSeat;
