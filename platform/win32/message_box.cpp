#include "platform/win32/message_box.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/win32/headless.h"

namespace {

MessageBoxObserverFn s_Observer = nullptr;

bool LogOnly()
{
    const char* mode = std::getenv("VESK_MESSAGE_BOX");
    return Win32_IsHeadless() || (mode && std::strcmp(mode, "log") == 0);
}

} // namespace

void Win32_SetMessageBoxObserver(MessageBoxObserverFn observer)
{
    s_Observer = observer;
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
    }
    // No box to show (headless, tests, or no display): the text goes to standard error.
    std::fprintf(stderr, "[%s] %s\n", caption, text);
    return 1;
}
