#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "engine/math_utils.h"
#include "engine/random.h"

namespace {

// Outputs taken from a generator between two copies of it.
int OutputsTaken(SMersenneTwister before, const SMersenneTwister& after)
{
    for (int n = 0; n < 100; ++n) {
        if (std::memcmp(&before, &after, sizeof before) == 0)
            return n;
        before.Next();
    }
    return -1;
}

} // namespace

TEST(RandomCore, MatchesThePublishedSequence)
{
    SMersenneTwister mt(5489u);
    EXPECT_EQ(mt.Next(), 3499211612u);
    for (int i = 2; i < 10000; ++i)
        mt.Next();
    EXPECT_EQ(mt.Next(), 4123659995u);

    // Seeding is the standard one for every seed: the library engine is the same twister.
    for (uint32_t seed : {0u, 1u, 0x80000000u, 0xFFFFFFFFu}) {
        SMersenneTwister ours(seed);
        std::mt19937 reference(seed);
        for (int i = 0; i < 1500; ++i)
            ASSERT_EQ(ours.Next(), uint32_t(reference())) << "seed " << seed << " output " << i;
    }
}

TEST(RandomCore, CopiesContinueFromWhereTheyWereTaken)
{
    SMersenneTwister mt(42u);
    for (int i = 0; i < 700; ++i) // across a regeneration of the state
        mt.Next();
    SMersenneTwister copy = mt;
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(copy.Next(), mt.Next());
}

TEST(RandomDraws, ReproduceTheReferenceDraws)
{
    struct Case {
        int a, b;
        std::vector<int> expected;
    };
    for (const Case& c : {Case{1, 6, {3, 1, 3, 6, 5}}, Case{0, 99, {12, 2, 34, 85, 4}}}) {
        g_Random.Seed(5489u);
        for (int want : c.expected)
            EXPECT_EQ(Eng_RandomInt(c.a, c.b), want) << c.a << ".." << c.b;
    }
    g_Random.Seed(5489u);
    for (float want : {0.8147237f, 0.1354770f, 0.9057919f})
        EXPECT_FLOAT_EQ(Eng_RandomFloat(0.0f, 1.0f), want);
}

TEST(RandomDraws, ShuffleReproducesTheReferenceOrder)
{
    g_Random.Seed(5489u);
    std::vector<int> v = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    Evt_ShuffleIntVector(v);
    EXPECT_EQ(v, (std::vector<int>{4, 0, 3, 1, 5, 7, 6, 2, 9, 8}));
    // The shuffle advanced g_Random itself: one output per step here.
    SMersenneTwister fresh(5489u);
    EXPECT_EQ(OutputsTaken(fresh, g_Random), 9);

    // Lists of 0 and 1 elements take no output.
    SMersenneTwister before = g_Random;
    std::vector<int> empty, one = {7};
    Evt_ShuffleIntVector(empty);
    Evt_ShuffleIntVector(one);
    EXPECT_EQ(OutputsTaken(before, g_Random), 0);
    EXPECT_EQ(one, std::vector<int>{7});
}

TEST(RandomDraws, RangeEdges)
{
    SMersenneTwister mt(5489u);
    SMersenneTwister start = mt;
    EXPECT_EQ(Eng_DrawRandomInt(mt, 17, 17), 17);
    EXPECT_EQ(OutputsTaken(start, mt), 0);

    // The whole 32-bit range: a + r for one output r.
    SMersenneTwister probe = mt;
    uint32_t r = probe.Next();
    EXPECT_EQ(Eng_DrawRandomInt(mt, -2147483647 - 1, 2147483647), int(0x80000000u + r));
    EXPECT_EQ(OutputsTaken(start, mt), 1);

    // A power-of-two range accepts every output: r mod 2^k.
    probe = mt;
    r = probe.Next();
    EXPECT_EQ(Eng_DrawRandomInt(mt, 0, 1023), int(r % 1024));
}

TEST(RandomDraws, RejectsTheOutputsAboveTheLastWholeRange)
{
    // n = 3 * 2^30: floor(0xFFFFFFFF / n) = 1, so every output r >= n is drawn again.
    const int a = -1610612736, b = 1610612735;
    const uint32_t n = 3221225472u;
    SMersenneTwister mt(5489u), raw(5489u);
    int rejected = 0;
    for (int i = 0; i < 200; ++i) {
        int value = Eng_DrawRandomInt(mt, a, b);
        uint32_t r;
        while ((r = raw.Next()) >= n)
            ++rejected;
        ASSERT_EQ(value, int(uint32_t(a) + r)) << "draw " << i;
        ASSERT_GE(value, a);
        ASSERT_LE(value, b);
    }
    EXPECT_GT(rejected, 20); // about one output in four is refused
}

TEST(RandomDraws, FloatFractionAtTheTop)
{
    EXPECT_EQ(Eng_RandomOutputToFraction(0xFFFFFF80u), 1.0f);
    EXPECT_EQ(Eng_RandomOutputToFraction(0xFFFFFFFFu), 1.0f);
    EXPECT_EQ(Eng_RandomOutputToFraction(0xFFFFFF7Fu), 0.99999994f);
    EXPECT_EQ(Eng_RandomOutputToFraction(0u), 0.0f);

    // f = 1 gives b exactly; a > b gives values between b and a.
    SMersenneTwister mt(5489u);
    for (int i = 0; i < 1000; ++i) {
        float v = Eng_DrawRandomFloat(mt, 5.0f, -3.0f);
        ASSERT_LE(v, 5.0f);
        ASSERT_GE(v, -3.0f);
    }
}

TEST(RandomDraws, SavingAndRestoringRepeatsTheDraws)
{
    g_Random.Seed(99u);
    Eng_RandomInt(0, 10);
    SMersenneTwister saved;
    EXPECT_EQ(Eng_SaveRandomState(&saved), &saved);
    std::vector<int> first;
    for (int i = 0; i < 5; ++i)
        first.push_back(Eng_RandomInt(0, 1000000));
    float f1 = Eng_RandomFloat(-1.0f, 1.0f);
    Eng_RestoreRandomState(saved);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Eng_RandomInt(0, 1000000), first[size_t(i)]);
    EXPECT_EQ(Eng_RandomFloat(-1.0f, 1.0f), f1);
}

TEST(RandomGenerator, SeededObjectsAgreeAndFreshOnesDiffer)
{
    SRandomGenerator a, b;
    EXPECT_EQ(a.intRange[0], 0);
    EXPECT_EQ(a.intRange[1], 2147483647);
    EXPECT_EQ(a.floatRange[0], 0.0f);
    EXPECT_EQ(a.floatRange[1], 1.0f);
    // Two fresh objects take their seeds from the system's random source.
    EXPECT_NE(std::memcmp(&a.generator, &b.generator, sizeof a.generator), 0);

    // A negative seed is its unsigned 32-bit value; the next output is the seed's first.
    Eng_SeedRandomGenerator(a, -1);
    EXPECT_EQ(a.generator.Next(), SMersenneTwister(0xFFFFFFFFu).Next());
    Eng_SeedRandomGenerator(a, 2024);
    Eng_SeedRandomGenerator(b, 2024);
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(Eng_RandomGeneratorInt(a, 1, 6), Eng_RandomGeneratorInt(b, 1, 6));
        ASSERT_EQ(Eng_RandomGeneratorFloat(a, 0.0f, 2.0f), Eng_RandomGeneratorFloat(b, 0.0f, 2.0f));
    }

    // The object's draws are the global draws on its own generator, g_Random untouched.
    Eng_SeedRandomGenerator(a, 5489);
    SMersenneTwister global = g_Random;
    EXPECT_EQ(Eng_RandomGeneratorInt(a, 1, 6), 3);
    EXPECT_EQ(std::memcmp(&global, &g_Random, sizeof global), 0);
}

TEST(RandomSetUp, ReseedsTheGlobalGeneratorFromTheSystem)
{
    g_Random.Seed(5489u);
    Eng_InitMathTables();
    SMersenneTwister defaultSeeded(5489u);
    EXPECT_EQ(g_Random.index, SMersenneTwister::kStateWords); // the next output is a seed's first
    EXPECT_NE(std::memcmp(&g_Random.state, &defaultSeeded.state, sizeof defaultSeeded.state), 0);
}
