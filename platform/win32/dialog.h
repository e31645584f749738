// Dialogs: small windows of controls (group boxes, drop-down lists, check boxes, buttons, static
// texts, read-only text boxes) with a dialog procedure, as the launcher and the game information
// dialog use them. A dialog is a model first: its procedure, controls and results work without a
// display, so tests drive them; DialogBoxParamW shows the model in a window of its own and runs it
// until the procedure ends it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/win32/win_types.h"

constexpr uint32_t WM_INITDIALOG = 0x0110;
constexpr uint32_t WM_COMMAND = 0x0111;   // wParam: control id | notification << 16
constexpr uint32_t WM_SYSCOMMAND = 0x0112;
constexpr uint32_t SC_CLOSE = 0xF060;     // the close box, Alt+F4
constexpr uint32_t BN_CLICKED = 0;
constexpr uint32_t CBN_SELCHANGE = 1;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;               // Escape

enum class EControlKind { GroupBox, DropDownList, CheckBox, PushButton, DefaultPushButton, Static,
                          ReadOnlyEdit };

struct SControlTemplate {
    int id = 0;
    EControlKind kind = EControlKind::Static;
    std::string text; // UTF-8
    int x = 0, y = 0, width = 0, height = 0; // dialog units
};

struct SDialogTemplate {
    std::string caption;
    int width = 0, height = 0; // dialog units
    std::string fontFace;
    int fontPoints = 9;
    std::vector<SControlTemplate> controls;
};

// Pixels per dialog unit (horizontal, vertical) of the dialogs' 9-point font.
constexpr float kDialogUnitX = 1.5f;
constexpr float kDialogUnitY = 1.625f;

using DialogProcFn = int32_t (*)(HWND dialog, uint32_t message, uint32_t wParam, int32_t lParam);

// Builds the dialog and its controls and sends WM_INITDIALOG; nothing is shown.
HWND Win32_CreateDialogModel(const SDialogTemplate& dialogTemplate, DialogProcFn proc);
void Win32_DestroyDialogModel(HWND dialog);
// Shows the dialog in a window of its own and runs it until EndDialog; returns that result (-1
// when it cannot be shown). In a headless run the modal driver (below) acts for the user.
int32_t DialogBoxParamW(const SDialogTemplate& dialogTemplate, HWND owner, DialogProcFn proc);
// Test hook for headless modal dialogs: called with the dialog after WM_INITDIALOG, it acts for
// the user; without one the dialog ends with -1 at once.
void Win32_SetModalDialogDriver(std::function<void(HWND dialog)> driver);
// Test hook of dialogs on screen: called after each painted frame with its pixels (RGBA, rows from
// the top); it may act for the user, for example to end the dialog.
using DialogFrameHookFn = std::function<void(HWND dialog, const std::vector<uint8_t>& rgba, int width,
                                             int height)>;
void Win32_SetDialogFrameHook(DialogFrameHookFn hook);
// Ends the dialog with a result (the modal loop returns it).
bool EndDialog(HWND dialog, int32_t result);
// True once the dialog ended; its result in *result.
bool Win32_DialogEnded(HWND dialog, int32_t* result);
// Sends a message to a dialog's procedure.
int32_t Win32_SendDialogMessage(HWND dialog, uint32_t message, uint32_t wParam, int32_t lParam);
// The active dialog, the one the user works in (a dialog is active once it is made). SetActiveWindow
// makes a dialog the active one, bringing its window to the front, and returns the one before.
HWND SetActiveWindow(HWND dialog);
HWND GetActiveWindow();

HWND GetDlgItem(HWND dialog, int id);
void SetWindowTextUtf8(HWND window, const std::string& text);
std::string GetWindowTextUtf8(HWND window);
bool EnableWindow(HWND window, bool enable);
bool IsWindowEnabled(HWND window);
// Outer size of a dialog in pixels, and its position on the screen.
void Win32_GetDialogSize(HWND dialog, int* width, int* height);
void SetWindowPos(HWND window, int x, int y);
POINT Win32_GetWindowPos(HWND window);

int ComboBox_AddString(HWND list, const std::string& text); // index of the new entry
void ComboBox_ResetContent(HWND list);
int ComboBox_SetCurSel(HWND list, int index);                // -1 (no selection) out of range
int ComboBox_GetCurSel(HWND list);                           // -1 when none
int ComboBox_GetCount(HWND list);
std::string ComboBox_GetItemText(HWND list, int index);
void Button_SetCheck(HWND box, bool checked);
bool Button_GetCheck(HWND box);
// The read-only text box's text, or the static text: SetWindowTextUtf8.

// Fonts given to dialogs and controls (the face name is what the dialog asked for; the window
// draws every face with the dialog font of the program).
struct SFontDesc {
    std::string face;
    int height = 0;
    int weight = 400;
    bool italic = false, underline = false, strikeOut = false;
    int charset = 0;
    int pitchAndFamily = 0;
};
struct SFontHandle;
using HFONT = SFontHandle*;
HFONT CreateFontW(const SFontDesc& desc);
void DeleteObject(HFONT font);
void Win32_SetWindowFont(HWND window, HFONT font); // WM_SETFONT
HFONT Win32_GetWindowFont(HWND window);             // null: the template font
const SFontDesc* Win32_GetFontDesc(HFONT font);
// Vertical dots per inch of the primary screen; 0 when there is no display.
int Win32_GetScreenDpi();

// A picture of the program's own resources drawn at a client position of the dialog (the game
// information dialog's picture); the window shows it from then on.
void Win32_DrawBitmapResource(HWND dialog, const std::string& name, int x, int y);
bool Win32_GetDrawnBitmap(HWND dialog, std::string* name, int* x, int* y);

// What the user does, as the dialog window passes it on (and tests do directly).
void Win32_UserClick(HWND dialog, int id);              // buttons; check boxes toggle first
void Win32_UserSelect(HWND dialog, int id, int index);  // a drop-down list entry
void Win32_UserPressEnter(HWND dialog);                 // the default button
void Win32_UserPressEscape(HWND dialog);                // WM_COMMAND IDCANCEL
void Win32_UserClose(HWND dialog);                      // the close box (WM_SYSCOMMAND SC_CLOSE,
                                                        // then WM_CLOSE unless the procedure took it)
void Win32_UserActivate(HWND dialog);                   // its window comes to the front (WM_ACTIVATE)
// A left click at a pixel of the client area, as the dialog window passes it on: it opens a
// drop-down list, picks an entry of the open list (anywhere else it closes the list), or clicks a
// check box or button.
void Win32_UserClickAt(HWND dialog, int x, int y);
// The wheel over an open list scrolls it by whole entries (positive: towards the first).
void Win32_UserScrollList(HWND dialog, int notches);
// Closes the open drop-down list (Escape); false when none was open.
bool Win32_CloseOpenList(HWND dialog);

// Where the open drop-down list shows, in client pixels: below its box, or above it when it does
// not fit below, and never past the dialog's edges (a list too long for either side shows as many
// entries as fit and scrolls). `first` and `count` are the entries shown.
struct SOpenListLayout {
    int id = 0;
    int x = 0, y = 0, width = 0, height = 0;
    int lineHeight = 0;
    int first = 0, count = 0;
};
bool Win32_GetOpenList(HWND dialog, SOpenListLayout* layout);

// Display modes of the primary display (EnumDisplaySettings): false past the last. Bits per pixel
// count the bytes of a pixel, so 32 for the usual 8-bit RGB formats.
struct SDisplayModeInfo {
    int width = 0, height = 0, bitsPerPixel = 0, flags = 0, frequency = 0;
};
bool Win32_EnumDisplayMode(int index, SDisplayModeInfo* mode);
// Test hook: the modes the enumeration reports instead of the display's (empty: the display's).
void Win32_SetDisplayModesForTest(const std::vector<SDisplayModeInfo>& modes);
// The system's version as the launcher asks for it (6.1, service pack 0); a test may set another.
void Win32_GetSystemVersion(int* major, int* minor, int* servicePackMajor);
void Win32_SetSystemVersionForTest(int major, int minor, int servicePackMajor);
