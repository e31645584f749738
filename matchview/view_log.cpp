/*
 * A set of seen keys lets the first message of a key through and drops later ones until it is
 * cleared.
 */
#include "matchview/view_log.h"

#include <cstdarg>
#include <cstdio>
#include <set>

#include "engine/debug_log.h"

namespace {
std::set<std::string> g_Logged;
}

bool View_LogOnce(const std::string& key, const char* format, ...)
{
    if (!g_Logged.insert(key).second)
        return false;
    // Longer messages are cut to 511 characters.
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    Eng_DebugLog("%s\n", line);
    return true;
}

void View_ResetLogOnce()
{
    g_Logged.clear();
}
