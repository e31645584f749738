// Character voices with the kit's voice packs and subtitle tables on an offline sound device:
// the start-up load, the full load of chosen characters with their subtitles, random picks, the
// two-figure character's queue, once-per-frame starts, and the settings that silence a line.
#include <gtest/gtest.h>

#include <physfs.h>

#include <memory>

#include "database/outfits.h"
#include "database/unit_def.h"
#include "engine/archive/qza_file_op.h"
#include "frontend/ui/animated_text_box.h"
#include "match/state/match_globals.h"
#include "match/state/player_voice_lists.h"
#include "shell/base/frame_globals.h"
#include "shell/game_globals.h"
#include "shell/profile_voices.h"
#include "shop/arcade_machine.h"
#include "shop/arcade_screen.h"
#include "sound/character_voices.h"
#include "match/state/character_voice_list.h"
#include "shell/startup/layer_hooks.h"
#include "tests/sound/sound_fixture.h"
#include "text/language.h"

namespace {

class CharacterVoices : public soundtest::SoundModule {
protected:
    static void SetUpTestSuite()
    {
        Db_BuildOutfitTables();
        Db_BuildUnitTable();
        // The subtitles go to the bubble lists through the hooks the start-up installs.
        Game_InstallLayerHooks();
    }
    void SetUp() override
    {
        SoundModule::SetUp();
        g_CurrentLanguage = LANGUAGE_ENGLISH;
        g_FrameDeltaMs = 25.0f;
        m_Files.Init();
        m_Files.Mount(testsupport::GameDir() + "/data/define.pak", "define", false);
        Snd_LoadStartupVoices();
    }
    void TearDown() override
    {
        Snd_ReleaseAllVoices();
        m_Files.Deinit();
        SoundModule::TearDown();
    }
    static bool Playing(const SVoiceClip* clip)
    {
        uint32_t status = 0;
        return clip && clip->slot.sound &&
               Ds_GetStatus(clip->slot.sound->buffer, &status) == DS_OK &&
               (status & DSBSTATUS_PLAYING);
    }
    static SVoiceClip* Clip(int unit, int category, int clip)
    {
        SVoiceTable& t = g_VoiceTables[Snd_GetVoiceIndexForUnit(unit)];
        auto c = t.categories.find(category);
        if (c == t.categories.end())
            return nullptr;
        auto k = c->second.clips.find(clip);
        return k == c->second.clips.end() ? nullptr : &k->second;
    }
    // One frame of the main loop's voice services.
    static void Frame()
    {
        Snd_UpdateEffects();
        Snd_ClearVoiceQueue();
        Snd_UpdateVoiceQueue();
    }
    // Every subtitle of a table in loading order.
    static std::vector<std::string> Subtitles(int unit)
    {
        std::vector<std::string> out;
        for (auto& [category, c] : g_VoiceTables[Snd_GetVoiceIndexForUnit(unit)].categories)
            for (auto& [number, clip] : c.clips)
                out.push_back(clip.subtitle);
        return out;
    }
    static std::vector<std::string> Lines(int unit)
    {
        std::vector<std::string> out;
        for (auto& [n, text] : g_VoiceSubtitles[unit])
            out.push_back(text);
        return out;
    }

    QZAFileOp m_Files;
};

} // namespace

TEST(VoiceTables, UnitsIndicesGroupsAndCategories)
{
    EXPECT_EQ(0, Snd_GetVoiceIndexForUnit(103));
    EXPECT_EQ(4, Snd_GetVoiceIndexForUnit(20009));
    EXPECT_EQ(32, Snd_GetVoiceIndexForUnit(20035));
    EXPECT_EQ(-1, Snd_GetVoiceIndexForUnit(20013));
    EXPECT_EQ(107, Snd_GetUnitForVoiceIndex(4));
    EXPECT_EQ(0, Snd_GetUnitForVoiceIndex(33));
    EXPECT_EQ(12, Snd_GetVoiceGroup(20035));
    EXPECT_EQ(-1, Snd_GetVoiceGroup(20013));
    EXPECT_EQ(135, Snd_GetExtraVoiceCategory(100, 50));
    EXPECT_EQ(1150, Snd_GetExtraVoiceCategory(20034, 50));
    EXPECT_EQ(1171, Snd_GetExtraVoiceCategory(20035, 71));
    struct Count {
        int unit, fileCategory, clips;
    };
    const Count counts[] = {
        {100, 0, 4},  {100, 4, 1},  {100, 30, 0}, {100, 31, 1},  {100, 46, 0}, {104, 46, 4},
        {100, 47, 0}, {107, 47, 1}, {20008, 17, 0}, {20007, 17, 4}, {30002, 4, 1},
        {30002, 0, 0}, {30002, 19, 4}, {103, 53, 1}, {103, 54, 0}, {100, 48, 0},
    };
    for (const Count& c : counts)
        EXPECT_EQ(c.clips, Snd_GetVoiceClipCount(c.unit, c.fileCategory))
            << c.unit << " " << c.fileCategory;
    if (g_UnitDefs.empty()) {
        Db_BuildOutfitTables();
        Db_BuildUnitTable();
    }
    EXPECT_EQ("./data/voice_cha_zib.pak", Snd_GetVoicePackPath(100));
    EXPECT_EQ("./data/voice_cha_quillan_idol.pak", Snd_GetVoicePackPath(20034));
    EXPECT_EQ("charavoice_nerith_idol", Snd_GetVoiceTextTableName(20035));
    EXPECT_EQ("", Snd_GetVoicePackPath(424242));
}

TEST(VoiceTables, TheDuoSplitsItsLines)
{
    struct Line {
        int category, clip;
        std::vector<std::pair<int, float>> speakers;
    };
    const Line lines[] = {
        {0, 1, {{20034, 0.0f}, {20035, 0.0f}}},
        {26, 2, {{20035, 0.0f}, {20034, 4.0f}}},
        {4, 3, {{20035, 0.0f}, {20034, 1.0f}}}, // one clip: every number the same line
        {6, 2, {{20035, 0.0f}}},
        {1171, 0, {{20035, 0.0f}, {20034, 1.7f}}},
        {30, 0, {}},
        {0, -1, {}},
        {0, 4, {}},
    };
    for (const Line& l : lines) {
        std::vector<std::pair<int, float>> got;
        for (const SDuoSpeaker& s : Snd_GetDuoSpeakers(l.category, l.clip))
            got.push_back({s.unit, s.delay});
        EXPECT_EQ(l.speakers, got) << l.category << " " << l.clip;
    }
    EXPECT_TRUE(Snd_IsDuoSpeaker(20034, 6, 0));
    EXPECT_FALSE(Snd_IsDuoSpeaker(20035, 6, 0));
    EXPECT_TRUE(Snd_IsDuoSpeaker(100, 6, 0));
}

TEST_F(CharacterVoices, StartUpLoadsEachCharactersStartUpCategories)
{
    ASSERT_EQ(size_t(kVoiceIndexCount), g_VoiceTables.size());
    EXPECT_EQ((std::vector<int>{26, 27, 29, 31, 32, 35, 41}), Snd_ListVoiceCategories(103));
    EXPECT_EQ((std::vector<int>{26, 27, 29, 31, 32, 35, 41, 142}), Snd_ListVoiceCategories(100));
    EXPECT_EQ((std::vector<int>{14, 18, 19}), Snd_ListVoiceCategories(30002));
    // The duo's categories are those of both figures; each pack holds its own figure's clips.
    EXPECT_EQ((std::vector<int>{26, 27, 29, 31, 32, 35, 41, 1164, 1165, 1166, 1167, 1168, 1169,
                                1170, 1171}),
              Snd_ListVoiceCategories(20035));
    EXPECT_NE(nullptr, Clip(20034, 41, 0)); // "X"
    EXPECT_EQ(nullptr, Clip(20035, 41, 0));
    EXPECT_NE(nullptr, Clip(20035, 35, 0)); // "Y"
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), Snd_ListVoiceClips(20034, 26));
    EXPECT_EQ((std::vector<int>{}), Snd_ListVoiceClips(20013, 26));
    // Subtitles were matched to the clips.
    EXPECT_FALSE(Snd_GetVoiceSubtitle(103, 26, 0).empty());
}

TEST_F(CharacterVoices, AFullLoadKeepsSubtitlesInStepAndTrimsTheOthers)
{
    const std::string before = Snd_GetVoiceSubtitle(100, 26, 2);
    const std::string otherBefore = Snd_GetVoiceSubtitle(101, 27, 1);
    Snd_LoadVoicesForUnits(true, {100, 20034});

    // Units 100 and the duo (with its second figure) have every category and clip, each clip with
    // its own line in loading order.
    EXPECT_EQ(Lines(100), Subtitles(100));
    EXPECT_EQ(Lines(20034), Subtitles(20034));
    EXPECT_EQ(Lines(20035), Subtitles(20035));
    EXPECT_EQ(before, Snd_GetVoiceSubtitle(100, 26, 2));
    EXPECT_TRUE(Clip(100, 0, 3) && Clip(100, 142, 0));
    // Everyone else is back to the start-up categories, with the same lines.
    EXPECT_EQ((std::vector<int>{26, 27, 29, 31, 32, 35, 41}), Snd_ListVoiceCategories(101));
    EXPECT_EQ(otherBefore, Snd_GetVoiceSubtitle(101, 27, 1));

    // Loading another set trims 100 again.
    Snd_LoadVoicesForUnit(true, 101);
    EXPECT_EQ(nullptr, Clip(100, 0, 3));
    EXPECT_EQ(Lines(101), Subtitles(101));
}

// The profile's reload (entering the main menu, leaving a match) loads the profile's unit in full
// and leaves everyone else at the start-up categories, without a unit everyone.
TEST_F(CharacterVoices, TheProfileReloadLoadsOnlyTheProfilesUnitInFull)
{
    const int32_t unit = g_ProfileUnitId;
    g_ProfileUnitId = 100;
    ASSERT_EQ(1, Game_ReloadProfileUnitVoices(false, true));
    EXPECT_EQ(Lines(100), Subtitles(100));
    EXPECT_TRUE(Clip(100, 0, 3) && Clip(100, 142, 0));
    EXPECT_EQ((std::vector<int>{26, 27, 29, 31, 32, 35, 41}), Snd_ListVoiceCategories(101));
    EXPECT_EQ(nullptr, Clip(101, 0, 0));
    ASSERT_EQ(1, Game_ReloadProfileUnitVoices(true, true));
    EXPECT_EQ((std::vector<int>{26, 27, 29, 31, 32, 35, 41, 142}), Snd_ListVoiceCategories(100));
    EXPECT_EQ(nullptr, Clip(100, 0, 3));
    g_ProfileUnitId = unit;
}

// Leaving the main menu leaves everyone at the start-up categories; the arcade's opening loads its
// attendants and the player's figure in full (their lines at the machine), whoever the figure is.
TEST_F(CharacterVoices, TheArcadeLoadsItsAttendantsAndThePlayersFigureInFull)
{
    const auto playerUnit = g_ArcadeFigureCalls.playerUnit;
    static int32_t s_Player = 0;
    g_ArcadeFigureCalls.playerUnit = [] { return s_Player; };
    for (const int32_t player : {100, 20030}) {
        SCOPED_TRACE(player);
        s_Player = player;
        ASSERT_EQ(1, Game_ReloadProfileUnitVoices(true, true));
        ASSERT_EQ(nullptr, Clip(player, 0, 0));
        Arcade_LoadVoices();
        for (const int32_t unit : {player, 20030, 20031})
            EXPECT_EQ(Lines(unit), Subtitles(unit)) << unit;
        EXPECT_NE(nullptr, Clip(player, 0, 0));
        EXPECT_EQ((std::vector<int>{26, 27, 29, 31, 32, 35, 41}), Snd_ListVoiceCategories(101));
    }
    g_ArcadeFigureCalls.playerUnit = playerUnit;
}

TEST_F(CharacterVoices, AUnitSharingAVoiceIndexLoadsThatIndexsPack)
{
    // 20002 has a unit record (and key) of its own but speaks with voice index 1, unit 100's.
    Snd_LoadVoicesWithForms(20002, false);
    EXPECT_TRUE(Clip(100, 0, 3) && Clip(100, 142, 0));
    EXPECT_EQ(Lines(100), Subtitles(100));
}

TEST_F(CharacterVoices, RandomPicksNeverRepeatAClipTwiceInARow)
{
    SVoiceCategory& four = g_VoiceTables[0].categories[26];
    ASSERT_EQ(4u, four.clips.size());
    SVoiceClip* last = nullptr;
    for (int i = 0; i < 300; ++i) {
        SVoiceClip* pick = Snd_PickRandomVoiceClip(four, true);
        ASSERT_NE(nullptr, pick);
        EXPECT_NE(last, pick);
        last = pick;
    }
    SVoiceCategory& one = g_VoiceTables[0].categories[41];
    SVoiceClip* only = &one.clips.begin()->second;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(only, Snd_PickRandomVoiceClip(one, true));
    for (int i = 0; i < 50; ++i) {
        const int r = Snd_RandomInRange(2, 5);
        EXPECT_TRUE(r >= 2 && r <= 5);
    }
    EXPECT_EQ(7, Snd_RandomInRange(7, 3));
}

TEST_F(CharacterVoices, TheDuoSpeaksThroughTheQueue)
{
    // Category 0 clip 1: both figures start in the same frame.
    Snd_LoadVoicesForUnits(true, {20034});
    EXPECT_FALSE(Snd_PlayCharacterVoice(20034, 0, 1, -1, 1, nullptr, -1.0f, false));
    EXPECT_EQ(2u, g_VoiceAliasQueue.size());
    Frame();
    EXPECT_TRUE(Playing(Clip(20034, 0, 1)));
    EXPECT_TRUE(Playing(Clip(20035, 0, 1)));
    EXPECT_TRUE(g_VoiceAliasQueue.empty());

    // Category 26 clip 2: the second figure at once, the first four seconds later.
    EXPECT_FALSE(Snd_PlayCharacterVoice(20034, 26, 1, 2, 2, nullptr, -1.0f, false));
    Frame();
    EXPECT_TRUE(Playing(Clip(20035, 26, 2)));
    EXPECT_FALSE(Playing(Clip(20034, 26, 2)));
    for (int f = 0; f < 155; ++f)
        Frame();
    EXPECT_FALSE(Playing(Clip(20034, 26, 2)));
    for (int f = 0; f < 10; ++f)
        Frame();
    EXPECT_TRUE(Playing(Clip(20034, 26, 2)));

    // Clip -1 picks one of the duo's clips and queues its speakers.
    EXPECT_FALSE(Snd_PlayCharacterVoice(20034, 1, 1, 3, -1, nullptr, -1.0f, false));
    EXPECT_EQ(2u, g_VoiceAliasQueue.size());
}

TEST_F(CharacterVoices, ANewDuoLineCancelsThatPlayersWaitingLines)
{
    Snd_QueueDuoVoice(20034, 26, 1, 1, 2, nullptr, -1.0f); // two entries of player 1
    Snd_QueueDuoVoice(20034, 26, 1, 2, 2, nullptr, -1.0f); // two of player 2
    Snd_QueueDuoVoice(20034, 3, 1, 1, 0, nullptr, -1.0f);  // replaces player 1's
    ASSERT_EQ(3u, g_VoiceAliasQueue.size());
    int player1 = 0;
    for (const SVoiceAlias& a : g_VoiceAliasQueue)
        if (a.playerIndex == 1) {
            ++player1;
            EXPECT_EQ(3, a.category);
        }
    EXPECT_EQ(1, player1);
    Snd_CancelQueuedVoices(-1);
    EXPECT_TRUE(g_VoiceAliasQueue.empty());
}

TEST_F(CharacterVoices, AClipStartsOncePerFrame)
{
    ASSERT_TRUE(Snd_PlayCharacterVoice(103, 31, 1, -1, 0, nullptr, -1.0f, false));
    SVoiceClip* clip = Clip(103, 31, 0);
    soundtest::Render(400);
    uint32_t position = 0;
    Ds_GetCurrentPosition(clip->slot.sound->buffer, &position);
    EXPECT_GT(position, 0u);
    EXPECT_TRUE(Snd_PlayCharacterVoice(103, 31, 1, -1, 0, nullptr, -1.0f, false));
    uint32_t again = 0;
    Ds_GetCurrentPosition(clip->slot.sound->buffer, &again);
    EXPECT_EQ(position, again); // not restarted
    Frame();
    EXPECT_TRUE(Snd_PlayCharacterVoice(103, 31, 1, -1, 0, nullptr, -1.0f, false));
    Ds_GetCurrentPosition(clip->slot.sound->buffer, &again);
    EXPECT_EQ(0u, again); // the next frame starts it again
}

TEST_F(CharacterVoices, SettingsDecideWhetherALinePlaysAndShowsItsBubble)
{
    CQZACharacterVoiceList bubbles(0, 100, 100);
    g_Settings.showVoiceText = 1;
    EXPECT_TRUE(Snd_PlayCharacterVoice(103, 41, 1, -1, -1, &bubbles, -1.0f, false));
    ASSERT_EQ(1u, bubbles.GetBubbles().size());
    EXPECT_EQ(Snd_GetVoiceSubtitle(103, 41, 0), bubbles.GetBubbles().back().text);

    Frame();
    g_Settings.showVoiceText = 0;
    EXPECT_TRUE(Snd_PlayCharacterVoice(103, 41, 1, -1, -1, &bubbles, -1.0f, false));
    EXPECT_TRUE(Playing(Clip(103, 41, 0)));
    EXPECT_EQ(1u, bubbles.GetBubbles().size());

    g_Settings.showVoiceText = 1;
    g_VoiceSubtitlesSuppressed = 1;
    Frame();
    EXPECT_TRUE(Snd_PlayCharacterVoice(103, 41, 1, -1, -1, &bubbles, -1.0f, false));
    EXPECT_EQ(1u, bubbles.GetBubbles().size());
    g_VoiceSubtitlesSuppressed = 0;

    // Volume 0 for the character, or a computer's line with voices only for the own character.
    g_Settings.characterVoiceVolumes[0] = 0;
    EXPECT_FALSE(Snd_PlayCharacterVoice(103, 41, 1, -1, -1, nullptr, -1.0f, false));
    g_Settings.characterVoiceVolumes[0] = 9;
    g_Settings.voicesOnlyForMe = 1;
    EXPECT_FALSE(Snd_PlayCharacterVoice(103, 41, 3, -1, -1, nullptr, -1.0f, false));
    EXPECT_TRUE(Snd_PlayCharacterVoice(103, 41, 1, -1, -1, nullptr, -1.0f, false));
    // The duo's second figure follows the first's level.
    g_Settings.characterVoiceVolumes[31] = 0;
    EXPECT_FALSE(Snd_PlayCharacterVoice(20035, 35, 1, -1, 0, nullptr, -1.0f, true));
    // No table, no category.
    EXPECT_FALSE(Snd_PlayCharacterVoice(20013, 41, 1, -1, -1, nullptr, -1.0f, false));
    EXPECT_FALSE(Snd_PlayCharacterVoice(103, 0, 1, -1, -1, nullptr, -1.0f, false));
}

// Without a target the bubble goes to the list of the player's slot, when there is one: none
// before the match set-up has made the lists, and none for a slot past their end.
TEST_F(CharacterVoices, APlayersLineShowsInTheListOfTheirSlot)
{
    g_Settings.showVoiceText = 1;
    g_Players.clear();
    g_Players.emplace_back();
    g_Players[0].turnSlot = 2;
    ASSERT_TRUE(g_PlayerVoiceLists.empty());
    EXPECT_TRUE(Snd_PlayCharacterVoice(103, 41, 1, 0, -1, nullptr, -1.0f, false));

    for (int slot = 0; slot < 3; ++slot)
        g_PlayerVoiceLists.push_back(std::make_unique<CQZACharacterVoiceList>(slot, 100, 100));
    Frame();
    EXPECT_TRUE(Snd_PlayCharacterVoice(103, 41, 1, 0, -1, nullptr, -1.0f, false));
    EXPECT_EQ(0u, g_PlayerVoiceLists[0]->GetBubbles().size());
    EXPECT_EQ(1u, g_PlayerVoiceLists[2]->GetBubbles().size());

    g_Players[0].turnSlot = 3;
    Frame();
    EXPECT_TRUE(Snd_PlayCharacterVoice(103, 41, 1, 0, -1, nullptr, -1.0f, false));
    EXPECT_EQ(1u, g_PlayerVoiceLists[2]->GetBubbles().size());
    g_PlayerVoiceLists.clear();
    g_Players.clear();
}

TEST_F(CharacterVoices, VolumesFollowTheCharacterLevel)
{
    Snd_SetCharacterVoiceVolume(31, 2);
    EXPECT_EQ(Snd_VolumeForLevel(2), Clip(20034, 41, 0)->slot.sound->volume);
    EXPECT_EQ(Snd_VolumeForLevel(2), Clip(20035, 35, 0)->slot.sound->volume);
    EXPECT_EQ(Snd_VolumeForLevel(9), Clip(103, 41, 0)->slot.sound->volume);
    g_Settings.characterVoiceVolumes.resize(10);
    EXPECT_EQ(9, Snd_GetCharacterVoiceLevel(20));
}
