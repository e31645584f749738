// The program's entry point: reads the program's own options, then runs the game.
#include <cstdio>
#include <string>

#include "engine/app_shell.h"
#include "platform/win32/program_options.h"

int main(int argc, char** argv)
{
    SProgramOptions options;
    std::string error;
    if (!Win32_ParseProgramOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "vesk: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(Win32_ProgramOptionsHelp(), stdout);
        return 0;
    }
    Win32_ApplyProgramOptions(options);
    return Eng_Run(argc, argv);
}
