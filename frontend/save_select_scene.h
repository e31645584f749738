// Scene 2: the save-slot select. Each of the three slots shows a plate with the player's name, a
// portrait of the player's character and two counts from the slot header; choosing a used slot
// asks for confirmation, then loads it and enters the main menu; BACK returns to the title.
#pragma once

#include <cstdint>

#include "shell/base/input_records.h"
#include "frontend/screen_records.h"
#include "frontend/ui/basic_sprite.h"

enum ESaveSelectState : int32_t {
    SAVE_SELECT_INTRO = 50,
    SAVE_SELECT_CHOOSE = 100,
    SAVE_SELECT_CONFIRM = 102,
    SAVE_SELECT_LOAD_ERROR = 200,
    SAVE_SELECT_LEAVING = 900,
};
constexpr int32_t kSaveSelectHoverBack = 99;

struct SSaveSelect {
    int32_t state = SAVE_SELECT_INTRO;
    int32_t hovered = -1;       // -1 none, 0..2 a slot or a confirm button, 99 BACK
    int32_t globalCounter = 0;  // wraps above 10000
    int32_t stateCounter = 0;
    int32_t chosenSlot = 0;
    STextObject (&slotTexts)[3] = g_SaveSelectState.slotTexts;
    SSaveSlotHeader (&headers)[3] = g_SaveSelectState.headers;
    int32_t nextScene = 5;
    SInputState input;
    float panelAlpha = 0.0f;    // 0..1
    CMenuCharacter (&slotFigures)[3] = g_SaveSelectState.slotFigures;
};
extern SSaveSelect g_SaveSelect;
// The unit of each slot's figure, 0 for none.
extern int32_t g_SlotFigureUnits[3];

void Menu_InitSaveSelect();
// The figure of every used slot from its save data (an older slot: the unit of its header in two
// default looks); a file that cannot be read gives no figures and empty slots.
void Menu_BuildSlotFigures();
// The same for other screens' records: the headers as read (emptied when the file cannot be
// shown), each used slot's figure and the unit it shows (0 none). False for an unreadable file.
bool Menu_ReadSlotFigures(SSaveSlotHeader (&headers)[3], CMenuCharacter (&figures)[3],
                          int32_t (&units)[3]);
void Menu_UpdateSaveSelect();
void Menu_DrawSaveSelect();
// Hands over to the next scene; the main menu only when the chosen slot loads, else the load
// error shows for 200 updates.
void Menu_LeaveSaveSelect();
// The confirmation's OK (k 0) and CANCEL (k 1) beside the chosen slot's plate, OK left of it and
// CANCEL right of it, on the plate's row, at kSaveConfirmButtonScale: their centre and the box
// that is drawn and hovered (a click strictly inside).
constexpr float kSaveConfirmButtonScale = 0.85f;
void Menu_GetSaveConfirmButton(int k, int chosenSlot, int& x, int& y, SIntRect& box);
// The portrait's source and destination for slot figure `slot` drawn at row centre y.
void Menu_GetSlotPortraitRects(int slot, int y, SFigureRect& source, SFigureRect& destination);
void Menu_GetPortraitRects(const CMenuCharacter& figure, int32_t unit, int y, SFigureRect& source,
                           SFigureRect& destination);
// One slot's plate centred on row y: a used slot with its portrait, name and two counts, an empty
// one with the empty text; full brightness when lit, half otherwise, everything at the alpha.
void Menu_DrawSaveSlotPlate(int y, const SSaveSlotHeader& header, STextObject& name,
                            CMenuCharacter& figure, int32_t unit, bool lit, float alpha);
