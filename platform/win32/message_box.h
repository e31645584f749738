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
// shown and the call returns at once: the box is kept as "[caption] text" for standard error,
// where it is written when the program ends with an error (Win32_EndProgram), so that a run that
// goes on past it (music without a sound device) ends quietly. (The caller logs every box.)
// Returns 1 (OK).
int Win32_MessageBox(const char* text, const char* caption, uint32_t style);

// The program ends with this code (main's return, or std::exit from anywhere, which counts as an
// error): the boxes nobody saw are written to standard error, in order, unless the code is 0.
void Win32_EndProgram(int exitCode);

// Where the game's own box finds its font when no dialog font is set: a function that sets the
// dialog font and returns true. The box clears the font it had set once it closes.
using MessageBoxFontLoaderFn = bool (*)();
void Win32_SetMessageBoxFontLoader(MessageBoxFontLoaderFn loader);

// Test hook: called with the caption and the text of every box before it is shown.
using MessageBoxObserverFn = void (*)(const char* caption, const char* text, uint32_t style);
void Win32_SetMessageBoxObserver(MessageBoxObserverFn observer);
