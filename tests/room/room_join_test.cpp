// Joining a room over the embedded backend. The host's side: a joiner takes the first free seat
// (a spectator record in the deck phase), the slot check comes before the password, a long
// password still matches, the ticket's check decides (bans, no answer, a ticket that cannot be
// checked). The joiner's side: the request it sends, the host's results and odd answers, the
// wrong password's prompt again, retries that ignore late replies, the time-out and a full lobby.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/byte_order.h"
#include "frontend/help_line.h"
#include "frontend/room_state.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "online/chat.h"
#include "online/join_handshake.h"
#include "online/match_members.h"
#include "online/player_slot_block.h"
#include "online/room_messages.h"
#include "online/room_settings_block.h"
#include "online/session_members.h"
#include "online/steam/game_packet_transport.h"
#include "online/steam/steam_network.h"
#include "online/steam/steam_services.h"
#include "platform/steam/scripted_peer.h"
#include "platform/steam/steam_test_hooks.h"
#include "frontend/menu_character.h"
#include "room/lobby_list_page.h"
#include "room/online_room_join_wait.h"
#include "room/room_figures.h"
#include "room/room_joining.h"
#include "room/room_member_lists.h"
#include "room/room_session_close.h"
#include "room/room_text_field_input.h"
#include "shell/base/frame_globals.h"
#include "shell/save_data.h"
#include "sound/sound_requests.h"
#include "tests/frontend/scene_fixture.h"
#include "tests/support/online_session.h"
#include "tests/support/test_steam.h"

namespace {

std::vector<int> s_Effects;

// Keeps the effect numbers alone, without their times; the tests here ask whether a sound was
// requested, not when.
void RecordSound(ESoundRequest kind, int value, int)
{
    if (kind == SOUND_REQUEST_EFFECT)
        s_Effects.push_back(value);
}

// What both sides of a join share: the test Steam service in this process, this machine's own
// network object, and scripted peers for the other people. The peers are built on the same service
// core, so their packets, lobbies and tickets reach the game's real code.
class RoomJoinTest : public fetest::SceneTest {
protected:
    void SetUp() override
    {
        fetest::SceneTest::SetUp();
        // The service must run before the network object and any peer are made; Peer dereferences
        // SteamTest_Core().
        testsupport::StartTestSteam();
        s_Effects.clear();
        g_SoundRequestHook = RecordSound;
        g_ChatSystemLines.clear();
        m_Network = std::make_unique<QZASteamNetwork>();
        g_SteamNetwork = m_Network.get();
        // Time stands at a fixed value and moves when a test adds to it, so the time-outs do not
        // depend on how fast the test runs.
        g_FrameTickCount = 100000;
        g_Room.joinPasswordField.text.clear();
        g_Room.matchUnderWay = 0;
        g_LobbyPassword.clear();
    }
    void TearDown() override
    {
        g_RoomLink.showMemberFigure = nullptr;
        Room_ClearMemberFigures();
        LobbyTextField_RemoveHook();
        // The peers are built on the service's core, so they go before StopTestSteam.
        m_Peers.clear();
        // On the joiner's side this points into the fixture's own entries, which are destroyed
        // with the fixture, so it must not outlive the test.
        g_Room.browserResults = nullptr;
        g_Room.matchUnderWay = 0;
        // The global is cleared before the object behind it is destroyed, so nothing can reach a
        // dead network through it.
        g_SteamNetwork = nullptr;
        m_Network.reset();
        g_SoundRequestHook = nullptr;
        g_LobbyPassword.clear();
        g_IsMatchHost = 0;
        g_OnlineSession = false;
        g_LocalPlayer = -1;
        Net_ResetSessionGlobals();
        testsupport::StopTestSteam();
        fetest::SceneTest::TearDown();
    }
    CScriptedPeer& Peer(uint32_t account, const std::string& name)
    {
        // Each peer has its own allocation, so a reference handed out earlier stays valid when the
        // vector grows for the next peer.
        m_Peers.push_back(std::make_unique<CScriptedPeer>(*SteamTest_Core(), account, name));
        return *m_Peers.back();
    }
    uint64_t Self() const { return Net_GetSteamServices()->GetUserId(); }

    std::unique_ptr<QZASteamNetwork> m_Network;
    std::vector<std::unique_ptr<CScriptedPeer>> m_Peers;
};

// ---- The host's side ------------------------------------------------------------------------

class RoomJoinHost : public RoomJoinTest {
protected:
    // Makes this machine the host of a real lobby and brings one peer into that lobby. The peer is
    // in the lobby but not yet in the room: a seat takes a join request as well.
    void SetUp() override
    {
        RoomJoinTest::SetUp();
        LobbyList_CreateLobby();
        m_Network->ResetLobbyState();
        m_Network->CreateLobby();
        // Creating the lobby finishes in a callback, so its id can be read after the callbacks
        // have run and not before.
        Net_RunSteamCallbacks();
        lobby = m_Network->GetLobbyId();
        ASSERT_NE(lobby, 0u);
        joiner = &Peer(811, "Joiner");
        ASSERT_TRUE(joiner->Join(lobby));
        joiner->Pump();
    }
    // Builds the request byte by byte instead of through the game's own writer, so the tests also
    // pin the layout: version at 0, attempt number at 2, lobby at 8, name at 16, password at 26,
    // ticket at 144 and ticket length at 1168.
    std::vector<uint8_t> Request(CScriptedPeer& who, const std::string& password = "")
    {
        std::vector<uint8_t> r(kJoinRequestBytes, 0);
        Match_PutLe16(r.data(), kJoinVersion);
        // An arbitrary attempt number; the reply must bring the same value back in its bytes 2 and
        // 3.
        Match_PutLe16(r.data() + 2, 0x4321);
        Match_PutLe64(r.data() + 8, lobby);
        std::memset(r.data() + 16, 'B', 10);
        // The field is 82 bytes, 26 to 107. Copying at most 81 leaves its last byte zero, so a
        // request made here is terminated unless a test spoils it.
        std::memcpy(r.data() + 26, password.data(), std::min<size_t>(password.size(), 81));
        Match_PutLe16(r.data() + 108, 7);
        Match_PutLe16(r.data() + 116, 100);
        Match_PutLe32(r.data() + 140, -1);
        uint32_t length = 0;
        // The ticket has room for 1024 bytes, from 144 up to the length field at 1168. Its handle
        // is kept so that a test can cancel it after the request is built.
        lastTicket = who.Services().GetAuthTicket(r.data() + 144, 1024, &length);
        Match_PutLe32(r.data() + 1168, int32_t(length));
        return r;
    }
    // Sends the request and runs the room's handling every 100 ms until a reply (or 6 s).
    std::vector<uint8_t> Join(CScriptedPeer& who, const std::vector<uint8_t>& request)
    {
        // This is EXPECT and not ASSERT because a fatal assertion cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(who.Send(Self(), request, kJoinRequestChannel));
        std::vector<uint8_t> reply;
        // Up to 60 passes of 100 ms, long enough to outlast the 5 s that the host waits for a
        // ticket's answer. The order matters: the host reads the request, the callbacks bring the
        // ticket's answer, then the peer looks for a reply. An accepted join may need a second
        // pass, because the answer arrives after the first handling.
        for (int t = 0; t < 6000; t += 100) {
            Net_HandleJoinRequests(1);
            Net_RunSteamCallbacks();
            who.Pump();
            if (who.Receive(kJoinReplyChannel, &reply))
                return reply;
            // Time is moved by hand, so even a join that runs into the time-out costs no real
            // waiting.
            g_FrameTickCount += 100;
        }
        // No reply gives an empty vector, which the callers' size check or at(4) then reports.
        return {};
    }
    std::string Players() const { return Net_GetSteamMatchmaking()->GetLobbyData(lobby, "players"); }

    uint64_t lobby = 0;
    CScriptedPeer* joiner = nullptr;
    uint32_t lastTicket = 0;
};

TEST_F(RoomJoinHost, AJoinerTakesTheFirstFreeSeatAndTheReplyCarriesTheRoom)
{
    g_RoomLink.showMemberFigure = Room_ShowMemberFigure; // as the host page installs it
    // The count is written once before anyone joins, so the later "2" is seen to come from the
    // join itself.
    Net_WriteLobbyPlayerCount();
    EXPECT_EQ(Players(), "1");
    const std::vector<uint8_t> reply = Join(*joiner, Request(*joiner));
    ASSERT_EQ(reply.size(), kJoinReplyBytes);
    EXPECT_EQ(reply[4], JoinAccepted);
    EXPECT_EQ(Match_GetLeU16(reply.data() + 2), 0x4321);
    // Byte 8 starts the settings block, whose first field is the receiver's slot. The host holds
    // seat 0, so the first free seat is 1.
    EXPECT_EQ(Match_GetLeS16(reply.data() + 8), 1) << "the receiver's slot: seat 1";
    SPlayerSlots slots;
    // The player slots follow at byte 464. Reading them back shows that the joiner is told the
    // same table that the host keeps, with its own record already in it.
    ASSERT_TRUE(Net_ReadPlayerSlots(reply.data() + 464, kPlayerSlotsBytes, slots));
    EXPECT_EQ(slots.kind, 0);
    EXPECT_EQ(slots.members[1].steamId, joiner->Id());
    EXPECT_EQ(slots.members[1].state, 1);
    EXPECT_EQ(slots.players[1].controllerKind, kControllerRemoteHuman);

    EXPECT_EQ(g_LobbyMembers[1].steamId, joiner->Id());
    EXPECT_EQ(g_LobbyMembers[1].state, 1);
    // Join returns as soon as the reply is there, before it moves the time on, so the tick at
    // which the record was filled is still the current one.
    EXPECT_EQ(g_LobbyMembers[1].idleSince, g_FrameTickCount);
    EXPECT_EQ(g_Players[1].controllerKind, kControllerRemoteHuman);
    EXPECT_EQ(g_Players[1].seatState, 2);
    ASSERT_FALSE(g_RoomFigures[1].GetLooks().empty()) << "the seat shows the joiner's unit";
    EXPECT_EQ(g_RoomFigures[1].GetLooks()[0].unitId, 100);
    EXPECT_EQ(Players(), "2");
    ASSERT_FALSE(g_ChatSystemLines.empty());
    EXPECT_EQ(g_ChatSystemLines.back().rfind("CHAT_SYSTEM_PLAYERJOINEDLOBBY", 0), 0u);
    EXPECT_NE(std::find(s_Effects.begin(), s_Effects.end(), 10), s_Effects.end());

    // Once the deck phase has begun a joiner only watches; with every spectator record taken it
    // is refused.
    g_Room.matchUnderWay = 1;
    CScriptedPeer& late = Peer(812, "Late");
    ASSERT_TRUE(late.Join(lobby));
    const std::vector<uint8_t> watching = Join(late, Request(late));
    ASSERT_EQ(watching.size(), kJoinReplyBytes);
    EXPECT_EQ(watching[4], JoinAccepted);
    // A spectator's slot is 50 plus its record number; the first spectator record is 4, which
    // gives 54.
    EXPECT_EQ(Match_GetLeS16(watching.data() + 8), 54);
    EXPECT_EQ(g_LobbyMembers[4].state, 2);
    EXPECT_EQ(g_Players[2].controllerKind, 0) << "the empty seat stays empty";
    ASSERT_TRUE(Net_ReadPlayerSlots(watching.data() + 464, kPlayerSlotsBytes, slots));
    EXPECT_EQ(slots.kind, kSlotsDeckPhaseChanged);
    // Two seated players, with the one spectator in brackets.
    EXPECT_EQ(Players(), "2 (1)");
    // Late already holds record 4, so filling 5 to 7 takes the last spectator records. The refusal
    // below then comes although seats 2 and 3 are free.
    for (int i = 5; i < 8; ++i)
        testsupport::SetLobbyMember(i, 7000u + uint64_t(i), 2);
    CScriptedPeer& third = Peer(813, "Third");
    const std::vector<uint8_t> refused = Join(third, Request(third));
    ASSERT_EQ(refused.size(), kJoinReplyBytes);
    EXPECT_EQ(refused[4], JoinNoRoom);
}

TEST_F(RoomJoinHost, PasswordsAndTheOrderOfTheChecks)
{
    // The 79 letters are followed by a two-byte character on bytes 80 and 81, so a cut at 80 bytes
    // would fall inside it. The case sends the 79 letters alone and must be let in.
    const std::string longPassword(79, 'x');
    // Each row changes a request that is otherwise good, so the result can be put down to its
    // password field. The last row fills all 82 bytes, leaving no zero to end the text, and must
    // be refused as malformed even though the room has no password.
    struct Case {
        const char* what;
        std::string roomPassword;
        std::function<void(std::vector<uint8_t>&)> spoil;
        uint8_t result;
    } cases[] = {
        {"the right password", "tide", [](std::vector<uint8_t>& r) { std::memcpy(r.data() + 26, "tide", 4); }, JoinAccepted},
        {"a wrong one", "tide", [](std::vector<uint8_t>& r) { std::memcpy(r.data() + 26, "tid", 3); }, JoinWrongLobbyOrPassword},
        // The room's password is longer than a request carries: the first 80 bytes match.
        {"a password past 80 bytes", longPassword + "\xC3\xA9" + "abc",
         [&](std::vector<uint8_t>& r) { std::memcpy(r.data() + 26, longPassword.data(), longPassword.size()); }, JoinAccepted},
        {"no terminator in the field", "", [](std::vector<uint8_t>& r) { std::memset(r.data() + 26, 'a', 82); }, JoinMalformed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The seat is freed before each row; a joiner still in it from an accepted row would be
        // answered as a member.
        Room_FreeMemberSlot(1);
        g_LobbyPassword = c.roomPassword;
        std::vector<uint8_t> request = Request(*joiner);
        c.spoil(request);
        const std::vector<uint8_t> reply = Join(*joiner, request);
        ASSERT_EQ(reply.size(), kJoinReplyBytes);
        EXPECT_EQ(reply[4], c.result);
        // The record has to agree with the answer: filled when accepted, empty after any refusal.
        EXPECT_EQ(g_LobbyMembers[1].steamId != 0, c.result == JoinAccepted);
    }
    // The slot check comes first: a member already in the room who sends a wrong password is told
    // it is a member.
    g_LobbyPassword = "tide";
    // The last row was refused, so the joiner is let in again first. That makes it a member when
    // it sends the wrong password below.
    ASSERT_EQ(Join(*joiner, Request(*joiner, "tide")).at(4), JoinAccepted);
    const std::vector<uint8_t> again = Join(*joiner, Request(*joiner, "wrong"));
    ASSERT_EQ(again.size(), kJoinReplyBytes);
    EXPECT_EQ(again[4], JoinAlreadyMember);
}

// Only an accepted ticket admits; bans refuse (a banned host admits only the banned); no answer
// within 5 s, a cancelled ticket and one that cannot be checked are refused with 9, and no record
// is filled for a refused joiner.
TEST_F(RoomJoinHost, TheTicketsCheckDecides)
{
    // A ban on the joiner is set in the answer to its ticket, a ban on the host on this machine's
    // own account, so the rows can combine the two.
    struct Case {
        const char* what;
        int32_t joinerBan;
        bool hostBanned;
        uint8_t result;
    } cases[] = {
        {"no ban", 0, false, JoinAccepted},
        {"the joiner VAC-banned", SteamAuthVacBanned, false, JoinBanned},
        {"the joiner banned by the publisher", SteamAuthPublisherBanned, false, JoinBanned},
        {"an invalid ticket", SteamAuthTicketInvalid, false, JoinBadTicket},
        {"a banned host and a banned joiner", SteamAuthVacBanned, true, JoinAccepted},
        {"a banned host and a joiner without a ban", 0, true, JoinHostBanned},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Frees the seat of a joiner accepted by an earlier row, so that the ticket's answer is
        // what decides each row.
        Room_FreeMemberSlot(1);
        SteamTest_Core()->SetAuthBan(joiner->Id(), c.joinerBan);
        SteamTest_Core()->SetVacBanned(Self(), c.hostBanned);
        const std::vector<uint8_t> reply = Join(*joiner, Request(*joiner));
        ASSERT_EQ(reply.size(), kJoinReplyBytes);
        EXPECT_EQ(reply[4], c.result);
        EXPECT_EQ(g_LobbyMembers[1].steamId != 0, c.result == JoinAccepted);
    }
    // Both bans are lifted before the next parts, so their refusals can come from the ticket
    // alone.
    SteamTest_Core()->SetAuthBan(joiner->Id(), 0);
    SteamTest_Core()->SetVacBanned(Self(), false);
    Room_FreeMemberSlot(1);

    // A ticket the joiner cancelled before the check answers 6: refused.
    std::vector<uint8_t> cancelled = Request(*joiner);
    // The request already holds the ticket's bytes. Cancelling before it is sent means that the
    // host receives a well-formed ticket that is no longer valid.
    joiner->Services().CancelAuthTicket(lastTicket);
    std::vector<uint8_t> reply = Join(*joiner, cancelled);
    ASSERT_EQ(reply.size(), kJoinReplyBytes);
    EXPECT_EQ(reply[4], JoinBadTicket);

    // A ticket that cannot even be checked: the reply comes at once, no record held.
    std::vector<uint8_t> junk = Request(*joiner);
    // The ticket's bytes are wiped while the length at 1168 keeps its real value, so the request
    // still claims to carry a ticket.
    std::memset(junk.data() + 144, 0, 1024);
    ASSERT_TRUE(joiner->Send(Self(), junk, kJoinRequestChannel));
    // Handled once with no callbacks run on this machine, so the reply cannot have waited for an
    // answer to the ticket's check.
    Net_HandleJoinRequests(1);
    joiner->Pump();
    ASSERT_TRUE(joiner->Receive(kJoinReplyChannel, &reply));
    EXPECT_EQ(reply[4], JoinBadTicket);
    EXPECT_EQ(g_LobbyMembers[1].steamId, 0u);
    EXPECT_EQ(g_Players[1].controllerKind, 0);
}

// A join still waiting for its ticket's check when the host closed its room does not hold the
// joiner out of the host's next room.
TEST_F(RoomJoinHost, AJoinWaitingWhenTheRoomClosedIsForgotten)
{
    ASSERT_TRUE(joiner->Send(Self(), Request(*joiner), kJoinRequestChannel));
    uint32_t size = 0;
    // Looks for the packet without reading it, for at most ten rounds of callbacks, so that the
    // single handling below is sure to find the request.
    for (int i = 0; i < 10 && !Net_IsGamePacketAvailable(&size, kJoinRequestChannel); ++i)
        Net_RunSteamCallbacks();
    ASSERT_EQ(size, kJoinRequestBytes);
    // Starts the ticket's check. No callbacks run between here and the close, so the join is still
    // waiting when the room goes away.
    Net_HandleJoinRequests(1);
    Room_CloseOnlineSession();
    // Callbacks run after the close, so an answer to the old check arrives when its room no longer
    // exists.
    Net_RunSteamCallbacks();

    LobbyList_CreateLobby();
    m_Network->ResetLobbyState();
    m_Network->CreateLobby();
    Net_RunSteamCallbacks();
    lobby = m_Network->GetLobbyId();
    ASSERT_NE(lobby, 0u);
    ASSERT_TRUE(joiner->Join(lobby));
    joiner->Pump();
    // The same person asks again in the new room. A waiting entry left from the old room would
    // stand in the way of this request.
    const std::vector<uint8_t> reply = Join(*joiner, Request(*joiner));
    ASSERT_EQ(reply.size(), kJoinReplyBytes);
    EXPECT_EQ(reply[4], JoinAccepted);
}

// ---- The joiner's side ----------------------------------------------------------------------

class RoomJoinClient : public RoomJoinTest {
protected:
    // Makes a peer the host of a lobby and puts this machine on the lobby list with that lobby
    // selected. The tests start in state 360, from which one update of the joining page sends the
    // request and moves on to 361.
    void SetUp() override
    {
        RoomJoinTest::SetUp();
        for (int id : {65})
            g_HelpLine.helpTexts[id] = "help " + std::to_string(id);
        host = &Peer(820, "Host");
        lobby = testsupport::CreateTestLobby(*host);
        ASSERT_NE(lobby, 0u);
        host->Services().SetLobbyData(lobby, "lobbyname", "Harbour Room");
        // This is past the last game mode on purpose; the join test expects it to be brought down
        // to 5.
        host->Services().SetLobbyData(lobby, "playmode", "9");
        SLobbyListEntry e;
        e.lobbyId = lobby;
        e.hostId = host->Id();
        e.dataReady = true;
        m_Entries = {e};
        // The page reads the list through this pointer, so m_Entries must hold its one entry
        // before row 0 is selected.
        g_Room.browserResults = &m_Entries;
        g_Room.selectedLobby = 0;
        g_Room.state = 360;
        g_Room.stateTimer = 0;
        g_Room.joinError = 0;
        g_IsMatchHost = 0;
        g_LocalPlayer = -1;
    }
    // One room update as the room frame runs it (the state timer counts after the page).
    void Update(int x = 0, int y = 0, int32_t SInputState::*pressed = nullptr)
    {
        // The input is built anew for each update, so a click lasts for exactly one of them.
        g_Room.input = SInputState();
        g_Room.input.pointerX = x;
        g_Room.input.pointerY = y;
        if (pressed)
            g_Room.input.*pressed = INPUT_PRESSED;
        Room_UpdateJoining();
        ++g_Room.stateTimer;
        // Callbacks and the peer's pump come after the page, so a request sent by this update can
        // be read by the host straight away.
        Net_RunSteamCallbacks();
        host->Pump();
    }
    // Sends the request and lets the host read it.
    std::vector<uint8_t> TakeRequest()
    {
        Update();
        EXPECT_EQ(g_Room.state, 361);
        std::vector<uint8_t> request;
        EXPECT_TRUE(host->Receive(kJoinRequestChannel, &request));
        return request;
    }
public:
    // Public because the case table's lambdas call it through a RoomJoinClient reference, which
    // protected access does not allow from a derived test class. It writes a bare reply;
    // everything after the result byte stays zero.
    std::vector<uint8_t> Reply(const std::vector<uint8_t>& request, uint16_t version, uint8_t result)
    {
        std::vector<uint8_t> r(kJoinReplyBytes, 0);
        Match_PutLe16(r.data(), version);
        // The attempt number is copied from the request that is being answered. The joiner uses it
        // to tell a reply to its current request from a late one.
        std::copy(request.begin() + 2, request.begin() + 4, r.begin() + 2);
        r[4] = result;
        return r;
    }
    // The host's accepting reply: this machine in seat 1, the host in seat 0.
    std::vector<uint8_t> Accepting(const std::vector<uint8_t>& request, bool inMatch = false)
    {
        std::vector<uint8_t> r = Reply(request, kJoinVersion, JoinAccepted);
        SRoomSettings s;
        s.inMatchJoin = inMatch ? 1 : 0;
        // The settings block is copied to byte 8 and begins with this slot, so a test can spoil it
        // afterwards by writing at byte 8.
        s.receiverSlot = 1;
        s.field = 3;
        s.gameSpeed = 2;
        s.speedFactor = 2;
        s.playerCount = 2;
        s.hostIndex = 0;
        s.sessionId = 77;
        const SRoomSettingsBlock settings = Net_WriteRoomSettings(s);
        std::copy(settings.begin(), settings.end(), r.begin() + 8);
        SPlayerSlots slots;
        slots.players[0].controllerKind = kControllerRemoteHuman;
        // The reply describes the room as the host sees it, where the joining machine is a remote
        // player too.
        slots.players[1].controllerKind = kControllerRemoteHuman;
        slots.members[0].steamId = host->Id();
        slots.members[0].state = 1;
        slots.members[0].unitId = 100;
        slots.members[1].steamId = Self();
        slots.members[1].state = 1;
        slots.members[1].unitId = 100;
        const SPlayerSlotsBlock block = Net_WritePlayerSlots(slots);
        std::copy(block.begin(), block.end(), r.begin() + 464);
        return r;
    }
protected:
    // Runs the wait until the state leaves 361 (at most n updates).
    void Wait(int n = 50)
    {
        // Running out of updates is no failure here; the caller checks the state, and one test
        // relies on it still being 361.
        for (int i = 0; i < n && g_Room.state == 361; ++i)
            Update();
    }

    CScriptedPeer* host = nullptr;
    uint64_t lobby = 0;
    std::vector<SLobbyListEntry> m_Entries;
};

TEST_F(RoomJoinClient, TheRequestCarriesThePlayerAndAnAcceptedReplyBuildsTheRoom)
{
    // 79 letters and a two-byte character make 81 bytes. Cutting at 80 would leave half a
    // character, so the request must carry the 79 letters and nothing more.
    g_Room.joinPasswordField.text = std::string(79, 'p') + "\xC3\xA9";
    const std::vector<uint8_t> request = TakeRequest();
    ASSERT_EQ(request.size(), kJoinRequestBytes);
    EXPECT_EQ(Match_GetLeU16(request.data()), kJoinVersion);
    EXPECT_EQ(Match_GetLeU16(request.data() + 2), g_JoinAttempt);
    // The attempt number starts from something other than zero, so a zeroed reply cannot match it.
    EXPECT_NE(g_JoinAttempt, 0);
    EXPECT_EQ(Match_GetLeU64(request.data() + 8), lobby);
    EXPECT_EQ(std::memcmp(request.data() + 16, g_SaveData.PlayerName, 10), 0);
    // Built as a C string, so the check also needs a zero right after the 79 letters.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(request.data() + 26)), std::string(79, 'p'))
        << "cut to 80 bytes, never inside a character";
    EXPECT_GT(Match_GetLe32(request.data() + 1168), 0) << "a ticket";
    EXPECT_NE(g_AuthTicket, 0u);
    EXPECT_EQ(g_HostSteamId, host->Id());

    ASSERT_TRUE(host->Send(Self(), Accepting(request), kJoinReplyChannel));
    Wait();
    EXPECT_EQ(g_Room.state, ROOM_MEMBER_JOINED);
    EXPECT_EQ(g_LobbyId, lobby);
    EXPECT_EQ(g_LocalPlayer, 1);
    EXPECT_EQ(g_LobbyMembers[1].state, 1);
    EXPECT_EQ(g_LobbyMembers[0].steamId, host->Id());
    EXPECT_EQ(g_Players[1].seatState, 1);
    for (int seat : {0, 1}) {
        ASSERT_FALSE(g_RoomFigures[seat].GetLooks().empty()) << seat;
        // Both seats in the reply carry unit 100 and get a figure, while seat 2 below has no
        // member and must stay without one.
        EXPECT_EQ(g_RoomFigures[seat].GetLooks()[0].unitId, 100) << seat;
    }
    EXPECT_TRUE(g_RoomFigures[2].GetLooks().empty());
    EXPECT_EQ(g_Room.lobbyNameField.text, "Harbour Room");
    EXPECT_EQ(g_GameMode, 5) << "the lobby's mode kept within the modes";
    EXPECT_EQ(g_Room.gameSpeed, 2);
    EXPECT_EQ(g_SpectatorJoin.midMatchJoin, 0) << "a room's member waits for no snapshot";
    ASSERT_FALSE(g_ChatSystemLines.empty());
    EXPECT_EQ(g_ChatSystemLines.back().rfind("CHAT_SYSTEM_LOBBYJOINED", 0), 0u);
    EXPECT_NE(g_ChatSystemLines.back().find("Harbour Room"), std::string::npos);
}

// A reply that says the match runs: the member page then waits for the match's snapshot.
TEST_F(RoomJoinClient, AReplyWhileTheMatchRunsMakesTheMemberWaitForTheSnapshot)
{
    // The flag is global and the fixture does not reset it. It is cleared before the join, so the
    // 1 can come from this reply alone, and again at the end for the tests that follow.
    g_SpectatorJoin = SSpectatorJoin();
    const std::vector<uint8_t> request = TakeRequest();
    ASSERT_TRUE(host->Send(Self(), Accepting(request, true), kJoinReplyChannel));
    Wait();
    ASSERT_EQ(g_Room.state, ROOM_MEMBER_JOINED);
    EXPECT_EQ(g_SpectatorJoin.midMatchJoin, 1);
    g_SpectatorJoin = SSpectatorJoin();
}

TEST_F(RoomJoinClient, TheHostsRefusalsAndOddAnswers)
{
    // The kind is the join error the dialog goes by. The versions 2225 and 2227 are judged before
    // the result, as both rows send result 0 and still fail. The short replies mark the least
    // size: with result 4 in it, 7 bytes give kind 4 but 6 bytes give the general kind 1. An
    // acceptance of 20 bytes is too short to hold the room and also gives 1.
    struct Case {
        const char* what;
        std::function<std::vector<uint8_t>(RoomJoinClient&, const std::vector<uint8_t>&)> answer;
        int state, kind;
    } cases[] = {
        {"result 1", [](RoomJoinClient& t, const auto& q) { return t.Reply(q, kJoinVersion, 1); }, 363, 1},
        {"result 3, full", [](RoomJoinClient& t, const auto& q) { return t.Reply(q, kJoinVersion, 3); }, 363, 3},
        {"result 4, a member", [](RoomJoinClient& t, const auto& q) { return t.Reply(q, kJoinVersion, 4); }, 363, 4},
        {"result 7, banned", [](RoomJoinClient& t, const auto& q) { return t.Reply(q, kJoinVersion, 7); }, 363, 7},
        {"result 8, host banned", [](RoomJoinClient& t, const auto& q) { return t.Reply(q, kJoinVersion, 8); }, 363, 8},
        {"result 9, the ticket", [](RoomJoinClient& t, const auto& q) { return t.Reply(q, kJoinVersion, 9); }, 363, 9},
        {"an older host", [](RoomJoinClient& t, const auto& q) { return t.Reply(q, 2225, 0); }, 363, 6},
        {"a newer host", [](RoomJoinClient& t, const auto& q) { return t.Reply(q, 2227, 0); }, 363, 5},
        {"a wrong password", [](RoomJoinClient& t, const auto& q) { return t.Reply(q, kJoinVersion, 2); }, 365, 2},
        {"6 bytes", [](RoomJoinClient& t, const auto& q) { auto r = t.Reply(q, kJoinVersion, 4); r.resize(6); return r; }, 363, 1},
        {"7 bytes, result 4", [](RoomJoinClient& t, const auto& q) { auto r = t.Reply(q, kJoinVersion, 4); r.resize(7); return r; }, 363, 4},
        {"20 bytes, result 0", [](RoomJoinClient& t, const auto& q) { auto r = t.Reply(q, kJoinVersion, 0); r.resize(20); return r; }, 363, 1},
        {"2 bytes", [](RoomJoinClient& t, const auto& q) { auto r = t.Reply(q, kJoinVersion, 0); r.resize(2); return r; }, 363, 1},
        {"a receiver slot that names no record",
         [](RoomJoinClient& t, const auto& q) {
             auto r = t.Accepting(q);
             // Overwrites the receiver's slot in an otherwise good acceptance: 9 is neither a seat
             // from 0 to 3 nor a spectator's slot from 54 on.
             Match_PutLe16(r.data() + 8, 9);
             return r;
         },
         363, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts again from the sending state, whatever dialog the previous one ended in.
        g_Room.state = 360;
        const std::vector<uint8_t> request = TakeRequest();
        ASSERT_TRUE(host->Send(Self(), c.answer(*this, request), kJoinReplyChannel));
        Wait();
        Update(); // 3630 closes the session
        EXPECT_EQ(g_Room.state, c.state);
        EXPECT_EQ(g_Room.joinError, c.kind);
        if (c.state == 363) {
            EXPECT_EQ(g_LobbyId, 0u) << "the session is closed";
            EXPECT_EQ(m_Network->GetLobbyId(), 0u);
        }
        // Empties the host's request channel, so the next row's TakeRequest cannot read a request
        // left over from this one.
        host->ReceiveAll(kJoinRequestChannel);
    }
}

TEST_F(RoomJoinClient, AWrongPasswordAsksForItAgainAfter200Updates)
{
    g_Room.joinPasswordField.text = "tid";
    const std::vector<uint8_t> request = TakeRequest();
    ASSERT_TRUE(host->Send(Self(), Reply(request, kJoinVersion, JoinWrongLobbyOrPassword), kJoinReplyChannel));
    Wait();
    ASSERT_EQ(g_Room.state, 365);
    // The helper counts the timer after the page, so the 200 updates of the loop see 0 to 199 and
    // must all stay in 365.
    g_Room.stateTimer = 0;
    for (int i = 0; i < kWrongPasswordUpdates; ++i)
        Update();
    EXPECT_EQ(g_Room.state, 365);
    Update(); // the state timer has reached 200
    EXPECT_EQ(g_Room.state, 352) << "the password prompt again";
    EXPECT_EQ(g_Room.joinPasswordField.text, "tid") << "with what was typed";
    EXPECT_EQ(g_LobbyId, 0u);
}

// A retry draws a new attempt number: a late reply to the first is ignored, as is a reply from
// anybody but the host.
TEST_F(RoomJoinClient, ARetryIgnoresALateReplyAndStrangersAreIgnored)
{
    const std::vector<uint8_t> first = TakeRequest();
    // The host stays silent, so the wait has to end by itself. The loop stops at the full waiting
    // time and the update after it lets the failure close the session.
    for (int i = 0; i < kJoinReplyWaitUpdates && g_Room.state == 361; ++i)
        Update();
    Update();
    ASSERT_EQ(g_Room.state, 363);
    EXPECT_EQ(g_Room.joinError, JoinFailConnect) << "the host never answered";
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    // The left of the dialog's two buttons is Retry, 120 pixels from the middle; Cancel lies as
    // far to the right, where the full-lobby test clicks.
    Update(W / 2 - 120, H / 2 + 120, &SInputState::leftButton);
    ASSERT_EQ(g_Room.state, 360) << "retry";
    uint16_t firstAttempt = Match_GetLeU16(first.data() + 2);
    std::vector<uint8_t> second = TakeRequest();
    // Equal numbers would make the first reply a valid answer to the second request, so requests
    // are sent until the numbers differ.
    while (Match_GetLeU16(second.data() + 2) == firstAttempt) { // the same number by chance
        g_Room.state = 360;
        second = TakeRequest();
    }
    // The stranger is in the same lobby and answers with the right attempt number, so its sender
    // id is all that rules it out. The host's late reply has the right sender and the wrong
    // number. Each of the two checks is thus tested on its own.
    CScriptedPeer& stranger = Peer(821, "Stranger");
    ASSERT_TRUE(stranger.Join(lobby));
    ASSERT_TRUE(host->Send(Self(), Reply(first, kJoinVersion, JoinBanned), kJoinReplyChannel));
    ASSERT_TRUE(stranger.Send(Self(), Reply(second, kJoinVersion, JoinBanned), kJoinReplyChannel));
    Wait(20);
    EXPECT_EQ(g_Room.state, 361) << "both ignored";
    // The right answer must still be taken after the two ignored ones, which shows that they did
    // not end the wait.
    ASSERT_TRUE(host->Send(Self(), Accepting(second), kJoinReplyChannel));
    Wait();
    EXPECT_EQ(g_Room.state, ROOM_MEMBER_JOINED);
}

TEST_F(RoomJoinClient, AFullLobbyAndTheFailureDialogsCancel)
{
    TakeRequest();
    // The failed lobby entry is written straight into the network object once the request is out,
    // as if the service had answered that the lobby is full.
    m_Network->joinState = 3;
    m_Network->joinFailure = SteamEnterFull;
    Update();
    Update();
    EXPECT_EQ(g_Room.state, 363);
    EXPECT_EQ(g_Room.joinError, JoinFailFull) << "LOBBY_FULL";
    // Cancel: back to the list, nothing selected.
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    Update(W / 2 + 120, H / 2 + 120, &SInputState::leftButton);
    EXPECT_EQ(g_Room.state, 350);
    EXPECT_EQ(g_Room.selectedLobby, -1);
    // A version failure has one button, in the middle; the right button cancels as well.
    g_Room.state = 363;
    g_Room.joinError = JoinFailHostNewer;
    // This is where Retry was in the two-button dialog; with a single button in the middle the
    // click must hit nothing.
    Update(W / 2 - 120, H / 2 + 120, &SInputState::leftButton);
    EXPECT_EQ(g_Room.state, 363) << "no retry button";
    // The pointer is in the corner, away from the dialog's buttons, so it is the right button
    // itself that cancels.
    Update(0, 0, &SInputState::rightButton);
    EXPECT_EQ(g_Room.state, 350);
}

} // namespace
