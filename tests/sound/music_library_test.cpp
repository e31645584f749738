// The music library itself, loaded from the program folder and heard through SDL's file-writing
// audio driver: a track at a rate other than the output's goes through the library's rate
// converter, and every frame of it is heard, the last ones too, at its end and at each loop.
#include <dlfcn.h>

#include "platform/music/music_library.h"
#include "tests/sound/disk_capture.h"
#include "tests/sound/sound_fixture.h"
#include "tools/datakit/vorbis_writer.h"

namespace {

using soundtest::DiskCapture;
using soundtest::kCaptureRate;

class MusicLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Library = dlopen((testsupport::GameDir() + "/" + kMusicLibraryFileName).c_str(),
                           RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_Library, nullptr) << dlerror();
        m_Initialize = reinterpret_cast<AyameInitializeFn>(dlsym(m_Library, "Ayame_Initialize"));
        m_Uninitialize = reinterpret_cast<AyameUninitializeFn>(dlsym(m_Library, "Ayame_Uninitialize"));
        m_Create = reinterpret_cast<AyameCreateInstanceFromFileExFn>(
            dlsym(m_Library, "Ayame_CreateInstanceFromFileEx"));
        ASSERT_TRUE(m_Initialize && m_Uninitialize && m_Create);
    }
    void TearDown() override
    {
        if (m_Library)
            dlclose(m_Library);
    }

    void* m_Library = nullptr;
    AyameInitializeFn m_Initialize = nullptr;
    AyameUninitializeFn m_Uninitialize = nullptr;
    AyameCreateInstanceFromFileExFn m_Create = nullptr;
};

// Last frame at or after `from` whose left sample exceeds `threshold` in size; -1 if none.
int64_t LastLoud(const std::vector<int16_t>& s, int64_t from, int threshold)
{
    int64_t last = -1;
    for (int64_t f = from; size_t(2 * f) < s.size(); ++f)
        if (std::abs(int(s[size_t(2 * f)])) > threshold)
            last = f;
    return last;
}

// Each track is a quarter second of silence and then a quarter second of a tone that stops on
// the track's last sample. Heard from the tone's first frame to its last, it lasts exactly as long
// as it was written (to within a millisecond), played once or repeated from the start.
TEST_F(MusicLibrary, TracksAtOtherRatesAreHeardToTheirLastFrame)
{
    struct Row {
        int rate;
        int loops;
    };
    for (Row row : {Row{22050, 0}, Row{8000, 0}, Row{22050, 1}}) {
        SCOPED_TRACE(std::to_string(row.rate) + " Hz, loops " + std::to_string(row.loops));
        const int silence = row.rate / 4, tone = row.rate / 4;
        std::vector<float> samples(size_t(silence + tone), 0.0f);
        for (int i = 0; i < tone; ++i)
            samples[size_t(silence + i)] = 0.5f * float(std::sin(2.0 * 3.14159265358979 * 500.0 * i / row.rate));
        const std::string track = testsupport::ScratchDir(testsupport::CurrentTestName() +
                                                          std::to_string(row.rate) +
                                                          std::to_string(row.loops)) +
                                  "/track.ogg";
        const std::string stream = datakit::EncodeVorbis(samples, row.rate, 1);
        soundtest::WriteBytes(track, stream);

        DiskCapture capture("music" + std::to_string(row.rate) + std::to_string(row.loops) + ".raw");
        ASSERT_EQ(m_Initialize(nullptr, 0, 0, 0), 1);
        IMusicInstance* music = m_Create(track.c_str(), 0, uint32_t(stream.size()), 1);
        ASSERT_NE(music, nullptr);
        ASSERT_TRUE(capture.WaitForFrames(2048));
        const int64_t requested = capture.FramesWritten();
        ASSERT_EQ(music->Play(row.loops, 0), 1);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (music->IsPlaying() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(music->IsPlaying(), 0);
        ASSERT_TRUE(capture.WaitForFrames(capture.FramesWritten() + 4096));
        music->Release();
        m_Uninitialize();
        std::vector<int16_t> s = capture.ReadAndSave(std::to_string(row.rate) + "-" +
                                                     std::to_string(row.loops));

        // Half the tone's peak: above what the coder spreads around its edges.
        const int64_t first = soundtest::FirstLoud(s, requested, 8000);
        const int64_t last = LastLoud(s, requested, 8000);
        ASSERT_GE(first, requested);
        const int64_t written = int64_t(row.loops) * (silence + tone) + tone;
        EXPECT_NEAR(double(last - first + 1), double(written) * kCaptureRate / row.rate,
                    kCaptureRate / 1000.0);
        // The tone is whole right up to its end: its last millisecond is about as loud as the
        // rest (a whole tone's level is 11585).
        EXPECT_GT(soundtest::RmsLeft(s, last - kCaptureRate / 1000, last), 6000.0);
    }
}

} // namespace
