/*
 * Loads the whole effect table and checks which slots may start, at what volume, and when their
 * sounds are replaced. The tests set levels in the shared g_Settings, call the Snd_ functions and
 * then read the result from the slots or, through the Ds_ calls, from the sound buffers
 * themselves. Changed levels reach loaded sounds only through an apply or a reload, and
 * Snd_UpdateEffects marks the frame boundary after which a slot may start again.
 */
#include "sound/effect_table.h"
#include "sound/character_voices.h"
#include "tests/sound/sound_fixture.h"

namespace {

using soundtest::SoundModule;

class EffectTable : public SoundModule {
protected:
    void SetUp() override
    {
        SoundModule::SetUp();
        Snd_LoadEffects();
        // Begins a frame, so that each test finds its slots ready to start.
        Snd_UpdateEffects();
    }
    // An empty slot or a failed status query counts as not playing.
    bool Playing(int n)
    {
        uint32_t status = 0;
        SSound* s = g_EffectSlots[n].sound;
        return s && Ds_GetStatus(s->buffer, &status) == DS_OK && (status & DSBSTATUS_PLAYING);
    }
    // The slot must be filled, as its sound is used unchecked; a failed query reads as 0.
    uint32_t Position(int n)
    {
        uint32_t pos = 0;
        Ds_GetCurrentPosition(g_EffectSlots[n].sound->buffer, &pos);
        return pos;
    }
};

TEST_F(EffectTable, LevelsGiveTheTableVolumes)
{
    const int expected[11] = {-5000, -3500, -2500, -1900, -1700, -1500,
                              -1200, -700,  -500,  -200,  0};
    for (int level = 0; level <= 10; ++level)
        EXPECT_EQ(Snd_VolumeForLevel(level), expected[level]) << level;
    // Levels above 10 give the volume of level 10.
    EXPECT_EQ(Snd_VolumeForLevel(200), 0);

    g_Settings.effectVolume = 3;
    g_Settings.voiceVolume = 9;
    Snd_ApplyEffectVolumes();
    // Slots 73 and 74 sit on either side of the group border: 73 takes effect level 3 (-1900), 74
    // takes voice level 9 (-200).
    EXPECT_EQ(g_EffectSlots[1].sound->volume, -1900);
    EXPECT_EQ(g_EffectSlots[73].sound->volume, -1900);
    EXPECT_EQ(g_EffectSlots[74].sound->volume, -200);
    EXPECT_EQ(g_EffectSlots[150].sound->volume, -200);
    int onBuffer = 0;
    Ds_GetVolume(g_EffectSlots[1].sound->buffer, &onBuffer);
    EXPECT_EQ(onBuffer, -1900);
}

TEST_F(EffectTable, EveryNamedSlotIsFilledFromTheKitsBanks)
{
    for (int n = 0; n < kEffectSlotCount; ++n) {
        // Comparing against the expected emptiness catches a missing sound as well as one in a
        // slot that should stay empty.
        bool expectEmpty = n == 0 || n == 3;
        EXPECT_EQ(g_EffectSlots[n].sound == nullptr, expectEmpty) << "slot " << n;
    }
    EXPECT_STREQ(g_EffectSlots[73].sound->name, g_EffectSlots[9].sound->name);
}

TEST_F(EffectTable, ASlotStartsOncePerFrame)
{
    Snd_PlayEffect(1);
    EXPECT_TRUE(Playing(1));
    EXPECT_EQ(g_EffectSlots[1].mayStart, 0);
    // Moves playback on, so that a restart would show as a position back at 0.
    soundtest::Render(300);
    uint32_t advanced = Position(1);
    EXPECT_GT(advanced, 0u);
    Snd_PlayEffect(1);
    Snd_PlayEffect(1);
    EXPECT_EQ(Position(1), advanced); // not restarted within the frame
    Snd_UpdateEffects();
    Snd_PlayEffect(1);
    EXPECT_EQ(Position(1), 0u); // next frame: from the start again
    Snd_PlayEffect(2); // other slots mix freely
    EXPECT_TRUE(Playing(1) && Playing(2));
}

// A start needs a level above 0 in the slot's own group, and an active window if muteWhenUnfocused
// is set. The other group's level has no say: slot 80 starts at effect level 0 with voice level 8.
TEST_F(EffectTable, GroupLevelsFocusAndEmptySlotsDecideWhatStarts)
{
    struct Case {
        const char* what;
        int effectLevel, voiceLevel;
        bool mute, active;
        int slot;
        bool starts;
    };
    const Case cases[] = {
        {"effect at level 0", 0, 8, false, true, 1, false},
        {"announcer at effect level 0", 0, 8, false, true, 80, true},
        {"preview at effect level 0", 0, 8, false, true, 105, true},
        {"announcer at voice level 0", 6, 0, false, true, 80, false},
        {"effect at voice level 0", 6, 0, false, true, 73, true},
        {"muted and inactive", 6, 8, true, false, 1, false},
        {"muted announcer inactive", 6, 8, true, false, 80, false},
        {"muted but active", 6, 8, true, true, 1, true},
        {"inactive without mute", 6, 8, false, false, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Several cases share a slot, so each needs a new frame; otherwise an earlier start would
        // block a later one.
        Snd_UpdateEffects();
        g_Settings.effectVolume = uint8_t(c.effectLevel);
        g_Settings.voiceVolume = uint8_t(c.voiceLevel);
        g_Settings.muteWhenUnfocused = c.mute;
        soundtest::g_WindowActive = c.active;
        // Stops the sound directly, because Snd_StopEffect obeys the levels too. Slot 80, started
        // by the second case, would otherwise still play in the fourth, where voice level 0 must
        // keep it silent.
        Snd_StopSound(g_EffectSlots[c.slot].sound);
        Snd_PlayEffect(c.slot);
        EXPECT_EQ(Playing(c.slot), c.starts);
    }
    // Empty and unknown slots do nothing.
    for (int n : {0, 3, -1, 152, 100000})
        Snd_PlayEffect(n);
}

TEST_F(EffectTable, StopFollowsTheSameGroupAndFocusRules)
{
    Snd_PlayEffect(5);
    g_Settings.effectVolume = 0;
    Snd_StopEffect(5);
    // At level 0 the stop request is ignored, just as a start would be.
    EXPECT_TRUE(Playing(5));
    g_Settings.effectVolume = 6;
    Snd_StopEffect(5);
    EXPECT_FALSE(Playing(5));
    EXPECT_EQ(Position(5), 0u);
    // The voices' entry point stops a slot the same way.
    Snd_PlayEffect(5);
    Snd_StopSystemVoice(5);
    EXPECT_FALSE(Playing(5));
}

TEST_F(EffectTable, ClipSlotsOutsideTheTableFollowTheEffectLevel)
{
    SEffectSlot clip;
    // Selects the bank that the following load reads from.
    Snd_SetSoundBank("./data/se.pak");
    clip.sound = Snd_LoadSound("cannon.wav");
    ASSERT_NE(clip.sound, nullptr);
    Snd_SetClipVolume(&clip, 5);
    EXPECT_EQ(clip.sound->volume, -1500);
    g_Settings.effectVolume = 0;
    Snd_PlayClipSlot(&clip);
    // A refused start does not use up the slot's one start for the frame.
    EXPECT_EQ(clip.mayStart, 1);
    g_Settings.effectVolume = 1;
    Snd_PlayClipSlot(&clip);
    EXPECT_EQ(clip.mayStart, 0);
    Snd_StopClipSlot(&clip);
    // The clip is in no table, so the test releases what it loaded.
    Snd_ReleaseSound(clip.sound);
}

TEST_F(EffectTable, ChangingTheAnnouncerReloadsItsClipsOnly)
{
    SSound* preview = g_EffectSlots[kFirstPreviewSlot + 5].sound;
    SSound* effect = g_EffectSlots[9].sound;
    // Copies the bytes before unlocking, as the locked pointer is not valid afterwards. Comparing
    // content shows whether a different clip was loaded, which the address alone cannot prove.
    auto firstSample = [](SSound* s) {
        void* p = nullptr;
        uint32_t n = 0;
        Ds_Lock(s->buffer, 0, 4000, &p, &n, nullptr, nullptr);
        std::vector<uint8_t> bytes((uint8_t*)p, (uint8_t*)p + n);
        Ds_Unlock(s->buffer);
        return bytes;
    };
    std::vector<uint8_t> before = firstSample(g_EffectSlots[80].sound);

    g_Settings.voiceVolume = 4;
    Snd_ReloadAnnouncerIfChanged(); // unchanged setting: nothing happens
    EXPECT_EQ(g_EffectSlots[80].sound->volume, -500); // still the level of the load

    g_Settings.announcer = 5; // the pack of voice index 1
    Snd_ReloadAnnouncerIfChanged();
    EXPECT_EQ(g_LoadedAnnouncer, 5);
    // The same pointers as before show that previews and effects were left alone.
    EXPECT_EQ(g_EffectSlots[kFirstPreviewSlot + 5].sound, preview);
    EXPECT_EQ(g_EffectSlots[9].sound, effect);
    for (int n : {74, 100, 137, 151}) {
        ASSERT_NE(g_EffectSlots[n].sound, nullptr) << n;
        // The reload picks up voice level 4 (-1700), which the unchanged call above had left
        // unapplied.
        EXPECT_EQ(g_EffectSlots[n].sound->volume, -1700) << n;
    }
    EXPECT_NE(firstSample(g_EffectSlots[80].sound), before);
    EXPECT_EQ(firstSample(g_EffectSlots[74].sound), firstSample(preview));

    g_Settings.announcer = 1000; // outside the packs: the first pack
    Snd_ReloadAnnouncerIfChanged();
    EXPECT_EQ(firstSample(g_EffectSlots[80].sound), before);
}

} // namespace
