// The board the effect-sequence tests run on: 6 x 6 panels of known kinds, four players standing
// on plain panels with their homes in the corners, a known draw pile, seeded generators, this
// machine the host. Helpers start a sequence through the framework and run it to its end; a
// scripted host peer lets a test play the client.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/debug_log.h"
#include "engine/random.h"
#include "match/sequences/effect_sequences.h"
#include "match/state/online_session.h"
#include "online/steam/steam_services.h"
#include "tests/match/board_sketch.h"
#include "tests/match/match_test_support.h"
#include "tests/support/message_peer.h"
#include "tests/support/online_session.h"
#include "tests/support/test_paths.h"

namespace fxtest {

// H home, o plain, I ice, V warp move (23), . no panel.
inline const std::vector<std::string> kBoardRows = {
    "HooooH",
    "ooIooo",
    "ooooVo",
    "oooooo",
    "o.oooo",
    "HooooH",
};
constexpr uint16_t kSession = 0x3030;

class EffectBoard : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        matchtest::MakeBoard(kBoardRows);
        const int stands[4] = {7, 8, 9, 10};
        const int homes[4] = {0, 5, 30, 35};
        for (int i = 0; i < 4; ++i) {
            P(i).panel = P(i).nextPanel = stands[i];
            P(i).homePanel = homes[i];
            P(i).homeSlot = i;
        }
        g_DrawPile = {102, 103, 104, 105, 106, 107};
        g_DiscardPile.clear();
        g_Random.Seed(1234);
        std::srand(1234);
        g_MatchSeed = 77;
        g_IsMatchHost = 1;
        g_LastSentGameMessage = SSentGameMessage();
        View_ResetEffectSequences();
        g_LogFilePath = testsupport::ScratchDir(testsupport::CurrentTestName()) + "/match.log";
        std::ofstream(g_LogFilePath, std::ios::trunc).close();
    }
    void TearDown() override
    {
        peer.reset();
        testsupport::EndOnlineSession();
        g_LogFilePath.clear();
        View_ResetEffectSequences();
        MatchTest::TearDown();
    }

    // An event of the kind for the player, with its first two parameters.
    SPlayerEvent Event(int32_t kind, int player = -1, int32_t p0 = 0, int32_t p1 = 0)
    {
        SPlayerEvent e;
        e.kind = kind;
        e.player = player;
        e.param[0] = p0;
        e.param[1] = p1;
        return e;
    }
    void Start(int32_t kind, int player = -1) { ASSERT_TRUE(View_StartEffectSequence(Event(kind, player))); }
    bool Active(int32_t kind) { return View_IsEffectSequenceActive(kind); }
    // Updates until the sequence ends (or the limit); the number of updates that ran it.
    int RunToEnd(int32_t kind, int limit = 5000)
    {
        int n = 0;
        while (n < limit && View_RunEffectSequence(kind))
            ++n;
        return n;
    }
    // n updates (fewer when it ends first).
    int Run(int32_t kind, int n)
    {
        int ran = 0;
        while (ran < n && View_RunEffectSequence(kind))
            ++ran;
        return ran;
    }
    template <class Record>
    int UpdatesUntilState(int32_t kind, const Record& r, int32_t state, int limit = 5000)
    {
        int n = 0;
        while (n < limit && r.state != state && View_RunEffectSequence(kind))
            ++n;
        return n;
    }

    const SGamePacket& Sent() { return g_LastSentGameMessage.packet; }
    int32_t SentByte(int at) { return Match_GetMessageByte(Sent(), at); }
    int32_t SentShort(int at) { return Match_GetMessageShort(Sent(), at); }

    // This machine as a client of a scripted host.
    void BecomeClient()
    {
        peer = std::make_unique<testsupport::CMessagePeer>(613, "Host");
        g_SessionId = kSession;
        testsupport::AcceptPeerSession(peer->Id());
        g_IsMatchHost = 0;
        g_HostMemberIndex = 0;
        g_HostSteamId = peer->Id();
        g_LobbyMembers.resize(2);
        g_LobbyMembers[0].steamId = peer->Id();
        g_LobbyMembers[1].steamId = Net_GetSteamServices()->GetUserId();
    }
    void HostSends(const SGamePacket& m, int channel)
    {
        ASSERT_TRUE(peer->Send(g_LobbyMembers[1].steamId, m, 0, channel, kSession, sequence++));
    }
    void HostSendsRaw(const std::vector<uint8_t>& bytes, int channel)
    {
        ASSERT_TRUE(peer->SendRaw(g_LobbyMembers[1].steamId, bytes, Match_TransportChannel(0, channel)));
    }
    std::string Log()
    {
        std::ifstream in(g_LogFilePath);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<int32_t> PanelCards()
    {
        std::vector<int32_t> cards;
        for (const CPanel& p : g_Board.panels)
            cards.push_back(p.card.cardId);
        return cards;
    }
    int CountPanelsWithCard(int32_t card)
    {
        int n = 0;
        for (const CPanel& p : g_Board.panels)
            n += p.card.cardId == card;
        return n;
    }

    std::unique_ptr<testsupport::CMessagePeer> peer;
    uint16_t sequence = 0;
};

} // namespace fxtest
