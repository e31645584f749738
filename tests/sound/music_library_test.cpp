// The music library itself, loaded from the program folder and heard through SDL's file-writing
// audio driver: a track at a rate other than the output's goes through the library's rate
// converter, and every frame of it is heard, the last ones too, at its end and at each loop.
#include <dlfcn.h>
#include <vorbis/vorbisfile.h>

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


// A rising tone of `seconds` at `rate`, loud from its first frame to its last.
std::string ToneStream(int rate, double seconds, int serial)
{
    std::vector<float> samples(size_t(rate * seconds));
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        phase += 2.0 * 3.14159265358979 * (200.0 + 300.0 * double(i) / double(samples.size())) / rate;
        samples[i] = 0.5f * float(std::sin(phase));
    }
    return datakit::EncodeVorbis(samples, rate, serial);
}

// A range is its stream and no more: what lies in the range after the stream's pages (zeros, and
// here another stream after them) is not taken for part of the track. A range that holds no stream
// at its start gives no instance, and says why.
TEST_F(MusicLibrary, ATrackIsTheStreamAtTheStartOfItsRange)
{
    const std::string first = ToneStream(22050, 0.2, 1), other = ToneStream(22050, 1.0, 2);
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    struct Case {
        const char* what;
        std::string bytes;
        uint32_t offset, length;
        uint32_t lengthUs; // 0: no instance
    };
    const std::string zeros(70000, '\0');
    const Case cases[] = {
        {"the stream alone", first, 0, uint32_t(first.size()), 200000},
        {"a range far longer than the file", first, 0, 300000000u, 200000},
        {"zeros and another stream after it", first + zeros + other, 0,
         uint32_t(first.size() + zeros.size() + other.size()), 200000},
        {"at an offset, zeros before it", zeros + first + zeros, uint32_t(zeros.size()), 2 * 70000, 200000},
        {"nothing but zeros", zeros, 0, uint32_t(zeros.size()), 0},
        {"a range past the end of the file", first, uint32_t(first.size()), 1000, 0},
        {"not a stream", std::string(5000, 'x'), 0, 5000, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir + "/archive" + std::to_string(n++) + ".pak";
        soundtest::WriteBytes(path, c.bytes);
        IMusicInstance* music = m_Create(path.c_str(), c.offset, c.length, 1);
        auto lastError = reinterpret_cast<AyameGetLastErrorFn>(dlsym(m_Library, "Ayame_GetLastError"));
        if (c.lengthUs == 0) {
            EXPECT_EQ(music, nullptr);
            EXPECT_EQ(std::string(lastError()).rfind("no music stream in ", 0), 0u) << lastError();
            continue;
        }
        ASSERT_NE(music, nullptr) << lastError();
        EXPECT_NEAR(double(music->GetLength()), c.lengthUs, 1000.0);
        music->Release();
    }
}

// A track whose archive ends in the middle of its stream (its range declared longer) plays what
// there is of it, to its end.
TEST_F(MusicLibrary, ATrackCutShortPlaysWhatItHas)
{
    // Noise, so that the stream is many pages long.
    std::vector<float> noise(44100 * 2);
    uint32_t state = 1;
    for (float& v : noise) {
        state = state * 1664525u + 1013904223u;
        v = float(int32_t(state >> 8) - (1 << 23)) / float(1 << 24);
    }
    const std::string stream = datakit::EncodeVorbis(noise, 44100, 3);
    const std::string path = testsupport::ScratchDir(testsupport::CurrentTestName() + "-archive") + "/cut.pak";
    soundtest::WriteBytes(path, stream.substr(0, stream.size() * 3 / 4));

    DiskCapture capture("cut.raw");
    ASSERT_EQ(m_Initialize(nullptr, 0, 0, 0), 1);
    IMusicInstance* music = m_Create(path.c_str(), 0, uint32_t(stream.size()), 1);
    ASSERT_NE(music, nullptr) << reinterpret_cast<AyameGetLastErrorFn>(dlsym(m_Library, "Ayame_GetLastError"))();
    const uint32_t length = music->GetLength();
    EXPECT_GT(length, 0u);
    EXPECT_LT(length, 2000000u);
    ASSERT_TRUE(capture.WaitForFrames(2048));
    const int64_t requested = capture.FramesWritten();
    ASSERT_EQ(music->Play(0, 0), 1);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (music->IsPlaying() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(music->IsPlaying(), 0);
    ASSERT_TRUE(capture.WaitForFrames(capture.FramesWritten() + 4096));
    music->Release();
    m_Uninitialize();
    std::vector<int16_t> s = capture.ReadAndSave("cut");

    const int64_t first = soundtest::FirstLoud(s, requested, 8000);
    const int64_t last = LastLoud(s, requested, 8000);
    ASSERT_GE(first, requested);
    EXPECT_NEAR(double(last - first + 1) / kCaptureRate, length / 1e6, 0.02);
}

// The track as the codec library decodes it on its own: the frames of its (only) channel at the
// stream's rate.
std::vector<float> DecodeDirectly(const std::string& path, long& rate)
{
    std::vector<float> frames;
    OggVorbis_File file;
    rate = 0;
    if (ov_fopen(path.c_str(), &file) != 0)
        return frames;
    rate = ov_info(&file, -1)->rate;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n < 0)
            continue;
        if (n == 0)
            break;
        frames.insert(frames.end(), pcm[0], pcm[0] + n);
    }
    ov_clear(&file);
    return frames;
}

// A plain rate conversion to the output's rate: output frame k lies at k x rate / 44100 in the
// input, between two input frames (the last one held), and there is one for each point before
// the input's end.
std::vector<float> ToOutputRate(const std::vector<float>& in, long rate)
{
    const int64_t n = int64_t(in.size());
    const int64_t frames = (n * kCaptureRate + rate - 1) / rate;
    std::vector<float> out(static_cast<size_t>(frames));
    for (int64_t k = 0; k < frames; ++k) {
        const int64_t i = k * rate / kCaptureRate;
        const double t = double(k * rate % kCaptureRate) / kCaptureRate;
        const float a = in[size_t(i)], b = in[size_t(std::min(i + 1, n - 1))];
        out[size_t(k)] = float(a + (b - a) * t);
    }
    return out;
}

// Where `expected` (output-rate frames, -1..1) starts in the capture's left channel: the lag of
// the largest cross-correlation of its first frames, between `from` and `to`.
int64_t AlignedStart(const std::vector<int16_t>& s, const std::vector<float>& expected, int64_t from,
                     int64_t to)
{
    const int64_t window = std::min<int64_t>(int64_t(expected.size()), 2048);
    int64_t best = -1;
    double bestSum = -1e300;
    for (int64_t lag = std::max<int64_t>(from, 0); lag < to && size_t(2 * (lag + window)) <= s.size(); ++lag) {
        double sum = 0;
        for (int64_t k = 0; k < window; ++k)
            sum += double(s[size_t(2 * (lag + k))]) * expected[size_t(k)];
        if (sum > bestSum) {
            bestSum = sum;
            best = lag;
        }
    }
    return best;
}

// Tracks at the rates a Vorbis stream comes in, played once or repeated from a loop start, are
// heard whole: the capture, aligned on an independent decode of the same file converted to the
// output rate, holds every frame of it on both sides, the last ones too, and nothing after it.
TEST_F(MusicLibrary, EveryFrameOfATrackIsHeardAtEveryRate)
{
    struct Row {
        int rate;
        int loops;
        uint32_t loopStart; // microseconds
    };
    const Row rows[] = {
        {7000, 0, 0},   {8000, 0, 0},  {11025, 0, 0}, {16000, 0, 0},     {22050, 0, 0},
        {32000, 0, 0},  {44100, 0, 0}, {48000, 0, 0}, {96000, 0, 0},     {192000, 0, 0},
        {32000, 1, 0},  {48000, 1, 0}, {48000, 1, 100000}, {44100, 1, 100000},
    };
    for (const Row& row : rows) {
        const std::string name = std::to_string(row.rate) + "-" + std::to_string(row.loops) + "-" +
                                 std::to_string(row.loopStart);
        SCOPED_TRACE(name);
        // A fifth of a second of a rising tone, loud from its first frame to its last.
        const int length = row.rate / 5;
        std::vector<float> samples(static_cast<size_t>(length));
        double phase = 0;
        for (int i = 0; i < length; ++i) {
            phase += 2.0 * 3.14159265358979 * (150.0 + 450.0 * i / length) / row.rate;
            samples[size_t(i)] = 0.5f * float(std::sin(phase + 1.0));
        }
        const std::string track = testsupport::ScratchDir(testsupport::CurrentTestName() + name) + "/track.ogg";
        const std::string stream = datakit::EncodeVorbis(samples, row.rate, 1);
        soundtest::WriteBytes(track, stream);
        long rate = 0;
        std::vector<float> heard = DecodeDirectly(track, rate);
        ASSERT_EQ(rate, row.rate);
        ASSERT_EQ(heard.size(), samples.size());
        const std::vector<float> once = heard;
        for (int loop = 0; loop < row.loops; ++loop)
            heard.insert(heard.end(), once.begin() + long(uint64_t(row.loopStart) * uint64_t(rate) / 1000000u),
                         once.end());
        const std::vector<float> expected = ToOutputRate(heard, rate);

        DiskCapture capture("rates" + name + ".raw");
        ASSERT_EQ(m_Initialize(nullptr, 0, 0, 0), 1);
        IMusicInstance* music = m_Create(track.c_str(), 0, uint32_t(stream.size()), 1);
        ASSERT_NE(music, nullptr);
        ASSERT_TRUE(capture.WaitForFrames(2048));
        const int64_t requested = capture.FramesWritten();
        ASSERT_EQ(music->Play(row.loops, row.loopStart), 1);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (music->IsPlaying() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(music->IsPlaying(), 0);
        ASSERT_TRUE(capture.WaitForFrames(capture.FramesWritten() + 4096));
        music->Release();
        m_Uninitialize();
        std::vector<int16_t> s = capture.ReadAndSave("rates-" + name);

        const int64_t start = AlignedStart(s, expected, requested - 1024, requested + 8192);
        ASSERT_GE(start, 0);
        // As long as the track: the last frame heard is the expected track's last one that is not
        // silent once made 16-bit (its very last, but for a crossing of zero).
        int64_t lastExpected = -1, lastHeard = -1;
        for (int64_t k = 0; k < int64_t(expected.size()); ++k)
            if (std::lrint(expected[size_t(k)] * 32768.0f) != 0)
                lastExpected = k;
        ASSERT_GE(lastExpected, int64_t(expected.size()) - 3);
        for (int64_t f = start; size_t(2 * f + 1) < s.size(); ++f)
            if (s[size_t(2 * f)] != 0 || s[size_t(2 * f + 1)] != 0)
                lastHeard = f - start;
        EXPECT_EQ(lastHeard, lastExpected) << "frames heard against the track's " << expected.size();
        // And the same content, a block at a time (the last block too), on both sides.
        const int64_t block = 64;
        for (int64_t from = 0; from < int64_t(expected.size()); from += block) {
            const int64_t to = std::min<int64_t>(from + block, int64_t(expected.size()));
            double error = 0, level = 0;
            for (int64_t k = from; k < to; ++k) {
                const double want = expected[size_t(k)] * 32768.0;
                for (int side = 0; side < 2; ++side) {
                    const size_t at = size_t(2 * (start + k) + side);
                    const double got = at < s.size() ? s[at] : 0.0;
                    error += (got - want) * (got - want);
                    level += want * want;
                }
            }
            ASSERT_LE(std::sqrt(error), 0.05 * std::sqrt(level) + 2.0 * std::sqrt(double(2 * (to - from))))
                << "frames " << from << " to " << to << " of " << expected.size();
        }
    }
}

} // namespace
