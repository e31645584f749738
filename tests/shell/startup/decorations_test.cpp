/*
 * Checks how the field's flyers, petals, stars, trail spheres and bubbles spawn, move and
 * disappear. They live in global lists, so a test fills a list or resets a layer, runs the layer's
 * update and looks at what is left. The layers share one spawn timer: at 0 a spawn is due, and a
 * large value keeps new items out of the counts. g_UpdateIndex stands for the update within a
 * frame, and only index 0 moves things. Random values come from a generator apart from the
 * match's, which the last test proves.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/field_flyers.h"
#include "board/field_particles.h"
#include "engine/draw_random.h"
#include "tests/board/board_test_support.h"

namespace {

using boardtest::BoardTest;

// Reseeding before each test gives the same random places and speeds in every run.
class Decorations : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        g_DrawRandom.Seed(20240611u);
    }
    void SetFactor(int setting) { g_Settings.backgroundAnimation = uint8_t(setting); }
};

TEST_F(Decorations, FlyersStandStillAndDoNotSpawnWithAnimationsOff)
{
    Board_ResetFlyerLayer();
    EXPECT_FLOAT_EQ(g_DecorationSpawnTimer, 0.0f);
    EXPECT_GE(g_FieldFlyers.size(), 40u);
    // A reset leaves the flyers ordered by scale, smallest first.
    EXPECT_TRUE(std::is_sorted(g_FieldFlyers.begin(), g_FieldFlyers.end(),
                               [](const SFieldFlyer& a, const SFieldFlyer& b) { return a.scale[0] < b.scale[0]; }));
    SetFactor(0);
    std::vector<SFieldFlyer> before = g_FieldFlyers;
    for (int i = 0; i < 50; ++i)
        Board_UpdateFlyerLayer();
    ASSERT_EQ(g_FieldFlyers.size(), before.size());
    EXPECT_FLOAT_EQ(g_FieldFlyers[0].position.x, before[0].position.x);
    // With the factor back, the first update spawns at once (the timer is 0).
    SetFactor(10);
    Board_UpdateFlyerLayer();
    EXPECT_GT(g_FieldFlyers.size(), before.size());
    // The spawn sets the timer again, so the next one doesn't follow at once.
    EXPECT_GE(g_DecorationSpawnTimer, 9.0f);
}

// The edge check comes before the move and removes only what lies beyond 1500. The flyer at
// exactly 1500 therefore stays, moves past the edge in the same update and is still in the list
// afterwards.
TEST_F(Decorations, FlyersPastTheRightEdgeAreRemovedBeforeTheyMove)
{
    g_FieldFlyers.clear();
    SFieldFlyer at;
    at.kind = 1;
    at.speed = 1;
    at.position = Board_Vector(1500, 0, 1);
    SFieldFlyer past = at;
    past.position.x = 1500.5f;
    g_FieldFlyers = {at, past};
    g_DecorationSpawnTimer = 100.0f;
    Board_UpdateFlyerLayer();
    ASSERT_EQ(g_FieldFlyers.size(), 1u);
    EXPECT_GT(g_FieldFlyers[0].position.x, 1500.0f);
    // Only the first update of a frame moves them.
    g_UpdateIndex = 1;
    float x = g_FieldFlyers[0].position.x;
    Board_UpdateFlyerLayer();
    EXPECT_FLOAT_EQ(g_FieldFlyers[0].position.x, x);
}

// Petals differ from flyers here: the reset leaves a spawn due, and it happens even at factor 0.
// The next 100 updates add nothing more.
TEST_F(Decorations, OnePetalSpawnsAfterAResetWhenAnimationsAreOff)
{
    Board_ResetPetalLayer();
    EXPECT_EQ(g_FieldPetals.size(), 40u);
    SetFactor(0);
    g_UpdateIndex = 1; // spawning runs in every update, moving only in the first
    Board_UpdatePetalLayer();
    EXPECT_EQ(g_FieldPetals.size(), 41u);
    for (int i = 0; i < 100; ++i)
        Board_UpdatePetalLayer();
    EXPECT_EQ(g_FieldPetals.size(), 41u);
    SFieldPetal first = g_FieldPetals[0];
    // Index 0 permits movement, so the petal stands still because of the factor alone.
    g_UpdateIndex = 0;
    Board_UpdatePetalLayer();
    EXPECT_FLOAT_EQ(g_FieldPetals[0].position.y, first.position.y);
    EXPECT_FLOAT_EQ(g_FieldPetals[0].frame, first.frame);
}

TEST_F(Decorations, PetalsAreCappedAndRemovedWhenOld)
{
    // The list is full while a spawn is due, so only the cap can keep the size unchanged.
    g_FieldPetals.assign(kPetalLimit, SFieldPetal());
    g_DecorationSpawnTimer = 0.0f;
    g_UpdateIndex = 1; // spawning only
    Board_UpdatePetalLayer();
    EXPECT_EQ(g_FieldPetals.size(), size_t(kPetalLimit));

    g_UpdateIndex = 0;
    SFieldPetal old;
    // Petals go when their age is above 5000, tested before they grow older: 5001 is removed,
    // while 5000 stays and ends the update at 5001.
    old.age = 5001;
    SFieldPetal young;
    young.age = 5000;
    g_FieldPetals = {old, young};
    g_DecorationSpawnTimer = 1e9f;
    Board_UpdatePetalLayer();
    ASSERT_EQ(g_FieldPetals.size(), 1u);
    EXPECT_EQ(g_FieldPetals[0].age, 5001); // the young one lived and aged
}

// Factor 0 is passed in directly. The bubble still rises, which means a smaller y, but its scale
// holds, and the trail sphere keeps both colour and place.
TEST_F(Decorations, BubblesKeepRisingWithAnimationsOff)
{
    SFieldStar star;
    star.kind = 6;
    SFieldBubble b = Board_InitBubble(star);
    float y = b.position.y;
    float scale = b.scale[0];
    Board_UpdateBubble(b, 0.0f);
    EXPECT_LT(b.position.y, y);
    EXPECT_FLOAT_EQ(b.scale[0], scale);

    SFieldTrailSphere t = Board_InitTrailSphere(star);
    EXPECT_EQ(t.kind, 0); // a special star's trail shows sphere picture 0
    SFieldTrailSphere s = t;
    Board_UpdateTrailSphere(s, 0.0f);
    EXPECT_FLOAT_EQ(s.colour[0], t.colour[0]);
    EXPECT_FLOAT_EQ(s.position.x, t.position.x);
}

TEST_F(Decorations, TrailsAndBubblesComeOnlyFromTheRightStars)
{
    struct Row {
        int mode;
        int kind;
        bool bubble;
    };
    // Only mode 1 together with kind 6 gives a bubble; the other rows each change one of the two
    // or both.
    const Row rows[] = {{0, 6, false}, {1, 6, true}, {2, 6, false}, {1, 3, false}};
    for (const Row& r : rows) {
        g_FieldStars.clear();
        g_FieldTrailSpheres.clear();
        g_FieldBubbles.clear();
        g_FieldParticleMode = r.mode;
        g_DecorationSpawnTimer = 1e9f;
        SFieldStar s;
        s.kind = r.kind;
        // With an age of 11 and the next trail set for 10, a trail is due in every row. The update
        // then moves nextTrail on, so the star doesn't leave one each time.
        s.nextTrail = 10.0f;
        s.age = 11.0f;
        g_FieldStars = {s};
        Board_UpdateFieldParticles();
        EXPECT_EQ(g_FieldTrailSpheres.size(), 1u);
        EXPECT_EQ(g_FieldBubbles.size(), r.bubble ? 1u : 0u) << r.mode << " " << r.kind;
        EXPECT_GT(g_FieldStars[0].nextTrail, 10.0f);
    }
    // nextTrail 0: never a trail.
    g_FieldTrailSpheres.clear();
    SFieldStar quiet;
    // Old enough for any trail, yet below the 7000 at which stars are removed, so the star itself
    // survives the update.
    quiet.age = 5000;
    g_FieldStars = {quiet};
    Board_UpdateFieldParticles();
    EXPECT_TRUE(g_FieldTrailSpheres.empty());
}

// One star is just past the right edge and one just over the age limit, so each is removed for a
// single reason and only the default star remains.
TEST_F(Decorations, StarsLeaveAtTheEdgeOrWhenOld)
{
    SFieldStar past;
    past.position.x = 1500.5f;
    SFieldStar old;
    old.age = 7000.5f;
    SFieldStar fine;
    g_FieldStars = {past, old, fine};
    g_DecorationSpawnTimer = 1e9f;
    Board_UpdateFieldParticles();
    EXPECT_EQ(g_FieldStars.size(), 1u);
}

TEST_F(Decorations, AParticleResetCoversTheField)
{
    Board_ResetFieldParticles(0);
    EXPECT_GE(g_FieldStars.size(), 20u * 4u * 3u);
    EXPECT_FLOAT_EQ(g_DecorationSpawnTimer, 0.0f);
    // The bounds start reversed, so the first star sets both.
    float minX = 1e9f, maxX = -1e9f;
    for (const SFieldStar& s : g_FieldStars) {
        minX = std::min(minX, s.position.x);
        maxX = std::max(maxX, s.position.x);
    }
    EXPECT_LT(minX, -1400.0f);
    EXPECT_GT(maxX, 1000.0f);
}

TEST_F(Decorations, TheirGeneratorIsSeededFromTheMatchGeneratorWithoutDrawingFromIt)
{
    g_Random.Seed(77u);
    // A copy of the whole generator state, to compare with after the decorations have run.
    const SMersenneTwister match = g_Random;
    View_SeedDrawRandom();
    Board_ResetFieldParticles(1);
    const std::vector<SFieldStar> first = g_FieldStars;
    for (int i = 0; i < 300; ++i) {
        Board_UpdateFieldParticles();
        Board_UpdateFlyerLayer();
        Board_UpdatePetalLayer();
    }
    Board_ResetFlyerLayer();
    Board_ResetPetalLayer();
    // Both sides draw from temporary copies, so the comparison itself doesn't advance the match
    // generator.
    EXPECT_EQ(SMersenneTwister(g_Random).Next(), SMersenneTwister(match).Next());
    EXPECT_EQ(g_Random.index, match.index);

    // The same match generator, the same decoration; another, another.
    View_SeedDrawRandom();
    Board_ResetFieldParticles(1);
    ASSERT_EQ(g_FieldStars.size(), first.size());
    // The last star is compared because its values depend on the draws made before it.
    EXPECT_FLOAT_EQ(g_FieldStars.back().position.y, first.back().position.y);
    g_Random.Seed(78u);
    View_SeedDrawRandom();
    Board_ResetFieldParticles(1);
    EXPECT_NE(g_FieldStars.back().position.y, first.back().position.y);
}

} // namespace
