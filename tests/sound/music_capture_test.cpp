// The music library loaded from the program folder, playing the kit's archives through SDL's
// file-writing audio driver; and the game without the library.
#include <dlfcn.h>

#include "shell/base/settings_record.h"
#include "sound/music_player.h"
#include "sound/music_tracks.h"
#include "tests/sound/disk_capture.h"
#include "tests/sound/sound_fixture.h"
#include "tools/datakit/generators/music_design.h"

namespace {

using soundtest::DiskCapture;
using soundtest::kFramesPerGameFrame;

class MusicCapture : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_Settings = SSettings{};
        g_Settings.musicVolume = 10;
        g_MusicLibraryPath = testsupport::GameDir() + "/" + kMusicLibraryFileName;
        g_MusicLibraryLoad = [](const char* p) { return dlopen(p, RTLD_NOW | RTLD_LOCAL); };
        g_MusicLibrarySymbol = [](void* l, const char* n) { return dlsym(l, n); };
        g_MusicLibraryUnload = [](void* l) { dlclose(l); };
        g_SndShowErrorBox = [](const char* text, bool) { s_Boxes.push_back(text); };
        s_Boxes.clear();
        // The music archives are found relative to the working folder, as in the game.
        m_OldDir = std::filesystem::current_path();
        std::filesystem::current_path(testsupport::GameDir());
    }
    void TearDown() override
    {
        Snd_ShutdownMusic();
        std::filesystem::current_path(m_OldDir);
        g_MusicLibraryPath.clear();
    }
    static inline std::vector<std::string> s_Boxes;
    std::filesystem::path m_OldDir;
};

TEST_F(MusicCapture, ATrackLoopsFromItsLoopStart)
{
    DiskCapture capture("music.raw");
    Snd_InitMusic();
    ASSERT_EQ(g_MusicLibraryReady, 1) << (s_Boxes.empty() ? "" : s_Boxes[0]);
    const int track = 3;
    const int64_t intro = datakit::MusicIntroFrames(g_MusicTracks[track].loopStart);
    const int64_t body = datakit::kMusicBodyFrames;
    ASSERT_TRUE(capture.WaitForFrames(4096));
    // The file keeps growing while the track is opened (and while this thread waits for a core on
    // a busy machine): the track starts after the file held `requested` frames, and within a few
    // blocks of what it held once the track was playing.
    const int64_t requested = capture.FramesWritten();
    Snd_PlayMusic(track);
    Snd_UpdateMusic();
    ASSERT_NE(g_MusicInstance, nullptr);
    const int64_t playing = capture.FramesWritten();
    ASSERT_TRUE(capture.WaitForFrames(playing + 4096 + intro + body + 40000));
    Snd_ShutdownMusic();
    std::vector<int16_t> s = capture.ReadAndSave();

    int64_t onset = soundtest::FirstLoud(s, requested, 50);
    ASSERT_GE(onset, requested);
    ASSERT_LT(onset, playing + 4096) << "the file held " << requested << " frames at the request, " << playing
                                     << " once the track played";
    double level = soundtest::RmsLeft(s, onset + intro, onset + intro + body);
    EXPECT_GT(level, 3000.0);

    // After the end of the stream the body comes again: every sample a body's length later is
    // the same (up to the decoder's rounding)...
    int maxDiff = 0;
    const int64_t from = onset + intro + 8192;
    for (int64_t t = from; t < from + 30000; ++t)
        maxDiff = std::max(maxDiff, std::abs(int(s[size_t(2 * t)]) - int(s[size_t(2 * (t + body))])));
    EXPECT_LE(maxDiff, 8);
    // ...while the intro does not come back.
    double introDiff = 0;
    for (int64_t k = intro / 4; k < 3 * intro / 4; ++k) {
        double d = double(s[size_t(2 * (onset + k))]) - s[size_t(2 * (onset + intro + body + k))];
        introDiff += d * d;
    }
    introDiff = std::sqrt(introDiff / double(intro / 2));
    EXPECT_GT(introDiff, 0.3 * level);
}

TEST_F(MusicCapture, LevelsScaleTheMusicAndAFadeReachesSilenceInAHundredFrames)
{
    DiskCapture capture("music.raw");
    Snd_InitMusic();
    ASSERT_EQ(g_MusicLibraryReady, 1);
    Snd_PlayMusic(2);
    Snd_UpdateMusic();
    const int64_t started = capture.FramesWritten();
    // The file grows in steps of 1024 frames and the mixer runs up to a block ahead of it: what
    // was set when the file held n frames is heard from no later than n + settle.
    const int64_t settle = 2560;
    // Past the intro, at level 10.
    ASSERT_TRUE(capture.WaitForFrames(started + 20000));
    int64_t fullFrom = capture.FramesWritten() + settle;
    ASSERT_TRUE(capture.WaitForFrames(fullFrom + 8000));
    int64_t fullTo = capture.FramesWritten();
    // Level 3 (factor 0.6), applied at once.
    g_Settings.musicVolume = 3;
    Snd_ApplyMusicVolume();
    int64_t lowFrom = capture.FramesWritten() + settle;
    ASSERT_TRUE(capture.WaitForFrames(lowFrom + 8000));
    int64_t lowTo = capture.FramesWritten();
    g_Settings.musicVolume = 10;
    Snd_ApplyMusicVolume();
    ASSERT_TRUE(capture.WaitForFrames(capture.FramesWritten() + settle));

    // Silence requested: one update per game frame of audio.
    Snd_PlayMusic(0);
    std::vector<int64_t> at(102);
    at[0] = capture.FramesWritten();
    for (int k = 1; k <= 101; ++k) {
        ASSERT_TRUE(capture.WaitForFrames(at[0] + k * kFramesPerGameFrame));
        at[k] = capture.FramesWritten();
        if (k <= 100)
            Snd_UpdateMusic();
    }
    EXPECT_EQ(g_MusicInstance, nullptr);
    ASSERT_TRUE(capture.WaitForFrames(at[101] + 8000));
    int64_t end = capture.FramesWritten();
    Snd_ShutdownMusic();
    std::vector<int16_t> s = capture.ReadAndSave();

    double full = soundtest::RmsLeft(s, fullFrom, fullTo);
    ASSERT_GT(full, 3000.0);
    EXPECT_NEAR(soundtest::RmsLeft(s, lowFrom, lowTo) / full, 0.6, 0.03);
    // Frames after update k play at (100 - k) % of full volume.
    for (int k : {10, 30, 50, 70, 90}) {
        double expected = (100.0 - k - 2.5) / 100.0; // the window spans updates k .. k + 5
        double got = soundtest::RmsLeft(s, at[k] + settle, at[k + 5] + settle) / full;
        EXPECT_NEAR(got, expected, 0.05) << "after update " << k;
    }
    EXPECT_GT(soundtest::RmsLeft(s, at[94] + settle, at[98] + settle), 0.01 * full)
        << "silent too early";
    EXPECT_EQ(soundtest::PeakLeft(s, at[100] + settle, end), 0) << "not silent after 100 frames";
}

TEST_F(MusicCapture, WithoutTheLibraryTheGameShowsTheMessageAndRunsOn)
{
    std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    soundtest::WriteBytes(dir + "/broken.so", "not a shared object");
    for (std::string path : {dir + "/" + kMusicLibraryFileName, dir + "/broken.so"}) {
        SCOPED_TRACE(path);
        s_Boxes.clear();
        g_MusicLibraryPath = path;
        Snd_InitMusic();
        EXPECT_EQ(g_MusicLibraryReady, 0);
        ASSERT_EQ(s_Boxes.size(), 1u);
        EXPECT_EQ(s_Boxes[0], "Ayame.dll not found.\nMusic playback will not work.");

        // A few frames of the game's per-frame services: effects play, music stays silent.
        g_SoundDeviceOpener = soundtest::OpenOfflineDevice;
        g_SoundBaseFolder = testsupport::GameDir();
        g_SndIsWindowActive = soundtest::FakeWindowActive;
        ASSERT_EQ(Snd_CreateSoundDevice(), 1);
        Snd_LoadEffects();
        for (int frame = 0; frame < 10; ++frame) {
            Snd_PlayMusic(frame % 3 + 1, frame == 5);
            Snd_PlayEffect(1);
            Snd_UpdateEffects();
            Snd_UpdateMusic();
            if (frame == 4)
                Snd_OnMusicFocusChanged(false);
        }
        EXPECT_EQ(Snd_GetCurrentMusic(), 0);
        EXPECT_GT(soundtest::Peak(soundtest::Render(2000)), 1000);
        Snd_ShutdownEffects();
        Snd_ShutdownMusic();
    }
    g_SoundDeviceOpener = Ds_CreateDevice;
}

} // namespace
