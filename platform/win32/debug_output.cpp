/*
 * Text goes out unformatted and is flushed at once; null is ignored.
 */
#include "platform/win32/debug_output.h"

#include <cstdio>

void OutputDebugStringA(const char* text)
{
    if (!text)
        return;
    std::fputs(text, stderr);
    std::fflush(stderr);
}
