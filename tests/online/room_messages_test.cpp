// The room messages between a host and its members before a match, with this machine on one side
// and scripted peers on the other that build and read the packets with the game's own codecs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/byte_order.h"
#include "match/online_match_calls.h"
#include "match/state/game_packet.h"
#include "match/state/match_globals.h"
#include "match/state/online_session.h"
#include "match/state/player_accessors.h"
#include "online/chat.h"
#include "online/session_members.h"
#include "online/room_messages.h"
#include "shell/base/frame_globals.h"
#include "tests/match/match_test_support.h"
#include "tests/support/message_peer.h"
#include "tests/support/online_session.h"

namespace {

// Each test plays one side of a room over the real message channel. The fixture seats this machine
// through Host or Member, a scripted peer sends raw packets with SendRaw, and one of the room's
// read calls takes them in. The outcome is then read from shared globals (the g_LobbyMembers
// table, the seats behind P(i), g_RoomLink) and from the packets that Received drains out of the
// peers' queues. Seating has to come before sending, because packets from an id outside the member
// table do not count. A queue drained before the call under test keeps older packets out of the
// check after it.
constexpr uint16_t kSession = 0x5151;

// The tag defaults to the running session's; tests pass kSession + 1 to make a packet that looks
// left over from another session.
SGamePacket Packet(int32_t type, uint16_t tag = kSession)
{
    SGamePacket p = Match_MakeGameMessage(type);
    Match_StampGameMessage(p, tag, 0);
    return p;
}

// The body starts at byte 8 with the code; level sits at byte 10 and wins at byte 14, both
// little-endian 16-bit. Neither value is limited here, so tests can send figures that the reader
// has to bring into range.
SGamePacket LobbyState(uint8_t code, int level, int wins, uint16_t tag = kSession)
{
    SGamePacket p = Packet(kLobbyStateType, tag);
    p[8] = code;
    Match_PutLe16(p.data() + 10, level);
    Match_PutLe16(p.data() + 14, wins);
    return p;
}

// SendRaw takes a byte vector, and a vector can also be cut short, as the size test does.
std::vector<uint8_t> Bytes(const SGamePacket& p)
{
    return std::vector<uint8_t>(p.begin(), p.end());
}

// The reason the room's session was ended with (-1: not ended); the room installs the ending.
int32_t g_EndMatchSessionReason = -1;

// Installed as the second of the three room session calls. It keeps the reason alone, and SetUp
// puts that back to -1, so -1 after a read means the session was not ended.
void NoteSessionEnd(bool, int32_t, int32_t reason)
{
    g_EndMatchSessionReason = reason;
}

// The seats whose figures the room was asked to show.
std::vector<int> g_FigureSeats;

// Records seats in call order. SetUp does not empty the list, so a test clears it before
// installing this as g_RoomLink.showMemberFigure.
void NoteFigure(int slot)
{
    g_FigureSeats.push_back(slot);
}

// Holds two peers, a (Ada) and b (Bo), and the two seatings. Of the eight member records, 0 to 3
// are playing seats with state 1 and 4 to 7 are spectators with state 2. SetUp leaves the records
// empty, so a test calls Host or Member first.
class RoomMessages : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        testsupport::StartOnlineSession(kSession);
        a = std::make_unique<testsupport::CMessagePeer>(951, "Ada");
        b = std::make_unique<testsupport::CMessagePeer>(952, "Bo");
        // A fresh link also drops the handlers an earlier test hung on it, such as
        // showMemberFigure or takeGameSetup.
        g_RoomLink = SRoomLink();
        g_EndMatchSessionReason = -1;
        Match_SetRoomSessionCalls(nullptr, NoteSessionEnd, nullptr);
        g_ChatSystemLines.clear();
        g_LobbyMembers.assign(8, SLobbyMember());
    }
    void TearDown() override
    {
        // The peers go while the session is still up, then the link and the session calls are
        // cleared so that nothing later runs this file's handlers; the base class closes last,
        // mirroring SetUp.
        b.reset();
        a.reset();
        g_RoomLink = SRoomLink();
        Match_SetRoomSessionCalls(nullptr, nullptr, nullptr);
        testsupport::EndOnlineSession();
        MatchTest::TearDown();
    }
    uint64_t Self() const { return Net_GetSteamServices()->GetUserId(); }

    // This machine hosts in seat 0; Ada plays seat 1, Bo seat 2.
    void Host()
    {
        g_IsMatchHost = 1;
        g_LocalPlayer = 0;
        g_HostMemberIndex = 0;
        g_HostSteamId = Self();
        testsupport::SetLobbyMember(0, Self(), 1);
        Seat(1, *a);
        Seat(2, *b);
    }
    void Seat(int i, testsupport::CMessagePeer& peer)
    {
        testsupport::SetLobbyMember(i, peer.Id(), 1);
        // The name is picked by comparing addresses, so a peer other than a is called Bo. The
        // spectator switch test expects this name in its chat line.
        g_LobbyMembers[size_t(i)].name = &peer == a.get() ? "Ada" : "Bo";
        // Silence is measured from this stamp, so a member seated now starts with none, whatever
        // the tick count is.
        g_LobbyMembers[size_t(i)].lastHeardTime = g_FrameTickCount;
        P(i).controllerKind = kControllerRemoteHuman;
        // Tests that expect a packet to be ignored look for this same status afterwards.
        P(i).seatState = kRoomNotReady;
        testsupport::AcceptPeerSession(peer.Id());
    }
    // This machine is a member in seat 2; Ada hosts in seat 0.
    void Member()
    {
        g_IsMatchHost = 0;
        g_LocalPlayer = 2;
        g_HostMemberIndex = 0;
        g_HostSteamId = a->Id();
        testsupport::SetLobbyMember(0, a->Id(), 1);
        testsupport::SetLobbyMember(2, Self(), 1);
        P(0).controllerKind = kControllerRemoteHuman;
        P(2).controllerKind = kControllerLocalHuman;
        testsupport::AcceptPeerSession(a->Id());
    }
    // The room packets a peer got since the last call, by type.
    std::vector<int32_t> Received(testsupport::CMessagePeer& peer, std::vector<SGamePacket>* packets = nullptr)
    {
        std::vector<int32_t> types;
        std::vector<uint8_t> bytes;
        // Reads until the queue is empty, so a second call returns just what came in between.
        // Packets of another size are skipped and do not show in the result.
        while (peer.ReceiveRaw(kRoomChannel, bytes)) {
            if (bytes.size() != size_t(kGamePacketBytes))
                continue;
            SGamePacket p;
            std::copy(bytes.begin(), bytes.end(), p.begin());
            types.push_back(Match_GetMessageKind(p));
            // Packets are appended and the caller's vector is not cleared; a caller that reuses it
            // has to clear it or look at back().
            if (packets)
                packets->push_back(p);
        }
        return types;
    }
    std::unique_ptr<testsupport::CMessagePeer> a, b;
};

// Runs one lobby state per case through the host's poll. The code, the tag and the phase decide
// whether the seat's status and the two times move, while level and wins are taken in each case.
// For example, "ready under an old tag" leaves the status at kRoomJustJoined and both times at 0,
// yet the level still becomes 12.
TEST_F(RoomMessages, ALobbyStateMovesTheSeatAndTheMembersTimesByCodeTagAndPhase)
{
    Host();
    struct Case {
        const char* what;
        bool deckPhase;
        uint8_t code;
        bool currentTag;
        int32_t status;  // the seat's room status after it (2: as before)
        bool heard, idle;
    };
    const Case cases[] = {
        {"not ready", false, kLobbyNotReady, true, kRoomNotReady, true, false},
        {"ready", false, kLobbyReady, true, kRoomReady, true, true},
        {"ready under an old tag", false, kLobbyReady, false, kRoomJustJoined, false, false},
        {"at the results under any tag", false, kLobbyAtResults, false, kRoomInMatch, true, false},
        {"alive in the deck phase", true, kLobbyDeckPhase, true, kRoomJustJoined, true, false},
        {"ready in the deck phase", true, kLobbyReady, true, kRoomJustJoined, false, false},
        {"at the results in the deck phase", true, kLobbyAtResults, true, kRoomJustJoined, false, false},
        {"deck phase code outside it", false, kLobbyDeckPhase, true, kRoomJustJoined, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // matchUnderWay is what tells the room that it is in the deck phase.
        g_RoomLink.matchUnderWay = c.deckPhase ? 1 : 0;
        SLobbyMember& m = g_LobbyMembers[1];
        // Zero marks a time as untouched, so the checks below can tell "not set" from "set to the
        // current tick".
        m.lastHeardTime = m.idleSince = 0;
        // Level and wins go back to 0 so that 12 and 34 are a change in each case; without this
        // the later cases would bring no news through them.
        m.level = m.onlineWins = 0;
        // None of the codes sent here leads to kRoomJustJoined, so finding it afterwards proves
        // that the status was left alone. Starting from kRoomNotReady would hide whether "not
        // ready" did anything.
        P(1).seatState = kRoomJustJoined;
        ASSERT_TRUE(a->SendRaw(Self(), Bytes(LobbyState(c.code, 12, 34, c.currentTag ? kSession : kSession + 1)), kRoomChannel));
        Net_PollRoomHost(false);
        EXPECT_EQ(P(1).seatState, c.status);
        EXPECT_EQ(m.lastHeardTime, c.heard ? g_FrameTickCount : uint64_t(0));
        EXPECT_EQ(m.idleSince, c.idle ? g_FrameTickCount : uint64_t(0));
        // Level and wins are taken whatever the code and tag, and their change is news for all.
        EXPECT_EQ(m.level, 12);
        EXPECT_EQ(m.onlineWins, 34);
        EXPECT_EQ(g_RoomLink.slotsChanged, 1);
    }
    // The same word again changes nothing: no news.
    g_RoomLink.matchUnderWay = 0;
    ASSERT_TRUE(a->SendRaw(Self(), Bytes(LobbyState(kLobbyNotReady, 12, 34)), kRoomChannel));
    ASSERT_TRUE(a->SendRaw(Self(), Bytes(LobbyState(kLobbyNotReady, 12, 34)), kRoomChannel));
    // The last case left the seat at kRoomJustJoined, so this poll still moves it to
    // kRoomNotReady. Bo's queue is then emptied, and the next poll is the one that must report no
    // change and send nothing.
    Net_PollRoomHost(false);
    Received(*b);
    Net_PollRoomHost(false);
    EXPECT_EQ(g_RoomLink.slotsChanged, 0);
    EXPECT_TRUE(Received(*b).empty()) << "nothing changed, so no slots are sent";
}

// Both figures end up within 0 to 9999. As 16 bits, -5 is 65531, yet level must come out as 0, so
// its top bit counts as a sign; 65535 wins must come out as 9999, so that field is not read as -1.
TEST_F(RoomMessages, ALevelOrWinsOutOfTheirFourDigitsAreKeptWithinThem)
{
    Host();
    const struct {
        int level, wins;
        int32_t shownLevel, shownWins;
    } cases[] = {{-5, 0, 0, 0}, {12000, 65535, 9999, 9999}, {9999, 9999, 9999, 9999}};
    for (const auto& c : cases) {
        ASSERT_TRUE(a->SendRaw(Self(), Bytes(LobbyState(kLobbyNotReady, c.level, c.wins)), kRoomChannel));
        Net_ReceiveRoomPackets();
        EXPECT_EQ(g_LobbyMembers[1].level, c.shownLevel) << c.level;
        EXPECT_EQ(g_LobbyMembers[1].onlineWins, c.shownWins) << c.wins;
    }
}

TEST_F(RoomMessages, PacketsCountOnlyFromMembersInTheirSize)
{
    Host();
    testsupport::CMessagePeer stranger(953, "Stranger");
    ASSERT_TRUE(stranger.SendRaw(Self(), Bytes(LobbyState(kLobbyReady, 7, 7)), kRoomChannel));
    std::vector<uint8_t> shortPacket = Bytes(LobbyState(kLobbyReady, 7, 7));
    // The code at byte 8 and the level at byte 10 survive the cut and the sender is a seated
    // member, so the wrong size is the one thing that can keep this packet from counting.
    shortPacket.resize(100);
    ASSERT_TRUE(a->SendRaw(Self(), shortPacket, kRoomChannel));
    Net_PollRoomHost(false);
    EXPECT_EQ(P(1).seatState, kRoomNotReady);
    EXPECT_EQ(g_LobbyMembers[1].level, 0);
    EXPECT_EQ(g_RoomLink.slotsChanged, 0);
}

TEST_F(RoomMessages, ASeatSwitchIsAnsweredToTheRequesterAlone)
{
    Host();
    SGamePacket toSpectator = Packet(kSwitchRequestType);
    toSpectator[8] = kSwitchToSpectator;
    ASSERT_TRUE(a->SendRaw(Self(), Bytes(toSpectator), kRoomChannel));
    // This call reads and answers but does not send the slots, unlike Net_PollRoomHost. That is
    // why Ada gets the answer alone and Bo gets nothing, although slotsChanged ends at 1.
    Net_ReceiveRoomPackets();
    std::vector<SGamePacket> answers;
    const std::vector<int32_t> toA = Received(*a, &answers);
    ASSERT_EQ(toA, std::vector<int32_t>{kSwitchAnswerType});
    // The answer carries the requester's 64-bit id in bytes 8 to 15 and the result in the word at
    // 16: 1 for done, 0 for refused.
    EXPECT_EQ(Match_GetLeU64(answers[0].data() + 8), a->Id());
    EXPECT_EQ(Match_GetMessageWord(answers[0], 16), 1);
    EXPECT_TRUE(Received(*b).empty()) << "the answer goes to the requester only";
    // Record 4 is the first spectator record. Her old record 1 is emptied in the same step, so she
    // is not listed twice.
    EXPECT_EQ(g_LobbyMembers[4].steamId, a->Id());
    EXPECT_EQ(g_LobbyMembers[4].state, 2);
    EXPECT_EQ(g_LobbyMembers[1].steamId, 0u);
    EXPECT_EQ(P(1).controllerKind, 0) << "the seat is shown empty";
    EXPECT_EQ(g_RoomLink.slotsChanged, 1);
    ASSERT_FALSE(g_ChatSystemLines.empty());
    EXPECT_EQ(g_ChatSystemLines.back(), "CHAT_SYSTEM_PLAYERSWITCHEDTOSPECTATOR Ada");

    // Back to a seat: the first free one, a remote person not ready, showing its figure.
    g_FigureSeats.clear();
    g_RoomLink.showMemberFigure = NoteFigure;
    SGamePacket toPlayer = Packet(kSwitchRequestType);
    toPlayer[8] = kSwitchToPlayer;
    ASSERT_TRUE(a->SendRaw(Self(), Bytes(toPlayer), kRoomChannel));
    Net_ReceiveRoomPackets();
    Received(*a, &answers);
    // The vector still holds the first answer at index 0, so the new one is at back().
    EXPECT_EQ(Match_GetMessageWord(answers.back(), 16), 1);
    // Seat 0 is the host's and seat 2 is Bo's, so seat 1, freed by the first switch, is the first
    // open one.
    EXPECT_EQ(g_LobbyMembers[1].steamId, a->Id());
    EXPECT_EQ(g_LobbyMembers[1].state, 1);
    EXPECT_EQ(P(1).controllerKind, kControllerRemoteHuman);
    EXPECT_EQ(P(1).seatState, kRoomNotReady);
    EXPECT_EQ(g_FigureSeats, std::vector<int>{1});
}

TEST_F(RoomMessages, ASeatSwitchTheTableCannotMakeIsRefusedAndChangesNothing)
{
    Host();
    struct Case {
        const char* what;
        uint8_t code;
        int requester; // record of Ada
    };
    // Each refusal has its own cause: Ada in seat 1 finds records 4 to 7 taken, Ada in record 5
    // finds seats 0 to 3 taken, and code 9 is neither of the two switches.
    for (const Case& c : {Case{"the spectators are full", kSwitchToSpectator, 1},
                          Case{"the seats are full", kSwitchToPlayer, 5}, Case{"an unknown code", 9, 1}}) {
        SCOPED_TRACE(c.what);
        g_LobbyMembers.assign(8, SLobbyMember());
        // Fills the whole table with ids 6000 to 6007, then puts this machine in record 0 and Ada
        // in the requester's record. Host has already accepted Ada's session, so replacing the
        // records does not cut her off.
        for (int i = 0; i < 8; ++i)
            testsupport::SetLobbyMember(i, 6000 + uint64_t(i), i < 4 ? 1 : 2);
        testsupport::SetLobbyMember(0, Self(), 1);
        testsupport::SetLobbyMember(c.requester, a->Id(), c.requester < 4 ? 1 : 2);
        SGamePacket request = Packet(kSwitchRequestType);
        request[8] = c.code;
        ASSERT_TRUE(a->SendRaw(Self(), Bytes(request), kRoomChannel));
        Net_ReceiveRoomPackets();
        std::vector<SGamePacket> answers;
        ASSERT_EQ(Received(*a, &answers), std::vector<int32_t>{kSwitchAnswerType});
        EXPECT_EQ(Match_GetMessageWord(answers[0], 16), 0);
        EXPECT_EQ(g_LobbyMembers[size_t(c.requester)].steamId, a->Id());
        EXPECT_EQ(g_RoomLink.slotsChanged, 0);
    }
    // A request under another session's tag is not even answered.
    SGamePacket stale = Packet(kSwitchRequestType, kSession + 1);
    // The code is a known one, and the cases above show that even a refusal is answered, so an
    // empty queue means the tag stopped the request before that point.
    stale[8] = kSwitchToSpectator;
    ASSERT_TRUE(a->SendRaw(Self(), Bytes(stale), kRoomChannel));
    Net_ReceiveRoomPackets();
    EXPECT_TRUE(Received(*a).empty());
}

// Checks the repair of values a member sends: unit 9999 becomes 100, card 30000 becomes
// kFallbackDeckCard, pet 5000 and role 9 become -1, and level 400 is cut to 25.
TEST_F(RoomMessages, AMembersSetupAndCoopChoiceAreRepairedBeforeTheHostTakesThem)
{
    Host();
    SGameSetupEntry e;
    e.exists = 1;
    e.unitId = 9999;                    // no unit
    for (int32_t& card : e.deck)
        card = 30000;                   // no card
    e.coopRole = 9;
    e.coopLevel = 400;
    e.petId = 5000;                     // no pet
    e.favouriteCandy = 2;
    const SGameSetupEntryBytes entry = Net_WriteGameSetupEntry(e);
    SGamePacket setup = Packet(kPlayerSetupType);
    // The payload follows the packet's first 8 bytes; the other room packets here are filled from
    // the same offset.
    std::copy(entry.begin(), entry.end(), setup.begin() + 8);

    ASSERT_TRUE(a->SendRaw(Self(), Bytes(setup), kRoomChannel));
    Net_ReceiveRoomPackets();
    EXPECT_EQ(P(1).seatState, kRoomNotReady) << "a setup outside the deck phase is ignored";

    g_RoomLink.matchUnderWay = 1;
    // The same bytes are sent again, so the phase is the one difference between the setup being
    // ignored and being taken.
    ASSERT_TRUE(a->SendRaw(Self(), Bytes(setup), kRoomChannel));
    Net_ReceiveRoomPackets();
    EXPECT_EQ(P(1).unitId, 100);
    EXPECT_EQ(P(1).deck[0], kFallbackDeckCard);
    EXPECT_EQ(P(1).deck[9], kFallbackDeckCard);
    EXPECT_EQ(P(1).petId, -1);
    EXPECT_EQ(P(1).coopRole, -1);
    EXPECT_EQ(P(1).coopLevel, 25);
    EXPECT_EQ(P(1).seatState, kRoomSetupArrived);
    EXPECT_EQ(g_RoomLink.slotsChanged, 1);

    // The co-op choice: element 0 is the sender's, repaired; the host tells everybody.
    SGamePacket coop = Packet(kCoopChoicesType);
    // The choices are laid out as arrays of four from byte 8: units as 16-bit values at 8, 10, 12
    // and 14, roles as single bytes at 16 to 19, levels as 16-bit values from 20. Unit 9999 and
    // role 7 are out of range and get repaired; level 3 is valid and stays.
    Match_PutLe16(coop.data() + 8, 9999);
    coop[16] = 7;
    Match_PutLe16(coop.data() + 20, 3);
    Match_PutLe16(coop.data() + 10, 102); // another seat's element: not the sender's to set
    ASSERT_TRUE(a->SendRaw(Self(), Bytes(coop), kRoomChannel));
    Received(*b);
    Net_ReceiveRoomPackets();
    EXPECT_EQ(P(1).unitId, 100);
    EXPECT_EQ(P(1).coopRole, -1);
    EXPECT_EQ(P(1).coopLevel, 3);
    EXPECT_EQ(P(2).unitId, 100) << "only element 0 counts";
    std::vector<SGamePacket> told;
    ASSERT_EQ(Received(*b, &told), std::vector<int32_t>{kCoopChoicesType});
    // In the host's own message the elements go by seat, so Ada's unit is element 1, at byte 8 + 2
    // = 10. It must be the repaired 100, not the 9999 she sent.
    EXPECT_EQ(Match_GetLeU16(told[0].data() + 8 + 2), 100);
}

// A member puts its own choice in element 0 even though it sits in seat 2, and leaves elements 1
// to 3 at zero in all three arrays.
TEST_F(RoomMessages, AMembersCoopChoiceCarriesElementZeroOnly)
{
    Member();
    g_GameMode = GameModeCoopBoss;
    P(2).unitId = 104;
    Match_SetCoopRole(P(2), 2);
    Match_SetCoopLevel(P(2), 7);
    Net_SendCoopChoice();
    std::vector<SGamePacket> sent;
    ASSERT_EQ(Received(*a, &sent), std::vector<int32_t>{kCoopChoicesType});
    const uint8_t* at = sent[0].data() + 8;
    EXPECT_EQ(Match_GetLeU16(at), 104);
    // The role is a signed byte, since -1 stands for no role; read unsigned, that would be 255.
    EXPECT_EQ(int8_t(at[8]), 2);
    EXPECT_EQ(Match_GetLeU16(at + 12), 7);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(Match_GetLeU16(at + 2 * i), 0) << i;
        EXPECT_EQ(at[8 + i], 0) << i;
        EXPECT_EQ(Match_GetLeU16(at + 12 + 2 * i), 0) << i;
    }
    g_GameMode = GameModeStandard;
}

TEST_F(RoomMessages, ARemovalEndsTheMembersSessionAndStopsTheReading)
{
    Member();
    g_RoomLink.slotRequestPending = 1;
    ASSERT_TRUE(a->SendRaw(Self(), Bytes(Packet(kRemovalType)), kRoomChannel));
    ASSERT_TRUE(a->SendRaw(Self(), Bytes(Packet(kSwitchAnswerType)), kRoomChannel));
    // True means the session was ended by what was read. Reading stops at the removal, so the
    // switch answer queued behind it waits for the next call, which clears slotRequestPending and
    // returns false.
    EXPECT_TRUE(Client_ListenForServerPackets());
    EXPECT_EQ(g_EndMatchSessionReason, 2);
    EXPECT_EQ(g_RoomLink.slotRequestPending, 1) << "nothing more is read in that frame";
    EXPECT_FALSE(Client_ListenForServerPackets());
    EXPECT_EQ(g_RoomLink.slotRequestPending, 0);
}

// The handlers below are lambdas without captures, so they can count only in variables that
// outlive the test body.
int s_SetupsTaken = 0, s_SettingsTaken = 0;

TEST_F(RoomMessages, AMemberTakesTheGameSetupOnlyInTheDeckPhaseAndTheSettingsOnlyOutsideIt)
{
    Member();
    s_SetupsTaken = s_SettingsTaken = 0;
    g_RoomLink.takeGameSetup = [](const SGameSetupPacket&) { ++s_SetupsTaken; };
    g_RoomLink.takeRoomSettings = [](const SRoomSettings&) { ++s_SettingsTaken; };
    SGamePacket setup = Packet(kGameSetupType);
    SGameSetupPacket content;
    content.setup.players[0].exists = 1;
    for (size_t k = 0; k < content.drawPileOrder.size(); ++k)
        content.drawPileOrder[k] = uint8_t(k % 48);
    const SGameSetupPayload payload = Net_WriteGameSetupPacket(content);
    std::copy(payload.begin(), payload.end(), setup.begin() + 8);
    SGamePacket settings = Packet(kRoomSettingsType);
    SRoomSettings values;
    values.gameSpeed = 2;
    values.playerCount = 4;
    values.sessionId = kSession;
    const SRoomSettingsBlock block = Net_WriteRoomSettings(values);
    std::copy(block.begin(), block.end(), settings.begin() + 8);
    const struct {
        bool deckPhase;
        int setups, settings;
    } cases[] = {{false, 0, 1}, {true, 1, 0}};
    // Both packets are sent in both phases and exactly one handler may run: the settings in the
    // room, the setup in the deck phase.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deckPhase ? "deck phase" : "room");
        s_SetupsTaken = s_SettingsTaken = 0;
        g_RoomLink.matchUnderWay = c.deckPhase ? 1 : 0;
        ASSERT_TRUE(a->SendRaw(Self(), Bytes(setup), kRoomChannel));
        ASSERT_TRUE(a->SendRaw(Self(), Bytes(settings), kRoomChannel));
        // A stranger's word is nobody's.
        testsupport::CMessagePeer stranger(954, "Stranger");
        ASSERT_TRUE(stranger.SendRaw(Self(), Bytes(setup), kRoomChannel));
        ASSERT_TRUE(stranger.SendRaw(Self(), Bytes(settings), kRoomChannel));
        // Ada's removal would end the session and make the call return true, so the false result
        // and the reason still at -1 show that a stranger's removal is ignored.
        ASSERT_TRUE(stranger.SendRaw(Self(), Bytes(Packet(kRemovalType)), kRoomChannel));
        EXPECT_FALSE(Client_ListenForServerPackets());
        EXPECT_EQ(s_SetupsTaken, c.setups);
        EXPECT_EQ(s_SettingsTaken, c.settings);
        EXPECT_EQ(g_EndMatchSessionReason, -1);
    }
}

TEST_F(RoomMessages, TheHostFreesAMemberItSendsOutAtOnce)
{
    Host();
    g_RoomLink.kickedSlot = 1;
    // Acts on kickedSlot: sends the removal to that member alone, empties its record and seat at
    // once without waiting for a reply, and sets kickedSlot back to -1 so the choice is used up.
    Net_RemoveChosenMember();
    EXPECT_EQ(Received(*a), std::vector<int32_t>{kRemovalType});
    EXPECT_TRUE(Received(*b).empty());
    EXPECT_EQ(g_RoomLink.kickedSlot, -1);
    EXPECT_EQ(g_LobbyMembers[1].steamId, 0u);
    EXPECT_EQ(P(1).controllerKind, 0);
    // A member that ignores its removal counts for nobody.
    ASSERT_TRUE(a->SendRaw(Self(), Bytes(LobbyState(kLobbyReady, 50, 50)), kRoomChannel));
    // Ada's id is no longer in the table, so her "ready" has no seat to move and her level of 50
    // must not turn up in any record.
    Net_PollRoomHost(false);
    EXPECT_EQ(P(1).seatState, kRoomNotReady);
    for (const SLobbyMember& m : g_LobbyMembers)
        EXPECT_NE(m.level, 50);
    EXPECT_EQ(g_RoomLink.slotsChanged, 0);
}

// Silence equal to kRoomSilenceLimitMs already drops the member; one millisecond less does not.
// Two things hold the check back even when the time is up: an update that is not the hundredth,
// and a host change under way.
TEST_F(RoomMessages, ASilentMemberIsDroppedAt40SecondsOnTheHundredthUpdate)
{
    for (const uint64_t silence : {39999ull, 40000ull}) {
        SCOPED_TRACE(std::to_string(silence) + " ms");
        g_LobbyMembers.assign(8, SLobbyMember());
        // Seats both members anew in each round and stamps them with the current tick, so the
        // advance below is exactly Ada's silence. Bo's stamp is then renewed, which makes him the
        // control that must stay.
        Host();
        g_FrameTickCount += silence;
        g_LobbyMembers[2].lastHeardTime = g_FrameTickCount; // Bo keeps talking
        Net_PollRoomHost(false);
        EXPECT_EQ(g_LobbyMembers[1].steamId, a->Id()) << "only the hundredth update looks";
        g_RoomLink.hostChangingOwner = 1;
        Net_PollRoomHost(true);
        EXPECT_EQ(g_LobbyMembers[1].steamId, a->Id()) << "not while the host changes";
        g_RoomLink.hostChangingOwner = 0;
        Net_PollRoomHost(true);
        const bool dropped = silence >= kRoomSilenceLimitMs;
        // A drop must empty Ada's seat and leave Bo's as it was; the table is searched as a whole
        // so that she cannot linger in another record.
        EXPECT_EQ(P(1).controllerKind == 0 && P(2).controllerKind == kControllerRemoteHuman, dropped);
        bool adaThere = false;
        for (const SLobbyMember& m : g_LobbyMembers)
            adaThere = adaThere || m.steamId == a->Id();
        EXPECT_EQ(adaThere, !dropped);
        g_FrameTickCount = 100000;
    }
}

TEST_F(RoomMessages, TheHostSendsTheSlotsEveryHundredUpdatesOrWhenTheyChanged)
{
    Host();
    Net_PollRoomHost(false);
    EXPECT_TRUE(Received(*a).empty());
    // The argument says whether this is the hundredth update; on that one the slots go out even
    // though nothing has changed.
    Net_PollRoomHost(true);
    std::vector<SGamePacket> slots;
    ASSERT_EQ(Received(*a, &slots), std::vector<int32_t>{kPlayerSlotsType});
    EXPECT_EQ(slots[0][8], kSlotsRoomChanged);
    g_RoomLink.matchUnderWay = 1;
    // Bo's level goes from 0 to 3, and that change alone makes the host send the slots on an
    // ordinary update. Byte 8 then names the phase: kSlotsRoomChanged earlier,
    // kSlotsDeckPhaseChanged now.
    ASSERT_TRUE(b->SendRaw(Self(), Bytes(LobbyState(kLobbyDeckPhase, 3, 0)), kRoomChannel));
    Net_PollRoomHost(false);
    // Received appends, so without this slots[0] would still be the packet from the room phase.
    slots.clear();
    ASSERT_EQ(Received(*a, &slots), std::vector<int32_t>{kPlayerSlotsType}) << "Bo's level changed";
    EXPECT_EQ(slots[0][8], kSlotsDeckPhaseChanged);
}

} // namespace
