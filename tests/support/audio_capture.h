// Saving what a test played, so that a person can listen to it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// Writes interleaved 16-bit samples to build/audio/<name>.wav; returns the file path.
std::string SaveAudioWav(const std::string& name, int sampleRate, int channels,
                         const std::vector<int16_t>& samples);

} // namespace testsupport
