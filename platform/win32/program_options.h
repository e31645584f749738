// The program's own options, for running and testing it (players never need them):
//   --log FILE      write the engine's log to FILE (relative to the folder the program started in)
//   --video=null    headless: no window, no display
//   --audio=null    no sound device (SDL's dummy audio driver)
#pragma once

#include <string>
#include <vector>

struct SProgramOptions {
    std::string logFile;
    bool nullVideo = false;
    bool nullAudio = false;
    std::vector<std::string> unknown; // arguments that are not options of ours
};

// Reads the options; false (with a message in `error`) when an option lacks its value or has a
// value it does not know. Unknown arguments are collected, not refused.
bool Win32_ParseProgramOptions(int argc, const char* const* argv, SProgramOptions& options,
                               std::string& error);
// Applies parsed options: the log path, headless mode, the dummy audio driver.
void Win32_ApplyProgramOptions(const SProgramOptions& options);
