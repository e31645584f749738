// The room's host change on a member: the host gone from the lobby or silent, the first human seat
// left taking seat 0 and record 0, and every member electing the same new host from the same table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frontend/room_state.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "online/chat.h"
#include "online/match_members.h"
#include "online/session_members.h"
#include "online/steam/steam_network.h"
#include "online/steam/steam_services.h"
#include "platform/steam/scripted_peer.h"
#include "platform/steam/steam_test_hooks.h"
#include "room/online_room_pages.h"
#include "room/room_figures.h"
#include "room/room_host_change.h"
#include "room/room_member_lists.h"
#include "room/room_session_lifecycle.h"
#include "shell/base/frame_globals.h"
#include "tests/frontend/scene_fixture.h"
#include "tests/support/online_session.h"
#include "tests/support/test_steam.h"

namespace {

class RoomHostChange : public fetest::SceneTest {
protected:
    void SetUp() override
    {
        fetest::SceneTest::SetUp();
        testsupport::StartTestSteam();
        m_Network = std::make_unique<QZASteamNetwork>();
        g_SteamNetwork = m_Network.get();
        g_ChatSystemLines.clear();
        g_Room.leaveReason = -1;
        g_Room.matchUnderWay = 0;
        g_OnlineSession = true;
        host = std::make_unique<CScriptedPeer>(*SteamTest_Core(), 941, "Hana");
        bo = std::make_unique<CScriptedPeer>(*SteamTest_Core(), 942, "Bo");
    }
    void TearDown() override
    {
        bo.reset();
        host.reset();
        g_SteamNetwork = nullptr;
        m_Network.reset();
        g_IsMatchHost = 0;
        g_OnlineSession = false;
        g_LocalPlayer = -1;
        Net_ResetSessionGlobals();
        testsupport::StopTestSteam();
        Room_ClearMemberFigures(); // the seats' figures the host change loaded go with the device
        fetest::SceneTest::TearDown();
    }
    uint64_t Self() const { return Net_GetSteamServices()->GetUserId(); }
    // Hana hosts in seat 0 and owns the lobby; this machine joined next, then Bo. This machine and
    // Bo sit in the seats given; seat 3 is the host's computer, a spectator waits in record 4.
    void Room(int mySeat, int boSeat)
    {
        lobby = testsupport::CreateTestLobby(*host);
        ASSERT_NE(lobby, 0u);
        m_Network->JoinLobby(lobby);
        Net_RunSteamCallbacks();
        ASSERT_EQ(m_Network->GetLobbyId(), lobby);
        ASSERT_TRUE(bo->Join(lobby));
        bo->Pump();
        Room_ResetPlayerRecords(4);
        Room_ResetMemberList(8);
        g_IsMatchHost = 0;
        g_HostMemberIndex = 0;
        g_HostSteamId = host->Id();
        Seat(0, host->Id(), kControllerRemoteHuman, "HANA");
        Seat(mySeat, Self(), kControllerLocalHuman, "ME");
        Seat(boSeat, bo->Id(), kControllerRemoteHuman, "BO");
        g_Players[3].controllerKind = kControllerRemoteCpu;
        testsupport::SetLobbyMember(4, 7004, 2);
        g_LocalPlayer = mySeat;
        g_Room.state = kMemberPage;
        g_Room.frameCounter = 37;
        for (CInGamePlayer& p : g_Players)
            p.seatState = kRoomReady;
    }
    void Seat(int i, uint64_t id, int32_t kind, const char* name)
    {
        testsupport::SetLobbyMember(i, id, 1);
        for (int k = 0; name[k] && k < 10; ++k)
            g_LobbyMembers[size_t(i)].nameCode[k] = uint8_t(name[k] - 'A' + 1);
        g_LobbyMembers[size_t(i)].unitId = 100 + i;
        g_LobbyMembers[size_t(i)].petId = i;
        g_Players[size_t(i)].controllerKind = kind;
    }
    std::string Data(const char* key) { return bo->Services().GetLobbyData(lobby, key); }

    std::unique_ptr<QZASteamNetwork> m_Network;
    std::unique_ptr<CScriptedPeer> host, bo;
    uint64_t lobby = 0;
};

// The host leaves the lobby: the room moves at once to the first human seat left, this machine's
// or Bo's. The lobby's new owner (this machine, which joined first) names the new host in
// "hostid" either way.
TEST_F(RoomHostChange, TheHostLeavingTheLobbyMovesTheRoomToTheFirstHumanSeat)
{
    const struct {
        const char* what;
        int mySeat, boSeat;
        int32_t state;
        bool hostHere;
        int myRecord, boRecord;
    } cases[] = {
        {"this machine first", 1, 2, kHostChangingOwner, true, 0, 1},
        {"Bo first", 2, 1, kMemberChangingOwner, false, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Room(c.mySeat, c.boSeat);
        g_FrameTickCount += 1234;
        host->Leave(lobby);
        Net_RunSteamCallbacks();
        Net_OnLobbyMembersChangedInRoom(Net_GetSteamMatchmaking()->GetLobbyMemberCount(lobby));
        EXPECT_EQ(g_Room.state, c.state);
        EXPECT_EQ(g_Room.frameCounter, 0);
        EXPECT_EQ(g_IsMatchHost, c.hostHere ? 1 : 0);
        const uint64_t newHost = c.hostHere ? Self() : bo->Id();
        EXPECT_EQ(g_HostSteamId, newHost);
        EXPECT_EQ(g_HostMemberIndex, 0);
        EXPECT_EQ(g_LobbyMembers[0].steamId, newHost);
        EXPECT_EQ(g_LobbyMembers[size_t(c.myRecord)].steamId, Self());
        EXPECT_EQ(g_LobbyMembers[size_t(c.boRecord)].steamId, bo->Id());
        EXPECT_EQ(g_LocalPlayer, c.myRecord);
        EXPECT_EQ(g_Players[0].controllerKind, c.hostHere ? kControllerLocalHuman : kControllerRemoteHuman);
        EXPECT_EQ(g_Players[1].controllerKind, c.hostHere ? kControllerRemoteHuman : kControllerLocalHuman);
        EXPECT_EQ(g_Players[2].controllerKind, 0) << "the table is compacted";
        EXPECT_EQ(g_Players[3].controllerKind, 0) << "the old host's computer seat is empty";
        EXPECT_EQ(g_LobbyMembers[2].steamId, 0u);
        EXPECT_EQ(g_LobbyMembers[4].steamId, 7004u) << "the spectator stays a spectator";
        EXPECT_EQ(g_Players[0].seatState, kRoomReady);
        for (int i = 1; i < 4; ++i)
            EXPECT_EQ(g_Players[size_t(i)].seatState, kRoomNotReady) << i;
        if (!c.hostHere) {
            EXPECT_EQ(g_LobbyMembers[0].unitId, 101) << "seat 0 shows the new host with its unit and pet";
            EXPECT_EQ(g_LobbyMembers[0].petId, 1);
        }
        for (const SLobbyMember& m : g_LobbyMembers) {
            if (m.state != 0) {
                EXPECT_EQ(m.lastHeardTime, g_FrameTickCount);
            }
        }
        bo->Pump();
        EXPECT_EQ(Data("hostid"), std::to_string(newHost));
        ASSERT_FALSE(g_ChatSystemLines.empty());
        EXPECT_EQ(g_ChatSystemLines.front().rfind("CHAT_SYSTEM_PLAYERHASLEFTGAME", 0), 0u);
        m_Network->LeaveLobby();
        bo->Leave(lobby);
        bo->Pump();
        g_ChatSystemLines.clear();
    }
}

// A host silent for 40 s: while it still owns the lobby it may come back, so the member gives up
// (reason 3); once the lobby has another owner the room moves.
TEST_F(RoomHostChange, ASilentHostMovesTheRoomOnlyWhenItNoLongerOwnsTheLobby)
{
    for (const bool ownerLeft : {false, true}) {
        SCOPED_TRACE(ownerLeft ? "the owner left" : "the silent host owns the lobby");
        Room(1, 2);
        g_Room.leaveReason = -1;
        if (ownerLeft) {
            // The host dropped from the service; this machine has not read the change yet.
            host->Drop();
            Net_RunSteamCallbacks();
        }
        Net_HandleHostLost();
        ASSERT_FALSE(g_ChatSystemLines.empty());
        EXPECT_EQ(g_ChatSystemLines.front().rfind("CHAT_SYSTEM_LOSTCONNECTIONTOPLAYER", 0), 0u);
        if (ownerLeft) {
            EXPECT_EQ(g_Room.state, kHostChangingOwner);
            EXPECT_EQ(g_Room.leaveReason, -1);
            m_Network->LeaveLobby();
            bo->Leave(lobby);
            bo->Pump();
        } else {
            EXPECT_EQ(g_Room.leaveReason, SessionEndHostLost);
            EXPECT_EQ(g_Room.state, ROOM_LOBBY_NOTICE);
            bo->Leave(lobby);
            host->Leave(lobby);
            host->Pump();
        }
        g_ChatSystemLines.clear();
        host = std::make_unique<CScriptedPeer>(*SteamTest_Core(), 943, "Hana");
    }
}

TEST_F(RoomHostChange, WithNoHumanSeatLeftTheSessionEnds)
{
    Room(1, 2);
    // This machine and Bo watch from the spectators: only computers play.
    g_Players[1].controllerKind = g_Players[2].controllerKind = kControllerRemoteCpu;
    g_LocalPlayer = 55;
    Net_MigrateRoomHost();
    EXPECT_EQ(g_Room.leaveReason, SessionEndNoHuman);
    EXPECT_EQ(g_Room.state, ROOM_MEMBER_LEFT);
    EXPECT_TRUE(g_LobbyMembers.empty());
}

// Three members lose the same host, each on its own machine with nothing sent: each elects from
// its own copy of the table, and all three must end with the same host and the same table.
TEST_F(RoomHostChange, ThreeMembersElectTheSameHost)
{
    const uint64_t ids[4] = {9100, 9101, 9102, 9103};
    std::vector<std::vector<uint64_t>> tables;
    std::vector<uint64_t> hosts;
    for (int me = 1; me < 4; ++me) {
        SCOPED_TRACE(me);
        Room_ResetPlayerRecords(4);
        Room_ResetMemberList(8);
        g_IsMatchHost = 0;
        g_HostMemberIndex = 0;
        g_HostSteamId = ids[0];
        // Seat 1 was emptied by a seat switch; seats 2 and 3 and a spectator are human.
        for (int i : {0, 2, 3})
            Seat(i, ids[i], kControllerRemoteHuman, "X");
        testsupport::SetLobbyMember(4, ids[1], 2);
        const int local = me == 1 ? 4 : me;
        if (local < 4)
            g_Players[size_t(local)].controllerKind = kControllerLocalHuman;
        g_LocalPlayer = local < 4 ? local : 54;
        // This machine's own id is its record's.
        g_LobbyMembers[size_t(local)].steamId = Self();
        Net_MigrateRoomHost();
        hosts.push_back(g_HostSteamId == Self() ? ids[me] : g_HostSteamId);
        std::vector<uint64_t> table;
        for (const SLobbyMember& m : g_LobbyMembers)
            table.push_back(m.steamId == Self() ? ids[me] : m.steamId);
        tables.push_back(table);
    }
    EXPECT_EQ(hosts[0], ids[2]);
    EXPECT_EQ(hosts[1], ids[2]);
    EXPECT_EQ(hosts[2], ids[2]);
    EXPECT_EQ(tables[0], tables[1]);
    EXPECT_EQ(tables[1], tables[2]);
}

} // namespace
