// Numbers of the engine's log lines with three decimals, written as printf's "%*.3f" writes them
// but without its general conversion for the values those lines hold most: sizes, megabytes and
// mesh bounds, which are whole or a few binary places. Any other value goes through printf.
#pragma once

// The text of std::snprintf(..., "%*.3f", width, value); it lives in `out`.
struct SLogFixed3 {
    char text[48];
};
const char* Eng_FormatFixed3(SLogFixed3& out, double value, int width = 0);
