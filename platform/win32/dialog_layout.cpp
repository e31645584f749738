// Where the dialogs' controls lie in pixels, the open drop-down list among them, and what a click
// at a pixel does: the part of the dialog window that needs no display.
#include <algorithm>

#include "platform/win32/dialog.h"
#include "platform/win32/dialog_font.h"
#include "platform/win32/internal/dialog_model.h"
#include "platform/win32/window.h"

// Each value is truncated by itself: x 7 and y 10 become 10 and 16.
SDialogRect Win32_ControlRect(const SDialogNode& c)
{
    return {int(float(c.x) * kDialogUnitX), int(float(c.y) * kDialogUnitY),
            int(float(c.width) * kDialogUnitX), int(float(c.height) * kDialogUnitY)};
}

// The minimum also covers an empty font, whose line height is 0: the list code divides by this
// value.
int Win32_DialogLineHeight()
{
    return std::max(12, Win32_GetDialogFont().lineHeight);
}

// The template's height is not used for a drop-down list; the box follows the font, so a line of
// 16 gives a box of 20.
SDialogRect Win32_ClosedListRect(const SDialogNode& c)
{
    SDialogRect r = Win32_ControlRect(c);
    r.h = std::max(14, Win32_DialogLineHeight() + 4);
    return r;
}

namespace {

// The list's rectangle and the entries that fit in it, for the dialog's client height.
SOpenListLayout Layout(const SDialogNode& c, int listFirst, int clientHeight)
{
    const int line = Win32_DialogLineHeight();
    const SDialogRect closed = Win32_ClosedListRect(c);
    const int n = int(c.items.size());
    const int below = clientHeight - (closed.y + closed.h);
    const int above = closed.y;
    // The 2 extra pixels are a row above and a row below the entries.
    const int whole = n * line + 2;
    SOpenListLayout l;
    l.id = c.id;
    l.x = closed.x;
    l.width = closed.w;
    l.lineHeight = line;
    bool down = true;
    if (whole <= below) {
        l.count = n;
    } else if (whole <= above) {
        l.count = n;
        down = false;
    } else {
        down = below >= above;
        // Neither side holds the whole list, so the roomier one is filled. With 10 entries of 16
        // pixels, 100 below and 60 above, it opens downwards with (100 - 2) / 16 = 6 entries.
        l.count = std::clamp(((down ? below : above) - 2) / line, 1, std::max(n, 1));
    }
    l.height = l.count * line + 2;
    l.y = down ? closed.y + closed.h : closed.y - l.height;
    // Keeps the last page full: with 10 entries and 6 shown, first is at most 4.
    l.first = std::clamp(listFirst, 0, std::max(0, n - l.count));
    return l;
}

SDialogNode* DialogNode(HWND dialog)
{
    SDialogNode* node = Win32_Node(dialog);
    return node && node->isDialog ? node : nullptr;
}

int ClientHeight(HWND dialog)
{
    int width = 0, height = 0;
    Win32_GetDialogSize(dialog, &width, &height);
    return height;
}

} // namespace

// openList is an index into controlNodes, and -1 means closed. The layout is worked out anew on
// each call, so it follows changes to the entries or the font.
bool Win32_GetOpenList(HWND dialog, SOpenListLayout* layout)
{
    SDialogNode* node = DialogNode(dialog);
    if (!node || node->openList < 0 || node->openList >= int(node->controlNodes.size()))
        return false;
    *layout = Layout(*node->controlNodes[size_t(node->openList)], node->listFirst,
                     ClientHeight(dialog));
    return true;
}

bool Win32_CloseOpenList(HWND dialog)
{
    SDialogNode* node = DialogNode(dialog);
    if (!node || node->openList < 0)
        return false;
    node->openList = -1;
    return true;
}

void Win32_UserScrollList(HWND dialog, int notches)
{
    SOpenListLayout l;
    if (!Win32_GetOpenList(dialog, &l))
        return;
    DialogNode(dialog)->listFirst = l.first - notches;
    Win32_GetOpenList(dialog, &l); // clamps
    // Stores the clamped value, so that notches past either end do not add up and have to be
    // scrolled back.
    DialogNode(dialog)->listFirst = l.first;
}

void Win32_UserClickAt(HWND dialog, int x, int y)
{
    SDialogNode* node = DialogNode(dialog);
    if (!node || !node->enabled)
        return;
    SOpenListLayout open;
    if (Win32_GetOpenList(dialog, &open)) {
        // Closed before the selection is passed on, so the procedure runs with the list already
        // shut. A click outside ends here too and does not reach the control beneath.
        node->openList = -1;
        SDialogRect list{open.x, open.y, open.width, open.height};
        if (list.Contains(x, y)) {
            // With first 2, the top at 100 and lines of 16, y 133 gives 2 + 32 / 16 = 4. The check
            // below leaves out both border rows: the top one would otherwise round to the first
            // entry, the bottom one to an entry past the last shown.
            int index = open.first + (y - open.y - 1) / open.lineHeight;
            if (y > open.y && index < open.first + open.count)
                Win32_UserSelect(dialog, open.id, index);
        }
        return;
    }
    // The first match in template order takes the click. Group boxes and texts are passed over, so
    // a frame does not block the buttons inside it.
    for (size_t i = 0; i < node->controlNodes.size(); ++i) {
        SDialogNode& c = *node->controlNodes[i];
        if (!c.enabled)
            continue;
        if (c.kind == EControlKind::DropDownList) {
            if (Win32_ClosedListRect(c).Contains(x, y) && !c.items.empty()) {
                node->openList = int(i);
                // The selected entry is among those shown.
                SOpenListLayout l = Layout(c, 0, ClientHeight(dialog));
                // Puts the selection on the last row if it lies further down: selection 7 with 5
                // rows starts at 3. No selection (-1) starts at 0.
                node->listFirst = std::max(0, c.selection - l.count + 1);
                return;
            }
        } else if (Win32_ControlRect(c).Contains(x, y) &&
                   (c.kind == EControlKind::CheckBox || c.kind == EControlKind::PushButton ||
                    c.kind == EControlKind::DefaultPushButton)) {
            // The procedure runs in this call and may destroy the dialog, so no node may be
            // touched afterwards.
            Win32_UserClick(dialog, c.id);
            return;
        }
    }
}
