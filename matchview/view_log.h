// Logging of bad input met while drawing: a piece that meets an id or index out of its range
// draws nothing and says so once, not every frame.
#pragma once

#include <string>

// Logs the formatted line the first time `key` is seen; true when it logged.
bool View_LogOnce(const std::string& key, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// Forgets every key (tests, and a new match).
void View_ResetLogOnce();
