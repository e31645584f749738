// The rules page before a free battle (room states 200-205): the field (or a random one drawn
// from the field filter), the three field-event slots or, in co-op, the boss and its difficulty,
// and whether field events are on. Locally its OK leads to the deck page; online the page also
// holds the lobby's name, password and game speed, and its OK creates the lobby (202 create,
// 203 wait, 204 failed) before the host's room opens.
//
// The lobby name, password and speed typed here are remembered for the next visit in this run
// only (g_LastLobbySettings): they are never written into the save, so the password never rests
// on disk.
#pragma once

#include <cstdint>
#include <string>

// Element ids of the page.
enum ERoomSetupElement : int32_t {
    SETUP_RANDOM_FILTER = 2,
    SETUP_BACK = 1010,
    SETUP_OK = 1011,
    SETUP_FOLD = 5001,
    SETUP_NAME_FIELD = 5002,
    SETUP_PASSWORD_FIELD = 5003,
    SETUP_SPEED = 5006,         // + speed - 1
    SETUP_EVENTS_ON = 5010,
    SETUP_EVENTS_OFF = 5011,
    SETUP_UNFOLD = 5012,
    SETUP_RULE_ARROW = 5020,    // + 2 slot + (0 previous, 1 next)
    SETUP_EVENT_FILTER = 5029,
    SETUP_DEFAULT_EVENTS = 5030,
    SETUP_RESET_EVENTS = 5031,
};

// The lobby settings of this run, given to the fields on the next visit.
struct SLastLobbySettings {
    std::string name;
    std::string password;
    uint16_t gameSpeed = 0;     // 0: none chosen yet, the game-speed setting is used
    uint8_t eventsOn = 1;
};
extern SLastLobbySettings g_LastLobbySettings;

// The lobby fields filled from the last settings (cut to the fields' limits) and the game speed.
void RoomSetup_PrepareLobbyFields();
// Shows the page (state 210); keepField re-selects the match's field.
void RoomSetup_Enter(bool keepField);
// A local free battle made ready: the local human in seat 0, the other three empty.
void RoomSetup_StartLocal(bool keepRules);
void RoomSetup_Update();
void RoomSetup_Draw();
// The rule arrows' action for the hovered id; whether something changed.
bool RoomSetup_StepRule(int32_t fieldChoiceIndex);
// The element under the point for the current state and mode, -1 none.
int32_t RoomSetup_FindElement(int x, int y);
// Text input of the two lobby fields off (the character hook removed, both flags clear).
void RoomSetup_EndTextInput();

// The field list's fields that a random pick may take (selectable and ticked) must be at least
// this many, and the field events enabled too.
constexpr int kRandomPickMinimum = 3;
// Updates in state 203 before the lobby creation counts as failed.
constexpr int kLobbyCreateTimeout = 1000;
