#include "tests/support/game_process.h"

#include <cstdio>
#include <cstring>

#include "tests/support/test_paths.h"

bool StartGame(SGameRun& run, const std::string& dir, const std::string& name,
               const std::vector<std::string>& args, const std::vector<std::string>& env)
{
    run.dir = dir;
    run.logFile = dir + "/" + name + ".log";
    run.stderrFile = dir + "/" + name + ".stderr";
    std::vector<std::string> all{"--log", run.logFile};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<std::string> environment{"XDG_RUNTIME_DIR=" + dir, "SDL_AUDIODRIVER=dummy"};
    environment.insert(environment.end(), env.begin(), env.end());
    return run.process.Start(testsupport::GameDir() + "/vesk", all, environment, dir,
                             run.stderrFile);
}

bool ReadFrameStatistics(const std::string& log, int& frames, int& milliseconds)
{
    const char* marker = "Frames paced : ";
    size_t at = log.rfind(marker);
    if (at == std::string::npos)
        return false;
    return std::sscanf(log.c_str() + at + std::strlen(marker), "%d in %d ms", &frames,
                       &milliseconds) == 2;
}
