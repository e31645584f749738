// The debugger output: diagnostic text written as it stands to standard error.
#pragma once

void OutputDebugStringA(const char* text);
