// The online room page of the host and of a member, headless: clicks on the page's own hit areas,
// with scripted peers on the other side that read what this machine sends with the game's codecs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/field_names.h"
#include "engine/app_shell.h"
#include "engine/byte_order.h"
#include "frontend/help_line.h"
#include "frontend/room_state.h"
#include "match/state/game_packet.h"
#include "match/state/match_globals.h"
#include "match/state/online_session.h"
#include "online/chat.h"
#include "online/room_messages.h"
#include "online/session_members.h"
#include "online/steam/steam_network.h"
#include "platform/steam/scripted_peer.h"
#include "platform/steam/steam_test_hooks.h"
#include "frontend/random_filter_window.h"
#include "room/online_room_join_wait.h"
#include "room/online_room_pages.h"
#include "room/room_field_lists.h"
#include "room/room_filter_windows.h"
#include "room/room_entry.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/window_services.h"
#include "sound/sound_requests.h"
#include "tests/match/match_test_support.h"
#include "tests/support/message_peer.h"
#include "tests/support/online_session.h"

namespace {

// Runs the room page's update functions one frame at a time and checks the page state, the seats,
// the sounds, the help text and the packets that reach the peers. A test calls Host or Member to
// seat everybody, then Click or Idle, which run one Update for the side this machine plays, then
// Received to read what a peer got. Reading empties the peer's queue, so a Received whose result
// is dropped clears older traffic before the step under test. Seats, lobby members, room and help
// line are globals that the tests also change directly.
constexpr uint16_t kSession = 0x6262;

// Effect requests since the last Update began; Update clears the list before it runs the page, so
// a check sees the sounds of a single frame.
std::vector<int> s_Effects;

void RecordSound(ESoundRequest kind, int value, int)
{
    if (kind == SOUND_REQUEST_EFFECT)
        s_Effects.push_back(value);
}

class OnlineRoomPage : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        g_ResolutionWidth = 1280;
        g_ResolutionHeight = 720;
        testsupport::StartOnlineSession(kSession);
        a = std::make_unique<testsupport::CMessagePeer>(971, "Ada");
        b = std::make_unique<testsupport::CMessagePeer>(972, "Bo");
        g_RoomLink = SRoomLink();
        g_SpectatorJoin = SSpectatorJoin();
        // -1 means that nothing has asked to leave; the silent host test watches it turn to 3.
        g_Room.leaveReason = -1;
        g_ChatSystemLines.clear();
        // Records 0 to 3 go with the four seats, and the seat request test uses 4 to 7 for
        // spectators.
        g_LobbyMembers.assign(8, SLobbyMember());
        g_RoomIsPrivate = 0;
        g_WindowFlashed = 0;
        g_SoundRequestHook = RecordSound;
        // Each text names its own id, so a check of fullText shows which help line the page chose.
        // Tests that expect other ids add them themselves.
        for (int id : {50, 51, 75, 76, 77})
            g_HelpLine.helpTexts[id] = "help " + std::to_string(id);
        g_MatchFieldNumber = 0;
        // The rule change test relies on 3 being the speed already chosen.
        g_Room.gameSpeed = 3;
        g_Room.frameCounter = 1;
        g_Room.stateTimer = 0;
        g_Room.countdownRunning = 0;
    }
    void TearDown() override
    {
        g_SoundRequestHook = nullptr;
        b.reset();
        a.reset();
        g_RoomLink = SRoomLink();
        g_Room.dailyChallengeWindow.reset();
        testsupport::EndOnlineSession();
        MatchTest::TearDown();
    }
    uint64_t Self() const { return Net_GetSteamServices()->GetUserId(); }
    // Fills both records of seat i, the lobby member and the player. The peer counts as heard and
    // idle from the present tick, so no timeout or kick is due until a test moves the clock or
    // these times. It starts not ready, and a test that needs it ready sets that after Host or
    // Member.
    void Seat(int i, testsupport::CMessagePeer& peer)
    {
        testsupport::SetLobbyMember(i, peer.Id(), 1);
        g_LobbyMembers[size_t(i)].lastHeardTime = g_FrameTickCount;
        g_LobbyMembers[size_t(i)].idleSince = g_FrameTickCount;
        P(i).controllerKind = kControllerRemoteHuman;
        P(i).seatState = kRoomNotReady;
        testsupport::AcceptPeerSession(peer.Id());
    }
    // This machine hosts in seat 0, ready; Ada plays seat 1; seats 2 and 3 are empty.
    void Host()
    {
        g_IsMatchHost = 1;
        g_LocalPlayer = 0;
        g_HostMemberIndex = 0;
        g_HostSteamId = Self();
        g_LobbyId = 0x0110000100000001ull; // known already
        testsupport::SetLobbyMember(0, Self(), 1);
        P(0).seatState = kRoomReady;
        Seat(1, *a);
        P(2).controllerKind = P(3).controllerKind = 0;
        g_Room.state = kHostPage;
    }
    // This machine is the member in seat 1; Ada hosts in seat 0 and is on the page; Bo has seat 2.
    void Member()
    {
        g_IsMatchHost = 0;
        g_LocalPlayer = 1;
        g_HostMemberIndex = 0;
        g_HostSteamId = a->Id();
        Seat(0, *a);
        // A ready host counts as being on the page; the seat request test takes this away to see
        // the request refused.
        P(0).seatState = kRoomReady;
        testsupport::SetLobbyMember(1, Self(), 1);
        P(1).controllerKind = kControllerLocalHuman;
        P(1).seatState = kRoomNotReady;
        Seat(2, *b);
        P(3).controllerKind = 0;
        g_Room.state = kMemberPage;
    }
    // Finds an element by probing the page's own hit test, so no test holds layout coordinates.
    // From the first hit it walks right along that row and down that column to the last hits,
    // which suits a solid rectangle. With a first hit at (100, 40) and last hits at x 139 and y 59
    // the result is (119, 49). The step of 2 can miss an element one pixel wide or high.
    std::pair<int, int> Centre(int id, int32_t (*find)(int, int))
    {
        for (int y = 0; y < g_ResolutionHeight; y += 2)
            for (int x = 0; x < g_ResolutionWidth; x += 2)
                if (find(x, y) == id) {
                    int x1 = x, y1 = y;
                    while (find(x1 + 1, y) == id)
                        ++x1;
                    while (find(x, y1 + 1) == id)
                        ++y1;
                    return {(x + x1) / 2, (y + y1) / 2};
                }
        // This failure does not stop the test, so the caller still needs a point; this one lies
        // outside the scanned screen.
        ADD_FAILURE() << "no element " << id;
        return {-100, -100};
    }
    void Update(int x, int y, bool press)
    {
        // Fresh input each time, so a press lasts for one frame and is not carried into the next.
        g_Room.input = SInputState();
        g_Room.input.pointerX = x;
        g_Room.input.pointerY = y;
        if (press)
            g_Room.input.leftButton = INPUT_PRESSED;
        s_Effects.clear();
        g_HelpLine.fullText.clear();
        if (g_IsMatchHost)
            OnlineRoom_UpdateHost();
        else
            OnlineRoom_UpdateMember();
        // The counter moves on after the page has run, so a test that sets it to 100 has the page
        // see exactly 100. After 10000 it goes back to 1, not 0.
        if (++g_Room.frameCounter > 10000)
            g_Room.frameCounter = 1;
        ++g_Room.stateTimer;
    }
    void Idle() { Update(-50, -50, false); }
    void Click(int id)
    {
        const auto [x, y] = Centre(id, g_IsMatchHost ? OnlineRoom_FindHostElement : OnlineRoom_FindMemberElement);
        Update(x, y, true);
    }
    // Drains the peer's room channel and returns the packet kinds in the order they arrived. Full
    // packets are appended to the caller's vector, which is not cleared here, so a test that
    // reuses it must empty it first.
    std::vector<int32_t> Received(testsupport::CMessagePeer& peer, std::vector<SGamePacket>* packets = nullptr)
    {
        std::vector<int32_t> types;
        std::vector<uint8_t> bytes;
        while (peer.ReceiveRaw(kRoomChannel, bytes)) {
            // Other messages can share the channel. The copy below writes as many bytes as
            // arrived, so a longer one would run past the end of the fixed-size packet.
            if (bytes.size() != size_t(kGamePacketBytes))
                continue;
            SGamePacket p;
            std::copy(bytes.begin(), bytes.end(), p.begin());
            types.push_back(Match_GetMessageKind(p));
            if (packets)
                packets->push_back(p);
        }
        return types;
    }
    static bool Has(const std::vector<int32_t>& types, int32_t type)
    {
        return std::find(types.begin(), types.end(), type) != types.end();
    }
    // Held by pointer so that SetUp can make them after the session has started and TearDown can
    // destroy them before it ends.
    std::unique_ptr<testsupport::CMessagePeer> a, b;
};

// Seat leaves Ada not ready, and that alone holds the start back: the press gives a help text and
// one effect, while the state and the match flag stay as they were.
TEST_F(OnlineRoomPage, TheHostCannotStartWhileAHumanIsNotReady)
{
    Host();
    Click(ROOMPAGE_START);
    EXPECT_EQ(g_HelpLine.fullText, "help 75");
    EXPECT_EQ(s_Effects, std::vector<int>{2});
    EXPECT_EQ(g_Room.state, kHostPage);
    EXPECT_EQ(g_Room.matchUnderWay, 0);
}

TEST_F(OnlineRoomPage, BeginStartsTheDeckPhaseForEverybodyWithACountdownUnlessTheRoomIsPrivate)
{
    g_FieldEventList.clear();
    for (int n : {1, 2, 3})
        Board_AddFieldEventListEntry(n, 1);
    for (const bool isPrivate : {false, true}) {
        SCOPED_TRACE(isPrivate ? "private" : "public");
        // The second round must not inherit lobby records from the first, so all eight are emptied
        // before Host fills its two.
        g_LobbyMembers.assign(8, SLobbyMember());
        Host();
        g_RoomIsPrivate = isPrivate ? 1 : 0;
        g_Room.matchUnderWay = 0;
        P(1).seatState = kRoomReady;
        P(0).seatState = kRoomNotReady; // the host's own record: it has no READY to press
        Received(*a);
        Click(ROOMPAGE_START);
        ASSERT_EQ(g_Room.state, kHostToDecks);
        EXPECT_EQ(g_Room.matchUnderWay, 1);
        EXPECT_EQ(g_Room.countdownRunning, isPrivate ? 0 : 1);
        EXPECT_EQ(P(2).controllerKind, kControllerLocalCpu) << "an empty seat becomes a computer";
        EXPECT_EQ(P(3).controllerKind, kControllerLocalCpu);
        // The seats just given to computers move to the deck phase together with the humans.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(P(i).seatState, kRoomDeckPhase) << i;
        std::vector<SGamePacket> sent;
        Received(*a, &sent);
        ASSERT_FALSE(sent.empty());
        // Other packets may come before it, so only the last one is checked: it has to be the seat
        // list that announces the deck phase. Byte 8 is the first byte after the packet header.
        EXPECT_EQ(Match_GetMessageKind(sent.back()), kPlayerSlotsType);
        EXPECT_EQ(sent.back()[8], kSlotsDeckPhase);
        // Puts the room back on the host page without the first round's units and collection, so
        // that the private round starts from the same point.
        g_Room.state = kHostPage;
        g_Room.units.clear();
        g_Room.collection.clear();
    }
    g_FieldEventList.clear();
}

TEST_F(OnlineRoomPage, ARuleChangeSendsEveryRemoteHumanBackToNotReady)
{
    Host();
    P(1).seatState = kRoomReady;
    // Seat had set this to the present tick, which is also the value expected at the end; 0 makes
    // the refresh visible.
    g_LobbyMembers[1].idleSince = 0;
    Received(*a);
    // Speeds count from 1 and their buttons from 0, so speed n is element ROOMPAGE_SPEED + n - 1;
    // speed 3 is the third button.
    Click(ROOMPAGE_SPEED + 3 - 1); // the speed already chosen
    EXPECT_FALSE(Has(Received(*a), kRoomSettingsType)) << "the same speed changes nothing";
    EXPECT_EQ(P(1).seatState, kRoomReady);
    Click(ROOMPAGE_SPEED + 1 - 1);
    EXPECT_EQ(g_Room.gameSpeed, 1);
    std::vector<SGamePacket> sent;
    const std::vector<int32_t> types = Received(*a, &sent);
    ASSERT_TRUE(Has(types, kRoomSettingsType));
    for (const SGamePacket& p : sent) {
        if (Match_GetMessageKind(p) == kRoomSettingsType) {
            // The settings begin at byte 8 and the speed is a little-endian 16-bit value 18 bytes
            // into them, so it lies in packet bytes 26 and 27.
            EXPECT_EQ(Match_GetLeS16(p.data() + 8 + 18), 1) << "the settings carry the new speed";
        }
    }
    EXPECT_EQ(P(1).seatState, kRoomNotReady);
    EXPECT_EQ(g_LobbyMembers[1].idleSince, g_FrameTickCount);
    EXPECT_EQ(P(0).seatState, kRoomReady) << "the host itself stays ready";
}

// A field switched on or off in the host's filter window reaches the members at once (and sends
// them back to not ready), while the window stays open.
TEST_F(OnlineRoomPage, AFilterEntrySwitchedIsSentAtOnce)
{
    Host();
    P(1).seatState = kRoomReady;
    g_MatchFieldNumber = -1;
    std::vector<SRandomFilterEntry> entries;
    for (int id = 0; id < 5; ++id) {
        SRandomFilterEntry e;
        e.id = id;
        e.shown = 1;
        e.checked = 1;
        entries.push_back(e);
    }
    // SetUp does not reset the global field list, so the old one is kept and put back at the end.
    const std::vector<SRandomFilterEntry> before = g_FieldEntries;
    g_FieldEntries = entries;
    g_Room.fieldFilterWindow = std::make_unique<RandomFilterWindow>(entries, RANDOM_FILTER_FIELDS, 12);
    Room_OpenFieldFilterWindow();
    Received(*a);
    int x = 0, y = 0;
    g_Room.fieldFilterWindow->GetEntryPosition(0, x, y);
    // Ten pixels in from the entry's position, so that the press lands on the entry and not on its
    // edge.
    Update(x + 10, y + 10, true);
    EXPECT_TRUE(g_Room.fieldFilterWindow->IsVisible());
    EXPECT_TRUE(Has(Received(*a), kRoomSettingsType)) << "sent while the window is open";
    EXPECT_EQ(P(1).seatState, kRoomNotReady);
    g_Room.fieldFilterWindow.reset();
    g_FieldEntries = before;
    g_MatchFieldNumber = 0;
}

// Both conditions are tried at their limits. A ready member idle for the full time is refused with
// help 76, a member not ready but one millisecond short with help 77, and at exactly kKickIdleMs
// the confirmation opens.
TEST_F(OnlineRoomPage, AKickNeedsTheMemberNotReadyAndIdleForThirtySeconds)
{
    Host();
    const uint64_t now = g_FrameTickCount;
    const struct {
        int32_t status;
        uint64_t idle;
        const char* help;
        int32_t state;
    } cases[] = {
        {kRoomReady, kKickIdleMs, "help 76", kHostPage},
        {kRoomNotReady, kKickIdleMs - 1, "help 77", kHostPage},
        {kRoomNotReady, kKickIdleMs, "", kHostKickConfirm},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.help);
        g_Room.state = kHostPage;
        P(1).seatState = c.status;
        g_LobbyMembers[1].idleSince = now - c.idle;
        Click(ROOMPAGE_KICK + 1);
        EXPECT_EQ(g_HelpLine.fullText, c.help);
        EXPECT_EQ(g_Room.state, c.state);
    }
    // The loop's last case left the confirmation open for seat 1, and the click on OK below
    // depends on it, so the accepted case must stay last.
    EXPECT_EQ(g_Room.kickedSlot, 1);
    Received(*a);
    Click(ROOMPAGE_KICK_OK);
    EXPECT_TRUE(Has(Received(*a), kRemovalType));
    EXPECT_EQ(g_Room.state, kHostPage);
    // The kick empties both records of the seat, the lobby member and the player's controller.
    EXPECT_EQ(g_LobbyMembers[1].steamId, 0u);
    EXPECT_EQ(P(1).controllerKind, 0);
}

TEST_F(OnlineRoomPage, AfterAHostChangeThePageWaitsAHundredFramesThenSendsTheSettings)
{
    Host();
    g_Room.state = kHostChangingOwner;
    g_Room.frameCounter = 1;
    // As long unheard as it can be, so the checks below show that the wait suspends the timeout
    // and that its end starts the silence again from the present tick.
    g_LobbyMembers[1].lastHeardTime = 0;
    Received(*a);
    // Update raises the counter after the page has run, so this loop shows the page frames 1 to
    // 99. The Idle after it is frame 100, which ends the wait.
    while (g_Room.frameCounter < 100) {
        Idle();
        ASSERT_EQ(g_Room.state, kHostChangingOwner);
    }
    EXPECT_FALSE(Has(Received(*a), kRoomSettingsType));
    EXPECT_EQ(g_LobbyMembers[1].steamId, a->Id()) << "nobody is timed out while the host changes";
    Idle();
    EXPECT_EQ(g_Room.state, kHostPage);
    EXPECT_TRUE(Has(Received(*a), kRoomSettingsType));
    EXPECT_EQ(g_LobbyMembers[1].lastHeardTime, g_FrameTickCount);
}

TEST_F(OnlineRoomPage, TheWindowFlashesOnlyForTheLastMemberNotReady)
{
    Member();
    g_WindowActive = 0; // the game is not the active window
    // Set again before each Idle, because Update leaves the counter at 101.
    g_Room.frameCounter = 100;
    Idle();
    EXPECT_EQ(g_WindowFlashed, 0) << "Bo is not ready either";
    // Member made the host ready, so with Bo ready too this machine's seat is the only one still
    // waited for.
    P(2).seatState = kRoomReady;
    g_Room.frameCounter = 100;
    Idle();
    EXPECT_EQ(g_WindowFlashed, 1);
    g_WindowFlashed = 0;
    P(1).seatState = kRoomReady;
    g_Room.frameCounter = 100;
    Idle();
    EXPECT_EQ(g_WindowFlashed, 0) << "a ready member is not called";
}

TEST_F(OnlineRoomPage, TheReadyToggleIsReportedToTheHostAtOnce)
{
    Member();
    Received(*a);
    Click(ROOMPAGE_START);
    EXPECT_EQ(P(1).seatState, kRoomReady);
    std::vector<SGamePacket> sent;
    // Comparing the whole list also proves that one press sends exactly one packet.
    ASSERT_EQ(Received(*a, &sent), std::vector<int32_t>{kLobbyStateType});
    EXPECT_EQ(sent[0][8], kLobbyReady);
    EXPECT_TRUE(Received(*b).empty()) << "the lobby state goes to the host only";
    Click(ROOMPAGE_START);
    // Received appends, so without this sent[0] would still be the packet of the first press.
    sent.clear();
    ASSERT_EQ(Received(*a, &sent), std::vector<int32_t>{kLobbyStateType});
    EXPECT_EQ(sent[0][8], kLobbyNotReady);
}

TEST_F(OnlineRoomPage, ASeatRequestIsOfferedOnlyWhileTheHostIsOnThePageAndTimesOut)
{
    Member();
    P(0).seatState = kRoomNotReady;
    Click(ROOMPAGE_SEAT_SWITCH);
    EXPECT_EQ(g_Room.state, kMemberPage) << "the host is not on the page";
    P(0).seatState = kRoomReady;
    // Kind 2 marks a spectator, where the seated members have 1. Four of them fill every spectator
    // place, and clearing record 7 below opens one again.
    for (int i = 4; i < 8; ++i)
        testsupport::SetLobbyMember(i, 7000 + uint64_t(i), 2);
    Click(ROOMPAGE_SEAT_SWITCH);
    EXPECT_EQ(g_Room.state, kMemberPage) << "four spectators already";
    g_LobbyMembers[7] = SLobbyMember();
    Click(ROOMPAGE_SEAT_SWITCH);
    ASSERT_EQ(g_Room.state, kMemberToSpectatorConfirm);
    Received(*a);
    // The confirmation is answered with the same OK element as leaving the room, and the page
    // state decides what it confirms.
    Click(ROOMPAGE_LEAVE_OK);
    EXPECT_EQ(g_Room.state, kMemberPage);
    EXPECT_EQ(g_Room.slotRequestPending, 1);
    std::vector<SGamePacket> sent;
    ASSERT_EQ(Received(*a, &sent), std::vector<int32_t>{kSwitchRequestType});
    EXPECT_EQ(sent[0][8], kSwitchToSpectator);
    EXPECT_EQ(g_ChatSystemLines.back(), "CHAT_SYSTEM_REQUESTEDSPECTATORSLOT");
    // The clock jumps and the host counts as heard at that same moment, so only the request grows
    // old and the host's silence cannot end the session first. One millisecond short of the limit
    // the request still stands; the next step reaches it.
    g_LobbyMembers[0].lastHeardTime = g_FrameTickCount += kSeatRequestTimeoutMs - 1;
    Idle();
    EXPECT_EQ(g_Room.slotRequestPending, 1);
    g_LobbyMembers[0].lastHeardTime = g_FrameTickCount += 1;
    Idle();
    EXPECT_EQ(g_Room.slotRequestPending, 0);
    EXPECT_EQ(g_ChatSystemLines.back(), "CHAT_SYSTEM_SPECTATORSLOTREQUESTTIMEOUT");
}

TEST_F(OnlineRoomPage, ASilentHostEndsTheMembersSession)
{
    Member();
    // Seat counted the host as heard at the present tick, so this is a silence of 39999 ms, still
    // allowed. One more makes 40000, and the member leaves with reason 3.
    g_FrameTickCount += 39999;
    Idle();
    EXPECT_EQ(g_Room.leaveReason, -1);
    g_FrameTickCount += 1;
    Idle();
    EXPECT_EQ(g_Room.leaveReason, 3);
}

TEST_F(OnlineRoomPage, TheLobbyOwnerHandsTheLobbyToTheHostEveryHundredUpdates)
{
    Member();
    QZASteamNetwork network;
    g_SteamNetwork = &network;
    network.ResetLobbyState();
    network.CreateLobby();
    Net_RunSteamCallbacks();
    ASSERT_EQ(network.createState, 1);
    const uint64_t lobby = network.GetLobbyId();
    // Ada is only a message peer and never joins this lobby. Steam passes a lobby only to somebody
    // in it, so the host here is a peer that really joins.
    CScriptedPeer host(*SteamTest_Core(), 973, "Host");
    ASSERT_TRUE(host.Join(lobby));
    host.Pump();
    g_HostSteamId = host.Id();
    // The host is known both by its id and by its lobby record, so the two have to change
    // together.
    g_LobbyMembers[0].steamId = host.Id();
    ISteamServices& mm = *Net_GetSteamMatchmaking();
    // 101 is no multiple of 100, so this machine, which created the lobby, still owns it after
    // this frame; frame 200 hands it over.
    g_Room.frameCounter = 101;
    Idle();
    EXPECT_EQ(mm.GetLobbyOwner(lobby), Self());
    g_Room.frameCounter = 200;
    Idle();
    EXPECT_EQ(mm.GetLobbyOwner(lobby), host.Id());
    network.LeaveLobby();
    // The network object is local to this test, so the global pointer must be cleared before it
    // goes out of scope.
    g_SteamNetwork = nullptr;
}

// Entering the page: a member tells the host where it stands (its lobby state, to the host only)
// and the help line says what it waits for; a return after a match makes the member not ready
// again and drops a seat request still pending.
TEST_F(OnlineRoomPage, AMemberEnteringTellsTheHostWhereItStandsAndWhatItWaitsFor)
{
    struct SRow {
        bool reentry, joinedInMatch;
        uint8_t underWay;
        int code, help;
    };
    for (int id : {74, 78, 79})
        g_HelpLine.helpTexts[id] = "help " + std::to_string(id);
    // The usual entry shows help 74. A match under way gives 79 and reports the deck phase, having
    // joined during a match gives 78, and a return gives 74 again.
    for (const SRow& r : {SRow{false, false, 0, kLobbyNotReady, 74}, SRow{false, false, 1, kLobbyDeckPhase, 79},
                          SRow{false, true, 0, kLobbyNotReady, 78}, SRow{true, false, 0, kLobbyNotReady, 74}}) {
        SCOPED_TRACE(std::to_string(r.reentry) + std::to_string(r.joinedInMatch) + std::to_string(r.underWay));
        Member();
        Received(*a);
        // Ready before each entry, so that the last check can tell a return, which clears it, from
        // a first entry, which leaves it.
        P(1).seatState = kRoomReady;
        g_Room.matchUnderWay = r.underWay;
        g_Room.slotRequestPending = 1;
        Net_EnterRoom(false, r.reentry, r.joinedInMatch);
        std::vector<SGamePacket> sent;
        ASSERT_EQ(Received(*a, &sent), std::vector<int32_t>{kLobbyStateType});
        EXPECT_EQ(sent[0][8], r.code);
        EXPECT_TRUE(Received(*b).empty());
        EXPECT_EQ(g_HelpLine.fullText, "help " + std::to_string(r.help));
        EXPECT_EQ(g_Room.slotRequestPending, 0);
        EXPECT_EQ(P(1).seatState, r.reentry ? kRoomNotReady : kRoomReady);
    }
}

// A host back from a match: its own seat ready, every remote human heard and idle from now
// without its match unit, and the settings sent to the members again.
TEST_F(OnlineRoomPage, AHostBackFromAMatchRefreshesItsMembersAndSendsItsSettings)
{
    g_HelpLine.helpTexts[73] = "help 73";
    Host();
    Received(*a);
    P(0).seatState = kRoomNotReady;
    P(1).unitId = 101;
    // Both times are zeroed and the clock moved on, so only a refresh on entering can make them
    // equal to the present tick.
    g_LobbyMembers[1].idleSince = g_LobbyMembers[1].lastHeardTime = 0;
    g_FrameTickCount += 5000;
    Net_EnterRoom(true, true, false);
    EXPECT_EQ(P(0).seatState, kRoomReady);
    EXPECT_EQ(P(1).unitId, 0);
    EXPECT_EQ(g_LobbyMembers[1].idleSince, g_FrameTickCount);
    EXPECT_EQ(g_LobbyMembers[1].lastHeardTime, g_FrameTickCount);
    EXPECT_TRUE(Has(Received(*a), kRoomSettingsType));
    EXPECT_EQ(g_HelpLine.fullText, "help 73");
}

} // namespace
