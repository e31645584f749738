// The launcher (dialog 101, "Game Options") shown before the game window exists, and the game
// information dialog (102) it opens. The dialog procedures are plain code over the dialog model of
// platform/win32/dialog.h, so tests drive them without a display.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win32/dialog.h"

// Control ids of the launcher.
enum ELauncherControl : int {
    IDC_LANGUAGE_GROUP = 5004,
    IDC_LANGUAGE_LIST = 1015,
    IDC_COLOR_GROUP = 5000,
    IDC_FULLCOLOR_SCREEN = 1004,
    IDC_FULLCOLOR_TEXTURES = 1005,
    IDC_SCREENMODE_GROUP = 5001,
    IDC_SCREENMODE_LIST = 1008,
    IDC_RESOLUTION_GROUP = 5002,
    IDC_RESOLUTION_LIST = 1013,
    IDC_GAMESPEED_GROUP = 5003,
    IDC_GAMESPEED_LIST = 1014,
    IDC_GAMEINFO_BUTTON = 1011,
    IDC_PLAY_BUTTON = 1000,
    IDC_GAMEINFO_OK = 2001,
    IDC_GAMEINFO_CREDITS = 2005,
};

struct SDisplayModeSize {
    int width = 0;
    int height = 0;
};

// The resolutions the launcher offers, filled once per opening.
extern std::vector<SDisplayModeSize> g_DisplayModes;

const SDialogTemplate& Game_LauncherTemplate();   // resource 101
const SDialogTemplate& Game_GameInfoTemplate();   // resource 102

// Shows the launcher and returns its result: 0 after Play (the settings are saved), 2 when the
// player closed it. A headless run has no launcher: it returns 0 at once and changes nothing.
int Game_RunLauncher();

int32_t Game_LauncherDialogProc(HWND dialog, uint32_t message, uint32_t wParam, int32_t lParam);
void Game_ApplyLauncherTexts(HWND dialog);
void Game_BuildDisplayModeList();
bool Game_CompareDisplayModes(const SDisplayModeSize& a, const SDisplayModeSize& b);
// The resolution of a first run, when no settings file exists yet: the largest of the launcher's
// resolutions `modes`, the settings file's default 1280 x 720 and 800 x 600 whose window, with its
// frame and title bar, fits the usable part of the screen; 800 x 600 when none does.
SDisplayModeSize Game_ChooseFirstRunResolution(const std::vector<SDisplayModeSize>& modes,
                                               int usableWidth, int usableHeight);
// Room that a window's frame and title bar take around its client area, at most.
constexpr int kWindowFrameWidth = 16;
constexpr int kWindowFrameHeight = 48;
int32_t Game_GameInfoDialogProc(HWND dialog, uint32_t message, uint32_t wParam, int32_t lParam);
void Game_PaintGameInfoPicture(HWND dialog);
// The kit's dialog font (define/launcher_font.dat) for the dialog windows; false when missing. Also
// before the archive layer is started: it then mounts data/define.pak for the read.
bool Game_LoadLauncherFont();
