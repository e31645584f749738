// The arcade's two attendants speak from the kit's voice packs: once their packs are loaded every
// set of their pairs (820-829 and 855-864) has a clip, and the greeting the arcade plays starts one
// of them on the sound device.
#include <gtest/gtest.h>

#include <vector>

#include "database/outfits.h"
#include "database/unit_def.h"
#include "engine/archive/qza_file_op.h"
#include "shell/base/frame_globals.h"
#include "shop/arcade_screen.h"
#include "sound/character_voices.h"
#include "tests/sound/sound_fixture.h"
#include "text/language.h"

namespace {

class ArcadeVoices : public soundtest::SoundModule {
protected:
    // GoogleTest runs this once, before the first test of the suite, so both tests share one build
    // of the outfit and unit tables.
    static void SetUpTestSuite()
    {
        Db_BuildOutfitTables();
        Db_BuildUnitTable();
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
        // The random source and the observer are globals that outlive the test, so both are put
        // back to null here. The voices are released while the archive is still open and before
        // the base class ends the sound module.
        Arcade_SetRandom(nullptr);
        g_VoiceRequestObserver = nullptr;
        Snd_ReleaseAllVoices();
        m_Files.Deinit();
        SoundModule::TearDown();
    }
    // Finds the unit's voice table by its index, then the category in it, and returns true at the
    // first clip whose buffer reports the playing bit. A category without an entry counts as not
    // playing.
    static bool Playing(int unit, int category)
    {
        SVoiceTable& t = g_VoiceTables[Snd_GetVoiceIndexForUnit(unit)];
        auto c = t.categories.find(category);
        if (c == t.categories.end())
            return false;
        for (auto& [number, clip] : c->second.clips) {
            uint32_t status = 0;
            // The sound pointer is tested before its buffer is read, and a failed status query
            // counts as not playing. The mask picks out one bit, because the status can carry
            // others, such as looping.
            if (clip.slot.sound && Ds_GetStatus(clip.slot.sound->buffer, &status) == DS_OK &&
                (status & DSBSTATUS_PLAYING))
                return true;
        }
        return false;
    }
    QZAFileOp m_Files;
};

TEST_F(ArcadeVoices, EverySetOfTheAttendantsHasALine)
{
    const struct {
        int unit, first;
    } pairs[] = {{20030, 820}, {20031, 855}};
    for (const auto& p : pairs) {
        Snd_LoadVoicesWithForms(p.unit, false);
        // Ten sets for each unit: 820 to 829 for 20030, 855 to 864 for 20031. A set needs a clip
        // and also a subtitle at index 0.
        for (int set = p.first; set < p.first + 10; ++set) {
            EXPECT_FALSE(Snd_ListVoiceClips(p.unit, set).empty()) << p.unit << " " << set;
            EXPECT_FALSE(Snd_GetVoiceSubtitle(p.unit, set, 0).empty()) << p.unit << " " << set;
        }
    }
}

TEST_F(ArcadeVoices, TheGreetingPlaysOnTheDevice)
{
    for (const int unit : {20030, 20031})
        Snd_LoadVoicesWithForms(unit, false);
    // Static, so that the observer lambda can use it without a capture.
    static std::vector<std::pair<int, int>> s_Requests;
    g_VoiceRequestObserver = [](int unit, int category, int, int, int) { s_Requests.push_back({unit, category}); };
    // rand() % 4 picks 855, 856 (the second attendant's), 820, 821 (the first's).
    const std::pair<int, int> expected[] = {{20031, 855}, {20031, 856}, {20030, 820}, {20030, 821}};
    for (int pick = 0; pick < 4; ++pick) {
        // Emptied before each pick, so a size of 1 below means that this greeting made exactly one
        // voice request.
        s_Requests.clear();
        Arcade_SetRandom([pick] { return pick; });
        Arcade_PlayGreeting();
        ASSERT_EQ(s_Requests.size(), 1u) << pick;
        EXPECT_EQ(s_Requests.front(), expected[pick]) << pick;
        EXPECT_TRUE(Playing(expected[pick].first, expected[pick].second)) << pick;
        Snd_UpdateEffects();
        Snd_ClearVoiceQueue();
    }
}

} // namespace
