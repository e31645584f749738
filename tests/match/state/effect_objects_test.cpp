/*
 * Checks the short-lived objects drawn over the board: texts that fade in, rise and fade out, and
 * clouds of drifting stars. Both advance by one frame for each Update, so the tests count updates
 * and look at chosen frames. Clouds draw their stars from g_Random, which is seeded before a cloud
 * is built. The later star tests run twins side by side, one read at every update and one read
 * rarely, because reading must never change how a star moves or when it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/floating_text.h"
#include "board/star_cloud.h"
#include "engine/random.h"
#include "tests/board/board_test_support.h"

namespace {

TEST(FloatingText, FadesInHoldsRisesAndFadesOut)
{
    CQZAGameObject_2DFloatingText t(Board_Vector(0, 0, 0), "+10", -1, 1.0f, 10);
    t.SetOffset(40, 20);
    for (int i = 0; i < 4; ++i)
        t.Update();
    EXPECT_LT(t.GetAlpha(), 1.0f);
    t.Update();
    // The fifth update completes the fade-in.
    EXPECT_FLOAT_EQ(t.GetAlpha(), 1.0f);
    EXPECT_EQ(t.GetOffsetY(), 19); // frame 0 rose
    for (int i = 5; i < 160; ++i)
        t.Update();
    EXPECT_FLOAT_EQ(t.GetAlpha(), 1.0f);
    // The text rises by 1 every eighth frame. Frames 0 to 152 hold 152 / 8 + 1 = 20 such steps,
    // which use up the whole offset of 20.
    EXPECT_EQ(t.GetOffsetY(), 20 - 20); // frames 0, 8, ..., 152
    int fading = 0;
    // The limit of 200 keeps a text that never finishes from hanging the test. The fade takes 100
    // updates, with one more allowed for rounding.
    while (!t.IsDone() && fading < 200)
        t.Update(), ++fading;
    EXPECT_GE(fading, 100);
    EXPECT_LE(fading, 101);

    // New text revives a finished object at full alpha, without a second fade-in, and puts it back
    // at the offset it was given.
    t.SetText("+30", 30);
    EXPECT_FALSE(t.IsDone());
    EXPECT_FLOAT_EQ(t.GetAlpha(), 1.0f);
    EXPECT_EQ(t.GetOffsetY(), 20);
    EXPECT_EQ(t.GetValue(), 30);
}

TEST(FloatingText, AGainNearAnExistingTextAddsToIt)
{
    g_Players.clear();
    g_Players.emplace_back();
    Match_ShowPlayerGainText(0, 10, 0xFFFFFFFF);
    // Nearness is judged on each axis: 9 and -9 still merge though the straight distance is about
    // 12.7, while 10 on one axis does not. The merged text stays at its first place, or the third
    // gain would be near it too.
    g_Players[0].boardPos = Board_Vector(9, -9, 0);
    Match_ShowPlayerGainText(0, 5, 0xFFFFFFFF);
    ASSERT_EQ(g_Players[0].floatingTexts.size(), 1u);
    EXPECT_EQ(g_Players[0].floatingTexts[0]->GetText(), "+15");
    g_Players[0].boardPos = Board_Vector(10, 0, 0);
    Match_ShowPlayerGainText(0, 1, 0xFFFFFFFF);
    EXPECT_EQ(g_Players[0].floatingTexts.size(), 2u);
    g_Players.clear();
}

TEST(StarCloud, AShortCloudMakesOneBurstAndFinishes)
{
    g_Random.Seed(7u);
    CQZAGameObject_StarCloud cloud(Board_Vector(0, 0, 0), 160, 20, 50);
    size_t stars = cloud.Stars().size();
    EXPECT_GE(stars, 20u);
    EXPECT_LE(stars, 50u);
    for (const auto& s : cloud.Stars()) {
        // In a cloud this short the stars live as long as the cloud and start at once.
        EXPECT_EQ(s.lifetime, 160);
        EXPECT_EQ(s.delay, 0);
    }
    int updates = 0;
    while (!cloud.IsFinished() && updates < 2000) {
        cloud.Update();
        EXPECT_LE(cloud.Stars().size(), stars);
        ++updates;
    }
    EXPECT_TRUE(cloud.IsFinished());
}

TEST(StarCloud, ALongCloudBurstsAtFourHundredButNotAtEightHundred)
{
    g_Random.Seed(11u);
    CQZAGameObject_StarCloud cloud(Board_Vector(0, 0, 0), 900, 20, 20);
    for (const auto& s : cloud.Stars()) {
        EXPECT_EQ(s.lifetime, 400);
        EXPECT_LE(s.delay, 240);
    }
    for (int f = 0; f < 400; ++f)
        cloud.Update();
    size_t before = cloud.Stars().size();
    cloud.Update(); // frame 400
    // Minimum and maximum are both 20, so a burst adds exactly 20 stars. No star of the first
    // burst has ended by this frame.
    EXPECT_EQ(cloud.Stars().size(), before + 20);
    for (int f = 401; f < 800; ++f)
        cloud.Update();
    before = cloud.Stars().size();
    cloud.Update(); // frame 800: 800 is not below 900 - 400
    EXPECT_LE(cloud.Stars().size(), before);
}

TEST(StarCloud, AStarAtItsTargetStopsButKeepsFading)
{
    CQZAGameObject_StarCloudStar s(Board_Vector(0, 0, 99.5f), Board_Vector(0, 0, 100), 1, 0, 10);
    s.alpha = 0.5f;
    // The age equals the star's lifetime of 10, so the next update already fades it.
    s.age = 10;
    s.Update();
    // The star is half a unit short and would overshoot with a speed of 1. It stays where it is
    // and is not moved onto the target.
    EXPECT_FLOAT_EQ(s.GetTransform().position.z, 99.5f);
    EXPECT_LT(s.alpha, 0.5f);
}

TEST(StarCloud, AStarReadOnceDriftsExactlyAsOneReadEveryUpdate)
{
    // Delayed, then drifting past its target and back, then fading out.
    const SVector3 start = Board_Vector(1, 2, 3), target = Board_Vector(1.5f, 2.5f, 40);
    CQZAGameObject_StarCloudStar watched(start, target, 0.2f, 0.01f, 400), unread(start, target, 0.2f, 0.01f, 400);
    watched.delay = unread.delay = 30;
    watched.maxAlpha = unread.maxAlpha = 0.9f;
    for (int u = 0; u < 700; ++u) {
        watched.Update();
        unread.Update();
        const SVector3 p = watched.GetTransform().position;
        // Update 20 falls within the delay of 30 and update 150 after it, so both phases are
        // settled by a read once.
        if (u == 20 || u == 150) {
            // A read in the middle settles what is owed and no more.
            const SVector3 q = unread.GetTransform().position;
            EXPECT_EQ(q.x, p.x);
            EXPECT_EQ(q.z, p.z);
        }
    }
    const SVector3 p = watched.GetTransform().position, q = unread.GetTransform().position;
    // The comparison is exact, so settling many updates at once must round just as single steps
    // do.
    EXPECT_EQ(q.x, p.x);
    EXPECT_EQ(q.y, p.y);
    EXPECT_EQ(q.z, p.z);
    EXPECT_EQ(unread.GetSpeed(), watched.GetSpeed());
    // Two stars that never moved would agree as well, so this shows that they did drift.
    EXPECT_GT(p.z, 30.0f);
    EXPECT_EQ(unread.IsDone(), watched.IsDone());
}

TEST(StarCloud, ACloudKeepsAndEndsItsStarsExactlyAsStarsUpdatedEachByItself)
{
    // Long and short clouds, with delays and a second burst: copies of the stars taken at their
    // birth and updated every update must match what the cloud holds, also one never read
    // until the end.
    for (const int32_t lifetime : {160, 900}) {
        g_Random.Seed(uint32_t(lifetime));
        CQZAGameObject_StarCloud read(Board_Vector(0, 0, 0), lifetime, 20, 50);
        std::vector<CQZAGameObject_StarCloudStar> alone = read.Stars();
        int updates = 0;
        for (; !read.IsFinished() && updates < 3000; ++updates) {
            read.Update();
            for (auto& s : alone)
                s.Update();
            // Finished copies go first. What remains must match the front of the cloud's list in
            // the same order, and whatever the cloud holds beyond that was born in this update.
            alone.erase(std::remove_if(alone.begin(), alone.end(), [](const auto& s) { return s.IsDone(); }),
                        alone.end());
            const auto& stars = read.Stars();
            // This has to stop the test before the insert, since a shorter list would put the
            // start of the copied range past its end.
            ASSERT_GE(stars.size(), alone.size()) << lifetime << " update " << updates;
            alone.insert(alone.end(), stars.begin() + std::ptrdiff_t(alone.size()), stars.end());
            for (size_t i = 0; i < stars.size(); ++i) {
                ASSERT_EQ(stars[i].alpha, alone[i].alpha) << lifetime << " update " << updates << " star " << i;
                ASSERT_EQ(stars[i].age, alone[i].age);
            }
        }
        EXPECT_TRUE(read.IsFinished()) << lifetime;
        EXPECT_TRUE(alone.empty());
        EXPECT_GT(updates, lifetime);
        // The same cloud again (the bursts draw from the same generator), read only at its end.
        g_Random.Seed(uint32_t(lifetime));
        CQZAGameObject_StarCloud unread(Board_Vector(0, 0, 0), lifetime, 20, 50);
        // One update fewer than the first cloud needed, so the unread twin must finish on the very
        // same update.
        for (int u = 1; u < updates; ++u) {
            unread.Update();
            ASSERT_FALSE(unread.IsFinished()) << lifetime << " update " << u;
        }
        unread.Update();
        EXPECT_TRUE(unread.IsFinished());
    }
    // Read in the middle of its life, a cloud's stars have had every update so far.
    g_Random.Seed(3u);
    CQZAGameObject_StarCloud cloud(Board_Vector(0, 0, 0), 900, 20, 20);
    for (int u = 0; u < 300; ++u)
        cloud.Update();
    for (const auto& s : cloud.Stars()) {
        // Age also counts during the delay, and 300 updates outlast the longest delay of 240. The
        // second burst at frame 400 has not happened, so every star has the same age.
        EXPECT_EQ(s.age, 300);
        EXPECT_EQ(s.delay, 0);
    }
}

} // namespace
