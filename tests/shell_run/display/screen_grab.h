// The X server's pixels for the process tests that watch the built program's window: the whole
// screen or one window, and how much two grabs differ.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace screengrab {

// An open connection to the display of $DISPLAY; null when none can be opened.
void* OpenDisplay();
void CloseDisplay(void* display);
// The pixels (RGBA, rows from the top) of a window, or of the whole screen for window 0; empty
// when they cannot be read.
std::vector<uint8_t> Grab(void* display, unsigned long window, int& width, int& height);
// The share of pixels whose largest channel differs by more than 24 (0 for grabs of other sizes).
double ChangedShare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);

// What a shell command printed on its standard output.
std::string CommandOutput(const std::string& command);
// The id (as xdotool prints it) of the first visible window of a process, waiting for it to show;
// empty when there is none.
std::string ProgramWindow(int pid);

} // namespace screengrab
