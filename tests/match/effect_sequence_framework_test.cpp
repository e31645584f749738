// The effect-sequence framework: the panel-count scaling and the host's choices over a peer (the
// client ignores other types and logs a long wait). Which kinds it knows and how a start is
// reported: tests/matchview/effect_sequence_table_test.cpp.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "engine/debug_log.h"
#include "match/sequences/effect_sequences.h"
#include "match/state/online_session.h"
#include "online/steam/steam_services.h"
#include "tests/match/match_test_support.h"
#include "tests/support/message_peer.h"
#include "tests/support/online_session.h"
#include "tests/support/test_paths.h"

namespace {

// The extra panels are cut to a whole number and kept between 0 and max - base: a count of 200
// still gives 5 for a base of 3 and a maximum of 5.
TEST(EffectSequenceFramework, PanelCountsGrowWithTheBoard)
{
    struct SRow {
        int base, max, count, expected;
    };
    const SRow rows[] = {
        {3, 5, 0, 3},  // a negative extra gives the base
        {3, 5, 20, 3}, // -0.5 truncates to 0
        {3, 5, 44, 4}, {3, 5, 68, 5}, {3, 5, 200, 5}, {4, 6, 56, 6}, {4, 6, 44, 5},
    };
    for (const SRow& r : rows)
        EXPECT_EQ(View_ScalePanelCount(r.base, r.max, r.count), r.expected) << r.count;
}

constexpr uint16_t kSession = 0x3131;
constexpr int32_t kChannel = 57;
constexpr int32_t kType = 28;
// Read is a static function without access to the fixture, so it leaves the value here. It
// outlives a test, which is why SetUp sets it back to 0.
int32_t s_ReadValue = 0;

class HostChoice : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        g_LogFilePath = testsupport::ScratchDir(testsupport::CurrentTestName()) + "/match.log";
        // Empties the log left by an earlier run, since the test of the long wait counts the lines
        // in it.
        std::ofstream(g_LogFilePath, std::ios::trunc).close();
        peer = std::make_unique<testsupport::CMessagePeer>(612, "Host");
        g_SessionId = kSession;
        s_ReadValue = 0;
        // Needs the peer's id, so the peer has to be created first.
        testsupport::AcceptPeerSession(peer->Id());
    }
    void TearDown() override
    {
        peer.reset();
        testsupport::EndOnlineSession();
        g_LogFilePath.clear();
        MatchTest::TearDown();
    }
    // This machine as a client of the peer's match.
    void BecomeClient()
    {
        // Member 0 is the host and member 1 this machine. HostSends addresses member 1, so this
        // has to run before it.
        g_IsMatchHost = 0;
        g_HostMemberIndex = 0;
        g_HostSteamId = peer->Id();
        g_LobbyMembers.resize(2);
        g_LobbyMembers[0].steamId = peer->Id();
        g_LobbyMembers[1].steamId = Net_GetSteamServices()->GetUserId();
    }
    void HostSends(int32_t type, int32_t value, uint16_t sequence)
    {
        SGamePacket m = Match_MakeGameMessage(type);
        // The value goes to offset 8, the same place Read takes it from; the two have to change
        // together.
        Match_PutMessageWord(m, 8, value);
        ASSERT_TRUE(peer->Send(g_LobbyMembers[1].steamId, m, 0, kChannel, kSession, sequence));
    }
    std::string Log()
    {
        std::ifstream in(g_LogFilePath);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Read(const SGamePacket& m) { s_ReadValue = Match_GetMessageWord(m, 8); }
    std::unique_ptr<testsupport::CMessagePeer> peer;
};

// The host writes its choice, sends it and is ready in the same call. The client stays unready
// through an empty channel and through a message of type 29, whose 9 is never read, and becomes
// ready with the 7 of type 28.
TEST_F(HostChoice, TheHostIsReadyAtOnceAndAClientWhenTheRightTypeArrives)
{
    SEffectSequenceRecord host;
    g_IsMatchHost = 1;
    EXPECT_TRUE(View_ExchangeHostChoice(host, kChannel, kType, [](SGamePacket& m) { Match_PutMessageWord(m, 8, 5); }, Read));
    EXPECT_EQ(host.ready, 1);
    EXPECT_EQ(g_LastSentGameMessage.channel, kChannel);
    EXPECT_EQ(Match_GetMessageKind(g_LastSentGameMessage.packet), kType);

    BecomeClient();
    SEffectSequenceRecord client;
    // A client does not write a choice, so it can pass nullptr for the writer.
    EXPECT_FALSE(View_ExchangeHostChoice(client, kChannel, kType, nullptr, Read)) << "nothing sent yet";
    HostSends(kType + 1, 9, 0);
    EXPECT_FALSE(View_ExchangeHostChoice(client, kChannel, kType, nullptr, Read)) << "another type";
    EXPECT_EQ(s_ReadValue, 0);
    HostSends(kType, 7, 1);
    EXPECT_TRUE(View_ExchangeHostChoice(client, kChannel, kType, nullptr, Read));
    EXPECT_EQ(client.ready, 1);
    EXPECT_EQ(s_ReadValue, 7);
}

TEST_F(HostChoice, AClientWaitingLongForTheHostSaysSoOnceAndWaitsOn)
{
    BecomeClient();
    SEffectSequenceRecord client;
    // The test sets the frame count itself. It runs five updates past the limit, so a line written
    // again on each later update would be caught by the second search.
    for (int32_t f = 0; f <= kHostChoiceWaitLogUpdates + 5; ++f) {
        client.frames = f;
        // The wait has no end of its own: the client is still not ready after the line has been
        // logged.
        EXPECT_FALSE(View_ExchangeHostChoice(client, kChannel, kType, nullptr, Read));
    }
    const std::string log = Log();
    const size_t at = log.find("waited 600 updates for the host's choice (type 28, channel 57)");
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_EQ(log.find("waited", at + 1), std::string::npos) << "logged once";
}

} // namespace
