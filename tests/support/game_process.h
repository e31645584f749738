// Runs the game (build/game/vesk) as a child process in a program folder of its own (its own
// config.dat and user.dat; data, language and field folders linked to build/game), with its own
// runtime folder (so its own single-instance lock) and its own log file.
#pragma once

#include <string>
#include <vector>

#include "tests/support/child_process.h"

struct SGameRun {
    std::string programDir; // the copy's program folder
    std::string logFile;    // the engine log of the run
    std::string stderrFile;
    std::string stdoutFile;
    testsupport::ChildProcess process;
};

// config.dat bytes with the launcher switched off and the screen mode given (the other fields
// their defaults).
std::string TestSettingsFile(int screenMode = 1);

// Makes `programDir` a program folder: the executable (hard link, else a copy) and links to the
// build's data, language and field folders and the music library, plus `configBytes` as
// config.dat when not empty. False when it cannot be made.
bool MakeProgramFolder(const std::string& programDir, const std::string& configBytes);

// For benchmarks that start the game in their own process (the game finds its data beside its
// executable): unless $VESK_BENCH_PROGRAM_FOLDER is set, makes build/scratch/<name>/ a program
// folder with a link to this executable and runs it again from there with the same arguments
// (SDL_AUDIODRIVER=dummy unless set); returns only when that failed (false) or when this is the
// run from the folder (true).
bool RunFromOwnProgramFolder(const std::string& name, char** argv);

// Starts a copy in <dir>/<name>/ (made with MakeProgramFolder) with the runtime folder `dir`.
// Extra arguments follow the log option; extra environment entries are for the child only and
// replace the helper's own (VESK_MESSAGE_BOX=log, SDL_AUDIODRIVER=dummy, XDG_RUNTIME_DIR), and the
// names in `unset` are taken out of its environment. Its standard error and output go to
// <dir>/<name>.stderr and .stdout.
bool StartGame(SGameRun& run, const std::string& dir, const std::string& name,
               const std::vector<std::string>& args, const std::vector<std::string>& env = {},
               const std::string& configBytes = TestSettingsFile(),
               const std::vector<std::string>& unset = {});

// Frames paced and milliseconds of the frame loop: the main loop's time as the engine logs it at
// exit, less the start-up's; false when the log has no such line.
bool ReadFrameStatistics(const std::string& log, int& frames, int& milliseconds);
// The milliseconds from the main loop's start to its first scene, as the start-up logs them.
bool ReadStartupMilliseconds(const std::string& log, int& milliseconds);
