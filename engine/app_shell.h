// The application shell: entry, start-up and shutdown order, the main window and its message
// hooks, the message pump with frame pacing, and the engine's parameters.
#pragma once

#include <cstdint>

#include "platform/win32/win_types.h"

// Runs the program: pre-initialisation, single-instance lock, window, engine start-up, the game's
// main loop and shutdown. Returns the process exit code.
int Eng_Run(int argc, char** argv);

// Setters, called by the game before the window exists.
void Eng_SetApplicationName(const char* name);
void Eng_SetClientSize(int width, int height);
void Eng_SetWindowCaption(int on);
void Eng_SetWindowed(int on);
void Eng_SetShowSystemCursor(int on);
void Eng_SetFrameRate(int framesPerSecond);
void Eng_SetInitFlags(int bits);
int Eng_AddMessageHook(uint32_t message, MessageHookFn callback);

// Queries and requests.
const char* Eng_GetExeDirectory();
void Eng_GetClientSize(int* width, int* height);
HWND Eng_GetWindowHandle();
HINSTANCE Eng_GetInstanceHandle();
int Eng_IsWindowActive();
void Eng_RequestClose();
int Eng_AddPolygonCount(int n);
int Eng_PumpMessages();
void Eng_ApplyWindowStyle();
void Eng_SetWorkingDirectory();

// Message boxes (UTF-8). The box type is the classic style word (16: stop icon with OK).
void Eng_ShowMessageBox(int boxType, const char* caption, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void Eng_ShowMessageBoxText(const char* text, const char* caption);

// Engine parameters and state.
extern char g_AppName[256];
extern int g_ClientWidth, g_ClientHeight;
extern int g_WindowHasCaption;
extern int g_Windowed;
extern int g_ShowSystemCursor;
extern int g_FrameRate;
extern int g_EngineFlags;
extern int g_Running;
extern int g_WindowActive;
extern int g_QuitRequested;
extern int g_PresentCounter;
extern int g_PolygonCounter;
extern int g_FramesPerSecond, g_PolygonsPerSecond;
extern int g_FramesPaced;
