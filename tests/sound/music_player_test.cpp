// The music player's state machine against a fake music library.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "shell/base/settings_record.h"
#include "sound/music_player.h"
#include "sound/music_tracks.h"
#include "sound/sound_shell.h"

namespace {

// Logs what the player asks of one track, so a test can compare the order of calls as well as the
// result. Pause and the getters leave no entry in the log; IsPlaying, GetPosition and GetLength
// answer 0 throughout.
struct FakeInstance final : IMusicInstance {
    std::string archive;
    uint32_t offset = 0, length = 0;
    std::vector<std::string> calls;
    // One entry per SetVolume call, on a scale where 100 is full volume. Index 0 is therefore the
    // volume set when the track started, and index k the k-th change after it.
    std::vector<float> volumes;
    int loops = 0;
    uint32_t loopStart = 0;
    bool released = false;

    int IsPlaying() override { return 0; }
    uint32_t GetPosition() override { return 0; }
    int Play(int loopCount, uint32_t start) override
    {
        calls.push_back("play");
        loops = loopCount;
        loopStart = start;
        return 1;
    }
    int Stop() override { calls.push_back("stop"); return 1; }
    int Pause() override { return 1; }
    int SetVolume(float v) override
    {
        calls.push_back("volume");
        volumes.push_back(v);
        return 1;
    }
    float GetVolume() override { return volumes.empty() ? 100.0f : volumes.back(); }
    // Only marks the instance. The object stays in FakeLibrary::instances, so a test can still
    // read its log after the player has let go of it.
    void Release() override { calls.push_back("release"), released = true; }
    uint32_t GetLength() override { return 0; }
    void Commit() override { calls.push_back("commit"); }
};

// The fake library: what it holds, what it answers, and what was asked of it.
struct FakeLibrary {
    bool present = true;
    // Names listed here resolve to null even though the fake has a function for them.
    std::set<std::string> missingEntries;
    bool initialises = true;
    bool createFails = false;
    std::string loadedPath;
    int loads = 0, unloads = 0, uninitialised = 0;
    // Owns the instances. Growing the vector moves the unique_ptrs but not the objects, so the raw
    // pointers held by the player and the tests stay valid until the fake is reset or destroyed.
    std::vector<std::unique_ptr<FakeInstance>> instances;
    std::vector<std::pair<std::string, bool>> boxes;
};
// The hooks are plain function pointers and cannot capture the fixture, so they reach the current
// test's fake through this global. It must be set whenever the player may call into the library.
FakeLibrary* g_Fake = nullptr;
// Only its address counts, as a non-null library handle.
int g_Handle;

uint8_t FakeInitialize(void*, uintptr_t, uintptr_t, uintptr_t) { return g_Fake->initialises; }
void FakeUninitialize() { ++g_Fake->uninitialised; }
const char* FakeLastError() { return "fake"; }
IMusicInstance* FakeCreate(const char* path, uint32_t offset, uint32_t length, int)
{
    // Returns before anything is recorded, so a failed creation leaves the instance list as it
    // was.
    if (g_Fake->createFails)
        return nullptr;
    auto instance = std::make_unique<FakeInstance>();
    instance->archive = path;
    instance->offset = offset;
    instance->length = length;
    g_Fake->instances.push_back(std::move(instance));
    // Taken from the vector because the local pointer is empty after the move.
    return g_Fake->instances.back().get();
}

class MusicPlayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_Fake = &fake;
        // The player's settings and hooks are globals that outlive a test, so each test starts
        // from default settings at level 10, which gives a volume of 100 for a track without
        // boost.
        g_Settings = SSettings{};
        g_Settings.musicVolume = 10;
        g_MusicLibraryPath.clear();
        g_MusicLibraryLoad = [](const char* path) -> void* {
            g_Fake->loadedPath = path;
            ++g_Fake->loads;
            return g_Fake->present ? &g_Handle : nullptr;
        };
        // Serves the four entry points by name. An unknown name gives null, the same answer as an
        // entry listed in missingEntries.
        g_MusicLibrarySymbol = [](void*, const char* name) -> void* {
            if (g_Fake->missingEntries.count(name))
                return nullptr;
            if (!std::strcmp(name, "Ayame_Initialize"))
                return reinterpret_cast<void*>(FakeInitialize);
            if (!std::strcmp(name, "Ayame_Uninitialize"))
                return reinterpret_cast<void*>(FakeUninitialize);
            if (!std::strcmp(name, "Ayame_CreateInstanceFromFileEx"))
                return reinterpret_cast<void*>(FakeCreate);
            if (!std::strcmp(name, "Ayame_GetLastError"))
                return reinterpret_cast<void*>(FakeLastError);
            return nullptr;
        };
        g_MusicLibraryUnload = [](void*) { ++g_Fake->unloads; };
        g_SndShowErrorBox = [](const char* text, bool owned) {
            // The text is copied into a std::string, so the check does not depend on how long the
            // caller's pointer lives.
            g_Fake->boxes.emplace_back(text, owned);
        };
    }
    void TearDown() override
    {
        // Must run before g_Fake is cleared: shutting down can release instances and unload the
        // library, and those hooks dereference g_Fake.
        Snd_ShutdownMusic();
        g_Fake = nullptr;
    }
    // One call of Snd_UpdateMusic stands for one frame, and a running fade moves by one of its 100
    // steps per frame.
    void Update(int frames)
    {
        for (int i = 0; i < frames; ++i)
            Snd_UpdateMusic();
    }
    FakeInstance* Last() { return fake.instances.empty() ? nullptr : fake.instances.back().get(); }
    // Starts `track` and lets it play at full volume.
    FakeInstance* PlayNow(int track)
    {
        Snd_PlayMusic(track);
        Update(1);
        return Last();
    }
    FakeLibrary fake;
};

TEST_F(MusicPlayer, LibraryFailuresShowTheirMessageAndLeaveMusicOff)
{
    const char* missing = "Ayame.dll not found.\nMusic playback will not work.";
    const char* failed = "Failed to initialize music playback functionality.\n\n"
                         "If this issue persists, please try using another audio device.";
    struct Case {
        const char* what;
        bool present;
        const char* missingEntry;
        bool initialises;
        const char* message;
        bool owned;
        // Counted before Snd_ShutdownMusic runs, so the unload has to come from Snd_InitMusic
        // itself. It is 0 without a library, as there is no handle to give back, and 1 once
        // loading worked but a later step failed.
        int unloads;
    };
    const Case cases[] = {
        {"no library file", false, "", true, missing, false, 0},
        {"an entry point missing", true, "Ayame_GetLastError", true, failed, false, 1},
        {"initialisation fails", true, "", false, failed, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Assigns over the same object, so g_Fake stays valid while the counters, boxes and
        // instances of the previous case disappear.
        fake = FakeLibrary{};
        fake.present = c.present;
        if (*c.missingEntry)
            fake.missingEntries.insert(c.missingEntry);
        fake.initialises = c.initialises;
        Snd_InitMusic();
        EXPECT_EQ(g_MusicLibraryReady, 0);
        // Fatal on purpose: the next lines index boxes[0].
        ASSERT_EQ(fake.boxes.size(), 1u);
        EXPECT_EQ(fake.boxes[0].first, c.message);
        EXPECT_EQ(fake.boxes[0].second, c.owned);
        EXPECT_EQ(fake.unloads, c.unloads);
        // The game runs on without music: nothing reaches the library.
        Snd_PlayMusic(1);
        Update(3);
        Snd_PauseMusic();
        Snd_ResumeMusic();
        Snd_ApplyMusicVolume();
        Snd_ShutdownMusic();
        EXPECT_TRUE(fake.instances.empty());
        EXPECT_EQ(Snd_GetCurrentMusic(), 0);
        // Initialisation never succeeded in these cases, so the matching Ayame_Uninitialize must
        // not be called either, not even by the shutdown above.
        EXPECT_EQ(fake.uninitialised, 0);
    }
}

TEST_F(MusicPlayer, TheLibraryIsLoadedByPathFromTheProgramFolder)
{
    Snd_InitMusic();
    // The leading "./" agrees with the "." that the fallback Eng_GetExeDirectory answers.
    EXPECT_EQ(fake.loadedPath, std::string("./") + kMusicLibraryFileName);
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_EQ(g_MusicLibraryReady, 1);
    // Undoes a successful start exactly once: one uninitialise, one unload. TearDown shuts down a
    // second time, so a repeated shutdown has to be harmless.
    Snd_ShutdownMusic();
    EXPECT_EQ(fake.uninitialised, 1);
    EXPECT_EQ(fake.unloads, 1);
}

TEST_F(MusicPlayer, ATrackStartsOnTheNextUpdateFromItsArchiveRangeAndLoops)
{
    Snd_InitMusic();
    Snd_PlayMusic(3);
    // Snd_PlayMusic only records the request. The current track stays 0 and no instance exists
    // until the next update acts on it.
    EXPECT_EQ(Snd_GetCurrentMusic(), 0);
    EXPECT_TRUE(fake.instances.empty());
    Update(1);
    FakeInstance* t = Last();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Snd_GetCurrentMusic(), 3);
    EXPECT_EQ(t->archive, "data\\bgm.pak");
    EXPECT_EQ(t->offset, 3386718u);
    EXPECT_EQ(t->length, 1178451u);
    EXPECT_EQ(t->loops, -1);
    EXPECT_EQ(t->loopStart, 329930u);
    // The volume is set after Play, and nothing else is called on a fresh track.
    EXPECT_EQ(t->calls, (std::vector<std::string>{"play", "volume"}));
    EXPECT_FLOAT_EQ(t->volumes.back(), 100.0f);
    EXPECT_EQ(g_MusicFade, 100);
}

TEST_F(MusicPlayer, TracksComeFromTheirArchivesAndRows)
{
    Snd_InitMusic();
    struct Row {
        int track;
        const char* archive;
        uint32_t offset, length, loop;
    };
    const Row rows[] = {
        {20, "data\\bgm.pak", 56484791, 2195219, 1844050},
        {22, "data\\bgmpackvelt.pak", 4205820, 1709052, 115150},
        {41, "data\\bgmpackwimm.pak", 11870648, 3456935, 2293200},
        {61, "data\\bgmpackibbo.pak", 5955380, 6471431, 4786879},
        {67, "data\\bgmpackkivo.pak", 17768935, 6191604, 1473274},
        {1005, "data\\bgm.pak", 7407572, 382129, 0},
        {1021, "data\\bgm.pak", 0, 4205819, 107657},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.track);
        Snd_PlayMusic(r.track, true);
        // A full fade-out takes 100 frames, so 101 are enough for the new track to start whatever
        // was playing before.
        Update(101);
        FakeInstance* t = Last();
        EXPECT_EQ(Snd_GetCurrentMusic(), r.track);
        EXPECT_EQ(t->archive, r.archive);
        EXPECT_EQ(t->offset, r.offset);
        EXPECT_EQ(t->length, r.length);
        EXPECT_EQ(t->loopStart, r.loop);
    }
    // Numbers without a row change nothing.
    size_t made = fake.instances.size();
    // 68 and 1068 lie one past the valid numbers 67 and 1067 would suggest for each range, 999
    // just below the thousands, and the negatives below both. A full fade's worth of frames shows
    // that no delayed change follows.
    for (int n : {68, 999, 1068, -1, -1000}) {
        Snd_PlayMusic(n);
        Update(101);
        EXPECT_EQ(Snd_GetCurrentMusic(), 1021) << n;
    }
    // An unchanged count also rules out a silent restart of track 1021.
    EXPECT_EQ(fake.instances.size(), made);
}

TEST_F(MusicPlayer, RequestingThePlayingTrackRestartsOnlyWithTheFlag)
{
    Snd_InitMusic();
    FakeInstance* first = PlayNow(7);
    Snd_PlayMusic(7);
    Update(5);
    EXPECT_EQ(Last(), first);
    EXPECT_EQ(first->calls.size(), 2u); // play, volume: nothing since

    Snd_PlayMusic(7, true);
    // The flag clears the current track as soon as the request is made, before any update, which
    // is why the restart needs no fade.
    EXPECT_EQ(Snd_GetCurrentMusic(), 0);
    Update(1); // at once, without a fade-out
    FakeInstance* second = Last();
    // The first instance is still owned by the fake, so the new one cannot have been given the
    // same address.
    ASSERT_NE(second, first);
    EXPECT_TRUE(first->released);
    // The first two entries come from the start, the rest from the takedown: a last volume change
    // is committed, then the stop is committed, and the release comes at the very end.
    EXPECT_EQ(first->calls, (std::vector<std::string>{"play", "volume", "volume", "commit", "stop",
                                                      "commit", "release"}));
    EXPECT_EQ(Snd_GetCurrentMusic(), 7);
    EXPECT_FLOAT_EQ(second->volumes.back(), 100.0f);
}

TEST_F(MusicPlayer, AnotherTrackWaitsForAHundredFrameFadeOut)
{
    g_Settings.musicVolume = 9;
    Snd_InitMusic();
    FakeInstance* three = PlayNow(3);
    Snd_PlayMusic(5);
    // Takes the fade level from 100 down to 1, one frame short of the change of track.
    Update(99);
    EXPECT_EQ(Snd_GetCurrentMusic(), 3);
    EXPECT_EQ(g_MusicFade, 1);
    // One volume from the start plus one for each of the 99 frames.
    ASSERT_EQ(three->volumes.size(), 100u);
    // Level 9 gives 95 at full fade, so k = 1 expects 0.95 * 99 = 94.05 and k = 99 expects 0.95.
    for (int k = 1; k <= 99; ++k)
        EXPECT_NEAR(three->volumes[size_t(k)], 0.95f * float(100 - k), 1e-3) << k;

    Snd_PlayMusic(8); // a second request during the fade: the fade goes on from where it is
    // The level was 1, so this single frame ends the fade. Had the second request restarted it,
    // track 3 would still be playing here.
    Update(1);
    EXPECT_TRUE(three->released);
    EXPECT_EQ(Snd_GetCurrentMusic(), 8);
    EXPECT_EQ(Last()->offset, g_MusicTracks[8].offset);
    EXPECT_NEAR(Last()->volumes.back(), 95.0f, 1e-3); // full volume at once
    EXPECT_EQ(fake.instances.size(), 2u);             // track 5 never started

    Snd_PlayMusic(0); // silence fades out too, then the instance goes
    Update(100);
    EXPECT_TRUE(Last()->released);
    EXPECT_EQ(Snd_GetCurrentMusic(), 0);
}

TEST_F(MusicPlayer, VolumeFollowsTheLevelTheFadeAndTheTrackBoost)
{
    Snd_InitMusic();
    struct Case {
        int level, track;
        float volume;
    };
    // Tracks 53 and 1 share level 9 but expect 103 and 95, so the difference of 8 belongs to the
    // track. The boost may exceed 100 (105.5), yet it must not make level 0 audible. Level 200
    // counts as 10.
    const Case cases[] = {
        {9, 53, 103.0f}, {9, 1, 95.0f}, {0, 53, 0.0f}, {3, 33, 63.0f},
        {10, 62, 105.5f}, {1, 46, 31.5f}, {200, 1, 100.0f},
    };
    for (const Case& c : cases) {
        g_Settings.musicVolume = uint8_t(c.level);
        Snd_PlayMusic(c.track, true);
        Update(101);
        ASSERT_EQ(Snd_GetCurrentMusic(), c.track);
        EXPECT_NEAR(Snd_GetMusicVolume(), c.volume, 1e-3) << c.level << " " << c.track;
        EXPECT_NEAR(Last()->volumes.back(), c.volume, 1e-3);
        // A level change applies at once, without the boost.
        Snd_ApplyMusicVolume();
        // The expected value leaves the track out, so both level 9 rows must land on the same
        // volume. The index is held to 10 because the level 200 would run past the table.
        EXPECT_NEAR(Last()->volumes.back(), g_MusicVolumeTable[std::min(c.level, 10)] * 100, 1e-3);
    }
}

TEST_F(MusicPlayer, LosingFocusSilencesAtOnceAndARequestWaitsForTheReturn)
{
    g_Settings.muteWhenUnfocused = 1;
    Snd_InitMusic();
    FakeInstance* two = PlayNow(2);
    Snd_OnMusicFocusChanged(false);
    EXPECT_EQ(g_MusicPaused, 1);
    EXPECT_FLOAT_EQ(two->volumes.back(), 0.0f);
    // Applying the volume setting while paused must not bring the sound back.
    Snd_ApplyMusicVolume();
    EXPECT_FLOAT_EQ(two->volumes.back(), 0.0f);

    Snd_PlayMusic(4); // queued
    EXPECT_EQ(g_MusicQueued, 4);
    // While paused, a queued request drops the fade to 0 in one frame instead of counting it down.
    Update(1);
    EXPECT_EQ(g_MusicFade, 0);
    // No stop or release follows the commit: the silent track is kept until focus returns.
    EXPECT_EQ(two->calls.back(), "commit");
    Update(50);
    EXPECT_EQ(Snd_GetCurrentMusic(), 2);
    EXPECT_EQ(fake.instances.size(), 1u);

    // Moves the queued number into g_MusicRequest, where the next update picks it up.
    Snd_OnMusicFocusChanged(true);
    EXPECT_EQ(g_MusicPaused, 0);
    EXPECT_EQ(g_MusicRequest, 4);
    Update(1); // the old track is silent already: the new one starts at once
    EXPECT_EQ(Snd_GetCurrentMusic(), 4);
    EXPECT_TRUE(two->released);
    EXPECT_FLOAT_EQ(Last()->volumes.back(), 100.0f);
}

TEST_F(MusicPlayer, FadesThatRunOnWhileUnfocusedStaySilent)
{
    g_Settings.muteWhenUnfocused = 1;
    Snd_InitMusic();
    FakeInstance* two = PlayNow(2);
    Snd_PlayMusic(4);
    Update(40); // track 2 fading out, at 60
    Snd_OnMusicFocusChanged(false);
    // Read after the focus change, so the loop below checks only volumes set while unfocused and
    // not the audible part of the fade.
    const size_t heardBefore = two->volumes.size();
    Update(60); // the fade-out ends and track 4 starts, all while unfocused
    ASSERT_EQ(Snd_GetCurrentMusic(), 4);
    for (size_t i = heardBefore; i < two->volumes.size(); ++i)
        EXPECT_FLOAT_EQ(two->volumes[i], 0.0f) << i;
    FakeInstance* four = Last();
    ASSERT_NE(four, two);
    EXPECT_FLOAT_EQ(four->volumes.back(), 0.0f);
    Snd_OnMusicFocusChanged(true);
    // Track 4 started at full fade while muted, so it returns at 100 directly instead of fading
    // in.
    EXPECT_FLOAT_EQ(four->volumes.back(), 100.0f);

    // A fade-in cut short by losing focus again stays silent too.
    Snd_OnMusicFocusChanged(false);
    Snd_PlayMusic(4);
    Update(1); // the queued request silences the track: fade 0
    Snd_OnMusicFocusChanged(true);
    Update(30);
    // The fade-in climbs one step per frame from 0, so 30 frames at level 10 give 30.
    EXPECT_NEAR(four->volumes.back(), 30.0f, 1e-3);
    Snd_OnMusicFocusChanged(false);
    Update(30);
    // The fade keeps counting while unfocused, 30 + 30 = 60, though the volume sent to the track
    // stays 0.
    EXPECT_EQ(g_MusicFade, 60);
    EXPECT_FLOAT_EQ(four->volumes.back(), 0.0f);
}

TEST_F(MusicPlayer, ReturningToTheSameTrackFadesItBackIn)
{
    Snd_InitMusic();
    FakeInstance* six = PlayNow(6);
    Snd_PauseMusic();
    Snd_PlayMusic(6);
    Update(1);
    Snd_ResumeMusic();
    EXPECT_FLOAT_EQ(six->volumes.back(), 0.0f); // the fade level is 0 now
    Update(50);
    EXPECT_NEAR(six->volumes.back(), 50.0f, 1e-3);
    // 50 + 60 would be 110; the fade has to stop at 100.
    Update(60);
    EXPECT_NEAR(six->volumes.back(), 100.0f, 1e-3);
    // The same instance throughout: returning to the current track must not create a new one.
    EXPECT_EQ(Last(), six);

    // Without the mute setting focus changes leave the music alone.
    g_Settings.muteWhenUnfocused = 0;
    Snd_OnMusicFocusChanged(false);
    EXPECT_EQ(g_MusicPaused, 0);
}

TEST_F(MusicPlayer, AFailedTrackIsNotRetriedUntilAnotherIsRequested)
{
    Snd_InitMusic();
    fake.createFails = true;
    Snd_PlayMusic(9);
    Update(3);
    // The number counts as current even though no instance was made. That is what makes the second
    // request for 9 a repeat of the playing track, which changes nothing.
    EXPECT_EQ(Snd_GetCurrentMusic(), 9);
    EXPECT_EQ(g_MusicInstance, nullptr);
    fake.createFails = false;
    Snd_PlayMusic(9);
    Update(3);
    EXPECT_EQ(g_MusicInstance, nullptr);
    Snd_PlayMusic(10);
    Update(100); // the fade runs its course even with nothing playing
    EXPECT_EQ(Snd_GetCurrentMusic(), 10);
    EXPECT_NE(g_MusicInstance, nullptr);
}

} // namespace
