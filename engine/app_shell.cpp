// The application run, the engine parameters and the main window.
#include "engine/app_shell.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/debug_log.h"
#include "engine/frame_pacing.h"
#include "engine/message_pump.h"
#include "platform/win32/folders.h"
#include "platform/win32/headless.h"
#include "platform/win32/message_box.h"
#include "platform/win32/message_queue.h"
#include "platform/win32/single_instance.h"
#include "platform/win32/timers.h"
#include "platform/win32/win_messages.h"
#include "platform/win32/window.h"

char g_AppName[256] = "Vesk";
int g_ClientWidth = 640, g_ClientHeight = 480;
int g_WindowHasCaption = 1;
int g_Windowed = 0;
int g_ShowSystemCursor = 0;
int g_FrameRate = 60;
int g_EngineFlags = 0;
int g_Running = 1;
int g_WindowActive = 1;
int g_QuitRequested = 0;
int g_ExitCode = 0;
HWND g_WindowHandle = nullptr;
HINSTANCE g_InstanceHandle = nullptr;
std::string g_ExeDirectory;
uint32_t g_LastFrameTime = timeGetTime();
int g_PresentCounter = 0;
int g_PolygonCounter = 0;
int g_FramesPerSecond = 0, g_PolygonsPerSecond = 0;
int g_FramesPaced = 0;
int g_ShowFrameStats = 0;
int g_PaintDriven = 0;

// The one module instance; only its address is ever used.
struct SInstanceHandle {
    int unused = 0;
};

namespace {

SInstanceHandle s_Instance;
SGameRunHooks s_GameRun;

// Copies UTF-8 text into a 256-byte buffer, cutting a longer text at a character boundary.
void CopyName(char (&out)[256], const char* text)
{
    size_t n = text ? std::strlen(text) : 0;
    if (n > 255) {
        // text[255] is the first byte left out. While it is a UTF-8 continuation byte the cut lies
        // inside a character, so it moves back to that character's lead byte. A three-byte
        // character at 254 to 256 is dropped whole and 254 bytes are kept.
        n = 255;
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            --n;
    }
    std::memcpy(out, text ? text : "", n);
    out[n] = '\0';
}

// Reads the globals at the moment of the call, so a size or style set after the window exists
// takes effect only through Eng_ApplyWindowStyle.
SWindowDesc CurrentWindowDesc()
{
    SWindowDesc desc;
    desc.title = g_AppName;
    desc.clientWidth = g_ClientWidth;
    desc.clientHeight = g_ClientHeight;
    desc.windowed = g_Windowed != 0;
    desc.caption = g_WindowHasCaption != 0;
    return desc;
}

} // namespace

void Eng_SetGameRunHooks(const SGameRunHooks& hooks) { s_GameRun = hooks; }
void Eng_SetApplicationName(const char* name) { CopyName(g_AppName, name); }
void Eng_SetWindowTitle(const char* name)
{
    CopyName(g_AppName, name);
    if (g_WindowHandle)
        Win32_SetWindowTitle(g_WindowHandle, g_AppName);
}
void Eng_SetClientSize(int width, int height) { g_ClientWidth = width; g_ClientHeight = height; }
void Eng_SetWindowCaption(int on) { g_WindowHasCaption = on; }
void Eng_SetWindowed(int on) { g_Windowed = on; }
void Eng_SetShowSystemCursor(int on) { g_ShowSystemCursor = on; }
void Eng_SetFrameRate(int framesPerSecond) { g_FrameRate = framesPerSecond; }
// Graphics are added whatever the caller passes. Without any call the flags stay 0 and
// Eng_Initialize starts no graphics.
void Eng_SetInitFlags(int bits) { g_EngineFlags = bits | ENG_INIT_GRAPHICS; }

const char* Eng_GetExeDirectory()
{
    // The pointer stays good only until the next call, which assigns the string anew.
    static std::string copy;
    copy = g_ExeDirectory;
    return copy.c_str();
}

void Eng_GetClientSize(int* width, int* height)
{
    if (width)
        *width = g_ClientWidth;
    if (height)
        *height = g_ClientHeight;
}

HWND Eng_GetWindowHandle() { return g_WindowHandle; }
HINSTANCE Eng_GetInstanceHandle() { return g_InstanceHandle; }
int Eng_IsWindowActive() { return g_WindowActive; }

void Eng_RequestClose()
{
    // During pre-initialisation there is no window yet, and this flag alone makes Eng_Run stop
    // before creating one.
    g_QuitRequested = 1;
    PostMessageW(g_WindowHandle, WM_CLOSE, 0, 0);
}

int Eng_AddPolygonCount(int n)
{
    g_PolygonCounter += n;
    // Hands the count back unchanged, so a call can stand inside an expression.
    return n;
}

void Eng_ApplyWindowStyle()
{
    Win32_ApplyWindowStyle(g_WindowHandle, CurrentWindowDesc());
}

void Eng_SetWorkingDirectory()
{
    std::string module = Win32_GetModuleFileName();
    if (module.empty())
        return;
    size_t slash = module.rfind('/');
    // "/opt/game/vesk" gives "/opt/game". For "/vesk" the part before the slash is empty, so the
    // root is put in below. An unknown module path leaves both the stored and the current
    // directory as they were.
    g_ExeDirectory = slash == std::string::npos ? module : module.substr(0, slash);
    if (g_ExeDirectory.empty())
        g_ExeDirectory = "/";
    Win32_SetCurrentDirectory(g_ExeDirectory);
}

void Eng_ShowMessageBox(int boxType, const char* caption, const char* format, ...)
{
    // Text beyond 4095 bytes is cut, and the next call overwrites the buffer.
    static char text[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Eng_DebugLog("Message box [%s]: %s\n", caption ? caption : "", text);
    Win32_MessageBox(text, caption, uint32_t(boxType));
}

// Takes the text as it is: percent signs are not read as formats, and the box text is not cut to
// the buffer of Eng_ShowMessageBox.
void Eng_ShowMessageBoxText(const char* text, const char* caption)
{
    Eng_DebugLog("Message box [%s]: %s\n", caption ? caption : "", text ? text : "");
    Win32_MessageBox(text, caption, MB_OK);
}

int Eng_CreateMainWindow()
{
    g_WindowHandle = Win32_CreateMainWindow(CurrentWindowDesc(), Eng_WindowProc);
    if (!g_WindowHandle) {
        // The platform layer has printed the reason on standard error.
        Eng_DebugLog("  Error : the main window could not be created\n");
        Eng_ShowMessageBox(MB_ICONSTOP, "Error", "The game window could not be created.");
        return 0;
    }
    return 1;
}

// Each way out gives back what was taken so far. Once window creation has been tried, success and
// failure both run through the shutdown at the end.
int Eng_Run(int argc, char** argv)
{
    // The lock is named from the application name as it is now, before the game renames it.
    const std::string lockName = g_AppName;
    // Needed before Eng_Initialize, which passes the handle to DirectInput.
    g_InstanceHandle = &s_Instance;
    // Comes before pre-initialisation, so relative paths used there start from the program's
    // directory.
    Eng_SetWorkingDirectory();

    // A second copy learns that another one runs before anything of its own happens: its launcher
    // and pre-initialisation would write the settings and the user folder of the running copy.
    int lock = Win32_AcquireSingleInstanceLock(lockName);
    // A negative result means no lock is owned here, so this exit, unlike the later ones, releases
    // none.
    if (lock < 0) {
        Eng_DebugLog("  Single-instance lock held: %s\n",
                     Win32_SingleInstanceLockPath(lockName).c_str());
        Eng_ShowMessageBox(MB_ICONSTOP, "Error", "Game is already running.");
        Win32_ReleaseWindows();
        return 1;
    }
    // Without a display the launcher and the window would open where nobody sees them. (A second
    // copy without one has already said that the game runs.)
    if (!Win32_IsHeadless() && !Win32_HasDisplay()) {
        std::fputs("vesk: no display to show the game on (DISPLAY is not set, or its X server "
                   "cannot be reached); --video=null runs it headless\n",
                   stderr);
        Win32_ReleaseWindows();
        Win32_ReleaseSingleInstanceLock(lock);
        return 1;
    }

    if (s_GameRun.preInitialize)
        s_GameRun.preInitialize();
    // The hook ended the run, for example through Eng_RequestClose; neither window nor engine has
    // been started, so Eng_Shutdown is not called.
    if (g_QuitRequested) {
        Win32_ReleaseWindows();
        Win32_ReleaseSingleInstanceLock(lock);
        return g_ExitCode;
    }

    int exitCode = 0;
    if (!Eng_CreateMainWindow()) {
        exitCode = 1;
    } else if (!Eng_Initialize()) {
        exitCode = 1;
    } else {
        Eng_DebugLog("\n-------------------------->> Start Application <<--------------------------\n\n");
        // Eng_InitTimer began a period before the graphics came up; a new one begins here, right
        // before the main loop.
        Eng_StartFramePeriod();
        const uint32_t start = g_LastFrameTime;
        const int framesBefore = g_FramesPaced;
        const int gameResult = s_GameRun.runMainLoop ? s_GameRun.runMainLoop(argc, argv) : 0;
        // Unsigned subtraction keeps the elapsed time right even if the millisecond clock wraps
        // past 32 bits during the run.
        Eng_DebugLog("  ? Frames paced : %d in %u ms\n", g_FramesPaced - framesBefore,
                     timeGetTime() - start);
        int periods = 0;
        double loopMs = 0.0;
        if (Eng_GetFrameLoopSpan(periods, loopMs)) {
            const SFrameLoopLosses losses = Eng_GetFrameLoopLosses();
            Eng_DebugLog("  ? Frame loop : %d periods in %.3f ms (%d frames over the period, %d "
                         "late wake-ups, longest %.1f ms)\n",
                         periods, loopMs, losses.overPeriod, losses.lateWakeUps, losses.longestMs);
        }
        Eng_DebugLog("\n-------------------------->> Exit Application <<--------------------------\n\n");
        // A nonzero result from the game wins. Otherwise the last message's wParam is used, which
        // for WM_QUIT is the exit code it was posted with.
        exitCode = gameResult != 0 ? gameResult : int(Eng_GetLastMessageWParam());
    }

    // The engine goes down while the window still exists, because the graphics device draws to it.
    // The window may already be gone after a close, hence the IsWindow test. The lock is released
    // last, so no new copy starts during the shutdown.
    Eng_Shutdown();
    if (g_WindowHandle && IsWindow(g_WindowHandle))
        DestroyWindow(g_WindowHandle);
    g_WindowHandle = nullptr;
    Win32_ReleaseWindows();
    Win32_ReleaseSingleInstanceLock(lock);
    return exitCode;
}
