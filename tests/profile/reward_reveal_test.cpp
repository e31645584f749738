// The bonus rewards' reveal: the bag's frames and the glow over time, where the boxes and the
// rewards stand, the candy icons' thresholds, the digits, and what is refused.
#include <gtest/gtest.h>

#include "frontend/menu_character.h"
#include "profile/results/results_state.h"
#include "profile/results/reward_reveal.h"

namespace {

// Checks the bonus reward screen at two levels. Most cases pass a hand-built reward list and an
// SRevealInput to Profile_LayoutRewardReveal and compare the returned rectangles, heights and
// digits with pixel values worked out for a 1280 x 720 screen, whose centre is (640, 360). The
// last case drives the open, draw and release calls instead and reads their effect in the global
// g_RewardReveal, which outlives a single call and is therefore released before and after.
SRewardEntry Reward(int32_t kind, int32_t value)
{
    SRewardEntry e;
    e.kind = kind;
    e.value = value;
    return e;
}

// Frame 60 is past frame 50, where the bag reaches its last picture, so cases using this default
// get their rewards laid out. The case about the opening itself overrides t.
SRevealInput Open(int style = 0, int32_t pending = 0)
{
    SRevealInput in;
    in.w = 1280;
    in.h = 720;
    in.t = 60;
    in.style = style;
    in.pendingExperience = pending;
    return in;
}

TEST(RewardReveal, TheBagOpensOverSevenFramesAndTheGlowGrowsFrom34To40)
{
    // Frames are sampled at step edges, such as 27 and 28. The glow's half size rises evenly from
    // 0 at frame 34 to 256 at frame 40 and is cut to a whole number: frame 39 gives 256 * 5 / 6 =
    // 213.
    const struct {
        int t, frame, glow;
    } cases[] = {{0, 0, 0},   {27, 0, 0},  {28, 1, 0},    {33, 1, 0},   {34, 2, 0},   {37, 2, 128},
                 {39, 2, 213}, {40, 3, 256}, {44, 4, 256}, {46, 5, 256}, {50, 6, 256}, {500, 6, 256}};
    for (const auto& c : cases) {
        EXPECT_EQ(Profile_RevealBagFrame(c.t), c.frame) << c.t;
        EXPECT_EQ(Profile_RevealGlowHalf(c.t), c.glow) << c.t;
    }
    SRevealInput in = Open();
    in.t = 40;
    const SRevealLayout L = Profile_LayoutRewardReveal({}, in);
    // The glow is centred 30 px below the middle of the screen, while the bag's 512 px square is
    // centred exactly.
    EXPECT_EQ(L.glowRect, (SRevealRect{640 - 256, 360 - 256 + 30, 640 + 256, 360 + 256 + 30}));
    EXPECT_EQ(L.glowFrame, 1);
    EXPECT_EQ(L.bagRect, (SRevealRect{384, 104, 896, 616}));
    EXPECT_TRUE(L.items.empty()) << "the rewards show only once the bag is open";
}

TEST(RewardReveal, BoxesStandBehindRewardsOneToNMinusOneAndTheRowIsCentred)
{
    const auto row = [](int n) {
        std::vector<SRewardEntry> r(size_t(n), Reward(RESULT_REWARD_DICE, 3));
        return Profile_LayoutRewardReveal(r, Open());
    };
    // The box count is one less than the reward count, so an empty row has to be held at no boxes
    // instead of -1.
    EXPECT_TRUE(row(0).boxes.empty());
    EXPECT_TRUE(row(0).items.empty());
    const SRevealLayout one = row(1);
    ASSERT_EQ(one.items.size(), 1u);
    EXPECT_TRUE(one.boxes.empty());
    EXPECT_EQ(one.items[0].centreX, 640);
    EXPECT_TRUE(one.items[0].backplate);
    EXPECT_EQ(one.items[0].plate, (SRevealRect{640 - 149, 360 - 59, 640 + 149, 360 + 59}));
    // Cells are 128 px apart and the first stands at 640 - 64 * (n - 1): 640 for one reward, 512
    // for three.
    const SRevealLayout three = row(3);
    ASSERT_EQ(three.items.size(), 3u);
    ASSERT_EQ(three.boxes.size(), 2u);
    for (int v = 0; v < 3; ++v)
        EXPECT_EQ(three.items[size_t(v)].centreX, 640 - 128 + 128 * v);
    // Each box under its own reward (rewards 1 and 2), not 64 px to its right.
    EXPECT_EQ(three.boxes[0], (SRevealRect{640 - 96, 360 + 54, 640 + 96, 360 + 246}));
    EXPECT_EQ(three.boxes[1], (SRevealRect{768 - 96, 360 + 54, 768 + 96, 360 + 246}));
    EXPECT_FALSE(three.items[1].backplate);
}

TEST(RewardReveal, TheRunningHeightFollowsDiceAndFiguresAndAmountsShowTheirDigits)
{
    SRevealInput in = Open();
    // Fixed counters keep the animation out of the expected pixels; at 0 the bob's sine is 0.
    in.bobCounter = 0;
    in.swayCounter = 0;
    // Candies after a dice skin sit at H/2 + 100; after a figure at its bob; first at H/2.
    auto afterDice = Profile_LayoutRewardReveal({Reward(RESULT_REWARD_DICE, 1), Reward(RESULT_REWARD_EVENT_CURRENCY, 7)}, in);
    EXPECT_EQ(afterDice.items[0].picture, (SRevealRect{576 - 32, 460 - 32, 576 + 32, 460 + 32}));
    EXPECT_EQ(afterDice.items[1].y, 460);
    ASSERT_EQ(afterDice.items[1].digitCount, 1);
    EXPECT_EQ(afterDice.items[1].digits[0], 7);
    EXPECT_EQ(afterDice.items[1].digitRects[0], (SRevealRect{704 - 32, 428, 704 + 32, 492}));

    in.bobCounter = 12; // sin(2 pi 12/50) = 0.998: the bob 19 px up
    auto afterFigure =
        Profile_LayoutRewardReveal({Reward(RESULT_REWARD_LOOK, 0), Reward(RESULT_REWARD_VORNS, 40)}, in);
    // The figure stands at 360 - 19 + 100 = 441, and the amount after it takes over that height.
    EXPECT_EQ(afterFigure.items[0].y, 360 - 19 + 100);
    EXPECT_EQ(afterFigure.items[0].picture, (SRevealRect{576 - 120, 441 - 118, 576 + 120, 441 + 120}));
    const SRevealItem& vorns = afterFigure.items[1];
    EXPECT_EQ(vorns.y, 441);
    ASSERT_EQ(vorns.digitCount, 2);
    EXPECT_EQ(vorns.digits[0], 4);
    EXPECT_EQ(vorns.digits[1], 0);
    // Two digits are 64 px squares centred 30 px left and right of the cell's centre, here 674 and
    // 734, so they overlap by 4 px. A single digit is centred on the cell.
    EXPECT_EQ(vorns.digitRects[0], (SRevealRect{704 - 62, 441 - 32, 704 + 2, 441 + 32}));
    EXPECT_EQ(vorns.digitRects[1], (SRevealRect{704 - 2, 441 - 32, 704 + 62, 441 + 32}));

    // The bob counter is still 12, yet the height is a plain 360: with no figure before it, an
    // amount does not bob.
    auto first = Profile_LayoutRewardReveal({Reward(RESULT_REWARD_EVENT_CURRENCY, 3)}, in);
    EXPECT_EQ(first.items[0].y, 360);
    EXPECT_FALSE(first.items[0].backplate) << "candies have no backplate";
}

TEST(RewardReveal, TheLargeCandyIconTakesTheStylesThresholds)
{
    // The amounts lie on both sides of each limit for the large icon. With nothing pending the
    // limit is 15 in style 0 and 12 in style 1; with 5 pending it is 40 and 32. Style 2 shows no
    // icon even at 99, but still has its two digits.
    const struct {
        int style;
        int32_t pending, amount;
        bool icon, large;
    } cases[] = {{0, 0, 15, true, true},  {0, 0, 14, true, false}, {0, 5, 39, true, false},
                 {0, 5, 40, true, true},  {1, 0, 12, true, true},  {1, 0, 11, true, false},
                 {1, 5, 32, true, true},  {1, 5, 31, true, false}, {2, 0, 99, false, false}};
    for (const auto& c : cases) {
        const auto L = Profile_LayoutRewardReveal({Reward(RESULT_REWARD_EVENT_CURRENCY, c.amount)}, Open(c.style, c.pending));
        EXPECT_EQ(L.items[0].hasIcon, c.icon) << c.style << " " << c.amount;
        EXPECT_EQ(L.items[0].large, c.large) << c.style << " " << c.pending << " " << c.amount;
        EXPECT_EQ(L.items[0].digitCount, c.amount >= 10 ? 2 : 1);
    }
}

TEST(RewardReveal, UnknownKindsAndBadValuesTakeACellButShowNothing)
{
    // The first three entries have no picture: an unknown kind, then a look and a dice index out
    // of range. Amounts are clamped to 0..99 instead of being dropped, so 123 reads 99 and -1
    // reads a single 0.
    const auto L = Profile_LayoutRewardReveal({Reward(2, 5), Reward(RESULT_REWARD_LOOK, 54), Reward(RESULT_REWARD_DICE, 999),
                                               Reward(RESULT_REWARD_VORNS, 123), Reward(RESULT_REWARD_EVENT_CURRENCY, -1)},
                                              Open());
    ASSERT_EQ(L.items.size(), 5u);
    EXPECT_EQ(L.items[4].centreX, 640 + 256) << "the unknown kind kept its cell";
    for (int v = 0; v < 3; ++v) {
        EXPECT_EQ(L.items[size_t(v)].picture, SRevealRect()) << v;
        // A refused dice skin does not add the 100 px a valid one does, so the running height
        // stays at H/2.
        EXPECT_EQ(L.items[size_t(v)].y, 360) << v;
        EXPECT_FALSE(L.items[size_t(v)].backplate);
    }
    EXPECT_EQ(L.items[3].digits[0], 9);
    EXPECT_EQ(L.items[3].digits[1], 9);
    EXPECT_EQ(L.items[4].digitCount, 1);
    EXPECT_EQ(L.items[4].digits[0], 0);
}

TEST(RewardReveal, OpeningStartsAtStateHundredAndTheFiftiethFrameOpensTheBag)
{
    // The state is global, so it is cleared first; a draw with no reveal open must then leave the
    // timer alone.
    Profile_ReleaseRewardReveal();
    Profile_DrawRewardReveal();
    EXPECT_EQ(g_RewardReveal.timer, 0) << "nothing before a reveal is opened";
    Profile_OpenRewardReveal({Reward(RESULT_REWARD_LOOK, 0), Reward(RESULT_REWARD_LOOK, 99), Reward(9, 0)}, 0);
    EXPECT_EQ(g_RewardReveal.state, kRewardRevealOpening);
    // There is one entry per reward, even for kind 9, so a reward and its figure share an index.
    EXPECT_EQ(g_RewardReveal.figures.size(), 3u);
    EXPECT_FALSE(g_RewardReveal.figures[0]->GetLooks().empty());
    EXPECT_TRUE(g_RewardReveal.figures[1]->GetLooks().empty()) << "a roster index out of range has no figure";
    // Fifty draws are not enough: the state changes in the 51st, and the timer, which counts the
    // draws, then reads 51.
    for (int i = 0; i < 50; ++i)
        Profile_DrawRewardReveal();
    EXPECT_EQ(g_RewardReveal.state, kRewardRevealOpening);
    Profile_DrawRewardReveal();
    EXPECT_EQ(g_RewardReveal.state, kRewardRevealOpen);
    EXPECT_EQ(g_RewardReveal.timer, 51);
    // Opening again without a release starts over and drops the old figures.
    Profile_OpenRewardReveal({}, 1);
    EXPECT_EQ(g_RewardReveal.state, kRewardRevealOpening);
    EXPECT_TRUE(g_RewardReveal.figures.empty());
    Profile_ReleaseRewardReveal();
    EXPECT_EQ(g_RewardReveal.visible, 0);
}

} // namespace
