// The platform layers' log: the lines they write for the program's log file, and the name of that
// file as the program options give it. The log file is the engine's (engine/debug_log.h), which
// connects itself as the sink when it is part of the program; without a sink the lines go nowhere
// and the name is dropped.
#pragma once

#include <string>

using PlatformLogWriteFn = void (*)(const char* text);
using PlatformLogFileFn = void (*)(const std::string& path);

struct SPlatformLogSink {
    PlatformLogWriteFn write = nullptr;  // one entry, as formatted
    PlatformLogFileFn setFile = nullptr; // the file the entries go to from now on (empty: none)
};

void Win32_SetLogSink(const SPlatformLogSink& sink);

// One entry of the log (printf format), handed to the sink as one text.
void Win32_Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Names the log file.
void Win32_SetLogFile(const std::string& path);
