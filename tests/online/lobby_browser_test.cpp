// The lobby browser on the embedded backend, with scripted hosts publishing their rooms' data.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "online/steam/lobby_browser.h"
#include "online/steam/steam_services.h"
#include "platform/steam/scripted_peer.h"
#include "platform/steam/steam_test_hooks.h"
#include "shell/base/frame_globals.h"
#include "tests/support/test_steam.h"
#include "text/lobby_texts.h"

namespace {

using RoomData = std::map<std::string, std::string>;

// A fully published room. The searchname is the lower-case copy of lobbyname, and it is what a
// search is compared with; tests make a half-published room by leaving lobbyname out.
RoomData Room(const std::string& name, const std::string& players = "1")
{
    std::string lower = name;
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return {{"lobbyname", name}, {"searchname", lower}, {"players", players}, {"ispublic", "Yes"},
            {"hostid", "76561197960265729"}, {"playmode", "3"}, {"lobbystatus", "deck"}};
}

// Scripted hosts publish rooms into the same Steam core the browser queries, and the answers reach
// the browser when Net_RunSteamCallbacks runs. A test therefore controls when the list and the
// late data arrive, and it moves the clock by setting g_FrameTickCount.
class LobbyBrowser : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartTestSteam();
        g_FrameTickCount = 100000;
        g_LobbyTexts.strings[kLobbyRetrievingData] = "Fetching";
        g_LobbyTexts.strings[kLobbyDataTimeout] = "No answer";
        m_Browser = std::make_unique<CQZASteamLobbyBrowser>();
    }
    void TearDown() override
    {
        m_Browser.reset();
        m_Hosts.clear();
        g_LobbyTexts.strings.clear();
        testsupport::StopTestSteam();
    }
    // A host signed in as `account` opens a room with the data.
    SteamId Host(uint32_t account, const RoomData& data)
    {
        m_Hosts.push_back(std::make_unique<CScriptedPeer>(*SteamTest_Core(), account, "Host"));
        CScriptedPeer& host = *m_Hosts.back();
        host.Services().CreateLobby(SteamLobbyPublic, 8);
        // The lobby id arrives as an event, so the host must be pumped before data can be written
        // to the room.
        host.Pump();
        SteamId lobby = 0;
        for (const SSteamEvent& e : host.Events())
            if (const auto* c = std::get_if<SSteamLobbyCreated>(&e))
                lobby = c->lobby;
        for (const auto& [key, value] : data)
            host.Services().SetLobbyData(lobby, key, value);
        return lobby;
    }
    // Asks for the list and delivers its answer (data updates it causes wait for the next run).
    void Refresh()
    {
        m_Browser->RequestLobbyList();
        Net_RunSteamCallbacks();
        // A failed ASSERT leaves this helper only; the calling test carries on, so its own checks
        // on the entries still matter.
        ASSERT_EQ(m_Browser->listState, 2);
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const SLobbyListEntry& e : m_Browser->entries)
            names.push_back(e.nameText.text);
        return names;
    }
    std::unique_ptr<CQZASteamLobbyBrowser> m_Browser;
    std::vector<std::unique_ptr<CScriptedPeer>> m_Hosts;
};

TEST_F(LobbyBrowser, ListsRoomsWithTheirColumnsAndHidesThoseFromZeroPlayers)
{
    RoomData full = Room("Harbour Room", "3 (1)");
    full["ispublic"] = "No";
    // This does not reach the entry as 99: it becomes play mode 5.
    full["playmode"] = "99";
    // The largest 64-bit value shows that the id is read as unsigned over its full range.
    full["hostid"] = "18446744073709551615";
    full["field"] = "-1";
    Host(900, full);
    Host(901, Room("Empty", "0"));
    // The text begins with 0, so the room is hidden although its number would be 1; the empty
    // count below hides nothing.
    Host(902, Room("Leading zero", "01"));
    Host(903, Room("No count", ""));
    Refresh();
    ASSERT_EQ(Names(), (std::vector<std::string>{"Harbour Room", "No count"}));
    const SLobbyListEntry& e = m_Browser->entries[0];
    EXPECT_TRUE(e.dataReady);
    EXPECT_FALSE(e.fromFriend);
    EXPECT_EQ(e.publicText.text, "No");
    EXPECT_EQ(e.playersText.text, "3 (1)");
    EXPECT_EQ(e.fieldText.text, "-1"); // no field namer installed here
    EXPECT_EQ(e.playMode, 5);
    EXPECT_EQ(e.hostId, UINT64_MAX);
    EXPECT_EQ(e.status, "deck");
    EXPECT_FALSE(m_Browser->requestInProgress);
}

TEST_F(LobbyBrowser, SearchMatchesTheLowerCaseNameExactly)
{
    Host(900, Room("Harbour Room"));
    Host(901, Room("Harbour"));
    m_Browser->SetSearch("HARBOUR Room");
    EXPECT_EQ(m_Browser->searchText, "harbour room");
    Refresh();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Harbour Room"}));
    EXPECT_EQ(m_Browser->searchText, "") << "a finished search with no data pending is forgotten";
    // A prefix of both rooms' names, yet neither is found: only the whole name counts.
    m_Browser->SetSearch("harb");
    Refresh();
    EXPECT_TRUE(m_Browser->entries.empty());
    Refresh();
    EXPECT_EQ(m_Browser->entries.size(), 2u) << "the next refresh looks for every room again";
}

// A search whose rooms still wait for their data does not filter the plain refresh after it.
TEST_F(LobbyBrowser, ARefreshAfterASearchStillWaitingListsEveryRoom)
{
    Host(900, Room("Harbour"));
    // It matches the search but has no lobbyname, so it is listed as waiting and leaves the search
    // unfinished after the refresh.
    Host(901, RoomData{{"searchname", "harbour"}});
    Host(902, Room("Other"));
    m_Browser->SetSearch("harbour");
    Refresh();
    ASSERT_EQ(m_Browser->entries.size(), 2u);
    ASSERT_TRUE(m_Browser->dataPending) << "the half-published room waits for its data";
    Refresh();
    const std::vector<std::string> names = Names();
    EXPECT_NE(std::find(names.begin(), names.end(), "Other"), names.end());
    EXPECT_EQ(m_Browser->searchText, "");
}

TEST_F(LobbyBrowser, FriendsRoomsComeFirstAndOnce)
{
    const SteamId me = Net_GetSteamServices()->GetUserId();
    Host(900, Room("Stranger"));
    // Two friends sit in this room, its host 901 and `second`, so it is reached twice and must be
    // listed once.
    const SteamId shared = Host(901, Room("Friends"));
    const SteamId other = Host(903, Room("Other game"));
    CScriptedPeer second(*SteamTest_Core(), 902, "Second friend");
    second.Join(shared);
    second.Pump();
    SteamTest_Core()->AddFriends(me, m_Hosts[1]->Id());
    SteamTest_Core()->AddFriends(me, second.Id());
    SteamTest_Core()->AddFriends(me, m_Hosts[2]->Id());
    // An app id one higher puts the third friend in another game, so the room loses its place
    // among the friends' and is listed after the stranger's.
    SteamTest_Core()->SetPresence(m_Hosts[2]->Id(), Net_GetSteamServices()->GetAppId() + 1, other);
    Refresh();
    ASSERT_EQ(Names(), (std::vector<std::string>{"Friends", "Stranger", "Other game"}));
    EXPECT_TRUE(m_Browser->entries[0].fromFriend);
    EXPECT_FALSE(m_Browser->entries[2].fromFriend);
    // Back in this game, the third friend's room moves up behind the first friend's; the search
    // filters the friends' rooms too.
    SteamTest_Core()->ClearPresence(m_Hosts[2]->Id());
    Refresh();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Friends", "Other game", "Stranger"}));
    m_Browser->SetSearch("stranger");
    Refresh();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Stranger"}));
}

// The data of a lobby listed before its host wrote any arrives with the next run: it completes the
// placeholder, or removes it when it fails the search.
TEST_F(LobbyBrowser, LateDataCompletesThePlaceholderOrRemovesIt)
{
    // Neither room has a lobbyname yet, so both match the search but show only the placeholder.
    const SteamId late = Host(900, {{"players", "1"}, {"searchname", "wanted"}});
    const SteamId unwanted = Host(901, {{"players", "1"}, {"searchname", "wanted"}});
    m_Browser->SetSearch("wanted");
    Refresh();
    ASSERT_EQ(Names(), (std::vector<std::string>{"Fetching", "Fetching"}));
    EXPECT_FALSE(m_Browser->entries[0].dataReady);
    EXPECT_TRUE(m_Browser->dataPending);
    EXPECT_EQ(m_Browser->searchText, "wanted") << "kept for the data updates of its refresh";
    m_Hosts[0]->Services().SetLobbyData(late, "lobbyname", "Late");
    m_Hosts[1]->Services().SetLobbyData(unwanted, "lobbyname", "Unwanted");
    // The search text must still be held when this arrives: "unwanted" is compared with "wanted"
    // and the entry is removed.
    m_Hosts[1]->Services().SetLobbyData(unwanted, "searchname", "unwanted");
    Net_RunSteamCallbacks();
    ASSERT_EQ(Names(), (std::vector<std::string>{"Late"}));
    EXPECT_TRUE(m_Browser->entries[0].dataReady);
    // A second update of a complete entry changes nothing.
    m_Hosts[0]->Services().SetLobbyData(late, "lobbyname", "Renamed");
    // Asked for by hand so that the new name is delivered; the entry stays at "Late" because it
    // was already complete.
    Net_GetSteamServices()->RequestLobbyData(late);
    Net_RunSteamCallbacks();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Late"}));
}

// Data that never comes (no run delivers it): the time-out text at 15 s, gone at 20 s.
TEST_F(LobbyBrowser, PlaceholdersTurnIntoTheTimeOutTextThenGo)
{
    Host(900, Room("Ready"));
    Host(901, {{"players", "1"}});
    Refresh();
    ASSERT_EQ(Names(), (std::vector<std::string>{"Ready", "Fetching"}));
    struct { uint64_t at; std::vector<std::string> names; } steps[] = {
        {14999, {"Ready", "Fetching"}},
        {15000, {"Ready", "No answer"}},
        {19999, {"Ready", "No answer"}},
        {20000, {"Ready"}},
    };
    // The clock has not moved since the refresh, so each step's time is the age of the
    // placeholder.
    const uint64_t start = g_FrameTickCount;
    for (const auto& step : steps) {
        g_FrameTickCount = start + step.at;
        // Update checks at most once a second; clearing this lets it check at steps 1 ms apart,
        // such as 14999 and 15000.
        m_Browser->lastCheck = 0;
        m_Browser->Update();
        EXPECT_EQ(Names(), step.names) << step.at;
    }
    // The check that removes the last placeholder leaves the flag set; it is cleared by the next
    // check, which finds nothing waiting.
    EXPECT_TRUE(m_Browser->dataPending);
    // The next check finds nothing waiting; checks run at most once a second.
    g_FrameTickCount += 999;
    m_Browser->dataPending = true;
    m_Browser->Update();
    EXPECT_TRUE(m_Browser->dataPending);
    // 999 + 1 = 1000 ms since the check at 20000, so this one runs.
    g_FrameTickCount += 1;
    m_Browser->Update();
    EXPECT_FALSE(m_Browser->dataPending);
}

TEST_F(LobbyBrowser, RequestsWhileOneIsUnderWayAreIgnored)
{
    Host(900, Room("One"));
    m_Browser->RequestLobbyList();
    Host(901, Room("Two"));
    // Had this request gone out, its answer would include Two, which was open by then; the list of
    // One alone shows that only the first request was answered.
    m_Browser->RequestLobbyList();
    Net_RunSteamCallbacks();
    EXPECT_EQ(Names(), (std::vector<std::string>{"One"}));
}

} // namespace
