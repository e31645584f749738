// The hyper-card effects on screen at 1280 x 720 (build/frames/<Name>.png): each run to its moment
// on a 6 x 6 board, the frame drawn as the match scene draws it with the effects' own draws on
// top, and checked where each picture must show against the same board drawn without it.
#include <algorithm>
#include <cstdlib>

#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/sequences/effect_sequences.h"
#include "matchview/flower_bloom.h"
#include "matchview/hyper_card_gifts.h"
#include "matchview/hyper_card_strikes.h"
#include "tests/matchview/display/match_view_display.h"

namespace {

using viewdisplay::MatchViewDisplay;

class HyperEffects : public MatchViewDisplay {
protected:
    void SetUp() override
    {
        MatchViewDisplay::SetUp();
        StartSequenceBoard();
        g_FrameDeltaMs = 1000.0f / 60.0f;
    }
    void TearDown() override
    {
        View_ResetEffectSequences();
        MatchViewDisplay::TearDown();
    }
    // n match updates of the kinds with the particles and the pool; the camera kept on the board.
    void Advance(std::initializer_list<int32_t> kinds, int n)
    {
        for (int i = 0; i < n; ++i) {
            ++g_UpdateCounter;
            for (int32_t kind : kinds)
                View_RunEffectSequence(kind);
            View_UpdateEffectParticles();
            View_UpdateMatchObjects();
            for (CPanel& p : g_Board.panels)
                p.Update();
        }
        View_MoveCameraTo(Board_Vector(0.0f, 0.0f, 0.0f), 2.0f, 1.0f);
        SettleCamera();
    }
    // Changed pixels in a square of half size `half` round a screen point.
    int ChangedOnScreen(const std::vector<uint8_t>& before, int cx, int cy, int half) const
    {
        return ChangedBox(before, cx - half, cy - half, cx + half, cy + half);
    }
    SVector3 UnitAt(int player, float z = 0.0f)
    {
        SVector3 p = Board_Vector(0.0f, 0.0f, 0.0f);
        Match_ComputePlayerUnitPos(player, p);
        return View_Point(p.x, p.y, p.z + z);
    }
    void Event(int32_t kind, int player, int32_t p0 = 0, int32_t p1 = 0)
    {
        SPlayerEvent e;
        e.kind = kind;
        e.player = player;
        e.param[0] = p0;
        e.param[1] = p1;
        ASSERT_TRUE(View_StartEffectSequence(e));
        ASSERT_TRUE(View_IsEffectSequenceActive(kind)) << kind;
    }
};

TEST_P(HyperEffects, ScalpelStrike)
{
    g_Players[1].hp = 1;
    g_Players[2].hp = 1;
    DrawWithSequences({});
    const std::vector<uint8_t> before = frame;
    Event(61, 0);
    // The second scalpel leaves at frame 62; both are on their way at 75.
    Advance({61}, 76);
    ASSERT_EQ(g_ScalpelStrike.launched, 2);
    DrawWithSequences({61});
    Save("ScalpelStrike");
    for (const SScalpelFlight& f : g_ScalpelStrike.flights) {
        ASSERT_FALSE(f.arrived);
        EXPECT_GE(Changed(before, f.current, 18).count, 60) << "a scalpel on its way to " << f.target;
    }
    EXPECT_LE(Changed(before, UnitAt(3, 40.0f), 12).count, 10) << "nothing flies at a healthy player";
}

TEST_P(HyperEffects, HairWall)
{
    DrawWithSequences({});
    const std::vector<uint8_t> before = frame;
    Event(62, 0, 1);
    Advance({62}, 60); // the last, whole wall
    ASSERT_EQ(g_HairWall.wallFrame, 4);
    Event(63, 2);
    Advance({62, 63}, 100); // the break half faded
    DrawWithSequences({62, 63});
    Save("HairWall");
    const SVector3 wall = UnitAt(1);
    EXPECT_GE(Changed(before, View_Point(wall.x - 30.0f, wall.y - 30.0f, wall.z + 20.0f), 20).count, 300)
        << "the wall before player 1";
    const SVector3 breaking = UnitAt(2);
    const int fading = Changed(before, View_Point(breaking.x - 30.0f, breaking.y - 30.0f, breaking.z + 20.0f), 20).count;
    EXPECT_GE(fading, 60) << "the wall falling apart before player 2";
    EXPECT_LE(Changed(before, UnitAt(3, 20.0f), 12).count, 10);
}

TEST_P(HyperEffects, SnowStrike)
{
    g_Players[0].unitId = 20028;
    g_Players[1].panel = g_Players[1].nextPanel = 8;
    DrawWithSequences({});
    const std::vector<uint8_t> before = frame;
    Event(68, 0, 1, 1);
    ASSERT_EQ(g_Christsmasher.state, 3);
    // Into the snowfall: a second and a half of it.
    Advance({68}, 60 + 150);
    ASSERT_EQ(g_Christsmasher.state, 4);
    ASSERT_FALSE(g_Christsmasher.snowflakes.empty());
    ASSERT_FALSE(g_Christsmasher.snowdust.empty());
    DrawWithSequences({68});
    Save("SnowStrike");
    float s[2] = {0.0f, 0.0f};
    Match_ProjectToScreen(Match_GetPlayerBoardPos(0), s);
    EXPECT_GE(ChangedOnScreen(before, int(s[0]), int(s[1]), 80), 800) << "snow over the user's panel";
    float far[2] = {0.0f, 0.0f};
    Match_ProjectToScreen(g_Board.panels[35].GetPosition(), far);
    EXPECT_LE(ChangedOnScreen(before, int(far[0]), int(far[1]), 30), 30) << "none on the far corner";
}

TEST_P(HyperEffects, HealingMeal)
{
    g_Players[0].unitId = 20029;
    for (int i = 1; i < 4; ++i)
        g_Players[size_t(i)].hp = 5;
    DrawWithSequences({});
    const std::vector<uint8_t> before = frame;
    Event(69, 0, 1);
    // The first slash: 2.2 s of waiting and 0.4 s into the slashes.
    Advance({69}, 132 + 24);
    ASSERT_EQ(g_CookingTime.state, 2);
    ASSERT_EQ(g_CookingTime.slashStep, 1);
    DrawWithSequences({69});
    Save("HealingMealSlash");
    const int cx = g_CookingTime.userScreen[0], cy = g_CookingTime.userScreen[1] - 24;
    EXPECT_GE(ChangedOnScreen(before, cx, cy, 128), 1500) << "the slash over the cook";
    // On to the flights: the pieces in their arcs.
    while (g_CookingTime.state != 4 && View_IsEffectSequenceActive(69))
        Advance({69}, 1);
    Advance({69}, 150);
    int flying = 0;
    for (const auto& v : g_CookingTime.veggies)
        flying += v->flying && !v->done;
    ASSERT_GE(flying, 2);
    DrawWithSequences({69});
    Save("HealingMeal");
    for (const auto& v : g_CookingTime.veggies) {
        if (v->flying && !v->done) {
            EXPECT_GE(Changed(before, v->position, 14).count, 40) << "a vegetable in its arc";
        }
    }
}

TEST_P(HyperEffects, GiftBox)
{
    DrawWithSequences({});
    const std::vector<uint8_t> before = frame;
    Event(70, 0, 3);
    // Seven hearts out: the first ones have risen above the box.
    while (View_IsEffectSequenceActive(70) &&
           !(g_WonderRover.present && g_WonderRover.present->hearts.size() >= 7))
        Advance({70}, 1);
    ASSERT_TRUE(g_WonderRover.present);
    const CWonderRoverPresent& present = *g_WonderRover.present;
    ASSERT_EQ(present.state, CWonderRoverPresent::kHearts);
    DrawWithSequences({70});
    Save("GiftBox");
    const CBasicSprite& box = *present.sprite;
    EXPECT_GE(ChangedOnScreen(before, int(box.GetX()), int(box.GetY()), 40), 2000) << "the box";
    EXPECT_GT(present.lid->GetX(), box.GetX() + 10.0f) << "the lid pushed aside";
    for (const auto& h : present.hearts)
        EXPECT_GE(ChangedOnScreen(before, int(h->sprite->GetX()), int(h->sprite->GetY()), 10), 20) << "a heart";
}

TEST_P(HyperEffects, FlowerBloom)
{
    // Encounter and drop panels round the user on 7; 35 far away.
    for (int panel : {1, 8, 13, 14, 35})
        g_Board.panels[size_t(panel)].SetBaseKind(panel % 2 ? 3 : 6);
    DrawWithSequences({});
    const std::vector<uint8_t> before = frame;
    Event(66, 0);
    Advance({66}, 102 + 330);
    ASSERT_EQ(g_FlowerBloom.state, 200);
    ASSERT_GE(View_FindEffectParticle(7), 0) << "the ring still spreads";
    int turned = 0, dipping = 0;
    for (const CPanel& p : g_Board.panels) {
        turned += !p.GetCardObjects().empty();
        dipping += p.IsHopping();
    }
    ASSERT_GE(turned, 1) << "the panels the ring reached first are turned";
    ASSERT_GE(dipping, 4);
    EXPECT_EQ(g_Board.panels[35].GetCurrentKind(), 3) << "not reached yet";
    DrawWithSequences({});
    Save("FlowerBloom");
    for (int panel : {8, 13, 14}) {
        const CPanel& p = g_Board.panels[size_t(panel)];
        if (!p.GetCardObjects().empty()) {
            EXPECT_GE(Changed(before, p.GetPosition(), 24).count, 300) << "flowers on " << panel;
        }
    }
    EXPECT_GE(Changed(before, Match_GetPlayerBoardPos(0), 200).count, 4000) << "the ring";

    // The end, and the beds grown over the next updates: the flowers stand on every turned panel.
    while (View_IsEffectSequenceActive(66))
        Advance({66}, 50);
    Advance({}, 1300);
    for (int panel : {1, 8, 13, 14, 35})
        ASSERT_EQ(g_Board.panels[size_t(panel)].GetCardObjects().size(), 1u) << panel;
    DrawWithSequences({});
    Save("FlowerBloomBeds");
    const std::vector<uint8_t> beds = frame;
    for (int panel : {1, 8, 13, 14, 35})
        g_Board.panels[size_t(panel)].ClearCardObjects();
    DrawWithSequences({});
    for (int panel : {1, 8, 13, 14, 35})
        EXPECT_GE(Changed(beds, g_Board.panels[size_t(panel)].GetPosition(), 28).count, 20) << "flowers on " << panel;
}

INSTANTIATE_TEST_SUITE_P(Screens, HyperEffects, ::testing::Values(viewdisplay::SScreen{1280, 720}),
                         [](const auto& info) { return viewdisplay::SizeName(info.param); });

} // namespace
