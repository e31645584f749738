#include "engine/debug_log.h"

#include <cstdarg>
#include <cstdio>

std::string g_LogFilePath;

int Eng_DebugLog(const char* format, ...)
{
    if (g_LogFilePath.empty())
        return 0;
    std::FILE* file = std::fopen(g_LogFilePath.c_str(), "a");
    if (!file)
        return 0;
    va_list args;
    va_start(args, format);
    std::vfprintf(file, format, args);
    va_end(args);
    return std::fclose(file);
}
