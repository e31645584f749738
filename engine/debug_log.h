// The engine's log file: one line per call, written only when a log path is set.
#pragma once

#include <string>

// Path of the log file; empty means that nothing is logged. Set from the command line (--log).
extern std::string g_LogFilePath;

// Appends the formatted text to the log file as one entry: a text that does not end with a line
// feed gets one, so every entry has a line of its own; only a text that ends with a space leaves
// its line open for the next entry (the creation line of a texture, surface or model, which its
// loader finishes). The file stays open between calls: it is opened again when the path changes,
// when the file was removed or replaced meanwhile (seen at the next entry), or renamed away (seen
// at the first entry once kDebugLogLookupMs have passed since the path was last looked up: a match
// writes tens of thousands of entries). It is flushed after every entry, so the log is complete up
// to the last call whatever ends the program. Returns 0 and does nothing when no path is set;
// otherwise the result of the flush. A file that cannot be opened is skipped silently. Safe to
// call from any thread.
constexpr int kDebugLogLookupMs = 250;
int Eng_DebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
