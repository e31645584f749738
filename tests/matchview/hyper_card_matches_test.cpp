// Seeded four-computer matches whose decks hold the hyper cards with animations of their own
// (scalpels, hair wall, revenge, flower bloom, snow strike, healing meal, present box), played by
// the units that have their special forms: every sequence that starts ends and the turn flow goes
// on, the same seed plays the same match, and a run at three updates a frame ends as well.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "match/match_state_hash.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/sequences/effect_sequences.h"
#include "shell/base/frame_globals.h"
#include "tests/match/sequence_match_support.h"
#include "tests/support/cpu_match.h"

namespace {

constexpr long kUpdateLimit = 400000;
const std::vector<int32_t> kKinds = {61, 62, 63, 65, 66, 68, 69, 70};

struct SResult {
    uint64_t hash = 0;
    long updates = 0;
    int chapters = 0;
    bool stuck = false; // a sequence of these kinds ran for more updates than any of them lasts
    std::map<int32_t, int32_t> started;
};

testsupport::SMatchDescription Description(int field, uint32_t seed)
{
    // The units whose special forms the effects have: snow (20028), the cook (20029), the present
    // (20030), and 20024, whose revenge the computer plays most.
    const int32_t units[4] = {20028, 20029, 20030, 20024};
    const std::vector<int32_t> decks[4] = {
        {755, 754, 755, 754, 143, 750, 755, 754, 145, 750},
        {757, 757, 145, 758, 149, 757, 757, 145, 143, 149},
        {758, 758, 750, 757, 143, 758, 758, 750, 145, 143},
        {149, 149, 149, 149, 754, 145, 149, 149, 755, 757},
    };
    testsupport::SMatchDescription d;
    for (int i = 0; i < 4; ++i) {
        d.seats[size_t(i)].unitId = units[i];
        d.seats[size_t(i)].deck = decks[i];
    }
    d.fieldNumber = field;
    d.seed = seed;
    return d;
}

SResult Play(int field, uint32_t seed, int updatesPerFrame)
{
    testsupport::StartCpuMatchWith(Description(field, seed));
    g_UpdatesPerFrame = updatesPerFrame;
    View_ClearEffectSequenceStarts();
    SResult r;
    int running = 0;
    while (r.updates < kUpdateLimit && testsupport::UpdateCpuMatch()) {
        ++r.updates;
        bool any = false;
        for (int32_t kind : kKinds)
            any = any || View_IsEffectSequenceActive(kind);
        running = any ? running + 1 : 0;
        // The longest of them, the flower bloom, lasts some 1,200 updates.
        r.stuck = r.stuck || running > 5000;
    }
    EXPECT_EQ(testsupport::CurrentCpuMatch().unlistedBusyPanelAt, -1) << "a panel missed the update pass";
    r.chapters = g_ChapterCounter;
    r.hash = Match_ComputeStateHash();
    r.started = matchtest::CountSequenceStarts(kKinds);
    return r;
}

TEST(HyperCardMatches, TheHyperCardsPlayTheirSequencesAndTheMatchesEnd)
{
    ASSERT_TRUE(testsupport::LoadOfficialFieldsOnce());
    std::map<int32_t, int32_t> seen;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        const SResult r = Play(int(seed * 7 % 49), seed, 1);
        EXPECT_LT(r.updates, kUpdateLimit) << "seed " << seed << " did not end, chapter " << r.chapters;
        EXPECT_FALSE(r.stuck) << "seed " << seed;
        for (const auto& [kind, n] : r.started)
            seen[kind] += n;
    }
    matchtest::ExpectEveryKindRan(seen, kKinds);
}

TEST(HyperCardMatches, TheSameSeedPlaysTheSameMatch)
{
    ASSERT_TRUE(testsupport::LoadOfficialFieldsOnce());
    const SResult a = Play(5, 11, 1), b = Play(5, 11, 1);
    EXPECT_EQ(a.hash, b.hash);
    EXPECT_EQ(a.updates, b.updates);
    EXPECT_EQ(a.started, b.started);
}

TEST(HyperCardMatches, ThreeUpdatesAFrameReachTheEnd)
{
    ASSERT_TRUE(testsupport::LoadOfficialFieldsOnce());
    const SResult r = Play(12, 4, 3);
    EXPECT_LT(r.updates, kUpdateLimit) << matchtest::SequenceTable(r.started);
    EXPECT_FALSE(r.stuck);
    g_UpdatesPerFrame = 1;
}

} // namespace
