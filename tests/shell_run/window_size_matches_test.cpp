// The same seeded match at two window sizes keeps step chapter by chapter: the machines of an
// online match run at sizes of their own, so what decides the match (the rules, the computer
// players, the shared generator g_Random) must not follow the screen. The matches are those that
// parted by size: snowball fights in the snow-castle mode (the balls' landing; the stage band,
// whose drifting sprites grow in number with the width), the hyper card shows (the laser unit's
// flight to its aim), and a flower bloom (its ring reaches the panels on the screen).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/graphics/render_states.h"
#include "match/match_state_hash.h"
#include "match/sequences/effect_sequences.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_resources.h"
#include "shell/base/display_state.h"
#include "tests/support/cpu_match.h"
#include "tests/support/hyper_show_match.h"
#include "tests/support/headless_match_twin.h"

namespace {

// The screen a window of this size gives the match: the drawing resolution, the 800 x 600 scales
// and the viewport the projections map to.
void SetScreen(int width, int height)
{
    g_ResolutionWidth = width;
    g_ResolutionHeight = height;
    g_ScaleX = float(width) / 800.0f;
    g_ScaleY = float(height) / 600.0f;
    g_Viewport = {0, 0, uint32_t(width), uint32_t(height), 0.0f, 1.0f};
}

struct SCase {
    const char* name;
    testsupport::SMatchDescription match;
    int chapters;
    int32_t sequenceKind; // an effect sequence the match must play (0: none asked)
};

testsupport::SMatchDescription HyperShows(int field, uint32_t seed)
{
    return testsupport::HyperShowMatch(field, seed);
}

testsupport::SMatchDescription SnowFights(int field, uint32_t seed)
{
    testsupport::SMatchDescription d = testsupport::MatchOfTheRun(field, seed);
    d.gameMode = GameModeSnowCastle;
    return d;
}

// The state hash at the end of each chapter up to `chapters` (or of the match).
std::map<int, uint64_t> Play(const SCase& c, int width, int height)
{
    SetScreen(width, height);
    View_ClearEffectSequenceStarts();
    testsupport::StartCpuMatchWith(c.match);
    // Everyone rich in snow, so that the computers start snowball fights at once.
    if (c.match.gameMode == GameModeSnowCastle)
        for (size_t i = 0; i < g_Players.size(); ++i)
            Match_SetSnowCount(int(i), 40, true);
    std::map<int, uint64_t> hashes;
    int chapter = g_ChapterCounter;
    bool undecided = true;
    while (undecided && chapter <= c.chapters && testsupport::CurrentCpuMatch().updates < 3000000) {
        undecided = testsupport::UpdateCpuMatch();
        if (g_ChapterCounter != chapter || !undecided) {
            hashes[chapter] = Match_ComputeStateHash();
            chapter = g_ChapterCounter;
        }
    }
    if (c.sequenceKind) {
        EXPECT_GT(View_CountEffectSequenceStarts(c.sequenceKind), 0) << "no sequence " << c.sequenceKind << " played";
    }
    return hashes;
}

TEST(WindowSizeMatches, TheSameSeedPlaysTheSameMatchAtEverySize)
{
    ASSERT_TRUE(testsupport::LoadOfficialFieldsOnce()) << "the kit's fields are missing";
    testsupport::ObserveCpuMatches(false);
    testsupport::WireMatchAsTheHeadlessGame();
    testsupport::LoadVoicesAsTheHeadlessGame();
    const int savedWidth = g_ResolutionWidth, savedHeight = g_ResolutionHeight;
    const float savedX = g_ScaleX, savedY = g_ScaleY;
    const D3DVIEWPORT9 savedViewport = g_Viewport;
    const SCase cases[] = {
        {"snowball fights", SnowFights(7, 1), 5, 0},
        {"hyper shows", HyperShows(11, 1), 16, 0},
        {"flower bloom", testsupport::MatchOfTheRun(0, 1), 8, 66},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::map<int, uint64_t> small = Play(c, 800, 600);
        const std::map<int, uint64_t> wide = Play(c, 1600, 900);
        ASSERT_EQ(int(small.size()), c.chapters) << "the match ended early";
        for (const auto& [k, hash] : small) {
            const auto there = wide.find(k);
            ASSERT_NE(there, wide.end()) << "chapter " << k << " did not end at 1600 x 900";
            EXPECT_EQ(there->second, hash) << "chapter " << k << " parted";
            if (there->second != hash)
                break;
        }
    }
    testsupport::ClearMatchForTest();
    g_ResolutionWidth = savedWidth;
    g_ResolutionHeight = savedHeight;
    g_ScaleX = savedX;
    g_ScaleY = savedY;
    g_Viewport = savedViewport;
}

} // namespace
