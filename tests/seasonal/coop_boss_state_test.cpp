// The co-op bosses' state message of channel 81: its bytes, what a reader refuses or leaves out,
// and a rebuilt client taking the host's lists (and nobody else's).
#include <gtest/gtest.h>

#include <memory>

#include "match/state/online_session.h"
#include "online/steam/steam_services.h"
#include "platform/steam/service_core.h"
#include "platform/steam/steam_test_hooks.h"
#include "seasonal/coop_boss_kinds.h"
#include "seasonal/coop_boss_state.h"
#include "tests/seasonal/coop_fixture.h"
#include "tests/support/message_peer.h"
#include "tests/support/online_session.h"

namespace {

// CoopBoard gives g_SessionId this same value. Both of its bytes are 0x30, so the header bytes
// checked below would read the same in either byte order.
constexpr uint16_t kSession = 0x3030;

// One boss's three lists with known sizes: five pending entries of three bytes, no used entries
// and one queued action of six bytes. A pending entry is written code, tier, id, so {60, 2, 4} is
// code 60 with id 4.
SCoopBossStateBlock FivePendingOneQueued()
{
    SCoopBossStateBlock b;
    b.pending = {{52, 0, 0}, {53, 1, 1}, {55, 1, 2}, {59, 2, 3}, {60, 2, 4}};
    b.queue = {{0, 70, 0, -1}};
    return b;
}

TEST(CoopBossState, TheMessageIsItsLengthSessionAndBlocks)
{
    const std::vector<uint8_t> m = Season_EncodeCoopBossState(kSession, {FivePendingOneQueued()});
    // The counts in front of the lists are in bytes, not entries, and take two bytes each, low
    // byte first. An empty list still writes its count.
    ASSERT_EQ(m.size(), 31u) << "4 + a block of 2 + 15 + 2 + 0 + 2 + 6";
    // 31, 0 is the whole message's length, header included. After the session, 15, 0 counts the
    // pending bytes (5 entries of 3), and the first two entries follow.
    const std::vector<uint8_t> head = {31, 0, 0x30, 0x30, 15, 0, 52, 0, 0, 53, 1, 1};
    EXPECT_EQ(std::vector<uint8_t>(m.begin(), m.begin() + 12), head);
    const std::vector<uint8_t> tail = {0, 0, 6, 0, 0, 0, 70, 0, 0xFF, 0xFF};
    EXPECT_EQ(std::vector<uint8_t>(m.end() - 10, m.end()), tail) << "no used entries; the param -1 as 0xFFFF";
    std::vector<SCoopBossStateBlock> back;
    // The fourth argument is the number of bosses the reader expects, one block for each. The size
    // checks from here on are ASSERTs because the lines after them index into the lists.
    ASSERT_EQ(Season_DecodeCoopBossState(m.data(), m.size(), kSession, 1, back), CoopStateRead);
    ASSERT_EQ(back.size(), 1u);
    ASSERT_EQ(back[0].queue.size(), 1u);
    EXPECT_EQ(back[0].queue[0].param, -1);
    EXPECT_EQ(back[0].queue[0].code, 70);
    ASSERT_EQ(back[0].pending.size(), 5u);
    EXPECT_EQ(back[0].pending[4].code, 60);
    EXPECT_EQ(back[0].pending[4].id, 4);
    // Two bosses: the blocks follow each other.
    const std::vector<uint8_t> two = Season_EncodeCoopBossState(kSession, {FivePendingOneQueued(), SCoopBossStateBlock()});
    // An empty block is just its three zero counts, 6 bytes, so 31 + 6 = 37.
    EXPECT_EQ(two.size(), 37u);
    ASSERT_EQ(Season_DecodeCoopBossState(two.data(), two.size(), kSession, 2, back), CoopStateRead);
    // back still held the first message's block before this call. Had the reader appended to it,
    // back[1] would be the block with five pending entries.
    EXPECT_TRUE(back[1].pending.empty());
}

TEST(CoopBossState, AReaderRefusesBadMessagesAndLeavesOutBadEntries)
{
    const std::vector<uint8_t> good = Season_EncodeCoopBossState(kSession, {FivePendingOneQueued()});
    // blocks is how many blocks the output holds afterwards, which need not be zero when the
    // result is an error.
    struct SCase {
        const char* what;
        std::vector<uint8_t> bytes;
        ECoopStateRead result;
        size_t blocks;
    };
    std::vector<uint8_t> wrongLength = good;
    // The header now claims 30 bytes while 31 are handed over.
    wrongLength[0] = 30;
    std::vector<uint8_t> cut(good.begin(), good.end() - 3);
    // The length is corrected to 28 so that the header passes and the failure comes from the block
    // itself: its queue count promises 6 bytes and only 3 are left. Writing the low byte is enough
    // for sizes under 256.
    cut[0] = uint8_t(cut.size());
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    // Here too the length agrees with the bytes, now 32. The one expected block reads in full and
    // stays in the output; the extra byte is reported after it.
    longer[0] = uint8_t(longer.size());
    const std::vector<SCase> cases = {
        {"other session", Season_EncodeCoopBossState(0x4141, {FivePendingOneQueued()}), CoopStateBadHeader, 0},
        {"length field", wrongLength, CoopStateBadHeader, 0},
        {"too short", {4, 0, 0x30}, CoopStateBadHeader, 0},
        {"cut inside a block", cut, CoopStateCut, 0},
        {"bytes left over", longer, CoopStateExcess, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<SCoopBossStateBlock> out;
        EXPECT_EQ(Season_DecodeCoopBossState(c.bytes.data(), c.bytes.size(), kSession, 1, out), c.result);
        EXPECT_EQ(out.size(), c.blocks);
    }
    // An unknown code, a tier outside 0..3 and a count that is not a multiple of 3: the good
    // entries stay, the reader advances by the whole count.
    const std::vector<uint8_t> odd = {20, 0, 0x30, 0x30, 10, 0, 52, 0, 0, 120, 1, 1, 53, 7, 2, 9, 0, 0, 0, 0};
    std::vector<SCoopBossStateBlock> out;
    // The 10 pending bytes hold 52,0,0, which stays; 120,1,1 with the unknown code; 53,7,2 with
    // tier 7; and a lone 9. Only if all 10 are stepped over do the last four zeros read as two
    // empty lists and the message end at byte 20.
    ASSERT_EQ(Season_DecodeCoopBossState(odd.data(), odd.size(), kSession, 1, out), CoopStateRead);
    ASSERT_EQ(out[0].pending.size(), 1u);
    EXPECT_EQ(out[0].pending[0].code, 52);
}

// The peers are members rather than locals so that TearDown still drops them, ahead of the online
// session, when an ASSERT leaves the test halfway through a pass.
class CoopBossStateOnline : public cooptest::CoopBoard {
protected:
    void TearDown() override
    {
        host.reset();
        other.reset();
        testsupport::EndOnlineSession();
        CoopBoard::TearDown();
    }
    std::unique_ptr<testsupport::CMessagePeer> host, other;
};

// The host's lists reach the rebuilt client whole and in order over a clean link and over a lossy,
// slow one (reliable packets come again, later); a peer that is not the host is not listened to.
TEST_F(CoopBossStateOnline, ARebuiltClientTakesTheHostsListsOnly)
{
    SLinkConditions lossy;
    lossy.lossPercent = 30;
    lossy.delayMs = 250;
    lossy.jitterMs = 100;
    lossy.resendMs = 150;
    // The id goes up with each peer made, so the second pass does not meet the ids, and the link
    // conditions set for them, of the first.
    uint32_t peerId = 613;
    for (const SLinkConditions& link : {SLinkConditions(), lossy}) {
        SCOPED_TRACE(link.lossPercent ? "lossy, slow link" : "clean link");
        // The host plans three rounds; its lists go out as it sends the snapshot.
        g_Players.resize(4);
        // The resize to four players drops the boss left by the previous pass, so the new one
        // takes index 4 again, where MakeBoss places it.
        MakeBoss(2, 2);
        for (int32_t chapter = 1; chapter <= 3; ++chapter) {
            Season_StartCoopBossRound(chapter);
            Season_RunCoopBossDueActions(0);
        }
        const CCoopBoss& planned = *Season_GetCoopBossUnit(0);
        // The lists are copied here because the local boss is made anew below, and they are still
        // needed for the comparison at the end.
        const SCoopBossStateBlock hostBoss{planned.pending, planned.used, planned.queue};
        std::vector<uint8_t> message = Season_EncodeCoopBossState(kSession, {hostBoss});
        // This machine is a client rebuilt from the snapshot: its boss restored, with empty lists.
        Season_CreateCoopBoss(true);
        ASSERT_TRUE(Season_GetCoopBossUnit(0)->pending.empty());
        host = std::make_unique<testsupport::CMessagePeer>(peerId++, "Host");
        other = std::make_unique<testsupport::CMessagePeer>(peerId++, "Other");
        g_SessionId = kSession;
        testsupport::AcceptPeerSession(host->Id());
        testsupport::AcceptPeerSession(other->Id());
        g_HostSteamId = host->Id();
        const uint64_t me = Net_GetSteamServices()->GetUserId();
        // Conditions belong to one direction, from the peer to this machine, and are set before
        // anything is sent.
        SteamTest_Core()->SetLinkConditions(host->Id(), me, link);
        SteamTest_Core()->SetLinkConditions(other->Id(), me, link);
        // Both peers have an accepted session and send the same bytes; g_HostSteamId is what tells
        // them apart.
        ASSERT_TRUE(other->SendRaw(me, message, kCoopBossStateChannel));
        ASSERT_TRUE(host->SendRaw(me, message, kCoopBossStateChannel));
        // Frames until the host's message has been read (at most a minute of them).
        int frames = 0;
        // Filled pending entries are the sign that the message was read, so the host's plan must
        // not be empty. 3600 frames of 17 ms are 61.2 seconds.
        for (; frames < 3600 && Season_GetCoopBossUnit(0)->pending.empty(); ++frames) {
            // The clock moves first, then the callbacks run, then the channel is read, so a packet
            // that falls due in a frame can be read in that frame.
            SteamTest_Advance(17);
            Net_RunSteamCallbacks();
            Season_ReceiveCoopBossState();
        }
        // With a delay of 250 ms at least 15 frames must pass: 14 x 17 is 238, 15 x 17 is 255.
        EXPECT_GE(frames * 17, int(link.delayMs)) << "the message came before the link's delay";
        const CCoopBoss& mine = *Season_GetCoopBossUnit(0);
        ASSERT_EQ(mine.pending.size(), hostBoss.pending.size());
        for (size_t i = 0; i < mine.pending.size(); ++i) {
            EXPECT_EQ(mine.pending[i].code, hostBoss.pending[i].code);
            EXPECT_EQ(mine.pending[i].id, hostBoss.pending[i].id);
        }
        ASSERT_EQ(mine.queue.size(), hostBoss.queue.size());
        for (size_t i = 0; i < mine.queue.size(); ++i)
            EXPECT_EQ(mine.queue[i].code, hostBoss.queue[i].code);
        EXPECT_EQ(mine.used.size(), hostBoss.used.size());
        host.reset();
        other.reset();
        testsupport::EndOnlineSession();
    }
}

} // namespace

namespace {

// Rounds as the match plays them, on a boss of its own inputs.
void PlayRounds(CCoopBoss& boss, SCoopPlanInputs& in, int32_t from, int32_t to)
{
    for (int32_t chapter = from; chapter <= to; ++chapter) {
        // The seed depends on the chapter alone, so two bosses playing the same chapter get the
        // same one. Chapter 3 gives 23770; chapter 6, the last played here, gives 47527 and still
        // fits 16 bits.
        in.turnSeed = uint16_t(chapter * 7919 + 13);
        boss.StartRound(chapter);
        // The sink keeps growing over the rounds. Taking its size after StartRound limits the loop
        // to what RunDueActions added, so no action of an earlier round is finished twice.
        const size_t before = in.sink->size();
        boss.RunDueActions();
        for (size_t i = before; i < in.sink->size(); ++i)
            if ((*in.sink)[i].param[0] == kCoopEventExecute)
                boss.FinishAction((*in.sink)[i].param[3]);
    }
}

TEST(CoopBossState, AClientRebuiltAtChapterThreePlansInStepWithTheHost)
{
    // Host and client get equal inputs but separate sinks, so a difference in their events can
    // only come from the state the client was given.
    for (int32_t type : {0, 2}) {
        SCOPED_TRACE(type);
        std::vector<SPlayerEvent> hostEvents, clientEvents;
        SCoopPlanInputs hostIn, clientIn;
        hostIn.sessionId = clientIn.sessionId = kSession;
        hostIn.roles = clientIn.roles = {0, 1, 2, 3};
        hostIn.units = clientIn.units = {20001, 20002, 20003, 20004};
        hostIn.hasName = clientIn.hasName = [](int32_t) { return true; };
        hostIn.sink = &hostEvents;
        clientIn.sink = &clientEvents;
        // The bosses hold plain pointers to the inputs. Being declared after the inputs and the
        // event lists, they are destroyed before them.
        auto host = Season_MakeCoopBossOfType(type, 2), client = Season_MakeCoopBossOfType(type, 2);
        host->inputs = &hostIn;
        client->inputs = &clientIn;
        host->Start(false);
        PlayRounds(*host, hostIn, 1, 2);
        // Chapter 3 starts: the snapshot and the bosses' lists go to the rebuilt client.
        const std::vector<uint8_t> m = Season_EncodeCoopBossState(kSession, {{host->pending, host->used, host->queue}});
        client->Start(true);
        std::vector<SCoopBossStateBlock> blocks;
        ASSERT_EQ(Season_DecodeCoopBossState(m.data(), m.size(), kSession, 1, blocks), CoopStateRead);
        client->ReadState(blocks[0].pending, blocks[0].used, blocks[0].queue);
        // The client has no events from chapters 1 and 2, so the host's are dropped to let both
        // lists be compared index by index from chapter 3.
        hostEvents.clear();
        PlayRounds(*host, hostIn, 3, 6);
        PlayRounds(*client, clientIn, 3, 6);
        ASSERT_EQ(hostEvents.size(), clientEvents.size());
        for (size_t i = 0; i < hostEvents.size(); ++i)
            for (int w = 0; w < 5; ++w)
                EXPECT_EQ(hostEvents[i].param[w], clientEvents[i].param[w]) << "event " << i << " word " << w;
        EXPECT_EQ(host->pending.size(), client->pending.size());
        EXPECT_EQ(host->used.size(), client->used.size());
        EXPECT_EQ(host->queue.size(), client->queue.size());
    }
}

} // namespace
