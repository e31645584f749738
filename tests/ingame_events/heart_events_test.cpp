// The two hearts: the heart item's receiver choice and flight, and the crossover event's battle
// heart that records an opponent once it has burst.
#include <gtest/gtest.h>

#include "ingame_events/battle_pig_heart_event.h"
#include "ingame_events/heart_item_event.h"
#include "match/state/battle_state.h"
#include "match/state/game_event_stack.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "tests/support/match_fixture.h"
#include "tests/support/match_services.h"
#include "tests/support/null_graphics.h"

namespace {

// Fixture that sets up a four-seat match and lets a test move the event stack by hand. A test
// starts an event through its Evt_Start function, calls Step until it returns false because the
// stack has nothing left to run, and reads the event's fields and g_Players in between. The stack,
// input and players are globals, so TearDown empties them and the next test starts with no event
// left over.
class Hearts : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::SetMatchServicesInstaller(&testsupport::InstallEventMatchServices);
        testsupport::SMatchDescription d;
        d.seats[2].controllerKind = 1; // the local player sits third
        testsupport::SetUpMatch(d);
        g_FrameDeltaMs = 1000.0f / 60.0f;
        g_UpdatesPerFrame = 1;
        g_UpdateCounter = 0;
    }
    void TearDown() override
    {
        g_GameEventStack.clear();
        g_MatchInput = SInputState();
        testsupport::ClearMatchForTest();
        testsupport::SetMatchServicesInstaller(nullptr);
    }
    // One update of the stack with the pointer at (x, y) and the buttons just pressed.
    static bool Step(int x = 0, int y = 0, bool left = false, bool right = false)
    {
        // Starting from a blank input makes a press last one update: the next plain Step() reports
        // both buttons as up again.
        g_MatchInput = SInputState();
        g_MatchInput.mouseX = x;
        g_MatchInput.mouseY = y;
        g_MatchInput.leftButton = left ? INPUT_PRESSED : INPUT_UP;
        g_MatchInput.rightButton = right ? INPUT_PRESSED : INPUT_UP;
        g_UpdateCounter = (g_UpdateCounter + 1) % 10000;
        return Evt_RunEventStackStep(g_MatchInput);
    }
};

TEST_F(Hearts, TheChooserOffersTheThreeOthersAndGuardsItsFirstThirdOfASecond)
{
    ASSERT_TRUE(Evt_StartHeartChooser());
    CQZAGameEvent_Item_Heart* e = Evt_GetItemHeartEvent();
    const float W = float(g_ResolutionWidth), H = float(g_ResolutionHeight);
    ASSERT_EQ(e->m_Portraits.size(), 3u);
    // Seat 2 is the local player and gets no portrait, so the third portrait belongs to player 3,
    // not 2.
    const int32_t players[3] = {0, 1, 3};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(e->m_Portraits[size_t(k)].player, players[k]);
        EXPECT_EQ(e->m_Portraits[size_t(k)].x, W / 2 - 190 + 190 * k);
        EXPECT_EQ(e->m_Portraits[size_t(k)].y, H / 2);
    }
    const int x3 = int(W / 2 + 190), y = int(H / 2);
    // Early right and left clicks are lost.
    Step(0, 0, false, true);
    // Two steps take about 0.03 s, well inside the guarded time, so this click on player 3's
    // portrait must leave the chooser open.
    Step(x3, y, true, false);
    EXPECT_TRUE(e->IsActive());
    while (e->m_StageTime < 0.3f)
        Step();
    Step(x3, y, true, false);
    EXPECT_FALSE(e->IsActive());
    EXPECT_EQ(Evt_GetHeartReceiver(), 3);
    EXPECT_FALSE(e->WasCancelled());

    ASSERT_TRUE(Evt_StartHeartChooser());
    while (e->m_StageTime < 0.3f)
        Step();
    // The same right click that was lost early now cancels, and the receiver reads -1 although the
    // first chooser had picked 3.
    Step(0, 0, false, true);
    EXPECT_TRUE(e->WasCancelled());
    EXPECT_EQ(Evt_GetHeartReceiver(), -1);
}

TEST_F(Hearts, TheHeartReachesItsReceiverBurstsAndHides)
{
    // A gap of 60 keeps the flight short enough for the heart to arrive long before the time limit
    // that the next test checks.
    g_Players[1].boardPos.x = g_Players[0].boardPos.x + 60.0f;
    ASSERT_TRUE(Evt_StartHeartGive(0, 1, 2));
    CQZAGameEvent_Item_Heart* e = Evt_GetItemHeartEvent();
    EXPECT_EQ(e->m_Heart.m_Colour, 0xFFC832FFu);
    // The starting state is noted before the first step, then a state is added when it differs
    // from the last one. The exact comparison below therefore also fails on a skipped or repeated
    // state.
    std::vector<int32_t> states = {e->m_Heart.m_State};
    for (int i = 0; i < 2000 && Step(); ++i)
        if (states.empty() || states.back() != e->m_Heart.m_State)
            states.push_back(e->m_Heart.m_State);
    EXPECT_EQ(states, (std::vector<int32_t>{HeartFlying, HeartCircling, HeartBursting, HeartHidden}));
    EXPECT_TRUE(g_GameEventStack.empty());
    // Receiver 9 is outside the four seats, so the start must be refused.
    EXPECT_FALSE(Evt_StartHeartGive(0, 9, 0));
}

TEST_F(Hearts, AFarReceiverHidesTheHeartAtTwentySeconds)
{
    // Too far to reach in the time given, so the loop below ends through the event's own time
    // limit, after about 1,200 updates.
    g_Players[1].boardPos.x += 100000.0f;
    ASSERT_TRUE(Evt_StartHeartGive(0, 1, 0));
    CQZAGameEvent_Item_Heart* e = Evt_GetItemHeartEvent();
    int updates = 0;
    while (Step())
        ++updates;
    EXPECT_EQ(e->m_Heart.m_State, HeartHidden);
    EXPECT_NEAR(updates / 60.0, 20.0, 0.1);
}

TEST(HeartColours, ByKind)
{
    // Kinds 4 and -1 lie outside the coloured range 0 to 3 and fall back to the colour of kind 0.
    const uint32_t want[] = {0xFFFF9696u, 0xFF646464u, 0xFFC832FFu, 0xFF5050FFu, 0xFFFF9696u, 0xFFFF9696u};
    const int32_t kinds[] = {0, 1, 2, 3, 4, -1};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Evt_HeartColour(kinds[i]), want[i]) << kinds[i];
}

TEST_F(Hearts, TheBattleHeartFliesLeftAndRecordsTheOpponentOnce)
{
    // Rise over side 1 (the loser), fly to side 0 (the winner).
    ASSERT_TRUE(Evt_StartBattlePigHeart(0, 1, 3, 2));
    auto* e = static_cast<CQZAGameEvent_VBK2019_BattlePigHeart*>(g_GameEventSlots[GameEventSlotBattlePigHeart]);
    EXPECT_EQ(e->m_Direction, 1);
    float b[2];
    Battle_GetCombatantScreenPos(0, b);
    int updates = 0;
    // The stage is tested before Step, so no further update runs once stage 2 begins. The checks
    // below see the heart just arrived and the opponent not yet recorded.
    while (e->m_Stage != 2 && updates < 2000 && Step())
        ++updates;
    // Exact equality of floats: the heart has to be put on the winner's x, not merely stop near
    // it.
    EXPECT_EQ(e->m_Current[0], b[0]);
    EXPECT_TRUE(g_Players[2].eventVariables.values.empty()) << "only once the heart has burst";
    while (Step())
        ++updates;
    // Of the start's arguments, 3 is the opponent that gets recorded and 2 is the player whose
    // event variables receive it.
    EXPECT_EQ(g_Players[2].eventVariables.values, std::vector<int32_t>{3});
    // A second heart for the same opponent adds nothing.
    ASSERT_TRUE(Evt_StartBattlePigHeart(0, 1, 3, 2));
    while (Step())
        ;
    EXPECT_EQ(g_Players[2].eventVariables.values, std::vector<int32_t>{3});
}

TEST_F(Hearts, TheBattleHeartShowsTheCrossoverEventsPicture)
{
    ASSERT_TRUE(testsupport::StartNullGraphics(1280, 720));
    // Static, because a lambda without captures can read it.
    static CTexture* picture = nullptr;
    picture = CTexture::CreateRenderTarget(64, 64, true);
    Evt_SetBattleHeartPicture([] { return picture; });
    ASSERT_TRUE(Evt_StartBattlePigHeart(0, 1, 3, 2));
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(Step());
    // Logging starts after the twenty updates, so the log holds the draws of this one Draw() call.
    D3D9_StartDrawLog(g_Device);
    g_GameEventSlots[GameEventSlotBattlePigHeart]->Draw();
    std::vector<SDrawRecord> log;
    D3D9_GetDrawLog(g_Device, log);
    D3D9_StopDrawLog(g_Device);
    // Taken back before the assertions, since a failing ASSERT leaves the test at once and would
    // keep the picture function set for later tests.
    Evt_SetBattleHeartPicture(nullptr);
    ASSERT_FALSE(log.empty());
    for (const SDrawRecord& r : log)
        EXPECT_EQ(r.textures[0], picture->GetDeviceTexture());
    Eng_ReleaseResourceList(&g_TextureList);
    Eng_DestroyGraphics();
}

TEST_F(Hearts, ASlowBattleHeartStillArrivesAfterFiveSeconds)
{
    // Updates far apart (a stalled machine): the flight's ticks cannot pass B within 5 s.
    g_FrameDeltaMs = 100.0f;
    ASSERT_TRUE(Evt_StartBattlePigHeart(0, 1, 3, 2));
    auto* e = static_cast<CQZAGameEvent_VBK2019_BattlePigHeart*>(g_GameEventSlots[GameEventSlotBattlePigHeart]);
    while (e->m_Stage != 1)
        ASSERT_TRUE(Step());
    // With 100 ms an update, ten updates make a second. Counting starts at stage 1, so the rise is
    // left out, and 48 to 52 updates pass.
    int flight = 0;
    while (e->m_Stage == 1 && Step())
        ++flight;
    EXPECT_NEAR(flight / 10.0, 5.0, 0.25); // the stage's first tick adds no time
    // Running out of time must count as an arrival too, with the heart placed exactly on the
    // winner in both coordinates.
    EXPECT_EQ(e->m_Arrived, 1);
    float b[2];
    Battle_GetCombatantScreenPos(0, b);
    EXPECT_EQ(e->m_Current[0], b[0]);
    EXPECT_EQ(e->m_Current[1], b[1]);
}

} // namespace
