// Seeded four-computer matches played by the units of the hyper card shows (laser 20032, warp
// 20033, special stage 20034) and a snatcher, their decks full of those cards: every show that
// starts ends, the matches reach a winner, and the same seed plays the same match.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "match/match_state_hash.h"
#include "match/state/game_event_stack.h"
#include "match/state/match_state.h"
#include "shell/base/display_state.h"
#include "tests/support/cpu_match.h"
#include "tests/support/hyper_show_match.h"
#include "tests/support/match_fixture.h"
#include "tests/support/match_services.h"

namespace {

constexpr long kUpdateLimit = 400000;

struct SResult {
    long updates = 0;
    int winner = -1;
    uint64_t hash = 0;
    std::map<int, int> shown; // event slot -> updates it ran on top of the stack
    long longestShow = 0;
};

testsupport::SMatchDescription Description(int field, uint32_t seed)
{
    return testsupport::HyperShowMatch(field, seed);
}

SResult Play(int field, uint32_t seed)
{
    testsupport::StartCpuMatchWith(Description(field, seed));
    SResult r;
    long running = 0;
    CQZAGameEvent* last = nullptr;
    bool undecided = true;
    while (r.updates < kUpdateLimit && undecided) {
        undecided = testsupport::UpdateCpuMatch();
        ++r.updates;
        CQZAGameEvent* top = g_GameEventStack.empty() ? nullptr : g_GameEventStack.back();
        running = top && top == last ? running + 1 : 0;
        last = top;
        r.longestShow = std::max(r.longestShow, running);
        for (int slot : {GameEventSlotSolenneHyper, GameEventSlotNemethHyper, GameEventSlotPassingPlayer,
                         GameEventSlotLoveliesHyper})
            if (top && top == g_GameEventSlots[slot])
                ++r.shown[slot];
    }
    r.winner = testsupport::CurrentCpuMatch().winner;
    r.hash = Match_ComputeStateHash();
    return r;
}

class HyperEventMatches : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The screen of a fresh process (none): with a size another test left, the same seed
        // plays another match.
        g_ResolutionWidth = g_ResolutionHeight = 0;
        g_ScaleX = g_ScaleY = 0.0f;
        testsupport::SetMatchServicesInstaller(&testsupport::InstallEventMatchServices);
    }
    void TearDown() override
    {
        testsupport::ClearMatchForTest();
        testsupport::SetMatchServicesInstaller(nullptr);
    }
};

TEST_F(HyperEventMatches, TheShowsRunAndEndAndTheMatchesReachAWinner)
{
    ASSERT_TRUE(testsupport::LoadOfficialFieldsOnce());
    std::map<int, int> seen;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        const SResult r = Play(int(seed * 11 % 49), seed);
        EXPECT_LT(r.updates, kUpdateLimit) << "seed " << seed << " did not end";
        // The longest show, the special stage, lasts 20 s (some 1,200 updates); a passing container
        // holding a dozen effects of 2.7 s each runs longer. Far beyond is a show that never ends.
        EXPECT_LT(r.longestShow, 6000) << "seed " << seed;
        for (const auto& [slot, n] : r.shown)
            seen[slot] += n;
    }
    for (int slot : {GameEventSlotSolenneHyper, GameEventSlotNemethHyper, GameEventSlotPassingPlayer,
                     GameEventSlotLoveliesHyper})
        EXPECT_GT(seen[slot], 0) << "slot " << slot << " never ran";
}

// Played twice in one process: what one match leaves behind (the warp's landing status starts
// sparkles that draw from g_Random on a timer) must not change the next.
TEST_F(HyperEventMatches, TheSameSeedPlaysTheSameMatch)
{
    ASSERT_TRUE(testsupport::LoadOfficialFieldsOnce());
    const SResult a = Play(5, 3);
    const SResult b = Play(5, 3);
    EXPECT_EQ(a.updates, b.updates);
    EXPECT_EQ(a.hash, b.hash);
}

} // namespace
