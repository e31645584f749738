// The winner's star confetti is drawn by the match, shown or not: the same generator draws with the
// null view (a run without a window) as with a view that shows it, and the view is given the stars
// the roll makes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/random.h"
#include "match/presentation/match_confetti_view.h"
#include "match/presentation/presentation_calls.h"

namespace {

class CKeptConfetti final : public IMatchConfettiView {
public:
    void ShowStarConfetti(const std::vector<SStarConfetti>& shown) override { stars = shown; }
    std::vector<SStarConfetti> stars;
};

// The next values of both generators after a shower of n stars from a fixed start.
struct SAfter {
    uint32_t random;
    int crt;
};

SAfter SpawnFrom(const SMersenneTwister& start, int32_t n)
{
    Eng_RestoreRandomState(start);
    std::srand(7);
    Match_SpawnStarConfetti(n);
    return {g_Random.Next(), std::rand()};
}

TEST(StarConfetti, TheShowerDrawsTheSameShownOrNotAndTheViewGetsTheRolledStars)
{
    SMersenneTwister saved;
    Eng_SaveRandomState(&saved);
    const SMersenneTwister start(1234u);
    Match_ClearPresentationCalls();
    const SAfter unshown = SpawnFrom(start, 30);
    const std::vector<SPresentationCall> calls = Match_ListPresentationCalls(EPresentationCall::StarConfetti);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].ints, std::vector<int32_t>{30});

    CKeptConfetti view;
    Match_InstallConfettiView(&view);
    const SAfter shown = SpawnFrom(start, 30);
    Match_InstallConfettiView(nullptr);
    EXPECT_EQ(shown.random, unshown.random);
    EXPECT_EQ(shown.crt, unshown.crt);

    Eng_RestoreRandomState(start);
    std::srand(7);
    const std::vector<SStarConfetti> rolled = Match_RollStarConfetti(30);
    ASSERT_EQ(view.stars.size(), rolled.size());
    for (size_t i = 0; i < rolled.size(); ++i) {
        EXPECT_EQ(view.stars[i].picture, rolled[i].picture);
        EXPECT_EQ(view.stars[i].x, rolled[i].x);
        EXPECT_EQ(view.stars[i].vz, rolled[i].vz);
    }
    EXPECT_NE(SpawnFrom(start, 0).random, unshown.random) << "an empty shower draws nothing";
    Eng_RestoreRandomState(saved);
}

} // namespace
