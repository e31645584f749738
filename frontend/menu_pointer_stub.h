// Stand-in for the menus' shared pointer, until the front end is built (docs/stubs.md): the
// position and the left button taken from an input record, drawn as a small arrow.
#pragma once

struct SInputState;

extern int g_MenuPointerX, g_MenuPointerY;
extern int g_MenuPointerLeftUp; // 1 while the left button is up

// Copies the record's pointer position and left-button-up state.
void Menu_UpdatePointer(const SInputState& input);
// The pointer at the shared position, unless the system cursor is shown.
void Menu_DrawPointer();
