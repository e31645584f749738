// The snowball action of the snow-castle mode picks its target through the area selection: the
// action's hover shows the ring of panels 4 away in highlight group 0, the action starts the
// selection for the acting player among the players standing on that ring, and the target phase
// (210) waits for it, then clears the highlights; with no fight to start (none is installed here)
// it returns to the action choice.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/highlight_groups.h"
#include "ingame_events/aoe_select_event.h"
#include "ingame_events/party_items.h"
#include "ingame_events/match_event_creation.h"
#include "match/action_choice.h"
#include "match/match_event_calls.h"
#include "match/routes.h"
#include "match/state/game_event_stack.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/turn_action_layout.h"
#include "match/turn_actions.h"
#include "tests/support/match_fixture.h"
#include "tests/support/match_services.h"

namespace {

constexpr int kW = 9;

void InstallWithSnowballFights()
{
    testsupport::InstallEventMatchServices();
    // The fight's own rule is not built: here every player may start one.
    SMatchEventCalls events;
    events.createMatchEvents = &Evt_CreateMatchEvents;
    events.initPartyItems = &Evt_ResetPartyItems;
    events.canStartSnowballFight = [](int) { return true; };
    Match_SetMatchEventCalls(events);
}

class SnowballTarget : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::SetMatchServicesInstaller(&InstallWithSnowballFights);
        testsupport::SMatchDescription d;
        d.seats[0].controllerKind = 1;
        d.gameMode = GameModeSnowCastle;
        d.grid.width = d.grid.height = kW;
        d.grid.kinds.assign(size_t(kW * kW), 1);
        d.grid.arrows.assign(size_t(kW * kW), 0);
        testsupport::SetUpMatch(d);
        // 0 acts from a corner; 1 stands on the ring 4 panels away, 2 just inside it (3 away), 3
        // beyond it.
        const int stands[4] = {0, 4 + kW * 2, 3 + kW, 8 + kW * 8};
        for (int i = 0; i < 4; ++i) {
            g_Players[size_t(i)].panel = stands[i];
            g_Players[size_t(i)].hp = 10;
        }
        // The pointer over the action's button in the action choice shows the ring in group 0.
        HoverTheAction();
        ASSERT_TRUE(Match_UseTurnAction(38, 0));
    }
    // One update of the action choice with the pointer over the snowball action's button.
    static void HoverTheAction()
    {
        g_CurrentPlayer = g_Players[0].turnSlot;
        g_MatchPhase = 200;
        const std::vector<int32_t> actions = View_ListTurnActionButtons(0);
        const int i = int(std::find(actions.begin(), actions.end(), 38) - actions.begin());
        ASSERT_LT(i, int(actions.size()));
        g_MatchInput = SInputState();
        g_MatchInput.mouseX = View_GetTurnActionButtonX(i, int(actions.size()));
        g_MatchInput.mouseY = View_GetTurnActionRowY();
        Match_UpdateTurnActionPhase();
        ASSERT_EQ(g_MatchPhase, 200);
    }
    void TearDown() override
    {
        testsupport::ClearMatchForTest();
        testsupport::SetMatchServicesInstaller(nullptr);
    }
    // One update of the event stack with the pointer over the panel and the buttons pressed.
    static void Step(int panel, bool left, bool right)
    {
        SInputState input;
        ASSERT_TRUE(Match_GetPanelPos(panel, g_MatchState.cursorPoint));
        input.leftButton = left ? INPUT_PRESSED : INPUT_UP;
        input.rightButton = right ? INPUT_PRESSED : INPUT_UP;
        g_MatchInput = input;
        ASSERT_TRUE(Evt_RunEventStackStep(input));
    }
};

TEST_F(SnowballTarget, TheActionPicksAPlayerOnTheRingAndThePhaseReadsIt)
{
    // The candidates: the panels exactly 4 rows or columns away from the corner.
    std::vector<int32_t> ring;
    for (int y = 0; y <= 4; ++y)
        for (int x = 0; x <= 4; ++x)
            if (x == 4 || y == 4)
                ring.push_back(x + kW * y);
    EXPECT_EQ(Board_GetGroupPanelList(*Board_GetHighlightGroup(0)), ring);
    CQZAGameEvent* selection = g_GameEventSlots[GameEventSlotAoESelect];
    ASSERT_EQ(g_MatchPhase, 210);
    ASSERT_EQ(g_GameEventStack, std::vector<CQZAGameEvent*>{selection});
    // Clicks on the player inside the ring and on an empty ring panel pick nothing.
    Step(g_Players[2].panel, true, false);
    Step(4, true, false);
    Match_UpdateSnowballTargetPhase();
    EXPECT_EQ(g_MatchPhase, 210) << "the phase waits while the selection runs";
    Step(g_Players[1].panel, true, false);
    EXPECT_FALSE(selection->IsActive());
    EXPECT_EQ(Evt_GetAreaSelectPicks(), std::vector<int32_t>{1});
    Step(0, false, false); // the ended selection is taken off the stack
    EXPECT_TRUE(g_GameEventStack.empty());
    Match_UpdateSnowballTargetPhase();
    EXPECT_EQ(g_MatchPhase, 200);
    EXPECT_TRUE(Board_GetGroupPanelList(*Board_GetHighlightGroup(0)).empty());
}

TEST_F(SnowballTarget, ARightClickCancelsBackToTheActionChoice)
{
    Step(0, false, true);
    Step(0, false, false);
    EXPECT_TRUE(g_GameEventStack.empty());
    EXPECT_TRUE(Evt_GetAreaSelectPicks().empty());
    Match_UpdateSnowballTargetPhase();
    EXPECT_EQ(g_MatchPhase, 200);
}

TEST_F(SnowballTarget, NoRingShowsForAPlayerWhoMayNotStartAFight)
{
    Board_ClearHighlight(-1);
    SMatchEventCalls events;
    events.canStartSnowballFight = [](int) { return false; };
    Match_SetMatchEventCalls(events);
    HoverTheAction();
    EXPECT_TRUE(Board_GetGroupPanelList(*Board_GetHighlightGroup(0)).empty());
    EXPECT_TRUE(Board_GetGroupPanelList(*Board_GetHighlightGroup(1)).empty());
}

} // namespace
