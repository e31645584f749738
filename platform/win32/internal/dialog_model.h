// The model behind dialogs and their controls (platform code only).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/win32/dialog.h"
#include "platform/win32/internal/sdl_handles.h"

struct SDialogNode {
    bool isDialog = false;
    EControlKind kind = EControlKind::Static;
    int id = 0;
    std::string text;
    int x = 0, y = 0, width = 0, height = 0; // dialog units (controls); pixels for the position
    bool enabled = true;
    bool checked = false;
    std::vector<std::string> items;
    int selection = -1;
    HFONT font = nullptr;
    HWND parent = nullptr;
    // Dialogs only.
    std::vector<std::unique_ptr<SWindowHandle>> controls;
    std::vector<std::unique_ptr<SDialogNode>> controlNodes;
    std::string fontFace;
    bool ended = false;
    int32_t result = 0;
    int screenX = 0, screenY = 0;
    std::string bitmap;
    int bitmapX = 0, bitmapY = 0;
    SDL_Window* screenWindow = nullptr; // while the dialog is shown on screen
    int openList = -1;  // the control (index) whose drop-down list is open, -1 for none
    int listFirst = 0;  // the first entry the open list shows
};

// Pixel rectangles of the dialogs' controls, in client coordinates.
struct SDialogRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};
// The control's template rectangle; a drop-down list's closed box (one line high: its template
// height is the open list's).
SDialogRect Win32_ControlRect(const SDialogNode& control);
SDialogRect Win32_ClosedListRect(const SDialogNode& control);
// Height of one line of the dialog font in lists and texts.
int Win32_DialogLineHeight();

inline SDialogNode* Win32_Node(HWND window)
{
    return window ? window->dialog : nullptr;
}

// Headless modal dialogs: lets the test's driver act for the user.
void Win32_RunModalDialogDriver(HWND dialog);
// The dialog shown in the SDL window with this id; null when none is.
HWND Win32_DialogForScreenWindow(uint32_t sdlWindowId);
