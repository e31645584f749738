// Capturing what SDL's file-writing audio driver writes: the driver is chosen through the
// environment before a device opens, writes raw interleaved 16-bit stereo at 44100 Hz in real
// time, and the test paces itself by the frames already written.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/audio_capture.h"
#include "tests/support/test_paths.h"

namespace soundtest {

constexpr int kCaptureRate = 44100;
constexpr int kFramesPerGameFrame = kCaptureRate / 60; // 735

class DiskCapture {
public:
    // Makes the next audio device that opens write to <scratch>/<file>.
    explicit DiskCapture(const std::string& file)
    {
        m_Path = testsupport::ScratchDir(testsupport::CurrentTestName()) + "/" + file;
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", m_Path.c_str(), 1);
    }
    ~DiskCapture() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    const std::string& Path() const { return m_Path; }

    int64_t FramesWritten() const
    {
        std::error_code ec;
        auto size = std::filesystem::file_size(m_Path, ec);
        return ec ? 0 : int64_t(size / 4);
    }
    // Waits until the driver has written at least `frames` frames (false after 20 s).
    bool WaitForFrames(int64_t frames) const
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (FramesWritten() < frames) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Everything written (read after the device has closed), saved beside the other captures as
    // build/audio/<test name>[-<suffix>].wav.
    std::vector<int16_t> ReadAndSave(const std::string& suffix = "") const
    {
        std::ifstream in(m_Path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        std::vector<int16_t> samples(bytes.size() / 2);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = int16_t(uint16_t(uint8_t(bytes[2 * i])) | uint16_t(uint8_t(bytes[2 * i + 1])) << 8);
        std::string name = testsupport::CurrentTestName() + (suffix.empty() ? "" : "-" + suffix);
        testsupport::SaveAudioWav(name, kCaptureRate, 2, samples);
        return samples;
    }

private:
    std::string m_Path;
};

// Peak of the left channel over frames [from, to).
inline int PeakLeft(const std::vector<int16_t>& s, int64_t from, int64_t to)
{
    int peak = 0;
    for (int64_t f = std::max<int64_t>(from, 0); f < to && size_t(2 * f) < s.size(); ++f)
        peak = std::max(peak, std::abs(int(s[size_t(2 * f)])));
    return peak;
}

// Root mean square of the left channel over frames [from, to).
inline double RmsLeft(const std::vector<int16_t>& s, int64_t from, int64_t to)
{
    double sum = 0;
    int64_t n = 0;
    for (int64_t f = std::max<int64_t>(from, 0); f < to && size_t(2 * f) < s.size(); ++f, ++n)
        sum += double(s[size_t(2 * f)]) * s[size_t(2 * f)];
    return n ? std::sqrt(sum / double(n)) : 0.0;
}

// First frame at or after `from` whose left sample exceeds `threshold` in size; -1 if none.
inline int64_t FirstLoud(const std::vector<int16_t>& s, int64_t from, int threshold)
{
    for (int64_t f = std::max<int64_t>(from, 0); size_t(2 * f) < s.size(); ++f)
        if (std::abs(int(s[size_t(2 * f)])) > threshold)
            return f;
    return -1;
}

} // namespace soundtest
