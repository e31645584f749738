#include "platform/win32/message_box.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "platform/win32/dialog.h"
#include "platform/win32/dialog_font.h"
#include "platform/win32/headless.h"
#include "platform/win32/internal/event_translation.h"
#include "platform/win32/win_messages.h"
#include "platform/win32/window.h"

namespace {

MessageBoxObserverFn s_Observer = nullptr;
MessageBoxFontLoaderFn s_FontLoader = nullptr;

// The boxes that could not be shown, for standard error when the program ends with an error.
struct UnshownBoxes {
    std::mutex lock;
    std::vector<std::string> texts;
};

UnshownBoxes& Unshown()
{
    static UnshownBoxes* boxes = new UnshownBoxes; // outlives the other statics' destructors
    return *boxes;
}

// An end that does not pass through Win32_EndProgram (std::exit after a box) counts as an error.
void WriteUnshownAtExit()
{
    Win32_EndProgram(1);
}

void KeepUnshown(const char* caption, const char* text)
{
    UnshownBoxes& boxes = Unshown();
    std::lock_guard<std::mutex> guard(boxes.lock);
    static const bool registered = std::atexit(WriteUnshownAtExit) == 0;
    (void)registered;
    boxes.texts.push_back("[" + std::string(caption) + "] " + text + "\n");
}

bool LogOnly()
{
    const char* mode = std::getenv("VESK_MESSAGE_BOX");
    return Win32_IsHeadless() || (mode && std::strcmp(mode, "log") == 0);
}

// The game's own box: the text over an OK button, sized to the text (wrapped at 420 pixels), in
// the middle of the screen.
constexpr int kBoxTextWidth = 420;
constexpr int kOkId = IDOK;

int32_t BoxProc(HWND dialog, uint32_t message, uint32_t wParam, int32_t)
{
    switch (message) {
    case WM_INITDIALOG: {
        int sw = 0, sh = 0, w = 0, h = 0;
        Win32_GetDesktopSize(&sw, &sh);
        Win32_GetDialogSize(dialog, &w, &h);
        SetWindowPos(dialog, std::max(0, (sw - w) / 2), std::max(0, (sh - h) / 2));
        return 1;
    }
    case WM_COMMAND:
        if ((wParam & 0xFFFF) == uint32_t(IDOK) || (wParam & 0xFFFF) == uint32_t(IDCANCEL)) {
            EndDialog(dialog, IDOK);
            return 1;
        }
        return 0;
    case WM_CLOSE:
        EndDialog(dialog, IDOK);
        return 1;
    default:
        return 0;
    }
}

SDialogTemplate BoxTemplate(const std::string& text, const std::string& caption)
{
    const std::vector<std::string> rows = Win32_WrapDialogText(text, kBoxTextWidth);
    int textWidth = 0;
    for (const std::string& row : rows)
        textWidth = std::max(textWidth, Win32_DialogTextWidth(row));
    const int lines = int(rows.size());
    const int line = std::max(12, Win32_GetDialogFont().lineHeight);
    // Pixels to dialog units, rounded up.
    auto unitsX = [](int px) { return int(float(px) / kDialogUnitX + 0.99f); };
    auto unitsY = [](int px) { return int(float(px) / kDialogUnitY + 0.99f); };
    const int textW = unitsX(std::max(textWidth, 160) + 8), textH = unitsY(lines * line + 6);
    const int buttonW = 50, buttonH = 14, margin = 10;

    SDialogTemplate box;
    box.caption = caption;
    box.width = textW + 2 * margin;
    box.height = margin + textH + 8 + buttonH + margin;
    box.controls.push_back({-1, EControlKind::Static, text, margin, margin, textW, textH});
    box.controls.push_back({kOkId, EControlKind::DefaultPushButton, "OK",
                            (box.width - buttonW) / 2, margin + textH + 8, buttonW, buttonH});
    return box;
}

// Shows the game's own box; false when it cannot be shown either.
bool ShowOwnBox(const char* text, const char* caption)
{
    // The box draws on a window and renderer of its own: the game's drawing context, when there
    // is one, is current again afterwards.
    SDL_Window* glWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext glContext = SDL_GL_GetCurrentContext();
    const bool loadedFont = Win32_GetDialogFont().glyphs.empty() && s_FontLoader && s_FontLoader();
    const int32_t result = DialogBoxParamW(BoxTemplate(text, caption), nullptr, BoxProc);
    if (loadedFont)
        Win32_SetDialogFont(SDialogFont{});
    if (glWindow && glContext)
        SDL_GL_MakeCurrent(glWindow, glContext);
    return result >= 0;
}

} // namespace

void Win32_SetMessageBoxObserver(MessageBoxObserverFn observer)
{
    s_Observer = observer;
}

void Win32_SetMessageBoxFontLoader(MessageBoxFontLoaderFn loader)
{
    s_FontLoader = loader;
}

int Win32_MessageBox(const char* text, const char* caption, uint32_t style)
{
    text = text ? text : "";
    caption = caption ? caption : "";
    if (s_Observer)
        s_Observer(caption, text, style);
    if (!LogOnly()) {
        uint32_t icon = style & 0xF0;
        Uint32 flags = icon == 0x10   ? SDL_MESSAGEBOX_ERROR
                       : icon == 0x30 ? SDL_MESSAGEBOX_WARNING
                                      : SDL_MESSAGEBOX_INFORMATION;
        if (SDL_ShowSimpleMessageBox(flags, caption, text, nullptr) == 0)
            return 1;
        const std::string reason = SDL_GetError();
        // Without a display SDL falls back to a video driver that draws nowhere, where a box
        // would wait for a click that never comes.
        if (Win32_HasDisplay()) {
            std::fprintf(stderr,
                         "The system's message box cannot be shown (%s): showing the game's own.\n",
                         reason.c_str());
            if (ShowOwnBox(text, caption))
                return 1;
        }
    }
    // No box to show (headless, tests, or no display): the text waits for the program's end.
    KeepUnshown(caption, text);
    return 1;
}

void Win32_EndProgram(int exitCode)
{
    UnshownBoxes& boxes = Unshown();
    std::lock_guard<std::mutex> guard(boxes.lock);
    if (exitCode != 0)
        for (const std::string& box : boxes.texts)
            std::fputs(box.c_str(), stderr);
    boxes.texts.clear();
    std::fflush(stderr);
}
