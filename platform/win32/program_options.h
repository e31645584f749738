// The program's own options, for running and testing it (players never need them):
//   --log FILE      write the engine's log to FILE (relative to the folder the program started in)
//   --video=null    headless: no window, no display
//   --audio=null    no sound device (SDL's dummy audio driver)
//   --steam=off     no platform services: the game runs as without Steam
//   --add-stat=N:AMOUNT, --unlock-achievement=N
//                   once the player's statistics arrive, change statistic N by its rule and
//                   store, or unlock achievement N, and log the outcome (for process tests)
#pragma once

#include <string>
#include <vector>

struct SProgramOptions {
    std::string logFile;
    bool nullVideo = false;
    bool nullAudio = false;
    bool steamOff = false;
    std::vector<std::string> steamRequests; // "add-stat:N:AMOUNT", "unlock-achievement:N"
    std::vector<std::string> unknown; // arguments that are not options of ours
};

// Reads the options; false (with a message in `error`) when an option lacks its value or has a
// value it does not know. Unknown arguments are collected, not refused.
bool Win32_ParseProgramOptions(int argc, const char* const* argv, SProgramOptions& options,
                               std::string& error);
// Applies parsed options: the log path, headless mode, the dummy audio driver, the platform
// services' switch.
void Win32_ApplyProgramOptions(const SProgramOptions& options);
