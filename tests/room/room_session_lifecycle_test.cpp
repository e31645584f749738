// The room's session between pages and matches: how it ends for each reason (the host handing
// "hostid" to the first human left), members leaving the lobby while the room shows, and the room
// made ready again after a match.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frontend/menu_character.h"
#include "frontend/room_state.h"
#include "match/online_match_calls.h"
#include "match/state/game_packet.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "online/chat.h"
#include "online/lobby_data.h"
#include "online/match_members.h"
#include "online/room_messages.h"
#include "online/session_members.h"
#include "online/steam/steam_network.h"
#include "online/steam/steam_services.h"
#include "platform/steam/scripted_peer.h"
#include "platform/steam/steam_test_hooks.h"
#include "room/lobby_list_page.h"
#include "room/room_match_start.h"
#include "room/room_figures.h"
#include "room/room_scene.h"
#include "room/room_member_lists.h"
#include "room/room_session_lifecycle.h"
#include "shell/base/frame_globals.h"
#include "tests/frontend/scene_fixture.h"
#include "tests/support/online_session.h"
#include "tests/support/test_steam.h"

namespace {

class RoomSessionLifecycle : public fetest::SceneTest {
protected:
    void SetUp() override
    {
        fetest::SceneTest::SetUp();
        testsupport::StartTestSteam();
        m_Network = std::make_unique<QZASteamNetwork>();
        g_SteamNetwork = m_Network.get();
        g_ChatSystemLines.clear();
        g_Room.state = 500;
        g_Room.leaveReason = 0;
        g_Room.matchUnderWay = 0;
    }
    void TearDown() override
    {
        m_Guest.reset();
        g_SteamNetwork = nullptr;
        m_Network.reset();
        g_IsMatchHost = 0;
        g_OnlineSession = false;
        g_LocalPlayer = -1;
        Net_ResetSessionGlobals();
        testsupport::StopTestSteam();
        Room_ClearMemberFigures(); // the seats' figures a test showed go with the device
        fetest::SceneTest::TearDown();
    }
    // This machine hosts a lobby with a guest in seat 1.
    void HostWithGuest()
    {
        LobbyList_CreateLobby();
        m_Network->ResetLobbyState();
        m_Network->CreateLobby();
        Net_RunSteamCallbacks();
        lobby = m_Network->GetLobbyId();
        ASSERT_NE(lobby, 0u);
        m_Guest = std::make_unique<CScriptedPeer>(*SteamTest_Core(), 930, "Guest");
        ASSERT_TRUE(m_Guest->Join(lobby));
        m_Guest->Pump();
        testsupport::SetLobbyMember(1, m_Guest->Id(), 1);
        g_Players[1].controllerKind = kControllerRemoteHuman;
        Net_WriteLobbyPlayerCount();
    }
    std::string Data(const char* key) { return m_Guest->Services().GetLobbyData(lobby, key); }

    std::unique_ptr<QZASteamNetwork> m_Network;
    std::unique_ptr<CScriptedPeer> m_Guest;
    uint64_t lobby = 0;
};

TEST_F(RoomSessionLifecycle, EachReasonEndsWhereItShould)
{
    struct Case {
        const char* what;
        bool host;
        int32_t reason;
        int state;
    } cases[] = {
        {"removed by the host", false, SessionEndKicked, 607},
        {"the host's connection lost", false, SessionEndHostLost, ROOM_LOBBY_NOTICE},
        {"idling, by the match's end", false, SessionEndIdle, ROOM_LOBBY_NOTICE},
        {"no human left", true, SessionEndNoHuman, 506},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_Room.state = c.host ? 500 : 600;
        g_Room.resetLobbyFields = 0;
        g_LobbyId = 1234;
        g_LobbyMembers.assign(8, SLobbyMember());
        testsupport::SetLobbyMember(0, 5555, 1);
        Net_EndMatchSession(c.host, 0, c.reason);
        EXPECT_EQ(g_Room.leaveReason, c.reason);
        EXPECT_EQ(g_Room.state, c.state);
        EXPECT_EQ(g_Room.resetLobbyFields, c.host ? 0 : 1);
        EXPECT_EQ(g_LobbyId, 0u);
        EXPECT_TRUE(g_LobbyMembers.empty());
    }
}

// The host who leaves hands the lobby's "hostid" to the first human left, and the players count
// drops by one; afterwards no record holds an id and no lobby is current.
TEST_F(RoomSessionLifecycle, TheLeavingHostNamesTheNextHost)
{
    HostWithGuest();
    EXPECT_EQ(Data("players"), "2");
    Net_EndMatchSession(true, 1, SessionEndNoHuman);
    m_Guest->Pump();
    EXPECT_EQ(Data("hostid"), std::to_string(m_Guest->Id()));
    EXPECT_EQ(Data("players"), "1");
    EXPECT_EQ(g_LobbyId, 0u);
    EXPECT_EQ(g_HostSteamId, 0u);
    EXPECT_EQ(m_Network->GetLobbyId(), 0u);
    EXPECT_EQ(m_Guest->Services().GetLobbyMemberCount(lobby), 1) << "this machine left the lobby";
}

TEST_F(RoomSessionLifecycle, AGuestWhoLeavesTheLobbyIsFreedOnTheHost)
{
    HostWithGuest();
    m_Guest->Leave(lobby);
    Net_RunSteamCallbacks();
    Net_OnLobbyMembersChangedInRoom(Net_GetSteamMatchmaking()->GetLobbyMemberCount(lobby));
    EXPECT_EQ(g_LobbyMembers[1].steamId, 0u);
    EXPECT_EQ(g_Players[1].controllerKind, 0);
    ASSERT_FALSE(g_ChatSystemLines.empty());
    EXPECT_EQ(g_ChatSystemLines.back().rfind("CHAT_SYSTEM_PLAYERHASLEFTGAME", 0), 0u);
    EXPECT_EQ(Net_GetSteamMatchmaking()->GetLobbyData(lobby, "players"), "1");
    EXPECT_EQ(g_Room.state, 500) << "the host's room goes on";
}

// A member whose host has gone takes the room over when it holds the first human seat.
TEST_F(RoomSessionLifecycle, AMemberWhoseHostLeftTakesTheRoomOver)
{
    CScriptedPeer host(*SteamTest_Core(), 931, "Host");
    lobby = testsupport::CreateTestLobby(host);
    m_Network->JoinLobby(lobby);
    Net_RunSteamCallbacks();
    ASSERT_EQ(m_Network->GetLobbyId(), lobby);
    g_IsMatchHost = 0;
    g_LobbyMembers.assign(8, SLobbyMember());
    testsupport::SetLobbyMember(0, host.Id(), 1);
    testsupport::SetLobbyMember(1, Net_GetSteamServices()->GetUserId(), 1);
    g_LocalPlayer = 1;
    g_HostSteamId = host.Id();
    Room_ResetPlayerRecords(4);
    g_Players[0].controllerKind = kControllerRemoteHuman;
    g_Players[1].controllerKind = kControllerLocalHuman;
    g_Room.state = 600;
    Net_OnLobbyMembersChangedInRoom(2);
    EXPECT_EQ(g_Room.state, 600) << "nobody left";
    host.Leave(lobby);
    Net_RunSteamCallbacks();
    Net_OnLobbyMembersChangedInRoom(1);
    EXPECT_EQ(g_Room.state, 501);
    EXPECT_EQ(g_IsMatchHost, 1);
    EXPECT_EQ(g_LocalPlayer, 0);
    EXPECT_EQ(g_HostSteamId, Net_GetSteamServices()->GetUserId());
}

TEST_F(RoomSessionLifecycle, TheRoomAfterAMatch)
{
    HostWithGuest();
    // The host sits in seat 1 after the match, its guest in seat 0; seat 2 played by a computer;
    // the field was random.
    std::swap(g_LobbyMembers[0], g_LobbyMembers[1]);
    g_HostMemberIndex = 1;
    g_LocalPlayer = 1;
    g_Players[2].controllerKind = kControllerLocalCpu;
    g_Players[2].stars = 40;
    g_RoomRandomFieldFlag = 1;
    g_Room.chosenField = 7;
    Net_PrepareRoomAfterMatch();
    EXPECT_EQ(g_Room.chosenField, -1);
    EXPECT_EQ(g_HostMemberIndex, 0);
    EXPECT_EQ(g_LobbyMembers[0].steamId, Net_GetSteamServices()->GetUserId());
    EXPECT_EQ(g_LocalPlayer, 0);
    EXPECT_EQ(g_Players[2].stars, 0) << "a fresh record for the computer's seat";
    ASSERT_TRUE(g_Room.memberFieldFilterWindow);
    EXPECT_EQ(g_RoomReturnFromOnlineMatch, 1) << "the room's entry comes back to its page";
    g_RoomReturnFromOnlineMatch = 0;
    g_RoomRandomFieldFlag = 0;
}

// Back from the match, the host at its own results hears a member that is at its results
// (lobby state 5, sent every 250 updates of the scene): the member's seat is marked as at the
// results and it is heard, so the room's silence check keeps it.
TEST_F(RoomSessionLifecycle, TheHostAtItsResultsHearsAMembersLobbyState5)
{
    HostWithGuest();
    g_IsMatchHost = 1;
    g_LocalPlayer = 0;
    g_Room.matchUnderWay = 1; // set from the deck phase through the match
    g_Players[1].seatState = kRoomNotReady;
    g_LobbyMembers[1].lastHeardTime = 0;
    g_FrameTickCount = 100000;
    Net_PrepareRoomAfterMatch();
    EXPECT_EQ(g_Room.matchUnderWay, 0) << "the match is over";
    uint8_t payload[kGamePacketBytes - kGamePacketPayload] = {};
    payload[0] = kLobbyAtResults;
    ASSERT_EQ(g_LobbyMembers[1].steamId, m_Guest->Id());
    Net_ApplyLobbyState(1, payload, uint16_t(g_SessionId + 1)); // code 5 counts under any tag
    EXPECT_EQ(g_Players[1].seatState, kRoomInMatch);
    EXPECT_EQ(g_LobbyMembers[1].lastHeardTime, 100000u);
    g_RoomReturnFromOnlineMatch = 0;
    g_FrameTickCount = 0;
}

// The room hears the lobby's member changes through the transport's lobby block once the screens'
// calls are installed (as the start-up installs them).
TEST_F(RoomSessionLifecycle, TheRoomWatchesTheLobbysMembers)
{
    Match_WatchRoomMembers();
    EXPECT_EQ(m_Network->lobby.memberCountHook, &Net_OnLobbyMembersChangedInRoom);
}

// The host's "lobbystatus" follows the room (the browsers show it), and a match's start leaves the
// room's part behind: the lobby's member changes are the match's to watch, the seats' figures and
// the deck lists are emptied, every member counts as heard now.
TEST_F(RoomSessionLifecycle, TheLobbyStatusAndTheRoomAtAMatchStart)
{
    HostWithGuest();
    for (const char* status : {"deck", "game", "lobby"}) {
        Net_SetLobbyStatus(status);
        m_Guest->Pump();
        EXPECT_EQ(Data("lobbystatus"), status);
    }

    g_LobbyMembers[1].unitId = 100;
    Net_RefreshMemberFigures();
    ASSERT_FALSE(g_RoomFigures[1].GetLooks().empty());
    Match_WatchRoomMembers();
    g_Room.countdownRunning = 1;
    g_Room.statsReady = 1;
    g_Room.units.emplace_back();
    g_FrameTickCount += 5000;
    Net_ResetRoomForMatchStart();
    EXPECT_EQ(m_Network->lobby.memberCountHook, nullptr);
    EXPECT_TRUE(g_RoomFigures[1].GetLooks().empty());
    EXPECT_TRUE(g_Room.units.empty());
    EXPECT_EQ(g_Room.countdownRunning, 0);
    EXPECT_EQ(g_Room.statsReady, 0);
    EXPECT_EQ(g_LobbyMembers[1].lastHeardTime, g_FrameTickCount);
}

} // namespace
