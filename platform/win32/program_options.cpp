#include "platform/win32/program_options.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/debug_log.h"
#include "platform/steam/steam_platform.h"
#include "platform/win32/headless.h"

namespace {

// "--name=value" or "--name value": the value, advancing i past it; null when missing.
const char* OptionValue(int argc, const char* const* argv, int& i, const char* name)
{
    size_t n = std::strlen(name);
    const char* arg = argv[i];
    if (std::strncmp(arg, name, n) != 0)
        return nullptr;
    if (arg[n] == '=')
        return arg + n + 1;
    if (arg[n] == '\0' && i + 1 < argc)
        return argv[++i];
    return nullptr;
}

bool Is(const char* arg, const char* name)
{
    size_t n = std::strlen(name);
    return std::strncmp(arg, name, n) == 0 && (arg[n] == '\0' || arg[n] == '=');
}

} // namespace

bool Win32_ParseProgramOptions(int argc, const char* const* argv, SProgramOptions& options,
                               std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (Is(arg, "--log")) {
            const char* value = OptionValue(argc, argv, i, "--log");
            if (!value || !*value) {
                error = "--log needs a file name";
                return false;
            }
            options.logFile = value;
        } else if (Is(arg, "--video") || Is(arg, "--audio")) {
            bool video = Is(arg, "--video");
            const char* value = OptionValue(argc, argv, i, video ? "--video" : "--audio");
            if (!value || std::strcmp(value, "null") != 0) {
                error = std::string(video ? "--video" : "--audio") + " knows only the value null" +
                        (value ? std::string(", not ") + value : std::string());
                return false;
            }
            (video ? options.nullVideo : options.nullAudio) = true;
        } else if (Is(arg, "--steam")) {
            const char* value = OptionValue(argc, argv, i, "--steam");
            if (!value || std::strcmp(value, "off") != 0) {
                error = "--steam knows only the value off";
                return false;
            }
            options.steamOff = true;
        } else if (Is(arg, "--add-stat") || Is(arg, "--unlock-achievement")) {
            const char* name = Is(arg, "--add-stat") ? "--add-stat" : "--unlock-achievement";
            const char* value = OptionValue(argc, argv, i, name);
            if (!value || !*value) {
                error = std::string(name) + " needs a value";
                return false;
            }
            options.steamRequests.push_back(std::string(name + 2) + ":" + value);
        } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            options.help = true;
        } else {
            error = std::string(arg[0] == '-' ? "unknown option " : "unexpected argument ") + arg +
                    " (--help lists the options)";
            return false;
        }
    }
    return true;
}

const char* Win32_ProgramOptionsHelp()
{
    return "Usage: vesk [options]\n"
           "Starts the game from its folder. The options are for running and testing it:\n"
           "  --log FILE     write the engine's log (start-up, missing data) to FILE\n"
           "  --video=null   run headless: no window and no display needed\n"
           "  --audio=null   run without a sound device\n"
           "  --steam=off    run without the platform services (as without Steam)\n"
           "  --add-stat=N:AMOUNT, --unlock-achievement=N\n"
           "                 once the statistics arrive, change statistic N or unlock\n"
           "                 achievement N, and log the outcome (for tests)\n"
           "  --help         print these options and end\n";
}

void Win32_ApplyProgramOptions(const SProgramOptions& options)
{
    if (!options.logFile.empty()) {
        // The run moves into the program's folder; the log stays where the command named it.
        std::error_code error;
        std::filesystem::path path = std::filesystem::absolute(options.logFile, error);
        g_LogFilePath = error ? options.logFile : path.string();
    }
    if (options.nullVideo)
        Win32_SetHeadless(true);
    if (options.nullAudio)
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    Steam_SwitchOff(options.steamOff);
    for (const std::string& request : options.steamRequests)
        Steam_AddStartupRequest(request);
}
