#include "engine/debug_log.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "platform/win32/platform_log.h"

std::string g_LogFilePath;

namespace {

struct SOpenLog {
    std::mutex lock;
    std::FILE* file = nullptr;
    std::string path; // the path the file was opened by
    std::chrono::steady_clock::time_point looked; // when the path was last looked up
};

SOpenLog& OpenLog()
{
    static SOpenLog log;
    return log;
}

// True while the opened file is still the file at its path. A file removed, or replaced by
// another one renamed over it, has no name left, which its own status says at every entry; one
// renamed away (or a path that names another file meanwhile) is found by looking the path up,
// which walks the folders and is done once kDebugLogLookupMs have passed.
bool StillAtPath(SOpenLog& log)
{
    struct stat opened;
    if (fstat(fileno(log.file), &opened) != 0 || opened.st_nlink == 0)
        return false;
    const auto now = std::chrono::steady_clock::now();
    if (now - log.looked < std::chrono::milliseconds(kDebugLogLookupMs))
        return true;
    log.looked = now;
    struct stat named;
    return stat(log.path.c_str(), &named) == 0 && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

void WritePlatformEntry(const char* text)
{
    Eng_DebugLog("%s", text);
}

void SetLogFile(const std::string& path)
{
    g_LogFilePath = path;
}

// The platform layers write their lines into this log, wherever the engine is part of the program.
[[maybe_unused]] const bool s_PlatformLogConnected = [] {
    Win32_SetLogSink({WritePlatformEntry, SetLogFile});
    return true;
}();

} // namespace

int Eng_DebugLog(const char* format, ...)
{
    if (g_LogFilePath.empty())
        return 0;
    SOpenLog& log = OpenLog();
    std::lock_guard<std::mutex> guard(log.lock);
    if (log.file && (log.path != g_LogFilePath || !StillAtPath(log))) {
        std::fclose(log.file);
        log.file = nullptr;
    }
    if (!log.file) {
        log.file = std::fopen(g_LogFilePath.c_str(), "a");
        if (!log.file)
            return 0;
        log.path = g_LogFilePath;
        log.looked = std::chrono::steady_clock::now();
    }
    char stackText[1024];
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    int n = std::vsnprintf(stackText, sizeof stackText, format, args);
    va_end(args);
    std::string longText;
    const char* text = stackText;
    if (n >= int(sizeof stackText)) {
        longText.resize(size_t(n) + 1);
        std::vsnprintf(longText.data(), longText.size(), format, again);
        longText.resize(size_t(n));
        text = longText.c_str();
    }
    va_end(again);
    if (n < 0)
        n = 0;
    std::fwrite(text, 1, size_t(n), log.file);
    // An entry ends its line, unless it ends with a space: then it begins a line that the next
    // entry finishes (a resource's creation line, which its loader continues).
    if (n == 0 || (text[n - 1] != '\n' && text[n - 1] != ' '))
        std::fputc('\n', log.file);
    return std::fflush(log.file);
}
