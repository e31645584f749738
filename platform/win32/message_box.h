// Message boxes: the system's (SDL's), or the game's own when that cannot be shown, and their
// quiet form for tests and headless runs.
#pragma once

#include <cstdint>
#include <string>

// Shows a modal message box (UTF-8 text and caption; no owner). The style picks the icon: 0x10 stop,
// 0x30 warning, 0x40 information. When the system's box cannot be shown (an X server without the
// core fonts it draws with, say), the box is one of the game's own dialogs, drawn with the dialog
// font, with the caption, the text and an OK button. In a headless run, when neither can be shown,
// or when the environment variable VESK_MESSAGE_BOX is "log" (set only by tests), nothing is
// shown: the box is written to standard error as "[caption] text" and the call returns at once.
// Returns 1 (OK).
int Win32_MessageBox(const char* text, const char* caption, uint32_t style);

// Where the game's own box finds its font when no dialog font is set: a function that sets the
// dialog font and returns true. The box clears the font it had set once it closes.
using MessageBoxFontLoaderFn = bool (*)();
void Win32_SetMessageBoxFontLoader(MessageBoxFontLoaderFn loader);

// Test hook: called with the caption and the text of every box before it is shown.
using MessageBoxObserverFn = void (*)(const char* caption, const char* text, uint32_t style);
void Win32_SetMessageBoxObserver(MessageBoxObserverFn observer);
