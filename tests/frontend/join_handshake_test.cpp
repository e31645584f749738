// A member who joins a running match: the host checks its request (size, version, lobby,
// password, a free spectator record, a level and pet a game sends, a ticket), fills its record
// once the ticket's check has accepted it, and replies; the other members hear of it and, at the
// next chapter start, the joiner gets the snapshot. Requests that fail a check are answered with
// their result and change no record.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/unit_look.h"
#include "engine/byte_order.h"
#include "match/online_upkeep.h"
#include "match/winner_sequence.h"
#include "online/join_handshake.h"
#include "online/match_members.h"
#include "platform/steam/scripted_peer.h"
#include "platform/steam/steam_test_hooks.h"
#include "shell/base/frame_globals.h"
#include "frontend/room_state.h"
#include "frontend/screen_records.h"
#include "tests/match/match_test_support.h"
#include "tests/support/online_session.h"

namespace {

// The session number this machine runs under. The host must put it in the accepted reply and in
// the message to the other members.
constexpr uint16_t kSession = 0x3131;
// Sent at offset 2 of each request and echoed at offset 2 of the reply, refusals included, unless
// the request is too short to hold it.
constexpr uint16_t kAttempt = 0x1234;

// Runs the real host handling on this machine against scripted peers that share one Steam test
// core. Request() builds a message the host accepts, a test spoils single fields of it, and Join()
// sends it and returns the reply. Member records 0 to 3 belong to seats and 4 to 7 to spectators,
// so the first joiner lands in record 4 even though 2 and 3 are empty.
class JoinHandshake : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        testsupport::StartOnlineSession(kSession);
        g_Room.lobbyPassword.clear();
        creator = std::make_unique<CScriptedPeer>(*SteamTest_Core(), 810, "Creator");
        joiner = std::make_unique<CScriptedPeer>(*SteamTest_Core(), 811, "Joiner");
        client = std::make_unique<CScriptedPeer>(*SteamTest_Core(), 812, "Client");
        // The lobby belongs to a third peer and this machine only joins it, so being the match
        // host comes from the globals set below, not from owning the lobby.
        lobby = testsupport::CreateTestLobby(*creator);
        testsupport::JoinTestLobby(lobby);
        // This machine hosts from seat 0, a client plays seat 1.
        g_IsMatchHost = 1;
        g_LocalPlayer = 0;
        g_HostMemberIndex = 0;
        g_HostSteamId = Self();
        // All eight records start empty, then 0 and 1 are filled. The admission tests rely on 4 to
        // 7 being free here.
        g_LobbyMembers.assign(8, SLobbyMember());
        testsupport::SetLobbyMember(0, Self(), 1);
        testsupport::SetLobbyMember(1, client->Id(), 1);
        g_Players[1].controllerKind = kControllerRemoteHuman;
        // Seats 0 to 3 get turn slots 3 to 0. The accepted reply must carry this order, and
        // reversing it keeps it from passing for the plain 0, 1, 2, 3. The mapping is its own
        // inverse, so seat to slot and slot to seat give the same numbers.
        for (int i = 0; i < 4; ++i)
            g_Players[size_t(i)].turnSlot = 3 - i;
        // The peers accept this machine's sessions.
        for (CScriptedPeer* p : {joiner.get(), client.get()})
            testsupport::AcceptPeerSession(p->Id());
    }
    void TearDown() override
    {
        // Undoes SetUp from the end: the lobby is left and the peers destroyed before the online
        // session they were built on is ended.
        testsupport::LeaveTestLobby();
        client.reset();
        joiner.reset();
        creator.reset();
        testsupport::EndOnlineSession();
        // One test marks the winner sequence active. Left that way, later tests would join a match
        // that has already ended.
        g_WinnerSequence = SWinnerSequence();
        MatchTest::TearDown();
    }
    uint64_t Self() const { return Net_GetSteamServices()->GetUserId(); }
    // Builds the fixed-size request: version at 0, attempt at 2, lobby at 8, password at 26, level
    // at 108, games at 110, wins at 112, unit at 116, two packed looks at 118 and 128, pet at 140,
    // the ticket's 1024 bytes at 144 and its length at 1168 (144 + 1024). Tests poke the same
    // offsets, so a layout change must be made in both places.
    std::vector<uint8_t> Request(const std::string& password = "")
    {
        std::vector<uint8_t> r(kJoinRequestBytes, 0);
        Match_PutLe16(r.data(), kJoinVersion);
        Match_PutLe16(r.data() + 2, kAttempt);
        Match_PutLe64(r.data() + 8, lobby);
        std::memset(r.data() + 16, 'B', 10);
        // No terminator is copied; the zeroed buffer ends the text. The level starts at 108, so a
        // password has to stay under 82 bytes.
        std::memcpy(r.data() + 26, password.data(), password.size());
        Match_PutLe16(r.data() + 108, 12);
        Match_PutLe16(r.data() + 116, 99999); // no such unit
        // Hat 25 is one the unit may not wear. The host admits the joiner anyway and stores -1 in
        // its place.
        const SPackedUnitLook look = Match_PackUnitLook(Match_InitUnitLook(0, -1, 25, 0, 0));
        std::copy(look.begin(), look.end(), r.begin() + 118);
        std::copy(look.begin(), look.end(), r.begin() + 128);
        // A pet of -1 passes the host's check, unlike the INT_MIN tried among the refusals.
        Match_PutLe32(r.data() + 140, -1);
        uint32_t length = 0;
        // Each call fetches a ticket from the joiner's own services, so every request built here
        // carries one that its check can accept.
        joiner->Services().GetAuthTicket(r.data() + 144, 1024, &length);
        Match_PutLe32(r.data() + 1168, int32_t(length));
        return r;
    }
    // Sends the request and runs the host's handling until the joiner has a reply (or 6 s).
    std::vector<uint8_t> Join(const std::vector<uint8_t>& request)
    {
        EXPECT_TRUE(joiner->Send(Self(), request, kJoinRequestChannel));
        std::vector<uint8_t> reply;
        // Time is the simulated tick count, so the 60 rounds of 100 ms cost no real waiting. The
        // callbacks bring the answer to the ticket's check, which a later handling round can turn
        // into a reply. Six seconds outlasts the 5 s ticket limit, so even an unanswered ticket
        // ends in a reply here.
        for (int t = 0; t < 6000; t += 100) {
            Net_HandleJoinRequests(2);
            Net_RunSteamCallbacks();
            if (joiner->Receive(kJoinReplyChannel, &reply))
                return reply;
            g_FrameTickCount += 100;
        }
        // An empty vector means no reply came. Callers assert the size before they index into it.
        return {};
    }
    std::unique_ptr<CScriptedPeer> creator, joiner, client;
    uint64_t lobby = 0;
};

TEST_F(JoinHandshake, AnAcceptedJoinerWatchesAsASpectatorAndGetsTheSnapshotAtTheChapterStart)
{
    const std::vector<uint8_t> reply = Join(Request());
    ASSERT_EQ(reply.size(), kJoinReplyBytes);
    EXPECT_EQ(Match_GetLeU16(reply.data()), kJoinVersion);
    EXPECT_EQ(Match_GetLeU16(reply.data() + 2), kAttempt);
    EXPECT_EQ(reply[4], JoinAccepted);
    // The header takes 8 bytes; offsets written as 8 + n count from the start of the body behind
    // it.
    EXPECT_EQ(Match_GetLeS16(reply.data() + 8), 54) << "its slot id";
    EXPECT_EQ(reply[8 + 22], 1) << "joined into a running match";
    EXPECT_EQ(Match_GetLeU16(reply.data() + 8 + 24), kSession);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Match_GetLe32(reply.data() + 1048 + 4 * i), 3 - i) << "display position " << i;

    const SLobbyMember& m = g_LobbyMembers[4];
    EXPECT_EQ(m.steamId, joiner->Id());
    EXPECT_EQ(m.state, 2);
    // The name is the peer's Steam name, not anything taken from the request's bytes.
    EXPECT_EQ(m.name, "Joiner");
    EXPECT_EQ(m.level, 12);
    EXPECT_EQ(m.unitId, 100) << "an unknown unit is repaired";
    EXPECT_EQ(m.looks[0].hat, -1) << "and a hat it may not wear";
    EXPECT_EQ(m.loadFlags[0], 0);
    ASSERT_FALSE(g_ChatSystemLines.empty());
    // rfind with position 0 can only match at the start, so this is a prefix test. The assertion
    // before it matters because back() on an empty list is undefined.
    EXPECT_EQ(g_ChatSystemLines.back().rfind("CHAT_SYSTEM_PLAYERJOINEDLOBBY", 0), 0u);

    std::vector<uint8_t> joined;
    client->Pump();
    ASSERT_TRUE(client->Receive(kMemberJoinedChannel, &joined));
    ASSERT_EQ(joined.size(), kMemberInfoMessageBytes);
    EXPECT_EQ(Match_GetLeU16(joined.data()), kSession);
    EXPECT_EQ(joined[8], 4) << "the new member's record";
    EXPECT_EQ(Match_GetLeU64(joined.data() + 16), joiner->Id());

    // Join() never runs the chapter-start poll, so the snapshot is asked for here and then read
    // from its own channel.
    EXPECT_TRUE(Match_PollMembersAtChapterStart());
    std::vector<uint8_t> snapshot;
    ASSERT_TRUE(joiner->Receive(25, &snapshot));
    EXPECT_EQ(snapshot.size(), 8760u);
    EXPECT_EQ(g_OnlineMatchNotice.kind, 10);
}

// A level past the last one the game raises its statistic to is taken as that last level; games
// and wins past what four digits show are taken as 9999.
TEST_F(JoinHandshake, AJoinersLevelPastTheLastIsTakenAsTheLast)
{
    std::vector<uint8_t> request = Request();
    Match_PutLe16(request.data() + 108, 1234);
    // 65000 does not fit a signed 16-bit value: read as signed it would be -536 and miss the upper
    // limit. 10000 below is the first number past 9999.
    Match_PutLe16(request.data() + 110, 65000);
    Match_PutLe16(request.data() + 112, 10000);
    Match_PutLe32(request.data() + 140, 8002);
    const std::vector<uint8_t> reply = Join(request);
    ASSERT_EQ(reply.size(), kJoinReplyBytes);
    EXPECT_EQ(reply[4], JoinAccepted);
    EXPECT_EQ(g_LobbyMembers[4].level, 999);
    EXPECT_EQ(g_LobbyMembers[4].onlineGames, 9999);
    EXPECT_EQ(g_LobbyMembers[4].onlineWins, 9999);
    EXPECT_EQ(g_LobbyMembers[4].petId, 8002);
}

TEST_F(JoinHandshake, AJoinAfterTheMatchEndedFollowsTheNextSession)
{
    // The match is over and the host has already moved on: the old session is kept as the previous
    // one and the current one is one higher.
    g_WinnerSequence.active = 1;
    g_PrevSessionId = kSession;
    g_SessionId = kSession + 1;
    ASSERT_EQ(Join(Request()).size(), kJoinReplyBytes);
    std::vector<uint8_t> change;
    // No further host round runs between the reply and this read, so the session change has to be
    // sent along with the admission.
    ASSERT_TRUE(joiner->Receive(kHeartbeatChannel, &change));
    const auto expected = Net_MakeHeartbeat(kSessionChangeKind, 0, kSession, kSession + 1);
    EXPECT_EQ(change, std::vector<uint8_t>(expected.begin(), expected.end()));
}

TEST_F(JoinHandshake, RequestsThatFailACheckAreAnsweredAndTouchNoRecord)
{
    struct Case {
        const char* what;
        // Runs on the finished request just before it is sent, while before() sets up the host's
        // side.
        std::function<void(std::vector<uint8_t>&)> spoil;
        std::function<void()> before;
        uint8_t result;
        // The attempt expected back. It is 0 only for the 2-byte request, which ends before that
        // field. The 20-byte rows show that version and attempt are read before the full size is
        // demanded.
        uint16_t attempt;
    } cases[] = {
        {"a wrong password", [](std::vector<uint8_t>&) {}, [] { g_Room.lobbyPassword = "secret"; },
         JoinWrongLobbyOrPassword, kAttempt},
        {"the password's prefix", [](std::vector<uint8_t>& r) { std::memcpy(r.data() + 26, "secre", 5); },
         [] { g_Room.lobbyPassword = "secret"; }, JoinWrongLobbyOrPassword, kAttempt},
        {"another lobby", [](std::vector<uint8_t>& r) { Match_PutLe64(r.data() + 8, 77); }, [] {},
         JoinWrongLobbyOrPassword, kAttempt},
        {"an older version", [](std::vector<uint8_t>& r) { Match_PutLe16(r.data(), 2225); }, [] {},
         JoinVersionOlder, kAttempt},
        {"a newer version", [](std::vector<uint8_t>& r) { Match_PutLe16(r.data(), 2227); }, [] {},
         JoinVersionNewer, kAttempt},
        {"no ticket", [](std::vector<uint8_t>& r) { Match_PutLe32(r.data() + 1168, 0); }, [] {}, JoinBadTicket, kAttempt},
        {"a ticket longer than its room", [](std::vector<uint8_t>& r) { Match_PutLe32(r.data() + 1168, 1025); }, [] {},
         JoinBadTicket, kAttempt},
        {"every spectator record taken", [](std::vector<uint8_t>&) {},
         [] {
             for (int i = 4; i < 8; ++i) {
                 g_LobbyMembers[size_t(i)].state = 2;
                 // The ids 5004 to 5007 differ from the joiner's; a match would give
                 // JoinAlreadyMember instead of JoinNoRoom.
                 g_LobbyMembers[size_t(i)].steamId = 5000u + uint64_t(i);
             }
         },
         JoinNoRoom, kAttempt},
        {"20 bytes of a newer version", [](std::vector<uint8_t>& r) { r.resize(20); Match_PutLe16(r.data(), 2227); },
         [] {}, JoinVersionNewer, kAttempt},
        {"20 bytes of this version", [](std::vector<uint8_t>& r) { r.resize(20); }, [] {}, JoinMalformed, kAttempt},
        {"2 bytes", [](std::vector<uint8_t>& r) { r.resize(2); }, [] {}, JoinMalformed, 0},
        {"a negative level", [](std::vector<uint8_t>& r) { Match_PutLe16(r.data() + 108, -32768); }, [] {},
         JoinMalformed, kAttempt},
        {"a pet no game has", [](std::vector<uint8_t>& r) { Match_PutLe32(r.data() + 140, INT_MIN); }, [] {},
         JoinMalformed, kAttempt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case left. Without it, the case that takes every spectator
        // record would turn the later ones into JoinNoRoom.
        for (int i = 4; i < 8; ++i)
            g_LobbyMembers[size_t(i)] = SLobbyMember();
        g_Room.lobbyPassword.clear();
        c.before();
        // Copied after before() has run, so records the case itself filled do not count as changes
        // made by the host.
        const std::vector<SLobbyMember> before = g_LobbyMembers;
        std::vector<uint8_t> request = Request();
        c.spoil(request);
        const std::vector<uint8_t> reply = Join(request);
        ASSERT_EQ(reply.size(), kJoinReplyBytes);
        EXPECT_EQ(reply[4], c.result);
        EXPECT_EQ(Match_GetLeU16(reply.data() + 2), c.attempt);
        // Every byte after the 8-byte header must be zero: the count of zeros has to equal the
        // length of that range.
        EXPECT_EQ(std::count(reply.begin() + 8, reply.end(), 0), long(kJoinReplyBytes - 8)) << "a refusal carries only its header";
        for (size_t i = 0; i < g_LobbyMembers.size(); ++i)
            EXPECT_EQ(g_LobbyMembers[i].steamId, before[i].steamId) << "record " << i;
    }
    // The slot check comes before the password: a member already in the match is told so.
    g_LobbyMembers[5].steamId = joiner->Id();
    g_LobbyMembers[5].state = 2;
    // The request carries an empty password, which alone would give JoinWrongLobbyOrPassword. Both
    // checks would fail here, so the result shows which one runs first.
    g_Room.lobbyPassword = "secret";
    const std::vector<uint8_t> reply = Join(Request());
    ASSERT_EQ(reply.size(), kJoinReplyBytes);
    EXPECT_EQ(reply[4], JoinAlreadyMember);
}

// Only the ticket's check admits: until it answers the joiner holds no record (it gets nothing
// the members get), and no answer within 5 s refuses it, as does a ticket that cannot be checked.
TEST_F(JoinHandshake, OnlyAnAcceptedTicketAdmitsTheJoiner)
{
    EXPECT_TRUE(joiner->Send(Self(), Request(), kJoinRequestChannel));
    // Steam callbacks are left out in this half of the test, so the ticket's answer never arrives
    // and only the time limit can end the wait.
    Net_HandleJoinRequests(2);
    EXPECT_EQ(g_LobbyMembers[4].steamId, 0u) << "no record while its ticket is checked";
    EXPECT_EQ(Net_FindFreeSpectatorSlot(joiner->Id()), 4);
    std::vector<uint8_t> reply;
    // 4900 ms is still inside the limit and 4900 + 100 = 5000 ms is refused, so the limit itself
    // already counts as too late.
    g_FrameTickCount += 4900;
    Net_HandleJoinRequests(2);
    EXPECT_FALSE(joiner->Receive(kJoinReplyChannel, &reply)) << "no answer yet, 4.9 s";
    g_FrameTickCount += 100;
    Net_HandleJoinRequests(2);
    ASSERT_TRUE(joiner->Receive(kJoinReplyChannel, &reply)) << "5 s";
    EXPECT_EQ(reply[4], JoinBadTicket);
    EXPECT_EQ(g_LobbyMembers[4].steamId, 0u);

    std::vector<uint8_t> junk = Request();
    std::memset(junk.data() + 144, 0, 1024);
    // A length of 3 passes the length check, which refuses 0 and 1025, so the refusal has to come
    // from the later ticket stage.
    Match_PutLe32(junk.data() + 1168, 3);
    reply = Join(junk);
    ASSERT_EQ(reply.size(), kJoinReplyBytes);
    EXPECT_EQ(reply[4], JoinBadTicket);
    EXPECT_EQ(g_LobbyMembers[4].steamId, 0u);
}

} // namespace
