// The flower bloom on the 6 x 6 board: which kinds turn and into what, the beds of flowers, the
// ring's dips, a panel reached late, and the field effect at the end.
#include <algorithm>
#include <cmath>

#include "board/field_info.h"
#include "board/panel_objects.h"
#include "match/state/match_object_pool.h"
#include "match/state/player_queries.h"
#include "match/routes.h"
#include "matchview/board_models.h"
#include "match/effect_particles.h"
#include "matchview/effect_sequence_helpers.h"
#include "matchview/flower_bloom.h"
#include "match/state/match_camera.h"
#include "rules/field_effects.h"
#include "shell/base/display_state.h"
#include "tests/matchview/effect_board_fixture.h"
#include "tests/matchview/view_test_support.h"

namespace {

using fxtest::EffectBoard;

// Drives the effect sequence of kind 66 on a fixture board and checks what it leaves in the
// panels, the effect particles, the match object pool and the field effects. The conversion and
// bloom functions are first called directly on single panels; the later tests start the sequence
// and step it by updates, reading its progress from g_FlowerBloom. Panel kinds are set before the
// sequence starts. Pool and particles are global, so they are emptied around each test to keep the
// exact counts meaningful.
class FlowerBloom : public EffectBoard {
protected:
    void SetUp() override
    {
        EffectBoard::SetUp();
        View_ClearMatchObjects();
        View_ClearEffectParticles();
    }
    void TearDown() override
    {
        View_ClearMatchObjects();
        View_ClearEffectParticles();
        EffectBoard::TearDown();
    }
    CPanel& Panel(int i) { return g_Board.panels[size_t(i)]; }
    void SetKind(int i, int32_t kind)
    {
        Panel(i).SetBaseKind(kind);
        // Kind changes lie over the base kind, so one left behind would hide the kind just set
        // from GetCurrentKind.
        Panel(i).ClearKindChanges();
    }
    // Runs the bloom to the start of its ring (state 200).
    void ToRing()
    {
        Start(66, 0);
        UpdatesUntilState(66, g_FlowerBloom, 200);
    }
};

TEST_F(FlowerBloom, OnlyTheEncounterAndDropKindsTurnIntoTheirCounterparts)
{
    // Kinds outside the four pairs must give 0. That includes the results 4, 5, 8 and 9, so a
    // turned panel has no further counterpart.
    for (int32_t kind = 0; kind <= 31; ++kind) {
        int32_t expected = 0;
        switch (kind) {
        case 3: expected = 4; break;
        case 20: expected = 8; break;
        case 6: expected = 5; break;
        case 10: expected = 9; break;
        default: break;
        }
        EXPECT_EQ(View_FlowerPanelKind(kind), expected) << kind;
    }
    SetKind(12, 20);
    View_ConvertFlowerPanel(20, 12);
    EXPECT_EQ(Panel(12).GetCurrentKind(), 8);
    EXPECT_EQ(Panel(12).GetBaseKind(), 20) << "for three turns";
    SetKind(13, 1);
    // Kind 1 has no counterpart, so the conversion must leave both the kind and the card objects
    // alone.
    View_ConvertFlowerPanel(1, 13);
    EXPECT_EQ(Panel(13).GetCurrentKind(), 1);
    EXPECT_TRUE(Panel(13).GetCardObjects().empty());
}

TEST_F(FlowerBloom, EveryTurnedPanelCarriesFourToSixFlowersOnTheJitteredPattern)
{
    SetKind(14, 3);
    // Indexed by the number of flowers, hence seven slots for a highest index of 6; the two size
    // asserts below stop the test before a larger number could index past the end.
    int counts[7] = {};
    // Were the three counts equally likely, 60 rounds would miss one of them less than once in a
    // billion runs.
    for (int round = 0; round < 60; ++round) {
        // Removes the bed of the previous round, so that exactly one is expected each time.
        Panel(14).ClearCardObjects();
        View_ConvertFlowerPanel(3, 14);
        ASSERT_EQ(Panel(14).GetCardObjects().size(), 1u);
        const CPanelCardObject& bed = Panel(14).GetCardObjects().front();
        EXPECT_EQ(bed.cardId, kFlowerCard);
        EXPECT_EQ(bed.turnsLeft, 3);
        const auto* group = bed.GetComponent<CQZAPanelFlowerGroupUpdateComponent>();
        ASSERT_NE(group, nullptr);
        const size_t n = group->flowers.size();
        ASSERT_GE(n, 4u);
        ASSERT_LE(n, 6u);
        ++counts[n];
        const SVector3 at = Panel(14).GetPosition();
        std::vector<int> cells;
        for (const CQZAPanelFlowerUpdateComponent& f : group->flowers) {
            const float dx = f.position.x - at.x, dy = f.position.y - at.y;
            // The pattern is 3 x 3 spots with offsets -22, -5, 12 across and -20, -5, 10 down,
            // each flower straying by up to 4. Spots are at least 15 apart, so no flower fits two.
            // An offset of (14, -7) lies within 2 of column 2 and row 1, giving cell 5; -1 means
            // no spot fits.
            int cell = -1;
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    if (std::fabs(dx - float(c * 17 - 22)) <= 4.0f && std::fabs(dy - float(r * 15 - 20)) <= 4.0f)
                        cell = r * 3 + c;
            EXPECT_GE(cell, 0) << dx << ", " << dy;
            cells.push_back(cell);
            EXPECT_FLOAT_EQ(f.position.z, at.z - 4.0f);
            EXPECT_GE(f.maxScale, 0.6f);
            EXPECT_LE(f.maxScale, 0.8f);
            EXPECT_GE(f.texture, 0);
            EXPECT_LE(f.texture, 3);
        }
        // adjacent_find sees only neighbours, so equal cells must be sorted together first.
        std::sort(cells.begin(), cells.end());
        EXPECT_EQ(std::adjacent_find(cells.begin(), cells.end()), cells.end()) << "one flower a spot";
    }
    // The product is zero as soon as one count never came up.
    EXPECT_GT(counts[4] * counts[5] * counts[6], 0) << "every count comes up";
}

TEST_F(FlowerBloom, ABloomedPanelGetsGrassAndAStarCloudAnAlreadyTurnedOneNothing)
{
    SetKind(15, 6);
    EXPECT_TRUE(View_BloomPanel(6, 15));
    EXPECT_TRUE(Panel(15).grass.IsActive());
    EXPECT_EQ(g_MatchObjectPool.animatableLive.size(), 1u);
    SetKind(16, 4);
    EXPECT_FALSE(View_BloomPanel(4, 16));
    EXPECT_FALSE(Panel(16).grass.IsActive());
    // Still the one cloud from panel 15: the refused bloom added none.
    EXPECT_EQ(g_MatchObjectPool.animatableLive.size(), 1u);
}

TEST_F(FlowerBloom, TheStartRaisesAStarCloudAndTheRingComesAfterAHundredUpdates)
{
    Start(66, 0);
    ASSERT_TRUE(Active(66));
    EXPECT_EQ(P(0).motionKind, 14);
    EXPECT_EQ(g_MatchObjectPool.animatableLive.size(), 1u);
    EXPECT_EQ(UpdatesUntilState(66, g_FlowerBloom, 200), 102);
    EXPECT_GE(View_FindEffectParticle(7), 0);
    EXPECT_GE(View_FindEffectParticle(9), 0);
    EXPECT_GE(View_FindEffectParticle(10), 0);
}

TEST_F(FlowerBloom, APanelReachedLateIsTurnedOnlyAtTheEndWithTheFieldEffect)
{
    SetKind(20, 3);
    ToRing();
    // The ring is gone (faded); the panel bloomed at update 950 of the ring.
    View_ClearEffectParticles();
    // Runs only the updates still missing, as ToRing has already used some of the 950.
    Run(66, 950 - g_FlowerBloom.frames);
    ASSERT_EQ(g_FlowerBloom.frames, 950);
    Panel(20).grass.Start();
    // Marks the panel as bloomed by hand. Its turn would be due 200 updates later, at 1150, but
    // the sequence ends before that, so the turn falls to the ending.
    g_FlowerBloom.bloomed[20] = 950;
    // Emptied so that the single entry found afterwards must come from the ending.
    g_FieldEffects.clear();
    Run(66, 150);
    EXPECT_EQ(g_FlowerBloom.frames, 1100);
    EXPECT_EQ(Panel(20).GetCurrentKind(), 3);
    EXPECT_TRUE(g_FieldEffects.empty());
    // At update 1100 the sequence still runs with the panel unturned; this one further update
    // turns it, adds the field effect and ends the sequence.
    Run(66, 1);
    EXPECT_FALSE(Active(66));
    EXPECT_EQ(Panel(20).GetCurrentKind(), 4);
    ASSERT_EQ(g_FieldEffects.size(), 1u);
    EXPECT_EQ(g_FieldEffects[0].cardId, kFlowerCard);
    EXPECT_EQ(g_FieldEffects[0].turns, 99);
    EXPECT_EQ(g_FieldEffects[0].source, 0);
    EXPECT_EQ(g_FieldEffects[0].stacks, 3);
}

TEST_F(FlowerBloom, TheRingDipsEveryPanelItReachesOnceAndTurnsTheFlowerKinds)
{
    // The ring's reach is measured on the screen: a null device of 1280 x 720 and the camera.
    ASSERT_TRUE(viewtest::StartNullScreen(1280, 720));
    View_InitMatchCamera();
    View_UpdateCamera();
    SetKind(14, 10);
    SetKind(21, 4); // turned before: dips, no second bed
    ToRing();
    int dips14 = 0;
    bool was = false;
    // Stops short of the ending, which would halt the dips before they can be checked.
    while (Active(66) && g_FlowerBloom.frames < 1099) {
        View_RunEffectSequence(66);
        View_UpdateEffectParticles();
        View_UpdateCamera();
        View_ApplyCamera();
        const bool hopping = Panel(14).IsHopping();
        // Counts only the change from resting to hopping, so a dip lasting many updates adds one,
        // while a second dip after a rest would make it two.
        dips14 += hopping && !was;
        was = hopping;
    }
    EXPECT_EQ(dips14, 1);
    EXPECT_TRUE(Panel(21).IsHopping());
    EXPECT_EQ(Panel(14).GetCurrentKind(), 9) << "turned by the ring, 200 updates after it bloomed";
    EXPECT_EQ(Panel(14).GetCardObjects().size(), 1u);
    EXPECT_TRUE(Panel(21).GetCardObjects().empty());
    RunToEnd(66);
    EXPECT_FALSE(Panel(14).IsHopping()) << "the end stops the dips";
    // The ending also turns bloomed panels, so a second bed here would mean it had converted this
    // one again.
    EXPECT_EQ(Panel(14).GetCardObjects().size(), 1u) << "not turned twice";
    View_ReleaseMatchCamera();
    viewtest::StopNullScreen();
}

} // namespace
