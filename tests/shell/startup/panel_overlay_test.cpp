/*
 * Exercises what is drawn over a board panel: snow piles, colour overlays, grass and flowers. Most
 * tests build one such object on its own, run its update a counted number of times and read its
 * alpha, scale, level or sprite pointer. Others go through a CPanel, entering it as a player or
 * copying it, to see that the panel hands on the right amounts and owns its own parts. Those use
 * the BoardTest fixture, because they work on the global players, game mode and board.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board/panel.h"
#include "tests/board/board_test_support.h"

namespace {

using boardtest::BoardTest;

TEST(SnowPile, CollectingDropsALevelOrFadesThePileAway)
{
    struct Row {
        int level;
        int amount;
        int after;
        bool fading;
    };
    // Level, units it is worth, level after collecting, and whether it fades. A level 3 pile is
    // worth 5 and falls straight to level 0; the lower levels go to -1, which means no pile.
    const Row rows[] = {{0, 1, -1, true}, {1, 2, -1, true}, {2, 3, -1, true}, {3, 5, 0, false}};
    for (const Row& r : rows) {
        CPanelSnow snow;
        snow.SetLevel(r.level);
        EXPECT_EQ(snow.GetSnowAmount(), r.amount) << r.level;
        snow.ChangeLevel(false);
        EXPECT_EQ(snow.GetLevel(), r.after) << r.level;
        EXPECT_EQ(snow.fadingOut != 0, r.fading) << r.level;
        if (!r.fading) {
            // The smaller pile starts at alpha 0, so it has to fade in again.
            EXPECT_EQ(snow.current, &g_SnowPileSprites[0][0]);
            EXPECT_FLOAT_EQ(snow.alpha, 0.0f);
        } else {
            // A pile that is fading out is still drawn but worth nothing, so it cannot be
            // collected twice.
            EXPECT_EQ(snow.GetSnowAmount(), 0);
        }
    }
}

TEST(SnowPile, AFadingPileEndsInactive)
{
    CPanelSnow snow;
    snow.SetLevel(1);
    for (int i = 0; i < 100; ++i)
        snow.Update();
    snow.ChangeLevel(false);
    for (int i = 0; i < 300; ++i)
        snow.Update();
    EXPECT_FALSE(snow.IsActive());
    EXPECT_EQ(snow.current, nullptr);
}

TEST(SnowPile, GrowingAtTheTopKeepsLevelThreeAndDropsThePreview)
{
    CPanelSnow snow;
    snow.SetLevel(3);
    snow.SetNextLevel(3);
    // There is no level above 3, so growing has to clear the preview; otherwise it would stay
    // beside the finished pile.
    snow.ChangeLevel(true);
    EXPECT_EQ(snow.GetLevel(), 3);
    EXPECT_EQ(snow.next, nullptr);

    CPanelSnow grow;
    grow.SetLevel(1);
    grow.PrepareNextLevel();
    EXPECT_EQ(grow.GetPendingLevel(), 2);
    // Taken before the change, because growing turns the preview into the current sprite. The
    // picture must not switch to another variant at that moment.
    const SBoardSprite* preview = grow.next;
    grow.ChangeLevel(true);
    EXPECT_EQ(grow.GetLevel(), 2);
    EXPECT_EQ(grow.current, preview);
}

TEST(SnowPile, LevelsAreClampedAndTheVariantFollowsTheSeed)
{
    CPanelSnow snow;
    snow.SetLevel(7);
    EXPECT_EQ(snow.GetLevel(), 3);
    snow.SetLevel(-5);
    EXPECT_EQ(snow.GetLevel(), -1);
    EXPECT_EQ(snow.current, nullptr);

    snow.SetLevel(2);
    snow.SetNextLevel(-1);
    EXPECT_EQ(snow.current, &g_SnowPileSprites[2][0]);
    EXPECT_EQ(snow.next, nullptr);

    // The variant depends on the level as well as the seed: seed 5 picks index 1 at level 2 but
    // index 0 at level 0.
    snow.SetVariantSeed(5);
    EXPECT_EQ(snow.PileFor(2), &g_SnowPileSprites[2][1]);
    EXPECT_EQ(snow.PileFor(0), &g_SnowPileSprites[0][0]);
    snow.SetVariantSeed(-3); // never a negative index
    EXPECT_EQ(snow.PileFor(1), &g_SnowPileSprites[1][1]);
}

TEST(ColourOverlay, ARestartKeepsThePulsePhase)
{
    CPanelColorOverlay o;
    o.Start(Board_MakeHighlightColour(0.5f, 1, 0, 0, true));
    for (int i = 0; i < 300; ++i)
        o.Update();
    o.Start(Board_MakeHighlightColour(0.5f, 0, 1, 0, true));
    EXPECT_EQ(o.frames, 300);
    // The pulse is 0.2 * sin(frames / 120) - 0.1 around the base alpha. With 300 frames that is
    // sin(2.5), about 0.598, giving about 0.52. A restart that cleared the frames would give 0.4.
    EXPECT_NEAR(o.DrawnAlpha(), 0.5f + 0.2f * std::sin(300.0f / 120.0f) - 0.1f, 1e-6);
    o.Start(Board_MakeHighlightColour(0.95f, 0, 1, 0, true));
    // 188 / 120 is about 1.57, so the uncapped alpha would be 0.95 + 0.2 - 0.1 = 1.05.
    o.frames = 188; // sin near its top: capped at 1
    EXPECT_FLOAT_EQ(o.DrawnAlpha(), 1.0f);
    // With the pulse flag off the base alpha is used as it stands; a pulse at these 188 frames
    // would have given about 0.7.
    o.Start(Board_MakeHighlightColour(0.6f, 0, 0, 0, false));
    EXPECT_FLOAT_EQ(o.DrawnAlpha(), 0.6f);
}

TEST(Grass, GrowsForAHundredUpdatesAndFadesAfterSevenHundred)
{
    CPanelGrass grass;
    grass.Start();
    for (int i = 0; i < 99; ++i)
        grass.Update();
    EXPECT_LT(grass.alpha, 0.995f);
    grass.Update();
    grass.Update(); // a hundred steps of 0.01 in single precision fall just short of 1
    EXPECT_FLOAT_EQ(grass.alpha, 1.0f);
    // 101 updates have run by now, so this loop ends at 700 in all and the next update is the
    // first that fades.
    for (int i = 101; i < 700; ++i)
        grass.Update();
    EXPECT_FLOAT_EQ(grass.alpha, 1.0f);
    grass.Update();
    EXPECT_LT(grass.alpha, 1.0f);
    for (int i = 0; i < 300; ++i)
        grass.Update();
    EXPECT_FALSE(grass.IsActive());
}

TEST(GrassFlower, WaitsThenFadesInForSixHundredUpdatesThenOut)
{
    // The third argument is the wait in updates and the last the scale reached at full size. The
    // frame count stays at 0 during the wait.
    CQZAGameObject_GrassFlower f(1, Board_Vector(0, 0, 0), 5, 0.5f);
    for (int i = 0; i < 5; ++i)
        f.Update();
    EXPECT_EQ(f.frame, 0);
    for (int i = 0; i < 600; ++i)
        f.Update();
    EXPECT_FLOAT_EQ(f.alpha, 1.0f);
    EXPECT_FLOAT_EQ(f.scale, 0.5f);
    int updates = 0;
    // The limit of 1000 keeps a flower that never finishes from hanging the test.
    while (!f.IsDone() && updates < 1000)
        f.Update(), ++updates;
    EXPECT_GE(updates, 100);
    EXPECT_LE(updates, 101);
}

TEST_F(BoardTest, CollectingSnowCreditsThePlayerAndSendsAFlakePerUnit)
{
    boardtest::AddPlayers(2);
    g_GameMode = GameModeSnowCastle;
    CPanel p;
    p.snow.SetLevel(3);
    p.OnPlayerEnter(1);
    EXPECT_EQ(g_Players[1].snow, 5);
    EXPECT_EQ(g_Players[1].carriedObjects.size(), 5u);
    EXPECT_EQ(p.snow.GetLevel(), 0);
    // An empty panel gives nothing but is still stepped down.
    CPanel empty;
    empty.OnPlayerEnter(0);
    // Still 0 because the five units above were credited to player 1.
    EXPECT_EQ(g_Players[0].snow, 0);
    EXPECT_TRUE(g_Players[0].carriedObjects.empty());
    // No player to credit: the pile shrinks all the same.
    CPanel unclaimed;
    unclaimed.snow.SetLevel(3);
    unclaimed.OnPlayerEnter(-1);
    EXPECT_EQ(unclaimed.snow.GetLevel(), 0);
    EXPECT_TRUE(unclaimed.visited);
}

TEST_F(BoardTest, FlowerGroupsCopyWithTheirPanel)
{
    boardtest::MakeBoard(3, 3);
    // The casts to narrow types select the constructor for a snapshot entry, which also takes the
    // panel index.
    CPanelCardObject flowers(uint16_t(750), int8_t(3), uint8_t(0), 4, Board_Vector(0, 0, 0));
    auto* group = flowers.GetComponent<CQZAPanelFlowerGroupUpdateComponent>();
    ASSERT_NE(group, nullptr);
    EXPECT_GE(group->flowers.size(), 4u);
    EXPECT_LE(group->flowers.size(), 6u);
    g_Board.panels[4].AddObject(flowers);

    CPanel copy = g_Board.panels[4];
    auto* copied = copy.GetCardObjects()[0].GetComponent<CQZAPanelFlowerGroupUpdateComponent>();
    auto* original = g_Board.panels[4].GetCardObjects()[0].GetComponent<CQZAPanelFlowerGroupUpdateComponent>();
    ASSERT_NE(copied, nullptr);
    // The copy must own a separate component: with a shared one, updating the copied panel would
    // also move on the board's flowers.
    EXPECT_NE(copied, original);
    ASSERT_EQ(copied->flowers.size(), original->flowers.size());
    for (size_t i = 0; i < copied->flowers.size(); ++i) {
        EXPECT_EQ(copied->flowers[i].texture, original->flowers[i].texture);
        EXPECT_FLOAT_EQ(copied->flowers[i].position.x, original->flowers[i].position.x);
        EXPECT_FLOAT_EQ(copied->flowers[i].scale, original->flowers[i].scale);
    }

    // Any other card from a snapshot entry has no components: its update and draw do nothing.
    CPanelCardObject ice(uint16_t(3507), int8_t(1), uint8_t(0), 4, Board_Vector(0, 0, 0));
    EXPECT_EQ(ice.ComponentCount(), 0u);
    ice.Update();
}

TEST(Flower, FadesInOverAboutTwoHundredFiftyUpdatesAndCapsItsScale)
{
    CPanelCardObject owner(int32_t(750), 3, 0, Board_Vector(0, 0, 7));
    CQZAPanelFlowerUpdateComponent flower(2, Board_Vector(1, 1, 0), 0.0f, 0.7f);
    EXPECT_GE(flower.scale, 0.4f);
    EXPECT_LE(flower.scale, 0.6f);
    for (int i = 0; i < 249; ++i)
        flower.Update(owner);
    EXPECT_LT(flower.alpha, 1.0f);
    // Two updates, 251 in all, leave room for rounding in the summed alpha steps.
    flower.Update(owner);
    flower.Update(owner);
    EXPECT_FLOAT_EQ(flower.alpha, 1.0f);
    for (int i = 0; i < 1000; ++i)
        flower.Update(owner);
    EXPECT_FLOAT_EQ(flower.scale, 0.7f);
    // The flower was built at height 0 and takes its height from the owner at 7, so it moves with
    // a hopping panel.
    EXPECT_FLOAT_EQ(flower.position.z, 7.0f);
}

} // namespace
