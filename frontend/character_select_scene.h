// Scene 4: a new game. Three pages: choose one of the save slots (and confirm replacing it), type
// the player's name on the on-screen keyboard, choose the starting character among four figures
// (and confirm). The confirmed choice becomes a new save in the slot, written and loaded back,
// and the main menu follows; backing out of the slot page returns to the title.
#pragma once

#include <cstdint>

#include "frontend/menu_character.h"
#include "shell/base/input_records.h"
#include "shell/save_file.h"
#include "text/text_object.h"

enum ECharacterSelectState : int32_t {
    // Page 1: the starting character.
    CHARSEL_CHARACTER = 100,
    CHARSEL_CHARACTER_CONFIRM = 102,
    CHARSEL_CHARACTER_ENTER = 110,
    CHARSEL_CHARACTER_BACK = 120,
    CHARSEL_CHARACTER_LEAVE = 190,
    // Page 2: the name.
    CHARSEL_NAME = 200,
    CHARSEL_NAME_ENTER = 210,
    CHARSEL_NAME_DONE = 220,
    CHARSEL_NAME_BACK = 221,
    // Page 3: the save slot.
    CHARSEL_SLOT = 300,
    CHARSEL_SLOT_CONFIRM = 302,
    CHARSEL_SLOT_ENTER = 310,
    CHARSEL_SLOT_DONE = 320,
    CHARSEL_SLOT_LEAVE = 390,
};

// Hovered elements besides slots (0..2), keys (their codes 10..95), characters (0..3) and the
// confirm answers (0 yes, 1 no).
constexpr int32_t kCharSelHoverBack = 99;
constexpr int32_t kCharSelCursorBack = 1000;
constexpr int32_t kCharSelCursorForward = 1001;
constexpr int32_t kCharSelClearName = 1002;
constexpr int32_t kCharSelNameBack = 1010;
constexpr int32_t kCharSelNameDone = 1011;

constexpr int kStartingCharacters = 4;
constexpr int32_t kStartingUnits[kStartingCharacters] = {100, 101, 102, 103};
constexpr int32_t kStartingUnitTextIds[kStartingCharacters] = {383, 384, 385, 386};
constexpr uint8_t kCharSelBlank = 80; // the name's blank code

struct SCharacterSelect {
    int32_t state = CHARSEL_SLOT_ENTER;
    int32_t hovered = -1;
    int32_t chosenSlot = -1;
    int32_t chosenUnit = 0;
    int32_t nextScene = 4;
    uint8_t name[10] = {};
    int32_t cursor = 0;           // 0..9
    float pageAlpha[3] = {};      // pages 1, 2, 3
    float turnAngle[kStartingCharacters] = {};
    int32_t frameCounter = 0;     // 1..10000
    SInputState input;
    CMenuCharacter figures[kStartingCharacters];
    CMenuCharacter slotFigures[3];
    SSaveSlotHeader headers[3];
    STextObject slotNames[3];
    int32_t slotUnits[3] = {};    // the unit each slot's figure shows, 0 none
    // The result of the last attempt to write and load the new save (false: the scene stayed).
    bool saveFailed = false;
};
extern SCharacterSelect g_CharacterSelect;

void Menu_InitCharacterSelect();
void Menu_UpdateCharacterSelect();
void Menu_DrawCharacterSelect();
// Creates, writes and loads the new save when the main menu follows; then hands over.
void Menu_LeaveCharacterSelect();
// The glyph code of each key: the codes 10..35, 40..65, 70..79 and 80..95.
bool Menu_IsNameKeyCode(int code);
// The centre of the key of a code (false for a code that is no key).
bool Menu_GetNameKeyCentre(int code, int& x, int& y);
