#include "platform/win32/display_wait.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/win32/internal/sdl_handles.h"

void Win32_WaitForDisplay(HWND window)
{
    SDL_Window* sdl = Win32_ToSdlWindow(window);
    if (!sdl)
        return;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(sdl, &info))
        return;
#if defined(SDL_VIDEO_DRIVER_X11)
    // The X server answers a round trip only after every request before it.
    if (info.subsystem == SDL_SYSWM_X11 && info.info.x11.display)
        XSync(info.info.x11.display, False);
#endif
}
