/*
 * Covers the panel itself: its kinds and stacked kind changes, card objects, pins, hops, chocolate
 * chips, ice trails, colour overlays and replaceable cards. State is set on a CPanel, then moved
 * on through Update, the turn countdowns or OnPlayerEnter, and the result is read from the panel
 * or from the global players and effects. Pins and hops advance by drawn frames, while kind
 * changes and card objects count down by explicit calls. Where a test needs a frame length or an
 * update counter, it sets the global before calling Update.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board/panel.h"
#include "match/state/moving_chocolate_chip.h"
#include "engine/random.h"
#include "matchview/board_view_services.h"
#include "tests/board/board_test_support.h"

namespace {

using boardtest::BoardTest;

TEST(PanelKinds, RealPanelsAndFileKinds)
{
    for (int k = -1; k <= 32; ++k) {
        // The two sets overlap but neither contains the other: 0, 11, 18 and 30 may stand in a
        // file without being real panels, and 12 to 15 are panels that no file may hold. The loop
        // runs one past each end, to -1 and 32.
        bool panel = (k >= 1 && k <= 10) || (k >= 12 && k <= 15) || (k >= 20 && k <= 29) || k == 31;
        EXPECT_EQ(Board_IsPanelKind(k), panel) << k;
        bool file = (k >= 0 && k <= 11) || k == 18 || (k >= 20 && k <= 31);
        EXPECT_EQ(Board_IsFileKind(k), file) << k;
    }
}

TEST(PanelKinds, StackedChangesCountDownAndThePermanentOneStays)
{
    CPanel p;
    p.SetBaseKind(5);
    p.PushKindChange(Board_MakeKindChange(3, 3, true));
    // The last change pushed decides the current kind. A turn count of 99 marks a permanent
    // change, which no countdown lowers.
    p.PushKindChange(Board_MakeKindChange(20, 99, false));
    EXPECT_EQ(p.GetCurrentKind(), 20);
    // The flagged change runs from 3 to 0 and is removed from beneath the permanent one, so
    // removal must not assume the expired entry is on top.
    for (int turn = 0; turn < 3; ++turn)
        p.CountDownKindChanges(false);
    ASSERT_EQ(p.kindChanges.size(), 1u);
    EXPECT_EQ(p.kindChanges[0].kind, 20);
    for (int i = 0; i < 200; ++i)
        p.CountDownKindChanges(true);
    EXPECT_EQ(p.kindChanges[0].turnsLeft, 99);
    // Setting the base kind under a change keeps the change's kind.
    p.SetBaseKind(7);
    EXPECT_EQ(p.GetCurrentKind(), 20);
    p.ClearKindChanges();
    EXPECT_EQ(p.GetCurrentKind(), 7);
}

TEST(PanelKinds, OnlyFlaggedChangesCountAtATurnEnd)
{
    CPanel p;
    p.SetBaseKind(1);
    p.PushKindChange(Board_MakeKindChange(6, 1, false));
    // With false, the countdown touches flagged changes alone, so this unflagged one keeps its
    // single turn. With true it counts as well and expires at once.
    p.CountDownKindChanges(false);
    EXPECT_EQ(p.GetCurrentKind(), 6);
    p.CountDownKindChanges(true);
    EXPECT_EQ(p.GetCurrentKind(), 1);
    EXPECT_TRUE(p.kindChanges.empty());
}

TEST_F(BoardTest, CardObjectsCountDownAndFollowTheHop)
{
    CPanel p;
    p.AddObject(CPanelCardObject(3507, 1, 0, Board_Vector(0, 0, 0)));
    p.AddObject(CPanelCardObject(750, 2, 1, Board_Vector(0, 0, 0)));
    EXPECT_EQ(p.CountObjectsWithCard(3507), 1);
    p.CountDownCardObjects(false); // only the flagged flower counts: 2 -> 1
    EXPECT_EQ(p.GetCardObjects().size(), 2u);
    p.CountDownCardObjects(true);  // both reach 0
    EXPECT_TRUE(p.GetCardObjects().empty());

    p.AddObject(CPanelCardObject(3507, 5, 0, Board_Vector(8, 9, 0)));
    // Card objects take over the panel's height but keep their own x and y, so they ride a hop
    // without being pulled to the panel's centre.
    p.SetPosition(Board_Vector(1, 2, 3.5f));
    EXPECT_FLOAT_EQ(p.GetCardObjects()[0].GetPosition().z, 3.5f);
    EXPECT_FLOAT_EQ(p.GetCardObjects()[0].GetPosition().x, 8.0f);
}

TEST_F(BoardTest, PinsTakeTurnsEveryTwoAndAHalfSeconds)
{
    CPanel p;
    p.AddPin(2);
    // shownPin is a position in the pin list, not the pin's number: pin 2 is at position 0. It is
    // -1 when the list is empty.
    EXPECT_EQ(p.shownPin, 0);
    g_FrameDeltaMs = 25.0f;
    for (int i = 0; i < 200; ++i)
        p.Update();
    EXPECT_EQ(p.shownPin, 0); // one pin: always the first

    p.AddPin(0);
    p.AddPin(3);
    p.AddPin(0); // already there
    ASSERT_EQ(p.pins.size(), 3u);
    // The first pin may have gathered time in the 200 updates above, so the timers are cleared to
    // make the next switch fall exactly on frame 100.
    for (SPanelPin& pin : p.pins)
        pin.seconds = 0.0f;
    p.shownPin = 0;
    for (int i = 0; i < 100; ++i) // 100 frames of 25 ms
        p.Update();
    EXPECT_EQ(p.shownPin, 1);
    // Another 200 frames are five seconds, two switches: from 1 to 2, then back to 0.
    for (int i = 0; i < 200; ++i)
        p.Update();
    EXPECT_EQ(p.shownPin, 0); // wrapped: every timer restarts
    for (const SPanelPin& pin : p.pins)
        EXPECT_FLOAT_EQ(pin.seconds, 0.0f);

    p.RemovePin(3);
    EXPECT_EQ(p.shownPin, 0);
    p.RemovePin(2);
    p.RemovePin(0);
    EXPECT_EQ(p.shownPin, -1);
}

TEST_F(BoardTest, PinsAndHopsStepOncePerDrawnFrame)
{
    CPanel p;
    p.StartHop(0, 0.16f, 0.0f);
    g_UpdatesPerFrame = 3;
    g_UpdateCounter = 1; // not a frame update
    p.Update();
    EXPECT_FLOAT_EQ(p.GetPosition().z, 0.0f);
    // Only an update whose counter falls on a multiple of g_UpdatesPerFrame moves the hop. Without
    // that, hops would run three times too fast here.
    g_UpdateCounter = 3;
    p.Update();
    EXPECT_FLOAT_EQ(p.GetPosition().z, 0.16f);
}

TEST_F(BoardTest, ASingleDipEndsExactlyAtHeightZero)
{
    CPanel p;
    p.StartHop(1, -0.5f, 0.0f);
    bool wentDown = false;
    for (int i = 0; i < 200; ++i) {
        p.Update();
        wentDown = wentDown || p.GetPosition().z < -4.0f;
    }
    EXPECT_TRUE(wentDown);
    // Compared exactly on purpose: the landing has to set the height to 0, since a small remainder
    // would leave the panel slightly out of line with its neighbours.
    EXPECT_EQ(p.GetPosition().z, 0.0f);
    EXPECT_TRUE(p.IsHopping()); // until stopped
    p.StopHop();
    EXPECT_FALSE(p.IsHopping());
}

TEST_F(BoardTest, EnteringAChipPanelSendsEveryChipToThePlayer)
{
    boardtest::AddPlayers(2);
    g_GameMode = GameModeChocolate;
    g_Players[1].boardPos = Board_Vector(100, 0, 0);
    CPanel p;
    for (int i = 0; i < 3; ++i)
        p.SpawnChocolateChip(i, 0.2f);
    for (const auto& chip : p.chips) {
        EXPECT_LT(std::fabs(chip.GetPosition().x), 12.0f);
        EXPECT_EQ(chip.GetValue(), 10);
    }
    p.OnPlayerEnter(1);
    EXPECT_TRUE(p.visited);
    EXPECT_EQ(p.ChipCount(), 0);
    EXPECT_EQ(g_Players[1].carriedObjects.size(), 3u);
    // Three chips of 10 are credited on entry, before any of them has flown. The shown count
    // follows later, when a chip arrives.
    EXPECT_EQ(g_Players[1].chipsCarried, 30);
}

TEST_F(BoardTest, AFlyingChipArrivesWithinTwoUnitsAndCreditsItsValue)
{
    boardtest::AddPlayers(1);
    // The chip is built directly and not through OnPlayerEnter, so the test does the crediting
    // that an entry would have done.
    g_Players[0].chipsCarried = 20;
    CQZAGameObject_ChocolateChip chip(0, Board_Vector(0, 0, 0), 0.3f);
    chip.SetValue(20);
    CQZAGameObject_MovingChocolateChip moving(chip, 0, Board_Vector(10, 0, 0), 0.0f, 0.0f);
    // Exactly 2 units short after its step: not there yet.
    moving.SetSpeed(8.0f);
    moving.Update();
    EXPECT_FALSE(moving.IsDone());
    // The next step lands at 1.99 from the target.
    moving.SetSpeed(0.01f);
    moving.Update();
    EXPECT_TRUE(moving.IsDone());
    EXPECT_EQ(g_Players[0].chipsShown, 20);
    ASSERT_EQ(g_Players[0].floatingTexts.size(), 1u);
    EXPECT_EQ(g_Players[0].floatingTexts[0]->GetText(), "+20");
    ASSERT_FALSE(g_EffectParticles.empty());
    EXPECT_EQ(g_EffectParticles.back().kind, 8);
    // The particle appears at the target, x = 10, not at the chip's own 8.01.
    EXPECT_FLOAT_EQ(g_EffectParticles.back().x, 10.0f);
}

TEST_F(BoardTest, ChipsFlyToEveryLivingPlayerOnThePanel)
{
    boardtest::AddPlayers(3);
    g_Players[0].panel = 4;
    g_Players[1].panel = 4;
    g_Players[1].hp = 0;
    g_Players[2].panel = 4;
    CPanel p;
    p.SpawnChocolateChip(0, 0.1f);
    p.SpawnChocolateChip(1, 0.1f);
    // Each living player on the panel gets both chips, so two chips make four flying ones. The
    // panel index is passed in because a panel does not know its own place on the board.
    p.CollectChipsToPlayersOn(4);
    EXPECT_EQ(g_Players[0].carriedObjects.size(), 2u);
    EXPECT_EQ(g_Players[1].carriedObjects.size(), 0u);
    EXPECT_EQ(g_Players[2].carriedObjects.size(), 2u);
}

TEST_F(BoardTest, ATrailOfIceIsLeftUnderStatus1105ExceptOnIce)
{
    boardtest::MakeBoard(3, 3);
    boardtest::AddPlayers(1);
    g_Players[0].statusEffects = {Rule_MakeStatusEffect(1105, 99, 0, -1, 1)};
    g_Players[0].panel = 4;
    CPanel& p = g_Board.panels[4];
    p.OnPlayerEnter(0);
    EXPECT_EQ(p.CountObjectsWithCard(3507), 1);
    EXPECT_EQ(g_IcedThisMove, std::vector<int32_t>{4});

    // Sliding on (the panel is now icy): no new stop, but one more patch of ice.
    p.OnPlayerEnter(0);
    EXPECT_EQ(g_IcedThisMove.size(), 1u);
    EXPECT_EQ(p.CountObjectsWithCard(3507), 2);

    CPanel& ice = g_Board.panels[0];
    ice.SetBaseKind(PanelIce);
    ice.OnPlayerEnter(0);
    // A base kind of ice suppresses the patch, whereas ice lying on a plain panel, as above, does
    // not.
    EXPECT_EQ(ice.CountObjectsWithCard(3507), 0);
}

// A panel gets its fifteen groups' overlays at the first start of one (the field list's panels
// never hold any); a group out of range starts nothing.
TEST_F(BoardTest, ColourOverlaysIgnoreGroupsOutOfRange)
{
    CPanel p;
    EXPECT_TRUE(p.colourOverlays.empty());
    p.StartColourOverlay(15, SHighlightColour());
    p.StartColourOverlay(-1, SHighlightColour());
    EXPECT_TRUE(p.colourOverlays.empty());
    p.StopColourOverlay(-1);
    p.StopColourOverlay(3);
    // Reading is allowed before the storage exists and for a group out of range; both answer with
    // an inactive overlay.
    for (int group = -1; group <= 15; ++group)
        EXPECT_FALSE(p.ColourOverlay(group).IsActive()) << group;
    p.StartColourOverlay(3, SHighlightColour());
    ASSERT_EQ(p.colourOverlays.size(), 15u);
    p.StartColourOverlay(14, SHighlightColour());
    p.StopColourOverlay(20);
    EXPECT_TRUE(p.ColourOverlay(3).IsActive());
    EXPECT_FALSE(p.ColourOverlay(4).IsActive());
    // -1 stops the overlays of all groups, unlike 20 above, which is out of range and stops
    // nothing.
    p.StopColourOverlay(-1);
    EXPECT_FALSE(p.ColourOverlay(3).IsActive());
    EXPECT_FALSE(p.ColourOverlay(14).IsActive());
}

// The update advances the running overlays only; a restarted overlay goes on from its frames.
TEST_F(BoardTest, ThePanelUpdateAdvancesTheRunningOverlaysOnly)
{
    CPanel p;
    p.StartColourOverlay(0, SHighlightColour());
    p.StartColourOverlay(14, SHighlightColour());
    p.Update();
    p.StopColourOverlay(0);
    p.Update();
    p.Update();
    EXPECT_EQ(p.ColourOverlay(0).frames, 1);
    EXPECT_EQ(p.ColourOverlay(14).frames, 3);
    EXPECT_EQ(p.ColourOverlay(7).frames, 0);
    p.StopColourOverlay(14);
    p.Update();
    // Group 0 ran for one update before it was stopped. The restart keeps that 1, so the next
    // update makes it 2.
    p.StartColourOverlay(0, SHighlightColour());
    p.Update();
    EXPECT_EQ(p.ColourOverlay(0).frames, 2);
    EXPECT_EQ(p.ColourOverlay(14).frames, 3);
}

TEST(PanelCards, OnlyEmptyOrReplaceableCardsMayBeReplaced)
{
    CPanel p;
    // 0 stands for no card; the other two are real cards that a new one may still replace.
    for (int id : {0, 760, 2606}) {
        p.card.cardId = id;
        EXPECT_TRUE(p.HasReplaceableCard()) << id;
    }
    p.card.cardId = 128;
    EXPECT_FALSE(p.HasReplaceableCard());
}

} // namespace
