// Runs build/game/vesk as a child process with its own runtime folder (so its own single-instance
// lock) and its own log file.
#pragma once

#include <string>
#include <vector>

#include "tests/support/child_process.h"

struct SGameRun {
    std::string dir;     // scratch folder of the test: runtime folder, logs
    std::string logFile; // the engine log of the run
    std::string stderrFile;
    testsupport::ChildProcess process;
};

// Starts the game; `runtimeDir` defaults to the test's scratch folder. Extra arguments follow the
// log option, extra environment entries are added for the child only.
bool StartGame(SGameRun& run, const std::string& dir, const std::string& name,
               const std::vector<std::string>& args, const std::vector<std::string>& env = {});

// Frames paced and milliseconds between the start and the end of the main loop, as the engine
// logs them at exit; false when the log has no such line.
bool ReadFrameStatistics(const std::string& log, int& frames, int& milliseconds);
