/*
 * Plays small hand-made clips on an offline sound device and compares the samples, play positions,
 * status bits and error codes with values worked out by hand. Make creates a buffer and fills it
 * through a lock, Ds_Play starts it, and Render pulls frames, which is what moves time on; no
 * sound card or clock takes part. Output is interleaved stereo, so even indices are the left side.
 * The device is shared through the fixture's member, which Make and Render both use, and buffers
 * are released before it except where their order is itself under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/dsound/dsound.h"
#include "tools/datakit/generators/sound_bank_writer.h"

namespace {

class Mixer : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Ds_CreateOfflineDevice(44100, &device), DS_OK); }
    void TearDown() override { Ds_ReleaseDevice(device); }

    // Makes a buffer of exactly the given samples on whatever the device member points to at that
    // moment; the caller releases it.
    SDsBuffer* Make(const SWaveFormat& format, const std::vector<int16_t>& samples)
    {
        std::string bytes = datakit::Pcm16Bytes(samples);
        SDsBufferDesc desc;
        desc.flags = DSBCAPS_STATIC | DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN | DSBCAPS_CTRLFREQUENCY;
        desc.bufferBytes = uint32_t(bytes.size());
        desc.format = &format;
        SDsBuffer* b = nullptr;
        EXPECT_EQ(Ds_CreateBuffer(device, desc, &b), DS_OK);
        void* p;
        uint32_t n;
        // Locking from offset 0 over the full size gives one unbroken region, so the second
        // pointer and size can be null.
        Ds_Lock(b, 0, desc.bufferBytes, &p, &n, nullptr, nullptr);
        std::memcpy(p, bytes.data(), n);
        Ds_Unlock(b);
        return b;
    }
    std::vector<int16_t> Render(int frames)
    {
        std::vector<int16_t> out(size_t(frames) * 2);
        Ds_Render(device, out.data(), frames);
        return out;
    }
    uint32_t Status(SDsBuffer* b)
    {
        // Starts from a value that is no expected status, so a call that writes nothing cannot
        // pass for a stopped buffer.
        uint32_t s = 99;
        Ds_GetStatus(b, &s);
        return s;
    }
    SDsDevice* device = nullptr;
};

// The same rate as the offline device, so one clip frame gives one output frame.
const SWaveFormat kMono = datakit::PcmFormat(1, 44100, 16);

TEST_F(Mixer, OneShotPlaysToItsEndAndStops)
{
    SDsBuffer* b = Make(kMono, {100, 200, 300});
    EXPECT_EQ(Status(b), 0u);
    Ds_Play(b, 0);
    EXPECT_EQ(Status(b), DSBSTATUS_PLAYING);
    std::vector<int16_t> out = Render(5);
    const std::vector<int16_t> expected = {100, 100, 200, 200, 300, 300, 0, 0, 0, 0};
    EXPECT_EQ(out, expected); // mono goes to both sides
    EXPECT_EQ(Status(b), 0u);
    // Starts at 9 so that the 0 must come from the call: a clip that has run out goes back to its
    // start.
    uint32_t pos = 9;
    Ds_GetCurrentPosition(b, &pos);
    EXPECT_EQ(pos, 0u);
    Ds_ReleaseBuffer(b);
}

TEST_F(Mixer, LoopingWrapsAndStopKeepsThePosition)
{
    SDsBuffer* b = Make(kMono, {1, 2, 3});
    Ds_Play(b, DSBPLAY_LOOPING);
    EXPECT_EQ(Status(b), DSBSTATUS_PLAYING | DSBSTATUS_LOOPING);
    std::vector<int16_t> out = Render(7);
    std::vector<int16_t> left;
    for (size_t i = 0; i < out.size(); i += 2)
        left.push_back(out[i]);
    EXPECT_EQ(left, (std::vector<int16_t>{1, 2, 3, 1, 2, 3, 1}));
    Ds_Stop(b);
    uint32_t pos = 0;
    Ds_GetCurrentPosition(b, &pos);
    // Positions count bytes. Seven frames over a clip of three end one frame in, which is 2 bytes
    // of 16-bit mono.
    EXPECT_EQ(pos, 2u); // one frame into the third pass
    EXPECT_EQ(Render(1), (std::vector<int16_t>{0, 0}));
    Ds_Play(b, 0);
    // Stopping did not rewind, and the silent frame rendered meanwhile did not move the clip, so
    // it goes on with its second sample.
    EXPECT_EQ(Render(1)[0], 2);
    Ds_ReleaseBuffer(b);
}

TEST_F(Mixer, VolumeIsInHundredthsOfADecibelAndPanAttenuatesOneSide)
{
    SDsBuffer* b = Make(kMono, std::vector<int16_t>(64, 10000));
    struct Row {
        int volume, pan;
        double left, right;
    };
    // The factor is 10 to the power of hundredths / 2000: -600 gives 0.501 and -2000 gives 0.1,
    // while -10000 is full silence. A positive pan lowers the left side and a negative one the
    // right. Volume and pan add up, so -600 with -600 leaves the right side at -1200, or 2512.
    const Row rows[] = {
        {0, 0, 10000, 10000},       {-600, 0, 5012, 5012},  {-2000, 0, 1000, 1000},
        {-10000, 0, 0, 0},          {0, 2000, 1000, 10000}, {0, -10000, 10000, 0},
        {-600, -600, 5012, 2512},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Ds_SetVolume(b, r.volume), DS_OK);
        EXPECT_EQ(Ds_SetPan(b, r.pan), DS_OK);
        Ds_SetCurrentPosition(b, 0);
        Ds_Play(b, 0);
        std::vector<int16_t> out = Render(4);
        EXPECT_NEAR(out[2], r.left, 2) << r.volume << " " << r.pan;
        EXPECT_NEAR(out[3], r.right, 2) << r.volume << " " << r.pan;
    }
    EXPECT_EQ(Ds_SetVolume(b, 1), DSERR_INVALIDPARAM);
    EXPECT_EQ(Ds_SetPan(b, 10001), DSERR_INVALIDPARAM);
    Ds_ReleaseBuffer(b);
}

TEST_F(Mixer, FrequencyChangesThePlaybackRate)
{
    std::vector<int16_t> ramp(100);
    for (int i = 0; i < 100; ++i)
        ramp[i] = int16_t(i * 100);
    SDsBuffer* b = Make(datakit::PcmFormat(1, 22050, 16), ramp);
    uint32_t hz = 0;
    Ds_GetFrequency(b, &hz);
    EXPECT_EQ(hz, 22050u);
    Ds_Play(b, 0);
    std::vector<int16_t> out = Render(4); // half rate: every other frame interpolated
    // At half rate the clip moves half a frame per output frame: 0, then 50 between the samples 0
    // and 100, then 100. Four output frames leave it at sample 2.
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[2], 50);
    EXPECT_EQ(out[4], 100);
    // The new rate applies from the current place: two clip frames per output frame give samples 2
    // and 4, which are 200 and 400.
    EXPECT_EQ(Ds_SetFrequency(b, 88200), DS_OK);
    out = Render(2);
    EXPECT_EQ(out[0], 200);
    EXPECT_EQ(out[2], 400);
    EXPECT_EQ(Ds_SetFrequency(b, 50), DSERR_INVALIDPARAM);
    EXPECT_EQ(Ds_SetFrequency(b, DSBFREQUENCY_ORIGINAL), DS_OK);
    Ds_ReleaseBuffer(b);
}

// A clip of n frames at r Hz lasts n / r seconds: at the 44100 Hz output that is every output
// frame whose time falls inside the clip, ceil(n x 44100 / r) of them, and not one more.
TEST_F(Mixer, ClipsAtEveryRatePlayExactlyTheirLength)
{
    struct Row {
        uint32_t rate;
        size_t frames;
    };
    for (Row row : {Row{8000, 8000}, Row{8000, 1001}, Row{11025, 500}, Row{16000, 160},
                    Row{22050, 2205}, Row{32000, 3200}, Row{44100, 441}, Row{48000, 4800},
                    Row{48000, 7}}) {
        SCOPED_TRACE(std::to_string(row.rate) + " Hz, " + std::to_string(row.frames) + " frames");
        SDsBuffer* b = Make(datakit::PcmFormat(1, row.rate, 16), std::vector<int16_t>(row.frames, 1000));
        Ds_Play(b, 0);
        // Adding rate - 1 rounds the division up. 1001 frames at 8000 Hz make 5518.01 output
        // frames, so 5519 are expected.
        const uint64_t expected = (uint64_t(row.frames) * 44100 + row.rate - 1) / row.rate;
        std::vector<int16_t> out = Render(int(expected) + 100);
        size_t heard = 0;
        // The clip is one constant level, so interpolation cannot change it, and the first other
        // value marks the end. The 100 extra frames rendered must then all be zero.
        while (heard < out.size() / 2 && out[2 * heard] == 1000)
            ++heard;
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(std::count(out.begin() + long(2 * heard), out.end(), 0), long(out.size() - 2 * heard));
        EXPECT_EQ(Status(b), 0u);
        Ds_ReleaseBuffer(b);
    }
}

// The silent output moves clips on without mixing: after every chunk, each clip's status and
// position match those of the same clip mixed on a second device.
TEST_F(Mixer, AdvancingWithoutMixingKeepsTheMixersPositions)
{
    SDsDevice* silent = nullptr;
    ASSERT_EQ(Ds_CreateOfflineDevice(44100, &silent), DS_OK);
    struct Row {
        uint32_t rate;
        size_t frames;
        bool looping;
        uint32_t frequency; // 0: the format's own
    };
    // Sizes from one frame to thousands end both inside a clip and far past it. The one-shot of
    // 5519 output frames, for example, stops within the chunk of 4096, and the three-frame loop
    // wraps many times in one call.
    const std::vector<int> chunks = {1, 7, 512, 3, 1000, 2, 4096, 511, 64, 9000};
    for (Row row : {Row{44100, 3, false, 0}, Row{44100, 3, true, 0}, Row{8000, 1001, false, 0},
                    Row{11025, 500, true, 0}, Row{48000, 7, true, 0}, Row{22050, 2205, false, 0},
                    Row{44100, 1000, true, 30000}, Row{8000, 9, true, 100000}}) {
        SCOPED_TRACE(std::to_string(row.rate) + " Hz, " + std::to_string(row.frames) + " frames" +
                     (row.looping ? ", looping" : ""));
        const SWaveFormat format = datakit::PcmFormat(1, row.rate, 16);
        SDsBuffer* mixed = Make(format, std::vector<int16_t>(row.frames, 1000));
        SDsDevice* own = device;
        // Make uses the device member, so it is swapped for this one call and put back at once,
        // because Render and TearDown need the mixing device.
        device = silent;
        SDsBuffer* moved = Make(format, std::vector<int16_t>(row.frames, 1000));
        device = own;
        for (SDsBuffer* b : {mixed, moved}) {
            if (row.frequency)
                Ds_SetFrequency(b, row.frequency);
            Ds_Play(b, row.looping ? DSBPLAY_LOOPING : 0);
        }
        for (int chunk : chunks) {
            Render(chunk);
            Ds_Advance(silent, chunk);
            // Different starting values, so two calls that wrote nothing could not compare as
            // equal.
            uint32_t a = 1, b = 2;
            Ds_GetCurrentPosition(mixed, &a);
            Ds_GetCurrentPosition(moved, &b);
            ASSERT_EQ(Status(mixed), Status(moved)) << "after a chunk of " << chunk;
            ASSERT_EQ(a, b) << "after a chunk of " << chunk;
        }
        Ds_ReleaseBuffer(mixed);
        Ds_ReleaseBuffer(moved);
    }
    Ds_ReleaseDevice(silent);
}

TEST_F(Mixer, RefusesFormatsAndSizesItCannotPlay)
{
    SWaveFormat f = kMono;
    struct Row {
        const char* what;
        void (*spoil)(SWaveFormat&);
    };
    // Each row spoils one property of a good format. Where channels or bits change, blockAlign is
    // changed to match, 6 x 2 = 12 and 24 bits = 3, so the refusal cannot be for a wrong
    // alignment.
    const Row rows[] = {
        {"tag", [](SWaveFormat& f) { f.formatTag = 3; }},
        {"channels", [](SWaveFormat& f) { f.channels = 6, f.blockAlign = 12; }},
        {"bits", [](SWaveFormat& f) { f.bitsPerSample = 24, f.blockAlign = 3; }},
        {"align", [](SWaveFormat& f) { f.blockAlign = 4; }},
        {"rate", [](SWaveFormat& f) { f.samplesPerSec = 50; }},
    };
    SDsBufferDesc desc;
    desc.bufferBytes = 8;
    for (const Row& r : rows) {
        SWaveFormat bad = f;
        r.spoil(bad);
        desc.format = &bad;
        // A pointer that is not null, to show that a refused creation clears it.
        SDsBuffer* b = reinterpret_cast<SDsBuffer*>(1);
        EXPECT_EQ(Ds_CreateBuffer(device, desc, &b), DSERR_BADFORMAT) << r.what;
        EXPECT_EQ(b, nullptr);
    }
    desc.format = &f;
    SDsBuffer* b = nullptr;
    // 7 bytes are not a whole number of 2-byte frames, and 0 bytes hold none. Both are refused for
    // the size, with a different code than a bad format.
    desc.bufferBytes = 7;
    EXPECT_EQ(Ds_CreateBuffer(device, desc, &b), DSERR_INVALIDPARAM);
    desc.bufferBytes = 0;
    EXPECT_EQ(Ds_CreateBuffer(device, desc, &b), DSERR_INVALIDPARAM);
}

TEST_F(Mixer, BuffersOutliveTheirDevice)
{
    SDsBuffer* b = Make(kMono, {1, 2});
    Ds_Play(b, DSBPLAY_LOOPING);
    // Releasing the device stops its buffers. They can still be called, but Ds_Play no longer
    // starts them.
    Ds_ReleaseDevice(device);
    EXPECT_EQ(Status(b), 0u);
    Ds_Play(b, 0);
    EXPECT_EQ(Status(b), 0u);
    Ds_ReleaseBuffer(b); // frees the device too
    // TearDown releases the device member, so it needs a live one again after the old device has
    // gone with its last buffer.
    ASSERT_EQ(Ds_CreateOfflineDevice(44100, &device), DS_OK);
}

} // namespace
