// Four units on the board at 1280 x 720 and 800 x 600 (build/frames/MatchUnits_<size>.png): two
// share a panel and stand at -5 and +5, one walks with its afterimage trail, one carries the co-op
// aura and the shield, the stat-boost icons and a carried card. The checks: every figure shows; of
// the two sharing a panel the one behind shows left of the other, at its own spread position; the afterimages lie behind the walker; the shield's green round its unit;
// the stat-boost icons at their offsets and the carried card's icon at its point.
#include <deque>
#include <set>

#include "match/state/player_accessors.h"
#include "matchview/unit_draw_list.h"
#include "match/state/card_entry_packing.h"
#include "match/state/orbit_icon.h"
#include "database/unit_def.h"
#include "tests/matchview/display/match_view_display.h"
#include "tools/datakit/generators/unit_design.h"
#include "tools/datakit/generators/unit_figure_art.h"

namespace {

using viewdisplay::Distance;
using viewdisplay::MatchViewDisplay;

SStatusEffect Effect(int32_t card, int32_t stacks = 1)
{
    return SStatusEffect{card, 99, 0, -1, stacks};
}

class MatchUnits : public MatchViewDisplay {
protected:
    void SetUp() override
    {
        MatchViewDisplay::SetUp();
        g_Board = SFieldInfo();
        g_Board.width = g_Board.height = 5;
        g_Board.panels.assign(25, CPanel());
        for (int i = 0; i < 25; ++i)
            g_Board.panels[size_t(i)].SetBaseKind(i % 5 == 0 || i % 5 == 4 || i / 5 == 0 || i / 5 == 4 ? 1 : 0);
        Board_InitBoard();
        // The co-op mode: its aura and shield planes are loaded with the match's graphics.
        g_MatchState.gameMode = 3;
        AddPlayers({100, 101, 102, 103});
        for (int i = 0; i < 4; ++i)
            Match_SetPlayerColourFrom(P(i), i);
        // Players 0 and 1 share the top-left corner; 2 walks along the top row; 3 stands alone at
        // the bottom right with the aura, the shield, four stat boosts and a carried card.
        P(0).panel = P(0).nextPanel = 0;
        P(1).panel = P(1).nextPanel = 0;
        P(2).panel = 2;
        P(2).nextPanel = 3;
        P(2).hand.push_back(Rule_InitCardEntry(1031, 0, 0));
        P(3).panel = P(3).nextPanel = 24;
        P(3).statusEffects = {Effect(2651), Effect(2541), Effect(3002, 3), Effect(3004)};
        SOrbitIcon icon;
        icon.cardId = 141;
        const SVector3 c = Board_CellPosition(24, 5, 5);
        icon.x = c.x - 30.0f;
        icon.y = c.y + 30.0f;
        icon.z = 60.0f;
        P(3).orbitIcons.push_back(icon);
        StartMatchView();
    }
    void TearDown() override
    {
        g_MatchState.gameMode = 0;
        MatchViewDisplay::TearDown();
    }
    CInGamePlayer& P(int n) { return g_Players[size_t(n)]; }

    // How many pixels of the square of the given half size round a board point differ from the
    // board's ground (clear colour and panel grey).
    int FigurePixels(const SVector3& at, int half)
    {
        float s[2];
        Match_ProjectToScreen(at, s);
        int n = 0;
        for (int y = -half; y <= half; ++y)
            for (int x = -half; x <= half; ++x) {
                const uint32_t c = Rgb(int(s[0]) + x, int(s[1]) + y);
                n += Distance(c, viewdisplay::kBoardClear) > 40 && Distance(c, 0x808CA0) > 40;
            }
        return n;
    }
    // The middle of a unit's figure: 20 below the board position the pass stores.
    static SVector3 Body(const SVector3& at) { return View_Point(at.x, at.y, at.z - 20.0f); }
    static float ScreenX(const SVector3& at)
    {
        float s[2];
        Match_ProjectToScreen(at, s);
        return s[0];
    }
};

TEST_P(MatchUnits, UnitsStandSpreadWithTheirTrailAuraShieldAndIcons)
{
    // Frames enough for the trail to fill as the walker goes; the last is captured, and the
    // afterimage of trail position 8 it drew is kept.
    SVector3 afterimage{};
    for (int n = 0; n < 12; ++n) {
        ++g_MatchState.matchUpdateCounter;
        ++g_UpdateCounter;
        ++g_FrameCounter;
        ++g_MatchPhaseTimer;
        P(2).moveProgress = std::min(1.0f, P(2).moveProgress + 0.06f);
        View_UpdateBoardUnits();
        const std::deque<SUnitDrawRecord> trail = P(2).trail;
        DrawFrame();
        if (n < 11) {
            Eng_Present();
            continue;
        }
        Capture("MatchUnits");
        ASSERT_EQ(trail.size(), kUnitTrailRecords);
        afterimage = trail[8].position;
    }
    const std::vector<uint8_t> all = frame;
    // Every figure but the shielded one, whose shell covers it.
    for (int i = 0; i < 3; ++i)
        EXPECT_GE(FigurePixels(Body(Match_GetPlayerBoardPos(i)), 3), 40) << "unit " << i;

    // The two on one panel: player 0 stands behind and left of player 1, spread along the screen's
    // horizontal. What changes when player 0 takes the look of status 146 (a second, tinted pass)
    // is the part of it that shows: left of player 1, at its own spread position.
    const SVector3 first = Match_GetPlayerBoardPos(0), second = Match_GetPlayerBoardPos(1);
    EXPECT_LT(ScreenX(first) + 5.0f, ScreenX(second));
    P(0).statusEffects = {Effect(146)};
    Redraw();
    const SChange tinted = Changed(all, Body(first), 30);
    EXPECT_GE(tinted.count, 40);
    EXPECT_LT(tinted.meanX, ScreenX(second) - 4.0f);
    P(0).statusEffects.clear();

    // The walker's afterimages trail behind it: without the card they go.
    const SVector3 walker = Match_GetPlayerBoardPos(2);
    EXPECT_GT(walker.x - afterimage.x, 5.0f);
    Redraw();
    const std::vector<uint8_t> withTrail = frame;
    P(2).hand.clear();
    Redraw();
    const SChange trail = Changed(withTrail, Body(afterimage), 24);
    EXPECT_GE(trail.count, 20);
    EXPECT_LT(trail.meanX, ScreenX(walker));

    // The shield's green over player 3 and the aura below it: the colour round the unit leans to
    // green, where the plain board is grey.
    const SVector3 u = Match_GetPlayerBoardPos(3);
    int greenish = 0;
    for (int k = 0; k < 8; ++k) {
        const float a = float(k) * 0.785f;
        const uint32_t c = RgbAt(View_Point(u.x + 30.0f * std::cos(a), u.y + 30.0f * std::sin(a), u.z));
        greenish += viewdisplay::Channel(c, 8) > viewdisplay::Channel(c, 16) + 20;
    }
    EXPECT_GE(greenish, 4);

    // The stat-boost icons (four, in a rising line right of the unit) and the carried card's icon
    // go when the statuses and the card go.
    const auto icons = View_ListStatBoostIcons(3);
    ASSERT_EQ(icons.size(), 4u);
    const SOrbitIcon carried = P(3).orbitIcons.at(0);
    Redraw();
    const std::vector<uint8_t> withIcons = frame;
    P(3).statusEffects = {Effect(2651), Effect(2541)};
    P(3).orbitIcons.clear();
    Redraw();
    for (const auto& icon : icons)
        EXPECT_GE(Changed(withIcons, View_Point(u.x + icon.dx, u.y + icon.dy, u.z), 2).count, 3)
            << "stat icon at " << icon.dx;
    EXPECT_GE(Changed(withIcons, View_Point(carried.x, carried.y, carried.z), 4).count, 10) << "carried card";
}

// A unit turned the other way (facing pi, as after a step to the right) and one halfway through
// its turn: the figure stays upright, its head's skin above its middle as when it faces the
// camera; facing pi shows the same figure mirrored, not turned on its head.
TEST_P(MatchUnits, AUnitFacingTheOtherWayStaysUpright)
{
    P(2).nextPanel = P(2).panel;
    struct SSkin {
        int count = 0;
        float meanX = 0.0f, meanY = 0.0f;
    };
    const uint32_t skinColour =
        figureart::SkinColour(figureart::DesignForKey(Db_FindUnit(P(2).unitId)->key).skin) & 0xFFFFFF;
    const auto skin = [this, skinColour] {
        float s[2];
        Match_ProjectToScreen(Body(Match_GetPlayerBoardPos(2)), s);
        SSkin k;
        // The upper half: the head, not the hands (which hold the figure's prop on one side).
        for (int y = int(s[1]) - 60; y <= int(s[1]) + 4; ++y)
            for (int x = int(s[0]) - 60; x <= int(s[0]) + 60; ++x)
                if (Distance(Rgb(x, y), skinColour) <= 24) {
                    ++k.count;
                    k.meanX += float(x) - s[0];
                    k.meanY += float(y) - s[1];
                }
        if (k.count > 0) {
            k.meanX /= float(k.count);
            k.meanY /= float(k.count);
        }
        return k;
    };
    const auto facing = [&](float angle) {
        P(2).facingAngle = angle;
        Redraw();
        return skin();
    };
    const SSkin front = facing(0.0f), back = facing(3.14159265f), turning = facing(1.2f);
    ASSERT_GE(front.count, 40) << "the figure's head";
    EXPECT_LT(front.meanY, -5.0f) << "the head above the figure's middle";
    for (const SSkin& k : {back, turning}) {
        EXPECT_GE(k.count, front.count / 4);
        EXPECT_LT(std::abs(k.meanY - front.meanY), 6.0f) << "the head stays up";
    }
    EXPECT_NEAR(back.count, front.count, front.count / 5 + 4) << "the whole figure, mirrored";
    EXPECT_NEAR(back.meanX, -front.meanX, 4.0f) << "mirrored about its middle";
}

// The four starting characters on the board, each itself: about each one's figure its own hair
// colour and its skin (the shield and boosts taken off the fourth, so that nothing covers it).
TEST_P(MatchUnits, FourCharactersWearTheirOwnHairAndFaces)
{
    P(2).nextPanel = P(2).panel;
    P(3).statusEffects.clear();
    P(3).orbitIcons.clear();
    Redraw();
    Capture("MatchUnits_faces");
    std::set<int32_t> units;
    for (int i = 0; i < 4; ++i) {
        const SUnitDef* unit = Db_FindUnit(P(i).unitId);
        ASSERT_NE(unit, nullptr);
        units.insert(P(i).unitId);
        const figureart::SUnitDesign d = figureart::DesignForKey(unit->key);
        float s[2];
        Match_ProjectToScreen(Body(Match_GetPlayerBoardPos(i)), s);
        const auto count = [&](uint32_t rgb) {
            int n = 0;
            for (int y = int(s[1]) - 60; y <= int(s[1]) + 30; ++y)
                for (int x = int(s[0]) - 40; x <= int(s[0]) + 40; ++x)
                    n += Distance(Rgb(x, y), rgb) <= 16 ? 1 : 0;
            return n;
        };
        EXPECT_GE(count(figureart::OwnHairColour(d.hairColour) & 0xFFFFFF), 8) << unit->key << " hair";
        EXPECT_GE(count(figureart::SkinColour(d.skin) & 0xFFFFFF), 8) << unit->key << " face";
    }
    EXPECT_EQ(4u, units.size()) << "four different characters";
}

INSTANTIATE_TEST_SUITE_P(Screens, MatchUnits,
                         ::testing::Values(viewdisplay::SScreen{1280, 720}, viewdisplay::SScreen{800, 600}),
                         [](const auto& info) { return viewdisplay::SizeName(info.param); });

} // namespace
