// The card shuffle's plan: for every launch seed and row size the planner ends on its own (never at
// its pass cap) within the 70 moves a plan message carries, every move names a slot of the row,
// and the row ends with one card in each slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "ingame_events/minigame_card_shuffle_plan.h"

namespace {

// The first fault of the plan, or "".
std::string CheckPlan(const CardShufflePlan& plan, int count, const SCardShufflePlanRun& run)
{
    if (run.capped)
        return "stopped at the pass cap";
    if (int(plan.size()) != count)
        return "plan of " + std::to_string(plan.size()) + " cards";
    const int moves = Minigame_CountShuffleMoves(plan);
    if (moves > 70 || moves < 40)
        return std::to_string(moves) + " moves";
    std::vector<int> standing(size_t(count), 0);
    for (int c = 0; c < count; ++c) {
        float last = 0.0f;
        int slot = c;
        for (const SCardShuffleMove& m : plan[size_t(c)]) {
            if (m.slot < 0 || m.slot >= count || m.slot == slot)
                return "card " + std::to_string(c) + " moves to slot " + std::to_string(m.slot);
            if (m.startTime < last || m.duration < 208.0f || m.duration > 460.0f)
                return "card " + std::to_string(c) + " move timing";
            last = m.startTime;
            slot = m.slot;
        }
        ++standing[size_t(slot)];
    }
    if (std::count(standing.begin(), standing.end(), 1) != count)
        return "two cards end in one slot";
    return "";
}

TEST(CardShufflePlan, EveryLaunchSeedEndsWithinTheMessagesMoves)
{
    // One thread per row size: 3 x 65535 plans.
    std::vector<std::string> faults(3);
    std::vector<std::thread> threads;
    for (int count = 4; count <= 6; ++count)
        threads.emplace_back([count, &faults] {
            SRandomGenerator rng;
            for (int seed = 0; seed <= 65534; ++seed) {
                Eng_SeedRandomGenerator(rng, seed);
                SCardShufflePlanRun run;
                const CardShufflePlan plan = Minigame_PlanShuffle(rng, count, &run);
                const std::string fault = CheckPlan(plan, count, run);
                if (!fault.empty()) {
                    faults[size_t(count - 4)] = "seed " + std::to_string(seed) + ": " + fault;
                    return;
                }
            }
        });
    for (std::thread& t : threads)
        t.join();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(faults[size_t(i)], "") << "count " << i + 4;
}

TEST(CardShufflePlan, OneSeedPlansAlikeOnEveryMachine)
{
    for (const int count : {4, 6}) {
        const CardShufflePlan a = Minigame_PlanShuffle(uint16_t(4321), count);
        const CardShufflePlan b = Minigame_PlanShuffle(uint16_t(4321), count);
        ASSERT_EQ(a.size(), b.size());
        for (size_t c = 0; c < a.size(); ++c) {
            ASSERT_EQ(a[c].size(), b[c].size());
            for (size_t k = 0; k < a[c].size(); ++k) {
                EXPECT_EQ(a[c][k].startTime, b[c][k].startTime);
                EXPECT_EQ(a[c][k].slot, b[c][k].slot);
                EXPECT_EQ(a[c][k].duration, b[c][k].duration);
            }
        }
    }
}

// The first moves of a row of four: two chains of two moves, then the third chain, which starts once
// the card coming home to the second chain's hole is half way there. While two slots stand empty
// and no departure is pending, the simulated clock moves one update at a time and the travelling
// cards with it, once: the third chain starts at 666, not earlier.
TEST(CardShufflePlan, BetweenChainsTheClockKeepsTheCardsPace)
{
    const CardShufflePlan plan = Minigame_PlanShuffle(uint16_t(2), 4);
    struct SCase {
        int card;
        size_t move;
        float start;
        int32_t slot;
        float duration;
    };
    const SCase cases[] = {{0, 0, 0, 1, 460},   {1, 0, 64, 0, 447},  {2, 0, 280, 3, 436},
                           {3, 0, 453, 2, 424}, {1, 1, 666, 3, 413}, {2, 1, 803, 1, 402}};
    ASSERT_EQ(plan.size(), 4u);
    for (const SCase& c : cases) {
        ASSERT_GT(plan[size_t(c.card)].size(), c.move) << "card " << c.card;
        const SCardShuffleMove& m = plan[size_t(c.card)][c.move];
        EXPECT_EQ(m.startTime, c.start) << "card " << c.card << " move " << c.move;
        EXPECT_EQ(m.slot, c.slot) << "card " << c.card << " move " << c.move;
        EXPECT_EQ(m.duration, c.duration) << "card " << c.card << " move " << c.move;
    }
}

} // namespace
