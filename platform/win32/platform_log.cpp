/*
 * Formats one log entry and hands it to the installed sink; with no sink the entry and the file
 * name are dropped.
 */
#include "platform/win32/platform_log.h"

#include <cstdarg>
#include <cstdio>

namespace {

SPlatformLogSink s_Sink;

} // namespace

void Win32_SetLogSink(const SPlatformLogSink& sink)
{
    s_Sink = sink;
}

void Win32_Log(const char* format, ...)
{
    if (!s_Sink.write)
        return;
    va_list args;
    va_start(args, format);
    va_list again;
    // The first formatting pass uses up args, so an entry of 1024 bytes or more needs this copy
    // for its second pass; each return path ends it.
    va_copy(again, args);
    char stackText[1024];
    const int n = std::vsnprintf(stackText, sizeof stackText, format, args);
    va_end(args);
    if (n < 0) {
        va_end(again);
        return;
    }
    if (n < int(sizeof stackText)) {
        va_end(again);
        s_Sink.write(stackText);
        return;
    }
    std::string longText(size_t(n) + 1, '\0');
    std::vsnprintf(longText.data(), longText.size(), format, again);
    va_end(again);
    longText.resize(size_t(n));
    s_Sink.write(longText.c_str());
}

void Win32_SetLogFile(const std::string& path)
{
    if (s_Sink.setFile)
        s_Sink.setFile(path);
}
