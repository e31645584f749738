// The application shell: entry, start-up and shutdown order, the main window and its message
// hooks, the message pump with frame pacing, and the engine's parameters.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win32/win_types.h"

// Runs the program: single-instance lock, pre-initialisation, window, engine start-up, the game's
// main loop and shutdown. Returns the process exit code: 0 after a normal end, 1 when another copy
// runs or the game cannot start.
int Eng_Run(int argc, char** argv);

// The game's two parts of the run, which the program's entry installs before Eng_Run: the
// pre-initialisation, called once the lock is held, before the window exists, and the main loop,
// called once the engine is up (it runs the frame loop and returns when the game ends; a result
// other than 0 is the exit code of a run that could not start). Without them the run opens its
// window, starts the engine and ends.
struct SGameRunHooks {
    void (*preInitialize)() = nullptr;
    int (*runMainLoop)(int argc, char** argv) = nullptr;
};
void Eng_SetGameRunHooks(const SGameRunHooks& hooks);

// Setters, called by the game before the window exists.
void Eng_SetApplicationName(const char* name);
// The application name, also shown at once as the caption of a window that exists.
void Eng_SetWindowTitle(const char* name);
void Eng_SetClientSize(int width, int height);
void Eng_SetWindowCaption(int on);
void Eng_SetWindowed(int on);
void Eng_SetShowSystemCursor(int on);
void Eng_SetFrameRate(int framesPerSecond);
void Eng_SetInitFlags(int bits);
// Appends a hook for a window message; 1 when registered, 0 when 64 hooks exist already.
int Eng_AddMessageHook(uint32_t message, MessageHookFn callback);

// Queries and requests.
const char* Eng_GetExeDirectory();
void Eng_GetClientSize(int* width, int* height);
HWND Eng_GetWindowHandle();
HINSTANCE Eng_GetInstanceHandle();
int Eng_IsWindowActive();
void Eng_RequestClose();
int Eng_AddPolygonCount(int n);
// One pass of the message pump and the frame pacing; 0 once the quit message was seen.
int Eng_PumpMessages();
void Eng_ApplyWindowStyle();
void Eng_SetWorkingDirectory();

// Message boxes (UTF-8). The box type is the classic style word (16: stop icon with OK).
void Eng_ShowMessageBox(int boxType, const char* caption, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void Eng_ShowMessageBoxText(const char* text, const char* caption);

// Start-up and shutdown steps of Eng_Run.
int Eng_CreateMainWindow();
int Eng_Initialize();
void Eng_Shutdown();

// Engine start-up flag bits (g_EngineFlags).
constexpr int ENG_INIT_GRAPHICS = 0x01;
constexpr int ENG_INIT_DIRECTINPUT = 0x02;
constexpr int ENG_INIT_DIRECTSOUND = 0x04;
constexpr int ENG_INIT_DIRECTMUSIC = 0x08;
constexpr int ENG_INIT_STREAMED_AUDIO = 0x10;
constexpr int ENG_INIT_MEDIA_STREAMS = 0x40;
constexpr int ENG_INIT_CD_AUDIO = 0x80;
constexpr int ENG_INIT_THREADED = 0x100;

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
// The exit code of a run that the game ends before the window exists (0 when the player closed
// the launcher; the game sets another when it cannot start).
extern int g_ExitCode;
extern HWND g_WindowHandle;
extern HINSTANCE g_InstanceHandle;
extern std::string g_ExeDirectory;
extern uint32_t g_LastFrameTime;
extern int g_PresentCounter;
extern int g_PolygonCounter;
extern int g_FramesPerSecond, g_PolygonsPerSecond;
extern int g_FramesPaced;
extern int g_ShowFrameStats;
extern int g_PaintDriven;
