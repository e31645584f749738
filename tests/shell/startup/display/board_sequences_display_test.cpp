// The board effect sequences on screen at 1280 x 720 (build/frames/<Name>.png): each sequence run
// to its moment on a 6 x 6 board, the frame drawn as the match scene draws it with the
// sequences' own draws on top, and checked against the same board drawn without the sequence.
#include <algorithm>

#include "database/card_def.h"
#include "match/state/card_id_mappings.h"
#include "match/state/player_accessors.h"
#include "matchview/card_flight_sequences.h"
#include "match/sequences/effect_sequences.h"
#include "matchview/field_event_sequences.h"
#include "matchview/panel_scatter_sequences.h"
#include "matchview/player_strike_sequences.h"
#include "matchview/trap_laying_sequences.h"
#include "tests/matchview/display/match_view_display.h"

namespace {

using viewdisplay::MatchViewDisplay;

class BoardSequences : public MatchViewDisplay {
protected:
    void SetUp() override
    {
        MatchViewDisplay::SetUp();
        StartSequenceBoard();
    }
    void TearDown() override
    {
        View_ResetEffectSequences();
        MatchViewDisplay::TearDown();
    }
    // n match updates of the sequence with the particles; the camera shows the whole board unless
    // it is to follow the sequence.
    void Advance(int32_t kind, int n, bool sequenceCamera = false)
    {
        for (int i = 0; i < n; ++i) {
            ++g_UpdateCounter;
            View_RunEffectSequence(kind);
            View_UpdateEffectParticles();
            if (sequenceCamera)
                View_UpdateCamera();
        }
        if (!sequenceCamera)
            View_MoveCameraTo(Board_Vector(0.0f, 0.0f, 0.0f), 2.0f, 1.0f);
        SettleCamera();
    }
    // The frame with the sequence draws of kinds 53, 56, 59, 60 (when `sequences`) over it.
    void DrawWith(bool sequences)
    {
        DrawWithSequences(sequences ? std::vector<int32_t>{53, 56, 59, 60} : std::vector<int32_t>{});
    }
};

TEST_P(BoardSequences, ChainBlast)
{
    // An expired bomb on 14 with a second bomb beside it on 15: the first ring sets it off.
    for (int panel : {14, 15}) {
        g_Board.panels[size_t(panel)].bomb.present = 1;
        g_Board.panels[size_t(panel)].bomb.countdown = panel == 14 ? 0 : 2;
    }
    DrawWith(false);
    const std::vector<uint8_t> before = frame;
    View_StartEffectSequence(SPlayerEvent{-1, 27});
    Advance(27, 102 + 60);
    ASSERT_EQ(g_BombExplosionEvent.state, 200);
    ASSERT_EQ(g_BombExplosionEvent.blasts.size(), 2u) << "the chained blast";
    EXPECT_FALSE(g_Board.panels[15].bomb.present);
    DrawWith(false);
    Save("ChainBlast");
    EXPECT_GE(Changed(before, PanelAt(14, 18.0f), 40).count, 300) << "the first explosion";
    EXPECT_GE(Changed(before, PanelAt(15, 18.0f), 40).count, 300) << "the chained one";
    EXPECT_LE(Changed(before, PanelAt(33), 20).count, 10) << "far panels untouched";
}

TEST_P(BoardSequences, OrbitingBombs)
{
    // As the sequence shows it: close on the acting player. Each bomb's plane turns about its
    // upright axis with its spin: a seed whose bombs all face the camera at the moment shown.
    for (uint32_t seed = 1; seed < 500; ++seed) {
        g_Random.Seed(seed);
        View_StartEffectSequence(SPlayerEvent{0, 53});
        bool facing = true;
        for (int i = 0; i < g_BombOrbit.objectCount; ++i)
            facing = facing && std::fabs(std::cos((g_BombOrbit.objects[i].spin + 15.0f) * 3.14159265f / 180.0f)) > 0.85f;
        if (facing)
            break;
    }
    Advance(53, 250, true);
    ASSERT_EQ(g_BombOrbit.state, 200);
    DrawWith(false);
    const std::vector<uint8_t> before = frame;
    DrawWith(true);
    Save("OrbitingBombs");
    const SVector3 unit = Match_GetPlayerUnitPos(0, true);
    float centre[2] = {0.0f, 0.0f};
    Match_ProjectToScreen(unit, centre);
    ASSERT_EQ(g_BombOrbit.objectCount, 3);
    int shown = 0;
    for (int i = 0; i < g_BombOrbit.objectCount; ++i) {
        const SOrbitBomb& o = g_BombOrbit.objects[i];
        shown += Changed(before, View_Point(o.x, o.y, o.z), 16).count >= 150 ? 1 : 0;
        float s[2] = {0.0f, 0.0f};
        Match_ProjectToScreen(View_Point(o.x, o.y, o.z), s);
        EXPECT_GT(std::hypot(s[0] - centre[0], s[1] - centre[1]), 40.0f) << "circling, not on the unit";
    }
    EXPECT_EQ(shown, 3) << "every bomb shows";
}

TEST_P(BoardSequences, CardDelivery)
{
    g_Players[1].hand = {SHandCard{102, 0, 1}};
    SPlayerEvent e{1, 56};
    e.param[0] = 0;
    e.param[1] = 2;
    DrawWith(false);
    View_StartEffectSequence(e);
    Advance(56, 40);
    ASSERT_EQ(g_CardDelivery.state, 200);
    // The same frame without the delivery's draw, then with it.
    DrawWith(false);
    const std::vector<uint8_t> before = frame;
    DrawWith(true);
    Save("CardDelivery");
    EXPECT_GE(Changed(before, g_CardDelivery.current, 8).count, 60) << "the card";
    // The linework's speed lines lie in a ring 60 to 110 pixels out.
    float s[2] = {0.0f, 0.0f};
    Match_ProjectToScreen(g_CardDelivery.current, s);
    int ring = 0, inner = 0;
    for (int y = int(s[1]) - 120; y <= int(s[1]) + 120; ++y)
        for (int x = int(s[0]) - 120; x <= int(s[0]) + 120; ++x) {
            if (x < 0 || y < 0 || x >= frameWidth || y >= frameHeight)
                continue;
            const float d = std::hypot(float(x) - s[0], float(y) - s[1]);
            const size_t i = (size_t(y) * size_t(frameWidth) + size_t(x)) * 4;
            const bool changed = std::abs(int(frame[i]) - int(before[i])) > 12 ||
                                 std::abs(int(frame[i + 1]) - int(before[i + 1])) > 12;
            if (changed && d > 62 && d < 108)
                ++ring;
            if (changed && d > 20 && d < 50)
                ++inner;
        }
    EXPECT_GE(ring, 400) << "speed lines round the card";
    EXPECT_LE(inner, ring / 4) << "an empty middle";
}

TEST_P(BoardSequences, GiftArcs)
{
    SPlayerEvent e{0, 59};
    const int16_t receivers[5] = {1, 2, 3, -1, -1};
    for (int i = 0; i < 5; ++i)
        e.param[i / 2] |= int32_t(uint32_t(uint16_t(receivers[i])) << (16 * (i % 2)));
    e.param[3] = 102;
    e.param[4] = 103;
    e.param[5] = 104;
    View_StartEffectSequence(e);
    Advance(59, 150);
    DrawWith(false);
    const std::vector<uint8_t> before = frame;
    DrawWith(true);
    Save("GiftArcs");
    for (int i = 0; i < 3; ++i) {
        const SGiftItem& item = g_CardGifts.items[i];
        EXPECT_GE(Changed(before, item.current, 8).count, 40) << "card " << i;
        // Half way, high above the line from the giver to the receiver.
        EXPECT_GT(item.current.z, 100.0f);
        float top[2] = {0.0f, 0.0f}, ground[2] = {0.0f, 0.0f};
        Match_ProjectToScreen(item.current, top);
        Match_ProjectToScreen(View_Point(item.current.x, item.current.y, 0.0f), ground);
        EXPECT_LT(top[1], ground[1] - 40.0f) << "in its arc";
    }
}

TEST_P(BoardSequences, ShockRing)
{
    DrawWith(false);
    const std::vector<uint8_t> before = frame;
    View_StartEffectSequence(SPlayerEvent{0, 55});
    Advance(55, 102);
    ASSERT_EQ(g_ShockRing.state, 200);
    // The ring grows until it fades: show it at its widest still drawn.
    float widest = 0.0f;
    int at = 0;
    for (int i = 0; i < 600; ++i) {
        Advance(55, 1);
        const int k = View_FindEffectParticle(6);
        if (k < 0)
            break;
        const SEffectParticle& p = g_EffectParticles[size_t(k)];
        if (p.alpha < 0.4f)
            break;
        widest = p.scale;
        at = i;
    }
    ASSERT_GT(widest, 1.0f) << at;
    DrawWith(false);
    Save("ShockRing");
    const SVector3 centre = Match_GetPlayerBoardPos(0);
    EXPECT_GE(Changed(before, centre, 60).count, 1000) << "the ring round the acting player";
}

TEST_P(BoardSequences, TrapSpree)
{
    int32_t trap = 0;
    for (int32_t id = 100; id < 1100 && !trap; ++id)
        if (const SCardDef* d = Db_FindCard(id); d && d->kind == 4)
            trap = id;
    ASSERT_NE(trap, 0);
    g_Players[0].hand = {SHandCard{trap, 0, 1}, SHandCard{trap, 0, 1}, SHandCard{trap, 0, 1}};
    DrawWith(false);
    const std::vector<uint8_t> before = frame;
    View_StartEffectSequence(SPlayerEvent{0, 64});
    Advance(64, 2 + 61 + 60);
    ASSERT_EQ(g_TrapSpree.state, 201);
    std::vector<int> laid, empty;
    for (size_t i = 0; i < g_Board.panels.size(); ++i)
        (g_Board.panels[i].card.cardId ? laid : empty).push_back(int(i));
    ASSERT_EQ(laid.size(), 2u) << "part-way: two of the three";
    DrawWith(false);
    Save("TrapSpree");
    for (int panel : laid)
        EXPECT_GE(Changed(before, PanelAt(panel), 20).count, 150) << "a card on " << panel;
    int quiet = 0;
    for (int panel : empty)
        if (Changed(before, PanelAt(panel), 6).count < 5)
            ++quiet;
    EXPECT_GE(quiet, int(empty.size()) - 6) << "the other panels stay as they were";
}

INSTANTIATE_TEST_SUITE_P(Screens, BoardSequences, ::testing::Values(viewdisplay::SScreen{1280, 720}),
                         [](const auto& info) { return viewdisplay::SizeName(info.param); });

} // namespace
