// The game started inside a benchmark's own process, as it starts in its own: the program options,
// the settings, the window, the engine and the game's start-up on the kit's data (the process
// runs from a program folder, see RunFromOwnProgramFolder); and the frame and clock helpers the
// benchmarks that drive it share.
#pragma once

#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app_shell.h"
#include "platform/win32/program_options.h"
#include "shell/game_globals.h"
#include "shell/startup/game_startup.h"
#include "shell/startup/main_loop.h"
#include "shell/startup/match_run.h"

namespace benchgame {

// Starts the game with these options (the program's name first), and the match run when they ask
// for one; with VESK_BENCH_VIDEO=null on the null device (no window, no driver: the game's own
// part of each frame). False when it could not start.
inline bool Start(std::vector<const char*> args)
{
    const char* video = std::getenv("VESK_BENCH_VIDEO");
    if (video && std::strcmp(video, "null") == 0)
        args.push_back("--video=null");
    SProgramOptions options;
    std::string error;
    if (!Win32_ParseProgramOptions(int(args.size()), args.data(), options, error))
        return false;
    Win32_ApplyProgramOptions(options);
    Eng_SetWorkingDirectory();
    Game_PreInitialize();
    if (g_QuitRequested || !Eng_CreateMainWindow() || !Eng_Initialize())
        return false;
    if (!Game_StartMainLoop())
        return false;
    // The match run of the options (--seed, --field, --seats, ...), as the main loop begins it.
    return !Game_RequestMatchRunFromOptions() || Game_StartMatchRun();
}

// One frame as the main loop runs it: the frame's scene and services, then the message pump.
inline void RunFrame()
{
    Game_RunFrame();
    Eng_PumpMessages();
}

// Runs the benchmarks of the command line, then ends the game's main loop (when it started) and
// the engine; the benchmark program's exit code.
inline int RunBenchmarksAndStop(bool started)
{
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (started)
        Game_EndMainLoop();
    Eng_Shutdown();
    return 0;
}

// The calling thread's CPU time in milliseconds.
inline double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// A field of /proc/self/status given in kB ("VmHWM": the peak resident memory, "VmRSS": the
// resident memory now) in megabytes of 2^20 bytes; 0 when it cannot be read.
inline double StatusMegabytes(const char* field)
{
    std::ifstream in("/proc/self/status");
    const std::string key = std::string(field) + ":";
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, key.size(), key) == 0)
            return std::atof(line.c_str() + key.size()) / 1024.0;
    return 0.0;
}

} // namespace benchgame
