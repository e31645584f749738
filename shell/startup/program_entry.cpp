// The program's entry point: reads the program's own options, installs the game's parts of the
// engine's run, then runs the game.
#include <cstdio>
#include <string>

#include "engine/app_shell.h"
#include "platform/win32/message_box.h"
#include "platform/win32/program_options.h"
#include "shell/startup/game_startup.h"
#include "shell/startup/launcher_dialog.h"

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
    // Where the system's message box cannot be shown, the game's own is drawn with the kit's
    // dialog font (a second copy's box comes before anything else of the run).
    Win32_SetMessageBoxFontLoader(Game_LoadLauncherFont);
    Eng_SetGameRunHooks({Game_PreInitialize, Game_RunMainLoop});
    const int code = Eng_Run(argc, argv);
    // The boxes nobody could see reach the terminal only when the run ends with an error.
    Win32_EndProgram(code);
    return code;
}
