// A client that loses the host of a match: when the host has left the Steam lobby (its ownership
// moved on), the first human left becomes the host — this machine, another client or a spectator
// who takes the old host's seat — and the match goes on; when the silent host still owns the
// lobby, the client shows the notice and leaves. A member who took a seat over gets it at the turn
// start.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "match/match_scene.h"
#include "match/online_upkeep.h"
#include "match/turn_bookkeeping.h"
#include "online/match_host_change.h"
#include "online/match_members.h"
#include "platform/steam/scripted_peer.h"
#include "platform/steam/steam_test_hooks.h"
#include "shell/base/frame_globals.h"
#include "shell/local_unit.h"
#include "tests/match/match_test_support.h"
#include "tests/support/online_session.h"

namespace {

constexpr uint16_t kSession = 0x6262;

class MatchHostChange : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        testsupport::StartOnlineSession(kSession);
        g_OnlineUpkeep = SOnlineUpkeep();
        g_LobbyMembers.assign(8, SLobbyMember());
        host = std::make_unique<CScriptedPeer>(*SteamTest_Core(), 801, "Host");
        other = std::make_unique<CScriptedPeer>(*SteamTest_Core(), 802, "Other");
        // The host made the lobby; this machine and the other member joined it.
        lobby = testsupport::CreateTestLobby(*host);
        testsupport::JoinTestLobby(lobby);
        other->Join(lobby);
        Net_RunSteamCallbacks();
        g_IsMatchHost = 0;
        g_HostMemberIndex = 0;
        g_HostSteamId = host->Id();
        Member(0, host->Id(), 1);
        g_Players[0].controllerKind = kControllerRemoteHuman;
        for (int i = 1; i < 4; ++i)
            g_Players[size_t(i)].controllerKind = kControllerRemoteCpu;
    }
    void TearDown() override
    {
        testsupport::LeaveTestLobby();
        other.reset();
        host.reset();
        testsupport::EndOnlineSession();
        MatchTest::TearDown();
    }
    uint64_t Self() const { return Net_GetSteamServices()->GetUserId(); }
    void Member(int record, uint64_t id, int state)
    {
        testsupport::SetLobbyMember(record, id, state);
        g_LobbyMembers[size_t(record)].loadFlags[0] = g_LobbyMembers[size_t(record)].loadFlags[1] = 1;
    }
    // The host falls silent (and, when it left, leaves the lobby); 30 s later the heartbeat acts.
    void LoseTheHost(bool leftTheLobby)
    {
        for (SLobbyMember& m : g_LobbyMembers)
            m.lastHeardTime = g_FrameTickCount;
        if (leftTheLobby) {
            host->Leave(lobby);
            Net_RunSteamCallbacks();
        }
        g_FrameTickCount += 30000;
        Net_UpdateMatchHeartbeat();
    }
    std::string LobbyHostId() const { return Net_GetSteamMatchmaking()->GetLobbyData(lobby, "hostid"); }

    std::unique_ptr<CScriptedPeer> host, other;
    uint64_t lobby = 0;
};

TEST_F(MatchHostChange, TheFirstHumanLeftIsThisMachineWhichThenRunsTheComputersToo)
{
    g_LocalPlayer = 1;
    Member(1, Self(), 1);
    g_Players[1].controllerKind = kControllerLocalHuman;
    g_Players[1].autoPlay = 1;
    LoseTheHost(true);
    ASSERT_EQ(Net_GetSteamMatchmaking()->GetLobbyOwner(lobby), Self()) << "the lobby moved to the earliest joiner";
    EXPECT_EQ(g_IsMatchHost, 1);
    EXPECT_EQ(g_HostMemberIndex, 1);
    EXPECT_EQ(g_HostSteamId, Self());
    for (int i : {0, 2, 3})
        EXPECT_EQ(g_Players[size_t(i)].controllerKind, kControllerLocalCpu) << "seat " << i;
    EXPECT_EQ(g_LobbyMembers[0].steamId, 0u) << "the old host's record is freed";
    EXPECT_EQ(LobbyHostId(), std::to_string(Self()));
    EXPECT_EQ(g_OnlineMatchNotice.kind, 2);
    EXPECT_EQ(g_MatchState.tallies.leaveRequested, 0);
}

TEST_F(MatchHostChange, AnotherClientBecomesHostAndThisOneFollowsIt)
{
    g_LocalPlayer = 2;
    Member(1, other->Id(), 1);
    Member(2, Self(), 1);
    g_Players[1].controllerKind = kControllerRemoteHuman;
    g_Players[2].controllerKind = kControllerLocalHuman;
    LoseTheHost(true);
    EXPECT_EQ(g_IsMatchHost, 0);
    EXPECT_EQ(g_HostMemberIndex, 1);
    EXPECT_EQ(g_HostSteamId, other->Id());
    EXPECT_EQ(g_Players[0].controllerKind, kControllerRemoteCpu) << "the old host's seat is the new host's computer";
    EXPECT_EQ(g_Players[3].controllerKind, kControllerRemoteCpu);
    EXPECT_EQ(g_MatchState.tallies.remotePlayerCounters[0], 1);

    // This machine owns the lobby now and hands it to the game host at its next upkeep; once
    // another machine owns it, this one changes nothing.
    ASSERT_EQ(Net_GetSteamMatchmaking()->GetLobbyOwner(lobby), Self());
    Net_SyncLobbyOwnerWithHost();
    EXPECT_EQ(Net_GetSteamMatchmaking()->GetLobbyOwner(lobby), other->Id());
    EXPECT_EQ(LobbyHostId(), std::to_string(other->Id()));

    other->Services().SetLobbyData(lobby, "hostid", "1");
    Net_SyncLobbyOwnerWithHost();
    EXPECT_EQ(LobbyHostId(), "1");
}

TEST_F(MatchHostChange, ASpectatorTakesTheOldHostsSeatWhenNoPlayerIsHuman)
{
    g_LocalPlayer = 54;
    Member(4, Self(), 2);
    g_Players[0].stars = 12;
    g_Players[0].unitId = 20017;
    g_Players[0].looks[0].colourVariant = 2;
    g_LocalUnitId = 0;
    LoseTheHost(true);
    EXPECT_EQ(g_LocalUnitId, 20018) << "the seated local player's unit, 20017 kept as 20018";
    EXPECT_EQ(g_LocalColourVariant, 2);
    EXPECT_EQ(g_IsMatchHost, 1);
    EXPECT_EQ(g_LocalPlayer, 0);
    EXPECT_EQ(g_Players[0].controllerKind, kControllerLocalHuman);
    EXPECT_EQ(g_Players[0].stars, 12) << "the seat keeps its player's state";
    EXPECT_EQ(g_LobbyMembers[0].steamId, Self());
    EXPECT_EQ(g_LobbyMembers[0].state, 1);
    EXPECT_EQ(g_LobbyMembers[4].steamId, 0u);
    EXPECT_EQ(g_HostMemberIndex, 0);
    EXPECT_EQ(g_HostSteamId, Self());
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(g_Players[size_t(i)].controllerKind, kControllerLocalCpu);
}

TEST_F(MatchHostChange, ASilentHostWhoStillOwnsTheLobbyEndsTheMatchHere)
{
    g_LocalPlayer = 1;
    Member(1, Self(), 1);
    g_Players[1].controllerKind = kControllerLocalHuman;
    LoseTheHost(false);
    EXPECT_EQ(g_IsMatchHost, 0);
    EXPECT_EQ(g_HostSteamId, host->Id());
    EXPECT_EQ(g_OnlineMatchNotice.kind, 2);
    EXPECT_EQ(g_MatchState.tallies.leaveRequested, 1);
}

TEST_F(MatchHostChange, WithNoHumanLeftTheMatchIsLeft)
{
    g_LocalPlayer = 54;
    Member(4, Self(), 2);
    g_LobbyMembers[4].loadFlags[0] = 0; // still loading: gets no match messages yet
    LoseTheHost(true);
    EXPECT_EQ(g_IsMatchHost, 0);
    EXPECT_EQ(g_MatchState.tallies.leaveRequested, 1);
}

TEST_F(MatchHostChange, ASeatTakenOverGoesToTheSpectatorAtTheTurnStart)
{
    g_IsMatchHost = 1;
    g_LocalPlayer = 0;
    g_HostSteamId = Self();
    Member(0, Self(), 1);
    Member(5, other->Id(), 2);
    g_LobbyMembers[5].nameCode[0] = 3;
    g_Players[0].controllerKind = kControllerLocalHuman;
    g_Players[2].controllerKind = kControllerLocalCpu;
    g_Players[2].takeoverMember = 55;
    g_Players[2].autoPlay = 1;
    g_Players[2].unitId = 104;
    g_LocalUnitId = 7;
    Match_BeginPlayerTurn();
    EXPECT_EQ(g_LocalUnitId, 7) << "another member's seat is not this machine's unit";
    EXPECT_EQ(g_Players[2].controllerKind, kControllerRemoteHuman);
    EXPECT_EQ(g_Players[2].steamId, other->Id());
    EXPECT_EQ(g_Players[2].takeoverMember, -1);
    EXPECT_EQ(g_Players[2].autoPlay, 0);
    EXPECT_EQ(g_Players[2].encodedName[0], 3);
    EXPECT_EQ(g_LobbyMembers[2].steamId, other->Id()) << "the member's record moved into the seat's";
    EXPECT_EQ(g_LobbyMembers[2].state, 1);
    EXPECT_EQ(g_LobbyMembers[5].state, 0);
}

} // namespace
