// The dialog model: dialogs, controls, fonts, display modes and the user's actions.
#include "platform/win32/dialog.h"

#include <SDL.h>

#include <algorithm>

#include "platform/win32/headless.h"
#include "platform/win32/internal/dialog_model.h"
#include "platform/win32/internal/event_translation.h"
#include "platform/win32/win_messages.h"
#include "platform/win32/window.h"

// Only a copy of the requested description. HFONT is a plain pointer to it, so a handle is valid
// from CreateFontW until DeleteObject.
struct SFontHandle {
    SFontDesc desc;
};

namespace {

// Owns the dialogs and runs parallel to s_DialogNodes: entry i of one belongs to entry i of the
// other, so both must be added to and erased from together. The unique_ptr keeps an HWND's address
// the same when the vector grows or shifts.
std::vector<std::unique_ptr<SWindowHandle>> s_Dialogs;
std::vector<std::unique_ptr<SDialogNode>> s_DialogNodes;
std::function<void(HWND)> s_ModalDriver;
std::vector<SDisplayModeInfo> s_TestModes;
// Points into s_Dialogs without owning; Win32_DestroyDialogModel clears it so that it does not
// outlive its dialog.
HWND s_ActiveDialog = nullptr;
int s_Version[3] = {6, 1, 0};

// The guard of the ComboBox_ and Button_ functions: a dialog, or a control of another kind, gives
// null, and the caller then returns its neutral value or does nothing.
SDialogNode* Control(HWND window, EControlKind kind)
{
    SDialogNode* node = Win32_Node(window);
    return node && !node->isDialog && node->kind == kind ? node : nullptr;
}

} // namespace

HWND Win32_CreateDialogModel(const SDialogTemplate& t, DialogProcFn proc)
{
    auto record = std::make_unique<SWindowHandle>();
    auto node = std::make_unique<SDialogNode>();
    node->isDialog = true;
    node->text = t.caption;
    node->width = t.width;
    node->height = t.height;
    node->fontFace = t.fontFace;
    record->proc = proc;
    record->alive = true;
    record->dialog = node.get();
    // Dialog units become pixels, truncated: a 200 x 100 template gives 300 x 162 (162.5 cut).
    record->clientWidth = int(float(t.width) * kDialogUnitX);
    record->clientHeight = int(float(t.height) * kDialogUnitY);
    // Taken before the record is moved into s_Dialogs; moving a unique_ptr leaves the object where
    // it is, so the handle stays good.
    HWND dialog = record.get();
    for (const SControlTemplate& c : t.controls) {
        auto control = std::make_unique<SWindowHandle>();
        auto controlNode = std::make_unique<SDialogNode>();
        controlNode->kind = c.kind;
        controlNode->id = c.id;
        controlNode->text = c.text;
        controlNode->x = c.x;
        controlNode->y = c.y;
        controlNode->width = c.width;
        controlNode->height = c.height;
        controlNode->parent = dialog;
        control->alive = true;
        control->dialog = controlNode.get();
        // The handle and its node go in at the same index, which GetDlgItem relies on to get from
        // a matching node to its handle.
        node->controls.push_back(std::move(control));
        node->controlNodes.push_back(std::move(controlNode));
    }
    // The dialog is stored and made active before WM_INITDIALOG goes out, so the procedure can
    // already find controls, fill lists and see itself in GetActiveWindow.
    s_Dialogs.push_back(std::move(record));
    s_DialogNodes.push_back(std::move(node));
    s_ActiveDialog = dialog;
    Win32_SendDialogMessage(dialog, WM_INITDIALOG, 0, 0);
    return dialog;
}

void Win32_DestroyDialogModel(HWND dialog)
{
    // The dialog that was active earlier does not become active again; the owner must call
    // SetActiveWindow if it should.
    if (s_ActiveDialog == dialog)
        s_ActiveDialog = nullptr;
    // The handle is only compared by address, so one that is not in the list changes nothing here.
    // The controls go with the node, which owns them, and their handles end with the dialog's.
    for (size_t i = 0; i < s_Dialogs.size(); ++i)
        if (s_Dialogs[i].get() == dialog) {
            s_Dialogs.erase(s_Dialogs.begin() + long(i));
            s_DialogNodes.erase(s_DialogNodes.begin() + long(i));
            return;
        }
}

void Win32_SetModalDialogDriver(std::function<void(HWND)> driver)
{
    s_ModalDriver = std::move(driver);
}

// Without a driver nothing happens and the dialog is not marked as ended; the caller finds that
// out through Win32_DialogEnded.
void Win32_RunModalDialogDriver(HWND dialog)
{
    if (s_ModalDriver)
        s_ModalDriver(dialog);
}

// Only marks the model: the dialog and its controls stay readable until Win32_DestroyDialogModel.
// A second call replaces the result.
bool EndDialog(HWND dialog, int32_t result)
{
    SDialogNode* node = Win32_Node(dialog);
    if (!node || !node->isDialog)
        return false;
    node->ended = true;
    node->result = result;
    return true;
}

// *result is written only when the dialog has ended; a caller that needs just the state may pass
// null.
bool Win32_DialogEnded(HWND dialog, int32_t* result)
{
    SDialogNode* node = Win32_Node(dialog);
    if (!node || !node->ended)
        return false;
    if (result)
        *result = node->result;
    return true;
}

// The procedure runs inside this call, and its return value is passed back. A 0 also stands for a
// dialog without a procedure, which Win32_UserClose takes as not handled.
int32_t Win32_SendDialogMessage(HWND dialog, uint32_t message, uint32_t wParam, int32_t lParam)
{
    if (!dialog || !dialog->proc || !Win32_Node(dialog))
        return 0;
    return dialog->proc(dialog, message, wParam, lParam);
}

// Null means either that the handle is no dialog or that none was active before. No WM_ACTIVATE is
// sent here; that is left to Win32_UserActivate.
HWND SetActiveWindow(HWND dialog)
{
    SDialogNode* node = Win32_Node(dialog);
    if (!node || !node->isDialog)
        return nullptr;
    HWND previous = s_ActiveDialog;
    s_ActiveDialog = dialog;
    if (node->screenWindow)
        SDL_RaiseWindow(node->screenWindow);
    return previous;
}

HWND GetActiveWindow()
{
    return s_ActiveDialog;
}

// Leads from the window id in an SDL event back to the dialog it belongs to. Dialogs that have no
// window are passed over, and an unknown id gives null.
HWND Win32_DialogForScreenWindow(uint32_t sdlWindowId)
{
    for (auto& dialog : s_Dialogs) {
        SDialogNode* node = Win32_Node(dialog.get());
        if (node && node->screenWindow && SDL_GetWindowID(node->screenWindow) == sdlWindowId)
            return dialog.get();
    }
    return nullptr;
}

// With duplicate ids the first control in template order wins.
HWND GetDlgItem(HWND dialog, int id)
{
    SDialogNode* node = Win32_Node(dialog);
    if (!node || !node->isDialog)
        return nullptr;
    for (size_t i = 0; i < node->controlNodes.size(); ++i)
        if (node->controlNodes[i]->id == id)
            return node->controls[i].get();
    return nullptr;
}

void SetWindowTextUtf8(HWND window, const std::string& text)
{
    if (SDialogNode* node = Win32_Node(window))
        node->text = text;
}

std::string GetWindowTextUtf8(HWND window)
{
    SDialogNode* node = Win32_Node(window);
    return node ? node->text : std::string();
}

// Returns whether the window was disabled before, not whether the call succeeded: enabling a
// disabled window gives true, enabling it again gives false.
bool EnableWindow(HWND window, bool enable)
{
    SDialogNode* node = Win32_Node(window);
    if (!node)
        return false;
    bool wasDisabled = !node->enabled;
    node->enabled = enable;
    return wasDisabled;
}

bool IsWindowEnabled(HWND window)
{
    SDialogNode* node = Win32_Node(window);
    return node && node->enabled;
}

void Win32_GetDialogSize(HWND dialog, int* width, int* height)
{
    Win32_GetClientSize(dialog, width, height);
}


// Stores the position in the model; no SDL window is moved here.
void SetWindowPos(HWND window, int x, int y)
{
    if (SDialogNode* node = Win32_Node(window)) {
        node->screenX = x;
        node->screenY = y;
    }
}

POINT Win32_GetWindowPos(HWND window)
{
    POINT p;
    if (SDialogNode* node = Win32_Node(window)) {
        p.x = node->screenX;
        p.y = node->screenY;
    }
    return p;
}

// Entries keep the order they were added in, and the selection does not change: the third entry
// returns 2.
int ComboBox_AddString(HWND list, const std::string& text)
{
    SDialogNode* node = Control(list, EControlKind::DropDownList);
    if (!node)
        return -1;
    node->items.push_back(text);
    return int(node->items.size()) - 1;
}

void ComboBox_ResetContent(HWND list)
{
    if (SDialogNode* node = Control(list, EControlKind::DropDownList)) {
        node->items.clear();
        // The old index would point at an entry that is gone, or at a different one once the list
        // is refilled.
        node->selection = -1;
    }
}

// Sends no CBN_SELCHANGE, so a procedure can set a selection without being called again;
// Win32_UserSelect adds the message. With three entries, index 3 clears the selection and returns
// -1.
int ComboBox_SetCurSel(HWND list, int index)
{
    SDialogNode* node = Control(list, EControlKind::DropDownList);
    if (!node)
        return -1;
    node->selection = index >= 0 && index < int(node->items.size()) ? index : -1;
    return node->selection;
}

int ComboBox_GetCurSel(HWND list)
{
    SDialogNode* node = Control(list, EControlKind::DropDownList);
    return node ? node->selection : -1;
}

int ComboBox_GetCount(HWND list)
{
    SDialogNode* node = Control(list, EControlKind::DropDownList);
    return node ? int(node->items.size()) : 0;
}

std::string ComboBox_GetItemText(HWND list, int index)
{
    SDialogNode* node = Control(list, EControlKind::DropDownList);
    if (!node || index < 0 || index >= int(node->items.size()))
        return {};
    return node->items[size_t(index)];
}

// Sets the state without a BN_CLICKED, unlike Win32_UserClick.
void Button_SetCheck(HWND box, bool checked)
{
    if (SDialogNode* node = Control(box, EControlKind::CheckBox))
        node->checked = checked;
}

bool Button_GetCheck(HWND box)
{
    SDialogNode* node = Control(box, EControlKind::CheckBox);
    return node && node->checked;
}

// The caller owns the font and must give it to DeleteObject.
HFONT CreateFontW(const SFontDesc& desc)
{
    return new SFontHandle{desc};
}

void DeleteObject(HFONT font)
{
    // A deleted font must not stay with a window.
    for (auto& node : s_DialogNodes) {
        // A null font matches only nodes that have none, so deleting null changes nothing.
        if (node->font == font)
            node->font = nullptr;
        for (auto& control : node->controlNodes)
            if (control->font == font)
                control->font = nullptr;
    }
    delete font;
}

// Stores the pointer as given, so several windows can share one font; DeleteObject takes it away
// from all of them.
void Win32_SetWindowFont(HWND window, HFONT font)
{
    if (SDialogNode* node = Win32_Node(window))
        node->font = font;
}

HFONT Win32_GetWindowFont(HWND window)
{
    SDialogNode* node = Win32_Node(window);
    return node ? node->font : nullptr;
}

// Points into the font itself, so it must not be used after DeleteObject.
const SFontDesc* Win32_GetFontDesc(HFONT font)
{
    return font ? &font->desc : nullptr;
}

int Win32_GetScreenDpi()
{
    if (Win32_IsHeadless() || !SDL_WasInit(SDL_INIT_VIDEO))
        return 0;
    float vertical = 0;
    // A display that exists but reports no usable density counts as 96, so 0 is left to mean no
    // display.
    if (SDL_GetDisplayDPI(0, nullptr, nullptr, &vertical) != 0 || vertical <= 0)
        return 96;
    // Rounds to the nearest whole number: 91.6 gives 92.
    return int(vertical + 0.5f);
}

// One picture is kept per window: a later call replaces the earlier one.
void Win32_DrawBitmapResource(HWND dialog, const std::string& name, int x, int y)
{
    if (SDialogNode* node = Win32_Node(dialog)) {
        node->bitmap = name;
        node->bitmapX = x;
        node->bitmapY = y;
    }
}

bool Win32_GetDrawnBitmap(HWND dialog, std::string* name, int* x, int* y)
{
    SDialogNode* node = Win32_Node(dialog);
    // An empty name marks that nothing was drawn; the outputs are then left as they were.
    if (!node || node->bitmap.empty())
        return false;
    *name = node->bitmap;
    *x = node->bitmapX;
    *y = node->bitmapY;
    return true;
}

// Both the control and the dialog must be enabled. Kinds other than check boxes and buttons send
// nothing.
void Win32_UserClick(HWND dialog, int id)
{
    HWND control = GetDlgItem(dialog, id);
    SDialogNode* node = Win32_Node(control);
    if (!node || !node->enabled || !IsWindowEnabled(dialog))
        return;
    // Toggled before the message, so that the procedure reads the new state from Button_GetCheck.
    if (node->kind == EControlKind::CheckBox)
        node->checked = !node->checked;
    else if (node->kind != EControlKind::PushButton && node->kind != EControlKind::DefaultPushButton)
        return;
    // The id is in the low 16 bits and the notification above them; as BN_CLICKED is 0, wParam
    // equals the id.
    Win32_SendDialogMessage(dialog, WM_COMMAND, uint32_t(id) | (BN_CLICKED << 16), 0);
}

// The message follows even when the same entry is picked again or the index is out of range, so
// the procedure must expect an unchanged or empty selection.
void Win32_UserSelect(HWND dialog, int id, int index)
{
    HWND control = GetDlgItem(dialog, id);
    SDialogNode* node = Control(control, EControlKind::DropDownList);
    if (!node || !node->enabled || !IsWindowEnabled(dialog))
        return;
    ComboBox_SetCurSel(control, index);
    // For control 5 wParam is 5 + 65536 = 65541, as CBN_SELCHANGE is 1.
    Win32_SendDialogMessage(dialog, WM_COMMAND, uint32_t(id) | (CBN_SELCHANGE << 16), 0);
}

// Goes through Win32_UserClick, so Enter does nothing while the default button is disabled. Only
// the first default button counts.
void Win32_UserPressEnter(HWND dialog)
{
    SDialogNode* node = Win32_Node(dialog);
    if (!node || !node->isDialog)
        return;
    for (auto& control : node->controlNodes)
        if (control->kind == EControlKind::DefaultPushButton) {
            Win32_UserClick(dialog, control->id);
            return;
        }
}

// Sent whether or not the dialog has a control with the id IDCANCEL.
void Win32_UserPressEscape(HWND dialog)
{
    if (IsWindowEnabled(dialog))
        Win32_SendDialogMessage(dialog, WM_COMMAND, uint32_t(IDCANCEL) | (BN_CLICKED << 16), 0);
}

void Win32_UserClose(HWND dialog)
{
    if (!IsWindowEnabled(dialog))
        return;
    // The default handling of a close box that the procedure leaves alone: the dialog is asked to
    // close (WM_CLOSE).
    if (!Win32_SendDialogMessage(dialog, WM_SYSCOMMAND, SC_CLOSE, 0))
        Win32_SendDialogMessage(dialog, WM_CLOSE, 0, 0);
}

void Win32_UserActivate(HWND dialog)
{
    SDialogNode* node = Win32_Node(dialog);
    if (!node || !node->isDialog)
        return;
    // Set before the message, so the procedure already finds itself active. The window is not
    // raised, as it has come to the front by itself.
    s_ActiveDialog = dialog;
    Win32_SendDialogMessage(dialog, WM_ACTIVATE, WA_ACTIVE, 0);
}

bool Win32_EnumDisplayMode(int index, SDisplayModeInfo* mode)
{
    if (!mode || index < 0)
        return false;
    // Test modes win even with a display. A headless run without any fails at index 0, so the
    // enumeration is simply empty and SDL is not asked.
    if (!s_TestModes.empty() || Win32_IsHeadless()) {
        if (size_t(index) >= s_TestModes.size())
            return false;
        *mode = s_TestModes[size_t(index)];
        return true;
    }
    if (!Win32_EnsureSdlStarted())
        return false;
    SDL_DisplayMode sdl;
    // *mode is written only after both checks pass, so it keeps its old contents past the last
    // mode.
    if (index >= SDL_GetNumDisplayModes(0) || SDL_GetDisplayMode(0, index, &sdl) != 0)
        return false;
    mode->width = sdl.w;
    mode->height = sdl.h;
    mode->bitsPerPixel = int(SDL_BYTESPERPIXEL(sdl.format)) * 8;
    mode->flags = 0;
    mode->frequency = sdl.refresh_rate;
    return true;
}

void Win32_SetDisplayModesForTest(const std::vector<SDisplayModeInfo>& modes)
{
    s_TestModes = modes;
}

void Win32_GetSystemVersion(int* major, int* minor, int* servicePackMajor)
{
    *major = s_Version[0];
    *minor = s_Version[1];
    *servicePackMajor = s_Version[2];
}

void Win32_SetSystemVersionForTest(int major, int minor, int servicePackMajor)
{
    s_Version[0] = major;
    s_Version[1] = minor;
    s_Version[2] = servicePackMajor;
}
