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
};

inline SDialogNode* Win32_Node(HWND window)
{
    return window ? window->dialog : nullptr;
}

// Headless modal dialogs: lets the test's driver act for the user.
void Win32_RunModalDialogDriver(HWND dialog);
// The dialog shown in the SDL window with this id; null when none is.
HWND Win32_DialogForScreenWindow(uint32_t sdlWindowId);
