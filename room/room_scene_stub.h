// The room before a local free battle, until the room and lobby screens are built
// (docs/stubs.md): the local player and three computer players with their units, looks and decks,
// a BEGIN button that sets the match up and switches to it, and BACK to the main menu. Leaving the
// match by giving up comes back here with the same seats.
#pragma once

#include <cstdint>

// The room's sub-state (200: a choice list is open, the wheel moves through it).
extern int32_t g_RoomSubState;

enum ERoomSceneState : int32_t {
    ROOM_FADE_IN = 0,
    ROOM_CHOOSE = 1,
    ROOM_LEAVE_TO_MATCH = 2,
    ROOM_LEAVE_TO_MENU = 3,
};

constexpr int kRoomHoverBegin = 0;
constexpr int kRoomHoverBack = 1;
constexpr int kRoomHoverFieldEventFilter = 4; // the top bar's two filter buttons
constexpr int kRoomHoverFieldFilter = 5;

struct SRoomScene {
    int32_t state = ROOM_FADE_IN;
    int32_t hovered = -1;
    int32_t timer = 0;
    int32_t nextScene = 7;
};
extern SRoomScene g_RoomScene;

void Room_UpdateRoomScene();
void Room_SelectNextListEntry();
void Room_SelectPreviousListEntry();

// Fills the room's seats: the local player (seat 0) with the loaded save's unit and looks, three
// computer players with other units of the computer players' candidates, each seat with its
// unit's starting deck; the local seat keeps the deck of the room's earlier visit when its unit
// is the same (the person's edits are kept for the run, the computer players' decks are new).
void Room_FillLocalRoom();
// The centre of the two buttons and of the game-mode button, on this screen (the deck panel's
// pieces are room/room_deck_panel.h's).
void Room_GetButtonCentre(int button, int& x, int& y);
void Room_GetGameModeButtonCentre(int& x, int& y);
// Hands the seats, a field and the game mode to the match's values and switches to the match
// scene (the match scene's entry runs the match set-up). False when no field can be played.
bool Room_StartLocalMatch();
