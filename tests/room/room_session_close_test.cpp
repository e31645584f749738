// Closing the room's session: the lobby left (its other member sees it), no record holds a
// Steam id afterwards and no lobby is current.
#include <gtest/gtest.h>

#include <memory>

#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "online/steam/steam_network.h"
#include "online/steam/steam_services.h"
#include "platform/steam/scripted_peer.h"
#include "platform/steam/steam_test_hooks.h"
#include "room/lobby_list_page.h"
#include "room/room_session_close.h"
#include "tests/support/test_steam.h"

namespace {

// Hosts a lobby on the test Steam backend, seats a scripted guest in it and closes the session,
// then checks both ends: this machine's globals and the member count the guest still sees.
TEST(RoomSessionClose, LeavesTheLobbyAndForgetsEveryId)
{
    testsupport::StartTestSteam();
    auto network = std::make_unique<QZASteamNetwork>();
    g_SteamNetwork = network.get();
    LobbyList_CreateLobby();
    network->ResetLobbyState();
    network->CreateLobby();
    Net_RunSteamCallbacks();
    const uint64_t lobby = network->GetLobbyId();
    ASSERT_NE(lobby, 0u);
    {
        // The block ends the peer's life before StopTestSteam, as the peer is built on the core of
        // that test backend.
        CScriptedPeer peer(*SteamTest_Core(), 900, "Guest");
        ASSERT_TRUE(peer.Join(lobby));
        peer.Pump();
        // Seat 1 is filled by hand so that the loop below has a second id to find cleared.
        g_LobbyMembers[1].steamId = peer.Id();
        g_LobbyMembers[1].state = 1;
        ASSERT_EQ(Net_GetSteamMatchmaking()->GetLobbyMemberCount(lobby), 2);

        Room_CloseOnlineSession();
        EXPECT_EQ(network->GetLobbyId(), 0u);
        EXPECT_EQ(g_HostSteamId, 0u);
        EXPECT_EQ(g_HostMemberIndex, 0);
        for (const SLobbyMember& m : g_LobbyMembers)
            EXPECT_EQ(m.steamId, 0u);
        EXPECT_TRUE(g_Players.empty());
        EXPECT_EQ(peer.Services().GetLobbyMemberCount(lobby), 1);
    }
    // The global lets go of the network before the object is destroyed.
    g_SteamNetwork = nullptr;
    network.reset();
    testsupport::StopTestSteam();
    g_IsMatchHost = 0;
    g_OnlineSession = false;
    g_LocalPlayer = -1;
}

} // namespace
