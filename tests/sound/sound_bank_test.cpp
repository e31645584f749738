/*
 * Writes sound banks record by record into a scratch folder and checks which clips load from them,
 * and with which samples. Most tests follow one path: build the bytes with datakit, select the
 * file as the current bank, load clips by name, read them back through the buffer and release
 * them. The base folder, the selected bank, the device and its opener are globals, so a test that
 * swaps one affects what runs after it. Some tests sleep, because the reader's decisions about a
 * changed file depend on time.
 */
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "sound/sound_bank_reader.h"
#include "tests/sound/sound_fixture.h"
#include "tools/datakit/generators/sound_bank_writer.h"

namespace {

using soundtest::SoundModule;

// 22050 Hz with one channel of 16 bits, so a frame is 2 bytes. Byte counts and buffer positions in
// the tests rest on that.
const SWaveFormat kMono16 = datakit::PcmFormat(1, 22050, 16);

std::string Pcm(std::initializer_list<int16_t> samples)
{
    return datakit::Pcm16Bytes(std::vector<int16_t>(samples));
}

class SoundBank : public SoundModule {
protected:
    void SetUp() override
    {
        SoundModule::SetUp();
        // Named after the running test, so banks of different tests do not share a folder.
        dir = testsupport::ScratchDir(testsupport::CurrentTestName());
        g_SoundBaseFolder = dir;
    }
    // Writes `bytes` as ./data/test.pak under the scratch folder and selects it.
    void UseBank(const std::string& bytes)
    {
        std::filesystem::create_directories(dir + "/data");
        soundtest::WriteBytes(dir + "/data/test.pak", bytes);
        Snd_SetSoundBank("./data/test.pak");
    }
    // The first sample of a loaded clip, read back through the buffer.
    int16_t FirstSample(SSound* s)
    {
        void* p = nullptr;
        uint32_t n = 0;
        // A non-fatal check, because gtest's fatal assertions can only be used in functions
        // returning void.
        EXPECT_EQ(Ds_Lock(s->buffer, 0, 2, &p, &n, nullptr, nullptr), DS_OK);
        int16_t v;
        // Copied byte by byte, so the locked memory needs no particular alignment.
        std::memcpy(&v, p, 2);
        Ds_Unlock(s->buffer);
        return v;
    }
    std::string dir;
};

TEST_F(SoundBank, FindsClipsByUpperCasedNameFirstRecordWins)
{
    std::string bank;
    // Puts another record ahead of the wanted one, so the search has to step over it correctly.
    datakit::AppendBankRecord(bank, "A.WAV", kMono16, Pcm({1, 1}));
    datakit::AppendBankRecord(bank, "PUI(DECISION).WAV", kMono16, Pcm({7, 7, 7}));
    datakit::AppendBankRecord(bank, "PUI(DECISION).WAV", kMono16, Pcm({9}));
    datakit::AppendBankRecord(bank, "lower.wav", kMono16, Pcm({3}));
    UseBank(bank);

    SSound* s = Snd_LoadSound("pui(decision).wav");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->loaded, 1);
    EXPECT_EQ(s->volume, 0);
    EXPECT_STREQ(s->name, "pui(decision).wav"); // the name as requested
    // 7 is the first of the two records with this name; 9 would mean that the later one won.
    EXPECT_EQ(FirstSample(s), 7);
    Snd_ReleaseSound(s);

    // A stored name that is not upper case never matches.
    EXPECT_EQ(Snd_LoadSound("lower.wav"), nullptr);
    EXPECT_EQ(Snd_LoadSound("missing.wav"), nullptr);
}

// The bank stays open between the loads of one selection; a file replaced or rewritten at its
// path meanwhile is read anew, not through the old file or the old index, once its path's
// look-up is due.
TEST_F(SoundBank, ABankChangedBetweenLoadsIsReadAgain)
{
    std::string before, after;
    datakit::AppendBankRecord(before, "A.WAV", kMono16, Pcm({1}));
    datakit::AppendBankRecord(before, "B.WAV", kMono16, Pcm({2}));
    // The extra record and the swapped order move both clips, so offsets remembered from the old
    // file would lead to the wrong samples.
    datakit::AppendBankRecord(after, "PAD.WAV", kMono16, Pcm({0, 0, 0}));
    datakit::AppendBankRecord(after, "B.WAV", kMono16, Pcm({4, 4}));
    datakit::AppendBankRecord(after, "A.WAV", kMono16, Pcm({3}));
    // The two ways differ for an open file: a rename puts a new file at the path while the old one
    // stays readable through its handle, whereas a rewrite changes the contents of the file
    // itself.
    for (const bool renamedOver : {false, true}) {
        SCOPED_TRACE(renamedOver ? "renamed over" : "rewritten in place");
        UseBank(before);
        SSound* a = Snd_LoadSound("a.wav");
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(FirstSample(a), 1);
        if (renamedOver) {
            soundtest::WriteBytes(dir + "/data/new.pak", after);
            std::filesystem::rename(dir + "/data/new.pak", dir + "/data/test.pak");
        } else {
            soundtest::WriteBytes(dir + "/data/test.pak", after);
        }
        // Within kSoundBankLookupMs the reader may go on without looking at the path again; the
        // extra 50 ms put the next load past that limit.
        std::this_thread::sleep_for(std::chrono::milliseconds(kSoundBankLookupMs + 50));
        SSound* b = Snd_LoadSound("b.wav");
        SSound* again = Snd_LoadSound("a.wav");
        ASSERT_NE(b, nullptr);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(FirstSample(b), 4);
        EXPECT_EQ(FirstSample(again), 3);
        // Clip a was loaded before the change and is still held, so it is released here with the
        // others.
        for (SSound* s : {a, b, again})
            Snd_ReleaseSound(s);
    }
}

// A bank selected again goes on from the index of its last selection while its file is the same
// one (a voice pack at every match set-up), and is read anew when the file was replaced or
// rewritten in between.
TEST_F(SoundBank, ABankSelectedAgainKeepsItsIndexOnlyWhileItsFileStaysTheSame)
{
    std::string bank, other, changed;
    datakit::AppendBankRecord(bank, "A.WAV", kMono16, Pcm({1}));
    datakit::AppendBankRecord(bank, "B.WAV", kMono16, Pcm({2}));
    datakit::AppendBankRecord(other, "A.WAV", kMono16, Pcm({9}));
    datakit::AppendBankRecord(changed, "B.WAV", kMono16, Pcm({4, 4}));
    datakit::AppendBankRecord(changed, "A.WAV", kMono16, Pcm({3}));
    std::filesystem::create_directories(dir + "/data");
    soundtest::WriteBytes(dir + "/data/other.pak", other);
    soundtest::WriteBytes(dir + "/data/test.pak", bank);
    // Both files settled, so that their indexes are kept.
    std::this_thread::sleep_for(std::chrono::milliseconds(kSoundBankSettledSeconds * 1000 + 100));
    Snd_SetSoundBank("./data/test.pak");
    // Gives -1 for a clip that does not load, a value no sample in these banks has. The release is
    // called in that case too, with null.
    const auto load = [&](const char* name) {
        SSound* s = Snd_LoadSound(name);
        const int16_t first = s ? FirstSample(s) : int16_t(-1);
        Snd_ReleaseSound(s);
        return first;
    };
    EXPECT_EQ(load("b.wav"), 2);
    Snd_SetSoundBank("./data/other.pak");
    EXPECT_EQ(load("a.wav"), 9);
    Snd_SetSoundBank("./data/test.pak");
    // A different clip than the one loaded in the first selection, so the bank has to serve names
    // it has not been asked for yet.
    EXPECT_EQ(load("a.wav"), 1);
    EXPECT_EQ(load("b.wav"), 2);

    Snd_SetSoundBank("./data/other.pak");
    EXPECT_EQ(load("a.wav"), 9);
    // The order is swapped and B.WAV is longer than before, so an index kept from the earlier
    // selection would point at the wrong bytes.
    soundtest::WriteBytes(dir + "/data/test.pak", changed); // rewritten while another is selected
    Snd_SetSoundBank("./data/test.pak");
    EXPECT_EQ(load("a.wav"), 3);
    EXPECT_EQ(load("b.wav"), 4);
}

// A bank many times its read buffer: headers and samples that straddle the buffer's edges, and
// clips larger than the buffer, read whole and in any order.
TEST_F(SoundBank, EveryClipOfABankLargerThanItsReadBufferLoadsWhole)
{
    std::string bank;
    std::vector<int> lengths;
    for (int i = 0; i < 60; ++i) {
        // Each seventh clip from 3 on takes 80000 bytes, more than 64 KiB. The others grow by 331
        // samples per step, from 997 up, so record headers fall at ever different distances from
        // the buffer's edges.
        lengths.push_back(i % 7 == 3 ? 40000 : 997 + 331 * i); // samples
        std::vector<int16_t> samples(size_t(lengths.back()), int16_t(i));
        // Marks the end with the negated number, so a clip that is cut short or filled from the
        // wrong place shows at its last sample.
        samples.back() = int16_t(-i);
        datakit::AppendBankRecord(bank, "CLIP" + std::to_string(i) + ".WAV", kMono16, datakit::Pcm16Bytes(samples));
    }
    // Keeps the test meaningful if the lengths above are changed: the bank must exceed 1 MiB, or
    // 16 blocks of 64 KiB.
    ASSERT_GT(bank.size(), 16u * 64 * 1024);
    UseBank(bank);
    // Jumps back and forth through the file, and includes the large clips 59, 31, 3, 10 and 45
    // among the smaller ones.
    for (const int i : {59, 0, 31, 3, 58, 1, 30, 10, 45}) {
        SCOPED_TRACE(i);
        SSound* s = Snd_LoadSound(("clip" + std::to_string(i) + ".wav").c_str());
        ASSERT_NE(s, nullptr);
        const uint32_t bytes = uint32_t(lengths[size_t(i)]) * 2;
        void* p = nullptr;
        uint32_t n = 0;
        ASSERT_EQ(Ds_Lock(s->buffer, 0, bytes, &p, &n, nullptr, nullptr), DS_OK);
        ASSERT_EQ(n, bytes);
        int16_t first, last;
        std::memcpy(&first, p, 2);
        std::memcpy(&last, static_cast<uint8_t*>(p) + bytes - 2, 2);
        Ds_Unlock(s->buffer);
        EXPECT_EQ(first, i);
        EXPECT_EQ(last, -i);
        Snd_ReleaseSound(s);
    }
}

// SDL's dummy driver plays to nobody: a clip there keeps its length and format (its play position
// runs over the same frames), a damaged record is refused as on any device.
TEST_F(SoundBank, OnADeviceNobodyHearsAClipKeepsItsLengthAndDamageStillShows)
{
    Snd_ShutdownSoundDevice();
    // SDL reads the variable when its audio starts, so it has to be set after the old device is
    // shut down and before the new one is created.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    g_SoundDeviceOpener = Ds_CreateDevice;
    ASSERT_EQ(Snd_CreateSoundDevice(), 1);
    ASSERT_TRUE(Ds_IsSilentOutput(g_SoundDevice));
    std::string bank;
    datakit::AppendBankRecord(bank, "FOUR.WAV", kMono16, Pcm({1, 2, 3, 4}));
    std::string cut;
    datakit::AppendBankRecord(cut, "CUT.WAV", kMono16, Pcm({5, 6}));
    // Takes one byte off the samples: the record announces 4 bytes and only 3 follow. It stands
    // last in the bank so that FOUR.WAV before it stays intact.
    cut.resize(cut.size() - 1);
    UseBank(bank + cut);

    SSound* s = Snd_LoadSound("four.wav");
    ASSERT_NE(s, nullptr);
    // Four frames of 2 bytes make 8 bytes, so 6 is the start of the last frame.
    EXPECT_EQ(Ds_SetCurrentPosition(s->buffer, 6), DS_OK);
    EXPECT_EQ(Ds_SetCurrentPosition(s->buffer, 8), DSERR_INVALIDPARAM); // past its 4 frames
    void* p = nullptr;
    uint32_t n = 0;
    EXPECT_EQ(Ds_Lock(s->buffer, 0, 8, &p, &n, nullptr, nullptr), DS_OK);
    EXPECT_EQ(n, 8u);
    Ds_Unlock(s->buffer);
    Snd_ReleaseSound(s);
    EXPECT_EQ(Snd_LoadSound("cut.wav"), nullptr);
    Snd_ShutdownSoundDevice();
}

TEST_F(SoundBank, LoadsNothingFromAnEmptyOrMissingBankOrForLongNames)
{
    UseBank("");
    EXPECT_EQ(Snd_LoadSound("a.wav"), nullptr);
    Snd_SetSoundBank("./data/nothing.pak");
    EXPECT_EQ(Snd_LoadSound("a.wav"), nullptr);

    // With the extension the names have 30 and 31 characters. Both are in the bank, so the refusal
    // of the second comes from its length and not from a failed search.
    std::string name30(26, 'X'), name31(27, 'X');
    name30 += ".WAV";
    name31 += ".WAV";
    std::string bank;
    datakit::AppendBankRecord(bank, name30, kMono16, Pcm({1}));
    datakit::AppendBankRecord(bank, name31, kMono16, Pcm({1}));
    UseBank(bank);
    SSound* s = Snd_LoadSound(name30.c_str());
    EXPECT_NE(s, nullptr);
    Snd_ReleaseSound(s);
    EXPECT_EQ(Snd_LoadSound(name31.c_str()), nullptr);
}

// Damaged banks: whatever precedes the damage loads, the damaged record and all after it do not,
// and nothing is read beyond the end of the file.
TEST_F(SoundBank, DamagedBanksKeepTheRecordsBeforeTheDamage)
{
    std::string good;
    datakit::AppendBankRecord(good, "GOOD.WAV", kMono16, Pcm({5, 5}));
    std::string tail;
    datakit::AppendBankRecord(tail, "TAIL.WAV", kMono16, Pcm({6}));

    // Overwrites the first four bytes of a record, its size field, lowest byte first. The record
    // is taken by value, so the original stays usable for the other cases.
    auto withSize = [](std::string rec, uint32_t size) {
        for (int i = 0; i < 4; ++i)
            rec[i] = char(size >> (8 * i));
        return rec;
    };
    std::string victim;
    datakit::AppendBankRecord(victim, "VICTIM.WAV", kMono16, Pcm({8, 8, 8, 8}));
    // A record starts with the 4-byte size, then the name and its NUL, then the format size: 4 +
    // 10 + 1 = 15 for VICTIM.WAV.
    const size_t formatSizeAt = 4 + std::strlen("VICTIM.WAV") + 1;
    auto withFormatSize = [&](uint32_t size) {
        std::string rec = victim;
        for (int i = 0; i < 4; ++i)
            rec[formatSizeAt + i] = char(size >> (8 * i));
        return rec;
    };
    SWaveFormat stereo8 = datakit::PcmFormat(2, 8000, 8);
    SWaveFormat adpcm = kMono16;
    adpcm.formatTag = 2;
    SWaveFormat badAlign = kMono16;
    // One channel of 16 bits needs a block align of 2. The 6 bytes of samples used with it divide
    // evenly by 3 as well, so the align itself is the only thing wrong.
    badAlign.blockAlign = 3;

    struct Case {
        const char* what;
        std::string bank;
        bool victimLoads;
        bool tailLoads;
    };
    std::string victim8;
    datakit::AppendBankRecord(victim8, "VICTIM.WAV", stereo8, std::string(4, char(0x90)));
    std::string victimAdpcm, victimAlign, victimEmpty;
    datakit::AppendBankRecord(victimAdpcm, "VICTIM.WAV", adpcm, Pcm({1}));
    datakit::AppendBankRecord(victimAlign, "VICTIM.WAV", badAlign, Pcm({1, 2, 3}));
    datakit::AppendBankRecord(victimEmpty, "VICTIM.WAV", kMono16, "");
    std::string longName(200, 'N');
    std::string longRecord;
    datakit::AppendBankRecord(longRecord, longName, kMono16, Pcm({1}));

    // Damage falls into two kinds. Where the size or name is broken, the start of the next record
    // is lost and the tail goes with it. Where only the format or the samples are unacceptable,
    // the record is refused but can still be stepped over, so the tail loads.
    const Case cases[] = {
        {"intact", good + victim + tail, true, true},
        {"8-bit stereo plays", good + victim8 + tail, true, true},
        {"data cut short", good + victim.substr(0, victim.size() - 1), false, false},
        {"cut inside the name", good + victim.substr(0, 8), false, false},
        {"cut inside a size", good + victim.substr(0, 2), false, false},
        {"data size past the end", good + withSize(victim, 0xFFFFFFF0u) + tail, false, false},
        {"format size past the end", good + withFormatSize(0x7FFFFFFFu) + tail, false, true},
        {"format record too short", good + withFormatSize(8) + tail, false, true},
        {"name without its NUL in 128 bytes", good + longRecord + victim, false, false},
        {"not PCM", good + victimAdpcm + tail, false, true},
        {"block align wrong", good + victimAlign + tail, false, true},
        {"no samples", good + victimEmpty + tail, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseBank(c.bank);
        SSound* g = Snd_LoadSound("good.wav");
        EXPECT_NE(g, nullptr);
        SSound* v = Snd_LoadSound("victim.wav");
        EXPECT_EQ(v != nullptr, c.victimLoads);
        SSound* t = Snd_LoadSound("tail.wav");
        EXPECT_EQ(t != nullptr, c.tailLoads);
        // Some of these are null, depending on the case, and are passed to the release all the
        // same.
        for (SSound* s : {g, v, t})
            Snd_ReleaseSound(s);
    }
}

TEST_F(SoundBank, VolumeStepsSaturate)
{
    std::string bank;
    datakit::AppendBankRecord(bank, "A.WAV", kMono16, Pcm({1}));
    UseBank(bank);
    SSound* s = Snd_LoadSound("a.wav");
    ASSERT_NE(s, nullptr);
    struct Row {
        int start, steps, expected;
    };
    // A step is 100 units and the range is -10000 to 0. From -200, 5 steps would reach 300 and
    // stop at 0; 200 steps down would reach -20000 and stop at -10000. The last row's product does
    // not fit in 32 bits and must still end at -10000.
    for (Row r : {Row{0, -60, -6000}, Row{-200, 5, 0}, Row{0, -200, -10000}, Row{0, 3, 0},
                  Row{-10000, -2147483647, -10000}}) {
        Snd_ResetSoundVolume(s);
        // The start value is reached from the reset volume in whole steps: -200 / 100 is 2 steps
        // down.
        Snd_AdjustSoundVolume(s, r.start / 100);
        Snd_AdjustSoundVolume(s, r.steps);
        EXPECT_EQ(s->volume, r.expected) << r.start << " + " << r.steps;
        // Begins at a value outside the valid range, so a call that wrote nothing would fail the
        // check.
        int onBuffer = 1;
        Ds_GetVolume(s->buffer, &onBuffer);
        EXPECT_EQ(onBuffer, r.expected);
    }
    Snd_ReleaseSound(s);
}

TEST_F(SoundBank, PlayingAgainRestartsFromTheBeginning)
{
    std::vector<int16_t> ramp(2000);
    // Each sample is its index plus one, so an output value tells the position it came from, and
    // the first sample differs from silence.
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = int16_t(i + 1);
    std::string bank;
    datakit::AppendBankRecord(bank, "RAMP.WAV", datakit::PcmFormat(1, 44100, 16),
                              datakit::Pcm16Bytes(ramp));
    UseBank(bank);
    SSound* s = Snd_LoadSound("ramp.wav");
    ASSERT_NE(s, nullptr);
    Snd_PlaySound(s);
    std::vector<int16_t> a = soundtest::Render(500);
    EXPECT_EQ(a[0], 1);
    // The output interleaves two channels, so index 2 * 499 is the left side of frame 499, where
    // the ramp holds 500.
    EXPECT_EQ(a[2 * 499], 500);
    Snd_PlaySound(s); // still sounding: starts again
    std::vector<int16_t> b = soundtest::Render(10);
    EXPECT_EQ(b[0], 1);
    Snd_StopSound(s);
    // Both begin at 1, so the zeros below must have been written by the calls. Stopping has to
    // rewind the clip as well as end it.
    uint32_t status = 1, pos = 1;
    Ds_GetStatus(s->buffer, &status);
    Ds_GetCurrentPosition(s->buffer, &pos);
    EXPECT_EQ(status, 0u);
    EXPECT_EQ(pos, 0u);
    Snd_ReleaseSound(s);
}

// Does without the SoundBank fixture, whose set-up the other tests rely on, and sets the opener
// and base folder itself.
TEST(SoundBankWithoutDevice, EverythingIsSilentAndSafe)
{
    g_SoundDeviceOpener = [](SDsDevice**) { return DSERR_NODRIVER; };
    g_SoundBaseFolder = testsupport::GameDir();
    EXPECT_EQ(Snd_CreateSoundDevice(), 0);
    EXPECT_EQ(g_SoundEnabled, 0);
    Snd_LoadEffects();
    for (const SEffectSlot& slot : g_EffectSlots)
        EXPECT_EQ(slot.sound, nullptr);
    // Neither call has a sound to work with here: the effect slots are empty and the second gets
    // null. Both have to return without touching a buffer.
    Snd_PlayEffect(1);
    Snd_PlaySound(nullptr);
    Snd_ShutdownEffects();
    // The opener is a global, so the failing one must not remain for tests that run later in the
    // same process.
    g_SoundDeviceOpener = Ds_CreateDevice;
}

} // namespace
