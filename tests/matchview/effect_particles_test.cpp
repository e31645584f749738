// Effect particles: what each kind takes from the spawn arguments, delayed starts, the kinds that
// fade per drawn frame, the newest of a kind, removal, the particles a pass spawns, and the star
// clouds of the green ring.
#include "board/star_cloud.h"
#include "engine/random.h"
#include "match/state/unit_motions.h"
#include "tests/matchview/view_test_support.h"

namespace {

using viewtest::ViewTest;

class EffectParticles : public ViewTest {
protected:
    SEffectParticle Spawn(int kind, int age = 0, int p4 = 3)
    {
        View_SpawnEffectParticle(kind, age, 1, View_Point(10.0f, 20.0f, 30.0f), 0.5f, 0.7f, 0.6f, 0.02f, p4);
        return g_EffectParticles.back();
    }
    // n updates, one per drawn frame or `perFrame` per frame.
    void Run(int n, int perFrame = 1)
    {
        g_UpdatesPerFrame = perFrame;
        for (int i = 0; i < n; ++i) {
            ++g_UpdateCounter;
            View_UpdateEffectParticles();
        }
    }
};

TEST_F(EffectParticles, EachKindTakesItsArgumentsAsItsTableSays)
{
    struct Case {
        int kind;
        float scale, limit, alpha, speed, z;
        int extra;
    } cases[] = {
        {1, 0.0f, 0.7f, 0.6f, 0.0f, 10.0f, 0},   {11, 0.0f, 0.7f, 0.6f, 0.0f, 10.0f, 0},
        {2, 0.7f, 2.0f, 0.6f, 0.0f, 30.0f, 0},   {3, 0.7f, 1.4f, 0.6f, 0.0f, 30.0f, 3},
        {4, 0.7f, 1.0f, 0.6f, 0.02f, 30.0f, 3},  {13, 0.7f, 1.0f, 0.6f, 0.02f, 30.0f, 3},
        {6, 0.7f, 0.0f, 0.6f, 0.02f, 30.0f, 3},  {9, 0.7f, 0.0f, 0.6f, 0.02f, 30.0f, 3},
        {12, 0.7f, 2.0f, 0.6f, 0.02f, 30.0f, 3},
    };
    for (const Case& c : cases) {
        const SEffectParticle p = Spawn(c.kind, -4);
        EXPECT_EQ(p.kind, c.kind);
        EXPECT_EQ(p.state, 100);
        EXPECT_EQ(p.age, -4);
        EXPECT_FLOAT_EQ(p.clock, -4.0f);
        EXPECT_EQ(p.owner, 1);
        EXPECT_FLOAT_EQ(p.angle, 0.5f);
        EXPECT_FLOAT_EQ(p.scale, c.scale) << c.kind;
        EXPECT_FLOAT_EQ(p.limit, c.limit) << c.kind;
        EXPECT_FLOAT_EQ(p.alpha, c.alpha) << c.kind;
        EXPECT_FLOAT_EQ(p.speed, c.speed) << c.kind;
        EXPECT_FLOAT_EQ(p.z, c.z) << c.kind;
        EXPECT_EQ(p.extra, c.extra) << c.kind;
    }
    // Kind 5 exists only as kind 4's trail; 0 and 15 are nothing.
    const size_t count = g_EffectParticles.size();
    for (int kind : {0, 5, 15, -1})
        View_SpawnEffectParticle(kind, 0, -1, View_Point(0, 0, 0), 0, 1, 1, 0, 0);
    EXPECT_EQ(g_EffectParticles.size(), count);
}

TEST_F(EffectParticles, ANegativeStartAgeHoldsTheParticleStill)
{
    Spawn(2, -3);
    Run(3);
    EXPECT_EQ(g_EffectParticles[0].age, 0);
    EXPECT_FLOAT_EQ(g_EffectParticles[0].alpha, 0.6f);
    EXPECT_EQ(g_EffectParticles[0].frameAge, 0);
    Run(1);
    EXPECT_EQ(g_EffectParticles[0].age, 1);
    EXPECT_FLOAT_EQ(g_EffectParticles[0].alpha, 0.55f);
}

TEST_F(EffectParticles, ScalpelFlashesAndSmokePuffsFadePerDrawnFrame)
{
    Spawn(12);
    Spawn(14);
    Spawn(2);
    // Three updates a frame: only every third counts a frame.
    Run(6, 3);
    EXPECT_NEAR(g_EffectParticles[0].alpha, 0.6f - 2 * 0.08f, 1e-5f);
    EXPECT_NEAR(g_EffectParticles[1].alpha, 0.6f - 2 * 0.016f, 1e-5f);
    EXPECT_NEAR(g_EffectParticles[2].alpha, 0.6f - 6 * 0.05f, 1e-5f);
    EXPECT_EQ(g_EffectParticles[0].frameAge, 2);
    EXPECT_EQ(g_EffectParticles[0].age, 6);
}

TEST_F(EffectParticles, FindingAKindGivesItsNewestParticle)
{
    Spawn(6);
    Spawn(8);
    Spawn(6);
    Spawn(9);
    EXPECT_EQ(View_FindEffectParticle(6), 2);
    EXPECT_EQ(View_FindEffectParticle(9), 3);
    EXPECT_EQ(View_FindEffectParticle(7), -1);
}

TEST_F(EffectParticles, FadedParticlesLeaveAndTheRestCloseUpInOrder)
{
    Spawn(2);  // 0.6 / 0.05: gone in its 12th update
    Spawn(8);
    Spawn(2, -5);
    Run(12);
    ASSERT_EQ(g_EffectParticles.size(), 2u);
    EXPECT_EQ(g_EffectParticles[0].kind, 8);
    EXPECT_EQ(g_EffectParticles[1].kind, 2);
    // Confetti is taken out once its last frame has shown.
    View_ClearEffectParticles();
    Spawn(13);
    Run(kConfettiEndFrameAge - 1);
    EXPECT_EQ(g_EffectParticles.size(), 1u);
    Run(1);
    EXPECT_TRUE(g_EffectParticles.empty());
}

TEST_F(EffectParticles, ParticlesSpawnedByThePassJoinAfterIt)
{
    // A travelling emitter leaves a blue trail every sixth update and is gone at age 80.
    Spawn(4);
    Run(1);
    ASSERT_EQ(g_EffectParticles.size(), 2u);
    EXPECT_EQ(g_EffectParticles[1].kind, 5);
    EXPECT_EQ(g_EffectParticles[1].age, 0);
    EXPECT_FLOAT_EQ(g_EffectParticles[1].scale, 0.8f);
    EXPECT_FLOAT_EQ(g_EffectParticles[1].limit, 1.4f);
    EXPECT_TRUE(g_PendingEffectParticles.empty());
    // Updated at ages 0 to 79, taken out at the update that finds it 80.
    Run(79);
    EXPECT_EQ(View_FindEffectParticle(4), 0);
    Run(1);
    EXPECT_EQ(View_FindEffectParticle(4), -1);
    EXPECT_EQ(std::count_if(g_EffectParticles.begin(), g_EffectParticles.end(),
                            [](const SEffectParticle& p) { return p.kind == 5; }),
              14);
}

TEST_F(EffectParticles, TheGreenRingHandsItsStarCloudsToTheObjectPool)
{
    Spawn(7);
    Run(1);
    // At age 0: nine clouds, pi / 4 apart from -pi to pi.
    EXPECT_EQ(g_MatchObjectPool.animatableLive.size(), 9u);
    View_ClearMatchObjects();
    Run(40);
    EXPECT_EQ(g_MatchObjectPool.animatableLive.size(), 9u);
    View_ClearMatchObjects();
    Run(80);
    // Past age 80 they come pi / 16 apart.
    EXPECT_EQ(g_MatchObjectPool.animatableLive.size(), 9u + 33u);
}

TEST_F(EffectParticles, ASmokeColumnShakesItsOwnerOnce)
{
    View_SpawnEffectParticle(11, 0, 2, View_Point(0, 0, 0), 0.0f, 0.1f, 1.0f, 0.0f, 0);
    Run(60);
    EXPECT_EQ(P(2).motionKind, 8);
    EXPECT_EQ(P(2).motionDuration, 380);
    P(2).motionKind = 0;
    Run(60);
    EXPECT_EQ(P(2).motionKind, 0);
    EXPECT_GT(std::count_if(g_EffectParticles.begin(), g_EffectParticles.end(),
                            [](const SEffectParticle& p) { return p.kind == 2; }),
              0);
}

// What the particles, their star clouds and the units' shakes draw at random is only shown: the match's generator,
// which the rules and the computer players draw from, is left where it was.
TEST_F(EffectParticles, TheEffectsNeverDrawFromTheMatchsGenerator)
{
    for (int kind = 1; kind <= 14; ++kind)
        View_SpawnEffectParticle(kind, 0, 2, View_Point(0, 0, 0), 0.0f, 0.1f, 1.0f, 0.02f, 0);
    for (int32_t motion : {15, 19, 21})
        Match_SetPlayerMotion(int(motion % 4), motion, 200, 1.0f, 1.0f, 1.0f, 1.0f);
    const SMersenneTwister before = g_Random;
    for (int i = 0; i < 300; ++i) {
        ++g_UpdateCounter;
        View_UpdateEffectParticles();
        View_UpdateMatchObjects();
        Match_UpdatePlayerMotions();
    }
    SMersenneTwister expected = before;
    EXPECT_EQ(g_Random.Next(), expected.Next());
}

} // namespace
