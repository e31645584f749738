// What the sound code asks of the application shell: whether the window is active, and the error
// message box. Both go through pointers so that tests can stand in for the window.
#pragma once

// Non-zero while the main window is active. Defaults to Eng_IsWindowActive.
extern int (*g_SndIsWindowActive)();
// Shows an error box (caption "Error", stop icon); `ownedByMainWindow` says whether the main
// window owns it. Defaults to Eng_ShowMessageBox.
extern void (*g_SndShowErrorBox)(const char* text, bool ownedByMainWindow);
