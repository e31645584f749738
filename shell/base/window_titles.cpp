#include "shell/base/window_titles.h"

#include "engine/app_shell.h"
#include "engine/debug_log.h"
#include "platform/win32/icon.h"

namespace {

// "Tallowby! 2.2.2 " and the edition subtitle between tildes, in plain text: a window title shows
// every character it holds, so it carries no invisible ones.
std::map<int, std::string> Titles(const std::string& subtitle)
{
    std::map<int, std::string> titles;
    for (int language = 0; language <= 6; ++language)
        titles[language] = "Tallowby! 2.2.2 ~ " + subtitle + " ~";
    return titles;
}

} // namespace

std::map<int, std::string> g_WindowTitles[2] = {Titles("Corvenhold"), Titles("Corvenhold Plus")};

void Game_SetWindowLargeIcon(int resourceId)
{
    static HICON current = nullptr;
    HWND window = Eng_GetWindowHandle();
    if (!window)
        return;
    HICON icon = Win32_LoadIconImage(resourceId, 48, 48);
    if (!icon) {
        Eng_DebugLog("Window icon %d is missing.", resourceId);
        return;
    }
    Win32_SetWindowIconHandle(window, icon);
    if (current)
        Win32_DestroyIcon(current);
    current = icon;
}
