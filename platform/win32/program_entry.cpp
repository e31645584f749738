// The program's entry point: reads the program's own options, makes sure there is a display to
// show the game on (unless the run is headless), then runs the game.
#include <cstdio>
#include <string>

#include "engine/app_shell.h"
#include "platform/win32/headless.h"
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
    // Without a display the launcher and the window would open where nobody sees them.
    if (!Win32_IsHeadless() && !Win32_HasDisplay()) {
        std::fputs("vesk: no display to show the game on (DISPLAY is not set, or its X server "
                   "cannot be reached); --video=null runs it headless\n",
                   stderr);
        return 1;
    }
    return Eng_Run(argc, argv);
}
