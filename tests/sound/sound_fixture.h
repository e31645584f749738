// Shared set-up of the sound tests: the sound module on an offline device (mixed only when a test
// pulls samples), the program folder's banks or a scratch folder's, and a window whose focus the
// test decides.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "shell/base/settings_record.h"
#include "sound/effect_table.h"
#include "sound/sound_bank.h"
#include "sound/sound_shell.h"
#include "tests/support/test_paths.h"

namespace soundtest {

inline int g_WindowActive = 1;

inline int FakeWindowActive() { return g_WindowActive; }

inline int OpenOfflineDevice(SDsDevice** device)
{
    return Ds_CreateOfflineDevice(44100, device);
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// Pulls `frames` stereo frames from the sound module's offline device.
inline std::vector<int16_t> Render(int frames)
{
    std::vector<int16_t> out(size_t(frames) * 2);
    Ds_Render(g_SoundDevice, out.data(), frames);
    return out;
}

inline int Peak(const std::vector<int16_t>& s, size_t from = 0, size_t to = SIZE_MAX)
{
    int peak = 0;
    for (size_t i = from; i < s.size() && i < to; ++i)
        peak = std::max(peak, std::abs(int(s[i])));
    return peak;
}

class SoundModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_Settings = SSettings{};
        g_WindowActive = 1;
        g_SndIsWindowActive = FakeWindowActive;
        g_SoundDeviceOpener = OpenOfflineDevice;
        g_SoundBaseFolder = testsupport::GameDir();
        ASSERT_EQ(Snd_CreateSoundDevice(), 1);
    }
    void TearDown() override
    {
        Snd_ShutdownEffects();
        g_SoundDeviceOpener = Ds_CreateDevice;
    }
};

} // namespace soundtest
