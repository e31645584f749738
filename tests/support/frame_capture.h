// Saving what a test rendered, so that a person can look at it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// Writes RGBA8 pixels (top row first) to build/frames/<name>.png; returns the file path.
std::string SaveFramePng(const std::string& name, int width, int height,
                         const std::vector<uint8_t>& rgba);

} // namespace testsupport
