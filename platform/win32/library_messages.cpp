#include "platform/win32/library_messages.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

#include "platform/win32/platform_log.h"

namespace {

const char* PriorityName(SDL_LogPriority priority)
{
    switch (priority) {
    case SDL_LOG_PRIORITY_VERBOSE: return "verbose";
    case SDL_LOG_PRIORITY_DEBUG: return "debug";
    case SDL_LOG_PRIORITY_INFO: return "info";
    case SDL_LOG_PRIORITY_WARN: return "warning";
    case SDL_LOG_PRIORITY_ERROR: return "error";
    case SDL_LOG_PRIORITY_CRITICAL: return "critical";
    default: return "message";
    }
}

void SDLCALL WriteSdlMessage(void*, int, SDL_LogPriority priority, const char* message)
{
    Win32_Log("SDL %s: %s", PriorityName(priority), message ? message : "");
}

// ALSA's error handler (snd_lib_error_handler_t in <alsa/error.h>): the place of the error and a
// printf format with its values.
void WriteAlsaMessage(const char* file, int line, const char* function, int error, const char* format,
                      ...)
{
    char text[512] = "";
    if (format) {
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
    }
    if (error != 0)
        Win32_Log("ALSA: %s:%d (%s) %s (error %d)", file ? file : "?", line,
                  function ? function : "?", text, error);
    else
        Win32_Log("ALSA: %s:%d (%s) %s", file ? file : "?", line, function ? function : "?", text);
}

using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler);

// SDL opens the same library by the same name when it looks for an ALSA device, so the handler set
// here is the one its calls meet. Without the library there is nothing to route; the handle stays
// open for the rest of the run (the handler lives in it).
void RouteAlsaMessages()
{
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa)
        return;
    auto set = reinterpret_cast<AlsaSetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set)
        set(WriteAlsaMessage);
}

} // namespace

void Win32_RouteLibraryMessages()
{
    static std::once_flag once;
    std::call_once(once, [] {
        SDL_LogSetOutputFunction(WriteSdlMessage, nullptr);
        RouteAlsaMessages();
    });
}
