// Effects played through SDL's file-writing audio driver, checked in the written samples.
#include "tests/sound/disk_capture.h"
#include "tests/sound/sound_fixture.h"

namespace {

using soundtest::DiskCapture;

TEST(EffectCapture, AnEffectIsAudibleEndsAndFollowsTheVolumeLevels)
{
    DiskCapture capture("effects.raw");
    g_Settings = SSettings{};
    g_SndIsWindowActive = soundtest::FakeWindowActive;
    g_SoundDeviceOpener = Ds_CreateDevice;
    g_SoundBaseFolder = testsupport::GameDir();
    ASSERT_EQ(Snd_CreateSoundDevice(), 1);
    Snd_LoadEffects();
    ASSERT_NE(g_EffectSlots[1].sound, nullptr);

    // Slot 1 at each level in turn, half a second apart.
    const int levels[] = {10, 9, 6, 3, 1};
    const int64_t spacing = soundtest::kCaptureRate / 2;
    ASSERT_TRUE(capture.WaitForFrames(spacing / 4));
    std::vector<int64_t> started;
    for (int level : levels) {
        g_Settings.effectVolume = uint8_t(level);
        Snd_ApplyEffectVolumes();
        Snd_UpdateEffects();
        started.push_back(capture.FramesWritten());
        Snd_PlayEffect(1);
        ASSERT_TRUE(capture.WaitForFrames(started.back() + spacing));
    }
    Snd_ShutdownEffects();
    std::vector<int16_t> s = capture.ReadAndSave();

    // Each start shows as a burst that ends before the next; the peaks keep the ratios of the
    // buffer volumes -200 x (10 - level) ... (the table), in hundredths of a decibel.
    std::vector<int> peaks;
    for (size_t i = 0; i < started.size(); ++i) {
        int64_t from = started[i];
        int64_t to = from + spacing;
        int64_t onset = soundtest::FirstLoud(s, from, 20);
        ASSERT_GE(onset, 0) << "burst " << i;
        EXPECT_LT(onset, from + 4096) << "burst " << i; // within a few output blocks
        peaks.push_back(soundtest::PeakLeft(s, onset, to));
        EXPECT_EQ(soundtest::PeakLeft(s, to - 2000, to), 0) << "burst " << i << " never ended";
    }
    ASSERT_GT(peaks[0], 10000);
    for (size_t i = 1; i < peaks.size(); ++i) {
        double expected = std::pow(10.0, Snd_VolumeForLevel(levels[i]) / 2000.0);
        EXPECT_NEAR(double(peaks[i]) / peaks[0], expected, 0.01) << "level " << levels[i];
    }
    g_SoundDeviceOpener = Ds_CreateDevice;
}

} // namespace
