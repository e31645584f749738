// The lobby data a host publishes, read back by another player's lobby browser.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "match/state/online_session.h"
#include "online/lobby_data.h"
#include "online/match_members.h"
#include "online/steam/lobby_browser.h"
#include "online/steam/steam_network.h"
#include "online/steam/steam_services.h"
#include "platform/steam/scripted_peer.h"
#include "platform/steam/steam_test_hooks.h"
#include "tests/support/test_steam.h"

namespace {

// Looks entries up by key; a key that was not published reads as an empty string and fails its
// expectation. The map sorts keys and folds repeats, so order and size have to be checked on the
// LobbyData itself.
std::map<std::string, std::string> AsMap(const LobbyData& data)
{
    return std::map<std::string, std::string>(data.begin(), data.end());
}

TEST(LobbyData, PlayersPasswordAndFieldAsPublished)
{
    SPublishedRoom room;
    room.lobbyName = "Harbour Room";
    room.players = 3;
    // With no spectators the count stands alone, without a bracketed zero.
    EXPECT_EQ(AsMap(Net_MakeLobbyData(room))["players"], "3");
    room.spectators = 1;
    room.hasPassword = true;
    room.fieldCount = 49;
    // With 49 fields the indexes 0 to 48 are published as they are, and so is -1. Anything else
    // becomes -2: -3 lies below the range, and 49 equals the count, one past the last index.
    const struct { int32_t field; const char* value; } fields[] = {{-1, "-1"}, {-3, "-2"}, {48, "48"}, {49, "-2"}, {0, "0"}};
    for (const auto& f : fields) {
        room.field = f.field;
        auto data = AsMap(Net_MakeLobbyData(room));
        EXPECT_EQ(data["field"], f.value) << f.field;
        EXPECT_EQ(data["players"], "3 (1)");
        EXPECT_EQ(data["ispublic"], "No");
        EXPECT_EQ(data["searchname"], "harbour room");
    }
    // The room still holds the last case, field 0. A reader may depend on the order here:
    // searchname comes first and lobbystatus last.
    const LobbyData data = Net_MakeLobbyData(room);
    ASSERT_EQ(data.size(), 10u);
    EXPECT_EQ(data.front().first, "searchname");
    EXPECT_EQ(data.back(), (std::pair<std::string, std::string>{"lobbystatus", "lobby"}));
}

// Written into the host's lobby, the data reaches a browser: an id above 2^63 reads back whole.
TEST(LobbyData, AHostIdAboveTwoToTheSixtyThirdReadsBackUnsigned)
{
    testsupport::StartTestSteam();
    {
        // The network lives in an inner scope so that it is destroyed before the test Steam stops;
        // the global pointer to it is cleared before that.
        QZASteamNetwork network;
        g_SteamNetwork = &network;
        network.ResetLobbyState();
        network.CreateLobby();
        // The outcome of CreateLobby is checked only once the callbacks have run.
        Net_RunSteamCallbacks();
        ASSERT_EQ(network.createState, 1);
        SPublishedRoom room;
        room.lobbyName = "High";
        room.players = 1;
        // This is 2^63 + 1, or 9223372036854775809 in decimal. Passed through a signed 64-bit type
        // it would come out negative, which the text and the parsed id below would both show.
        room.hostId = 0x8000000000000001ull;
        Net_WriteLobbyData(room);
        CScriptedPeer other(*SteamTest_Core(), 900, "Other");
        // The peer never joins the lobby, so it requests the data before reading it, as a browsing
        // player would.
        other.Services().RequestLobbyData(network.GetLobbyId());
        EXPECT_EQ(other.Services().GetLobbyData(network.GetLobbyId(), "hostid"), "9223372036854775809");
        network.browser.RequestLobbyList();
        Net_RunSteamCallbacks();
        ASSERT_EQ(network.browser.entries.size(), 1u);
        EXPECT_EQ(network.browser.entries[0].hostId, 0x8000000000000001ull);
        network.LeaveLobby();
        g_SteamNetwork = nullptr;
    }
    testsupport::StopTestSteam();
}

// The count the host rewrites whenever its member table changes: players and spectators apart.
TEST(LobbyData, ThePlayerCountKeepsSpectatorsInBrackets)
{
    testsupport::StartTestSteam();
    {
        QZASteamNetwork network;
        g_SteamNetwork = &network;
        network.ResetLobbyState();
        network.CreateLobby();
        Net_RunSteamCallbacks();
        ASSERT_EQ(network.createState, 1);
        ISteamServices* s = Net_GetSteamMatchmaking();
        g_LobbyMembers.assign(8, SLobbyMember());
        // State 1 counts as a player, 2 as a spectator and 0 as neither. In the second case three
        // 1s and one 2 give "3 (1)".
        const struct { std::vector<int32_t> states; const char* players; } cases[] = {
            {{1, 1, 1, 0, 0, 0, 0, 0}, "3"},
            {{1, 1, 1, 0, 2, 0, 0, 0}, "3 (1)"},
            {{1, 0, 0, 0, 2, 2, 0, 0}, "1 (2)"},
        };
        for (const auto& c : cases) {
            // All eight states are rewritten, so nothing carries over from the case before.
            for (size_t i = 0; i < c.states.size(); ++i)
                g_LobbyMembers[i].state = c.states[i];
            Net_WriteLobbyPlayerCount();
            EXPECT_EQ(s->GetLobbyData(network.GetLobbyId(), "players"), c.players);
        }
        // The member table is global, so it is emptied for the tests that follow.
        g_LobbyMembers.clear();
        network.LeaveLobby();
        g_SteamNetwork = nullptr;
    }
    testsupport::StopTestSteam();
}

} // namespace
