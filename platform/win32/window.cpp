/*
 * Keeps a record for each window and drives SDL through it; a HWND is the address of such a
 * record. SDL starts on first need, and creation adds a record that the style, title, icon and
 * size calls then update, with or without an SDL window behind it. Messages go from SendMessageW
 * to the window's procedure, and DefWindowProcW can lead from there back to DestroyWindow.
 * Destroying only hides a window and marks it dead; Win32_ReleaseWindows frees the records and
 * stops SDL, after which no earlier HWND may be used.
 */
#include "platform/win32/window.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/d3d9/d3d9.h"
#include "platform/win32/headless.h"
#include "platform/win32/internal/event_translation.h"
#include "platform/win32/internal/sdl_handles.h"
#include "platform/win32/library_messages.h"
#include "platform/win32/message_queue.h"
#include "platform/win32/win_messages.h"

namespace {

// Every window made since the last release; destroyed ones stay until Win32_ReleaseWindows.
std::vector<std::unique_ptr<SWindowHandle>>& Windows()
{
    // The vector owns the records through unique_ptr, so a HWND keeps its address when the vector
    // grows.
    static std::vector<std::unique_ptr<SWindowHandle>> windows;
    return windows;
}

bool s_SdlStarted = false;

} // namespace

// After the first success this returns at once. A failed start leaves the flag unset, so the next
// call tries again.
bool Win32_EnsureSdlStarted()
{
    if (s_SdlStarted)
        return true;
    Win32_RouteLibraryMessages();
    // A headless run starts only the event system, so it needs no display.
    Uint32 systems = Win32_IsHeadless() ? SDL_INIT_EVENTS : (SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (SDL_InitSubSystem(systems) != 0) {
        std::fprintf(stderr, "SDL start failed: %s\n", SDL_GetError());
        return false;
    }
    s_SdlStarted = true;
    return true;
}

// The search also covers destroyed windows, so an SDL window keeps mapping to the same record
// until the release. A null window gives null and adds no record.
HWND Win32_FromSdlWindow(SDL_Window* window)
{
    if (!window)
        return nullptr;
    for (auto& w : Windows())
        if (w->sdl == window)
            return w.get();
    // A window made elsewhere (a test's drawing window): it gets a handle for the graphics
    // device, but no messages, and stays its maker's to destroy.
    auto record = std::make_unique<SWindowHandle>();
    record->sdl = window;
    record->owned = false;
    HWND handle = record.get();
    Windows().push_back(std::move(record));
    return handle;
}

// Finds the live window with this SDL id. Id 0, an id that matches nothing, or a headless window
// without an id falls back to the first live window; the result is null only when no window is
// alive.
HWND Win32_WindowForSdlId(uint32_t windowId)
{
    HWND first = nullptr;
    for (auto& w : Windows()) {
        if (!w->alive)
            continue;
        if (windowId != 0 && w->sdl && SDL_GetWindowID(w->sdl) == windowId)
            return w.get();
        if (!first)
            first = w.get();
    }
    return first;
}

HWND Win32_CreateMainWindow(const SWindowDesc& desc, WindowProcFn proc)
{
    if (!Win32_EnsureSdlStarted())
        return nullptr;
    auto record = std::make_unique<SWindowHandle>();
    record->proc = proc;
    record->clientWidth = desc.clientWidth;
    record->clientHeight = desc.clientHeight;
    record->title = desc.title;
    if (!Win32_IsHeadless()) {
        // SDL reads the OpenGL attributes while it creates the window, so they have to be set
        // before SDL_CreateWindow.
        D3D9_PrepareWindowAttributes(); // what the graphics device's context needs
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
        int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
        if (!desc.windowed) {
            flags |= SDL_WINDOW_FULLSCREEN;
            x = y = 0;
        } else if (!desc.caption) {
            flags |= SDL_WINDOW_BORDERLESS;
        }
        record->sdl = SDL_CreateWindow(desc.title.c_str(), x, y, desc.clientWidth,
                                       desc.clientHeight, flags);
        // On failure the record is still local and is freed on return, so the window list never
        // holds a half-made window.
        if (!record->sdl) {
            std::fprintf(stderr, "Window creation failed: %s\n", SDL_GetError());
            return nullptr;
        }
    }
    // The record must be alive before WM_CREATE, because SendMessageW drops messages to a window
    // that is not. It is also in the list by then, so the procedure can already look the window
    // up.
    record->alive = true;
    HWND window = record.get();
    Windows().push_back(std::move(record));
    SendMessageW(window, WM_CREATE, 0, 0);
    return window;
}

bool IsWindow(HWND window)
{
    return window && window->alive;
}

// Returns false for a null or already destroyed window, so WM_DESTROY is not sent again once the
// window is marked dead.
bool DestroyWindow(HWND window)
{
    if (!IsWindow(window))
        return false;
    if (window->sdl)
        SDL_HideWindow(window->sdl);
    // Sent while the window is still alive; with the flag cleared first, SendMessageW would drop
    // it.
    SendMessageW(window, WM_DESTROY, 0, 0);
    window->alive = false;
    return true;
}

void Win32_ApplyWindowStyle(HWND window, const SWindowDesc& desc)
{
    if (!window)
        return;
    // The size is recorded before the SDL check, so a headless window reports the new size too.
    window->clientWidth = desc.clientWidth;
    window->clientHeight = desc.clientHeight;
    SDL_Window* sdl = window->sdl;
    if (!sdl)
        return;
    if (desc.windowed) {
        // Full screen is left first, so that the border, size and position apply to an ordinary
        // window.
        SDL_SetWindowFullscreen(sdl, 0);
        SDL_SetWindowBordered(sdl, desc.caption ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowSize(sdl, desc.clientWidth, desc.clientHeight);
        SDL_SetWindowPosition(sdl, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    } else {
        // The size is set before the switch, because SDL picks the display mode from the window's
        // size.
        SDL_SetWindowSize(sdl, desc.clientWidth, desc.clientHeight);
        SDL_SetWindowPosition(sdl, 0, 0);
        SDL_SetWindowFullscreen(sdl, SDL_WINDOW_FULLSCREEN);
    }
}

void Win32_SetWindowTitle(HWND window, const char* titleUtf8)
{
    if (!window || !titleUtf8)
        return;
    window->title = titleUtf8;
    if (window->sdl)
        SDL_SetWindowTitle(window->sdl, titleUtf8);
}

std::string Win32_GetWindowTitle(HWND window)
{
    return window ? window->title : std::string();
}

// Each output pointer may be null and is then skipped. When false is returned, the outputs are
// left untouched.
bool Win32_GetWindowIcon(HWND window, int* width, int* height, std::vector<uint32_t>* rgbaPixels)
{
    if (!window || window->iconPixels.empty())
        return false;
    if (width)
        *width = window->iconWidth;
    if (height)
        *height = window->iconHeight;
    if (rgbaPixels)
        *rgbaPixels = window->iconPixels;
    return true;
}

void Win32_GetClientSize(HWND window, int* width, int* height)
{
    if (width)
        *width = window ? window->clientWidth : 0;
    if (height)
        *height = window ? window->clientHeight : 0;
}

// Stays at (0, 0) for a null or headless window.
POINT Win32_GetClientOrigin(HWND window)
{
    POINT origin;
    if (window && window->sdl)
        SDL_GetWindowPosition(window->sdl, &origin.x, &origin.y);
    return origin;
}

// May start SDL as a side effect. The 1920 x 1080 default also stands when SDL cannot start or the
// display query fails.
void Win32_GetDesktopSize(int* width, int* height)
{
    int w = 1920, h = 1080;
    if (!Win32_IsHeadless() && Win32_EnsureSdlStarted()) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
            w = mode.w;
            h = mode.h;
        }
    }
    if (width)
        *width = w;
    if (height)
        *height = h;
}

void Win32_GetUsableScreenSize(int* width, int* height)
{
    int w = 0, h = 0;
    // Called first because it supplies the fallback size and, outside a headless run, tries to
    // start the video system that the check below asks for. An empty usable area is ignored.
    Win32_GetDesktopSize(&w, &h);
    SDL_Rect usable;
    if (!Win32_IsHeadless() && SDL_WasInit(SDL_INIT_VIDEO) &&
        SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        w = usable.w;
        h = usable.h;
    }
    if (width)
        *width = w;
    if (height)
        *height = h;
}

void Win32_SetWindowIcon(HWND window, const uint32_t* rgbaPixels, int width, int height)
{
    if (!window || !rgbaPixels || width <= 0 || height <= 0)
        return;
    window->iconWidth = width;
    window->iconHeight = height;
    // The record keeps its own copy for Win32_GetWindowIcon. The product is taken in size_t so
    // that a large icon does not overflow int.
    window->iconPixels.assign(rgbaPixels, rgbaPixels + size_t(width) * size_t(height));
    if (!window->sdl)
        return;
    // The surface borrows the caller's pixels instead of copying them; its pitch is four bytes per
    // pixel, so a 32-pixel row takes 128 bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(rgbaPixels), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return;
    // SDL copies the image here, so the surface can be freed straight away.
    SDL_SetWindowIcon(window->sdl, surface);
    SDL_FreeSurface(surface);
}

// A window without a procedure gives 0, just as a null or destroyed one does.
int32_t SendMessageW(HWND window, uint32_t message, uint32_t wParam, int32_t lParam)
{
    if (!IsWindow(window) || !window->proc)
        return 0;
    return window->proc(window, message, wParam, lParam);
}

int32_t DefWindowProcW(HWND window, uint32_t message, uint32_t wParam, int32_t lParam)
{
    switch (message) {
    case WM_CLOSE:
        // Reached only when the window procedure passes WM_CLOSE on, so a procedure can keep the
        // window open by handling the message itself.
        DestroyWindow(window);
        break;
    case WM_SYSKEYDOWN:
        // Alt+F4 (bit 29: Alt was down) asks the window to close, as the close box does.
        if (wParam == VK_F4 && (uint32_t(lParam) & (1u << 29)))
            PostMessageW(window, WM_CLOSE, 0, 0);
        break;
    case WM_IME_CHAR:
        PostMessageW(window, WM_CHAR, wParam, lParam);
        break;
    default:
        break;
    }
    return 0;
}

// SDL windows go before SDL_Quit, and only those made here; a window from elsewhere stays with its
// maker. Clearing the flag lets a later Win32_EnsureSdlStarted start SDL afresh.
void Win32_ReleaseWindows()
{
    for (auto& w : Windows())
        if (w->sdl && w->owned)
            SDL_DestroyWindow(w->sdl);
    Windows().clear();
    Win32_ResetMessageQueue();
    if (s_SdlStarted) {
        SDL_Quit();
        s_SdlStarted = false;
    }
}
