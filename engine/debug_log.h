// The engine's log file: one appended line per call, written only when a log path is set.
#pragma once

#include <string>

// Path of the log file; empty means that nothing is logged. Set from the command line (--log).
extern std::string g_LogFilePath;

// Appends the formatted text to the log file (opened and closed for every call). Returns 0 and does
// nothing when no path is set; otherwise the result of closing the file. A file that cannot be
// opened is skipped silently.
int Eng_DebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
