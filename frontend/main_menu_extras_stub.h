// Stand-ins for the pieces of the main menu that later work builds (docs/stubs.md): the event
// widgets and panels draw nothing and the mascot sequence never starts.
#pragma once

#include <cstdint>

#include "shell/input_records.h"

// Main-menu event widgets.
void Menu_InitEventProgressButton();
void Menu_UpdateEventProgressButton(SInputState& input);
void Menu_DrawEventProgressButton(int x, int y);
void Menu_InitBossHpBar();
void Menu_UpdateBossHpBar();
void Menu_DrawBossHpBar(float x, float y);
void Menu_DrawPumpkinCounter(float x, float y);
// Whether the event widget under the pointer takes the event button's place.
bool Menu_IsEventCounterHovered();

// The mascot sequence: its state (7 stops the menu's hit tests) and whether its look is on.
struct SMascotSequence {
    int32_t state = 0;
    bool started = false;
    bool lookOn = false;
};
extern SMascotSequence g_MascotSequence;
void Menu_ResetMascotSequence();
void Menu_SetUpMascotLook();
void Menu_UndoMascotLook();
void Menu_ReleaseMascotLook();
