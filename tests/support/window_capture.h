// Reading another program's window back from the X server (process tests under Xvfb): the
// window's pixels as RGBA8, top row first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// The window with the X id (as xdotool prints it) on $DISPLAY; false when it cannot be read.
bool CaptureXWindow(unsigned long window, std::vector<uint8_t>& rgba, int& width, int& height);

} // namespace testsupport
