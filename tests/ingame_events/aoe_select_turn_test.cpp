// The snowball action of the snow-castle mode picks its target through the area selection: the
// action starts the selection for the acting player among the players standing on the ring that
// highlight group 0 shows, and the target phase (210) waits for it, then clears the highlights
// and returns to the action choice (the fight it starts next is not built yet).
#include <gtest/gtest.h>

#include "board/highlight_groups.h"
#include "ingame_events/aoe_select_event.h"
#include "ingame_events/game_event_stub.h"
#include "ingame_events/match_event_creation.h"
#include "match/action_choice.h"
#include "match/match_event_calls.h"
#include "match/routes.h"
#include "match/state/game_event_stack.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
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
    events.initPartyItems = &Evt_InitPartyItems;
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
        // 0 acts from a corner; 1 stands on the ring 4 panels away, 2 inside it, 3 beyond it.
        const int stands[4] = {0, 4 + kW * 2, 1 + kW, 8 + kW * 8};
        for (int i = 0; i < 4; ++i) {
            g_Players[size_t(i)].panel = stands[i];
            g_Players[size_t(i)].hp = 10;
        }
        // The action's hover shows the ring in group 0 (the action choice's own step).
        Board_SetHighlightGroup(0, Board_CollectPanelsInArea(1, 0, 4, 3), true, true,
                                Board_MakeHighlightColour(1.0f, 1.0f, 0.64f, 0.27f, true));
        ASSERT_TRUE(Match_UseTurnAction(38, 0));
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

} // namespace
