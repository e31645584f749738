// The extra players of a snapshot (channel 80): the records after the four seats travel to a
// joining member, who appends them with the host's values; a match of four sends nothing, and a
// message that does not hold together, carries a player block the match cannot hold, or comes
// from anyone but the host of this session, adds nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/unit_look.h"
#include "engine/byte_order.h"
#include "match/state/coop_boss_records.h"
#include "online/match_members.h"
#include "online/snapshot_extra_players.h"
#include "tests/match/match_test_support.h"
#include "tests/online/logged_lines.h"
#include "tests/support/message_peer.h"
#include "tests/support/online_session.h"

namespace {

constexpr uint16_t kSession = 0x4343;

class SnapshotExtraPlayers : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        g_SessionId = kSession;
        host = std::make_unique<testsupport::CMessagePeer>(901, "Host");
        stranger = std::make_unique<testsupport::CMessagePeer>(902, "Stranger");
        g_LobbyMembers.assign(8, SLobbyMember());
        // This machine accepts the peers' sessions.
        for (testsupport::CMessagePeer* p : {host.get(), stranger.get()})
            testsupport::AcceptPeerSession(p->Id());
    }
    void TearDown() override
    {
        stranger.reset();
        host.reset();
        testsupport::EndOnlineSession();
        MatchTest::TearDown();
    }
    uint64_t Self() const { return Net_GetSteamServices()->GetUserId(); }
    // A boss appended after the four seats, with values of its own.
    void AppendBoss()
    {
        Match_AppendPlayerRecord(102, 12, -1, Match_InitUnitLook(1, -1, -1, 0, 0));
        CInGamePlayer& b = g_Players.back();
        b.stars = b.shownStars = 7;
        b.hp = 3;
        b.teamId = -1; // no team: the byte carries it signed
        b.coopRole = 2;
        b.coopLevel = 3;
        b.abilityCooldowns[4] = 2;
        b.homeSlot = 1;
    }
    // This machine becomes the joining member of the peer's match.
    void BecomeJoiningMember()
    {
        g_IsMatchHost = 0;
        g_HostMemberIndex = 0;
        g_HostSteamId = host->Id();
        g_LobbyMembers[0].steamId = host->Id();
        g_LobbyMembers[0].state = 1;
    }
    std::unique_ptr<testsupport::CMessagePeer> host, stranger;
};

TEST_F(SnapshotExtraPlayers, AJoiningMemberAppendsTheHostsExtraRecords)
{
    EXPECT_TRUE(Net_BuildExtraPlayers().empty()) << "four records: no message";
    AppendBoss();
    g_Players.back().diceSkin = 49; // ids no copy has: a peer's are taken as 0
    g_Players.back().homeMark = 24;
    const std::vector<uint8_t> message = Net_BuildExtraPlayers();
    ASSERT_EQ(message.size(), 4 + 2 + 70 + 2 + 354u);
    g_Players.pop_back();

    BecomeJoiningMember();
    ASSERT_TRUE(host->SendRaw(Self(), message, kExtraPlayersChannel));
    ASSERT_TRUE(Net_ReadExtraPlayers());
    ASSERT_EQ(g_Players.size(), 5u);
    const CInGamePlayer& b = g_Players[4];
    EXPECT_EQ(b.unitId, 102);
    EXPECT_EQ(b.panel, 12);
    EXPECT_EQ(b.stars, 7);
    EXPECT_EQ(b.hp, 3);
    EXPECT_EQ(b.teamId, -1);
    EXPECT_EQ(b.coopRole, 2);
    EXPECT_EQ(b.coopLevel, 3);
    EXPECT_EQ(b.abilityCooldowns[4], 2);
    EXPECT_EQ(b.turnSlot, 4);
    EXPECT_EQ(b.homeSlot, 1);
    EXPECT_EQ(b.looks[0].colourVariant, 1);
    EXPECT_EQ(b.diceSkin, 0);
    EXPECT_EQ(b.homeMark, 0);
}

TEST_F(SnapshotExtraPlayers, MessagesThatDoNotHoldTogetherAddNothing)
{
    AppendBoss();
    const std::vector<uint8_t> good = Net_BuildExtraPlayers();
    g_Players.pop_back();
    BecomeJoiningMember();
    const std::size_t entriesAt = 6, blocksLengthAt = 6 + 70;
    struct Case {
        const char* what;
        bool fromStranger;
        std::function<void(std::vector<uint8_t>&)> spoil;
    } cases[] = {
        {"another session", false, [](std::vector<uint8_t>& m) { Match_PutLe16(m.data() + 2, kSession + 1); }},
        {"a total length that is not its size", false, [](std::vector<uint8_t>& m) { Match_PutLe16(m.data(), uint16_t(m.size() + 2)); }},
        {"cut short", false, [](std::vector<uint8_t>& m) { m.resize(m.size() - 10); Match_PutLe16(m.data(), uint16_t(m.size())); }},
        {"half an entry", false, [](std::vector<uint8_t>& m) { Match_PutLe16(m.data() + 4, 35); }},
        {"more blocks than entries", false, [&](std::vector<uint8_t>& m) { Match_PutLe16(m.data() + blocksLengthAt, 708); }},
        {"an entry past the section", false, [](std::vector<uint8_t>& m) { Match_PutLe16(m.data() + 4, 0xFFF0); }},
        {"an unknown unit", false, [&](std::vector<uint8_t>& m) { Match_PutLe16(m.data() + entriesAt + 2, 31999); }},
        {"a stranger's message", true, [](std::vector<uint8_t>&) {}},
        {"only a header", false, [](std::vector<uint8_t>& m) { m.resize(4); Match_PutLe16(m.data(), 4); }},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> m = good;
        c.spoil(m);
        ASSERT_TRUE((c.fromStranger ? stranger : host)->SendRaw(Self(), m, kExtraPlayersChannel)) << c.what;
        EXPECT_FALSE(Net_ReadExtraPlayers()) << c.what;
        EXPECT_EQ(g_Players.size(), 4u) << c.what;
    }
    ASSERT_TRUE(host->SendRaw(Self(), good, kExtraPlayersChannel));
    EXPECT_TRUE(Net_ReadExtraPlayers()) << "the channel is not left blocked";
}

// The entry's co-op values (which no block carries) are a peer's too: out-of-range ones are kept
// to their ranges, the in-range ones arrive as they are.
TEST_F(SnapshotExtraPlayers, AnEntrysCoopValuesAreKeptToTheirRanges)
{
    AppendBoss();
    const std::vector<uint8_t> good = Net_BuildExtraPlayers();
    g_Players.pop_back();
    BecomeJoiningMember();
    std::vector<uint8_t> m = good;
    uint8_t* entry = m.data() + 6;
    entry[47] = 9;                   // co-op role
    Match_PutLe16(entry + 48, 300);  // co-op level
    Match_PutLe16(entry + 50, -5);   // ability counters
    Match_PutLe16(entry + 52, 500);
    ASSERT_TRUE(host->SendRaw(Self(), m, kExtraPlayersChannel));
    ASSERT_TRUE(Net_ReadExtraPlayers());
    ASSERT_EQ(g_Players.size(), 5u);
    const CInGamePlayer& b = g_Players[4];
    EXPECT_EQ(b.coopRole, -1);
    EXPECT_EQ(b.coopLevel, 25);
    EXPECT_EQ(b.abilityCooldowns[0], 0);
    EXPECT_EQ(b.abilityCooldowns[1], 99);
    EXPECT_EQ(b.abilityCooldowns[4], 2);
}

// An entry of a known unit whose player block the match cannot hold: the message is dropped whole
// (no record, the first of two records neither), with one line logged; the entry's own slots and
// deck card never reach a record.
TEST_F(SnapshotExtraPlayers, AMessageWithABlockTheMatchCannotHoldAddsNoRecord)
{
    AppendBoss();
    AppendBoss();
    const std::vector<uint8_t> good = Net_BuildExtraPlayers();
    g_Players.resize(4);
    BecomeJoiningMember();
    const std::size_t entry = 6 + 70, block = 6 + 2 * 70 + 2 + 354; // the second record's
    struct Case {
        const char* what;
        std::size_t at;
        int32_t value;
        bool wide;
    } cases[] = {
        {"a panel past the board", 0, 30000, true},
        {"a negative panel", 0, -7, true},
        {"a turn slot past the records", 327, 6, false},
        {"negative hit points", 313, -5, false},
        {"negative steps", 328, -100, false},
        {"negative chips banked", 330, -32768, true},
        {"negative chips carried", 332, -32768, true},
        {"chips past 9999", 332, 10000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> m = good;
        Match_PutLe16(m.data() + entry + 64, -32768); // turn slot
        Match_PutLe16(m.data() + entry + 66, 30000);  // home slot
        Match_PutLe16(m.data() + entry + 4, 31999);   // a deck card
        if (c.wide)
            Match_PutLe16(m.data() + block + c.at, c.value);
        else
            m[block + c.at] = uint8_t(c.value);
        ASSERT_TRUE(host->SendRaw(Self(), m, kExtraPlayersChannel));
        const std::vector<std::string> logged = onlinetest::LoggedLines([] { EXPECT_FALSE(Net_ReadExtraPlayers()); });
        EXPECT_EQ(g_Players.size(), 4u);
        EXPECT_EQ(logged.size(), 1u);
    }
    ASSERT_TRUE(host->SendRaw(Self(), good, kExtraPlayersChannel));
    EXPECT_TRUE(Net_ReadExtraPlayers());
    EXPECT_EQ(g_Players.size(), 6u);
}

} // namespace
