// The chat: the log keeps 100 lines, lines fade and the log hides itself, typing is limited to
// 150 characters, a match line of a spectator carries its slot id, the wheel scrolls by whole
// notches; on the wire a client takes lines only from the host, and the host takes them from
// members, adds them under the sender's own slot (whatever slot it wrote) and relays them; a
// line under a slot that names no member is not added.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/byte_order.h"
#include "online/chat.h"
#include "online/match_members.h"
#include "platform/win32/win_messages.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/window_services.h"
#include "shell/game_globals.h"
#include "sound/sound_requests.h"
#include "tests/match/match_test_support.h"
#include "tests/online/logged_lines.h"
#include "tests/support/message_peer.h"
#include "tests/support/online_session.h"

namespace {

std::vector<int> s_Effects;

void RecordSound(ESoundRequest kind, int value, int)
{
    if (kind == SOUND_REQUEST_EFFECT)
        s_Effects.push_back(value);
}

class Chat : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        g_ResolutionWidth = 1280;
        g_ResolutionHeight = 720;
        g_FrameTickCount = 10000;
        Net_InitChat();
        Net_RelayoutChat(1);
        g_LobbyMembers.assign(8, SLobbyMember());
        g_SessionId = 0x1717;
    }
    void TearDown() override
    {
        Net_ClearChatInput();
        Net_ReleaseChat();
        peers.clear();
        testsupport::EndOnlineSession();
        MatchTest::TearDown();
    }
    uint64_t Self() const { return Net_GetSteamServices()->GetUserId(); }
    testsupport::CMessagePeer& AddPeer(uint32_t account, int record, int state)
    {
        peers.push_back(std::make_unique<testsupport::CMessagePeer>(account, "Peer"));
        testsupport::AcceptPeerSession(peers.back()->Id());
        g_LobbyMembers[size_t(record)].steamId = peers.back()->Id();
        g_LobbyMembers[size_t(record)].state = state;
        return *peers.back();
    }
    void Press(int32_t SInputState::*key)
    {
        g_Chat.inputRecord = SInputState();
        g_Chat.inputRecord.*key = INPUT_PRESSED;
        Net_StepChat(1, false);
        g_Chat.inputRecord.*key = INPUT_UP;
    }
    void Type(const std::string& ascii)
    {
        for (char ch : ascii)
            g_CharHandler(uint32_t(uint8_t(ch)), 0);
    }
    SChatMessage Said(int32_t slot, const std::string& text, int32_t kind = 1)
    {
        SChatMessage m;
        m.text = text;
        m.slot = slot;
        m.kind = kind;
        return m;
    }
    std::vector<std::unique_ptr<testsupport::CMessagePeer>> peers;
};

TEST_F(Chat, TheLogKeepsAHundredLinesAndFollowsTheNewest)
{
    for (int i = 0; i < 101; ++i)
        Net_AddSystemChatMessage("CHAT_SYSTEM_GAMEENDED");
    Net_AddChatLine(Said(54, "last"), false);
    EXPECT_EQ(g_ChatLines.size(), kChatLinesKept);
    EXPECT_EQ(g_ChatLines.back().message, "last");
    EXPECT_EQ(g_Chat.scroll, int32_t(kChatLinesKept)) << "the newest line is shown";
    EXPECT_EQ(g_ChatLines.back().speakerSlot, 54);
    EXPECT_FALSE(Net_AddChatLine(Said(59, "nobody"), false)) << "a speaker outside the table";
    EXPECT_FALSE(Net_AddChatLine(Said(54, ""), false));
    EXPECT_FALSE(Net_AddChatLine(Said(54, std::string(151, 'a')), false));
    EXPECT_TRUE(Net_AddChatLine(Said(54, std::string(150, 'a')), false));
}

TEST_F(Chat, LinesFadeAfterFortySecondsAndTheLogHidesWithTheNewest)
{
    Net_AddChatLine(Said(54, "hello"), false);
    g_FrameTickCount += 40000;
    Net_DrawChat(1);
    EXPECT_EQ(g_ChatLines[0].alpha, 255);
    g_FrameTickCount += 2000;
    Net_DrawChat(1);
    EXPECT_EQ(g_ChatLines[0].alpha, 155);
    g_FrameTickCount += 3100;
    Net_DrawChat(1);
    EXPECT_FALSE(g_ChatLines[0].visible);
    EXPECT_TRUE(g_Chat.hidden);
    EXPECT_EQ(g_Chat.hideMode, 2);
    // A new line shows the log again.
    Net_AddChatLine(Said(54, "again"), false);
    EXPECT_FALSE(g_Chat.hidden);
    // While a line is typed the log stays; Enter on an empty line once everything faded sends
    // nothing and hides it again.
    Press(&SInputState::keyEnter);
    ASSERT_TRUE(g_Chat.typing);
    g_FrameTickCount += 46000;
    Net_DrawChat(1);
    EXPECT_FALSE(g_Chat.hidden);
    Press(&SInputState::keyEnter);
    EXPECT_FALSE(g_Chat.typing);
    EXPECT_EQ(g_ChatLines.size(), 2u);
    EXPECT_TRUE(g_Chat.hidden);
    EXPECT_EQ(g_Chat.hideMode, 2);
}

TEST_F(Chat, ASpectatorTypesAtMostAHundredAndFiftyCharactersAndSpeaksWithItsSlot)
{
    testsupport::CMessagePeer& host = AddPeer(951, 0, 1);
    g_IsMatchHost = 0;
    g_HostSteamId = host.Id();
    g_HostMemberIndex = 0;
    g_LocalPlayer = 54;
    g_LobbyMembers[4].steamId = Self();
    g_LobbyMembers[4].state = 2;
    Press(&SInputState::keyEnter);
    ASSERT_TRUE(g_Chat.typing);
    Type(std::string(151, 'x'));
    EXPECT_EQ(g_Chat.input.size(), kChatMaxCodePoints) << "the 151st character is refused";
    g_CharHandler(8, 0);
    Type("y");
    Press(&SInputState::keyEnter);
    std::vector<uint8_t> sent;
    ASSERT_TRUE(host.ReceiveRaw(kChatChannel, sent));
    SChatMessage m;
    ASSERT_TRUE(Net_ReadChatPacket(sent.data(), sent.size(), m));
    EXPECT_EQ(m.text, std::string(149, 'x') + "y");
    EXPECT_EQ(m.slot, 54);
    EXPECT_EQ(m.kind, 1);
    ASSERT_FALSE(g_ChatLines.empty());
    EXPECT_EQ(g_ChatLines.back().speakerSlot, 54) << "shown in the spectators' grey";
}

// Backspace and Delete refuse with sound 2 only on an empty input; with nothing before (or at) the
// cursor of a typed input they do nothing, and otherwise delete one character.
TEST_F(Chat, BackspaceAndDeleteSoundTheRefusalOnlyOnAnEmptyInput)
{
    g_SoundRequestHook = RecordSound;
    struct Case {
        const char* what;
        const char* typed;
        bool home;          // the cursor at the start (else at the end)
        bool backspace;     // else Delete
        const char* left;
        std::vector<int> sounds;
    } cases[] = {
        {"backspace on an empty input", "", false, true, "", {2}},
        {"backspace at the start", "ab", true, true, "ab", {}},
        {"backspace at the end", "ab", false, true, "a", {}},
        {"delete on an empty input", "", false, false, "", {2}},
        {"delete at the end", "ab", false, false, "ab", {}},
        {"delete at the start", "ab", true, false, "b", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Press(&SInputState::keyEnter);
        ASSERT_TRUE(g_Chat.typing);
        Type(c.typed);
        if (c.home)
            g_KeyHandler(VK_HOME, 0);
        s_Effects.clear();
        if (c.backspace)
            g_CharHandler(8, 0);
        else
            g_KeyHandler(VK_DELETE, 0);
        EXPECT_EQ(g_Chat.input, c.left);
        EXPECT_EQ(s_Effects, c.sounds);
        Net_ClearChatInput();
    }
    g_SoundRequestHook = nullptr;
}

TEST_F(Chat, TheWheelScrollsTwoLinesAWholeNotch)
{
    for (int i = 0; i < 40; ++i)
        Net_AddChatLine(Said(54, "line " + std::to_string(i)), false);
    Net_StepChat(1, true);
    Net_ScrollChatByWheel(119, 1);
    EXPECT_EQ(g_Chat.scroll, 40);
    Net_ScrollChatByWheel(240, 1);
    EXPECT_EQ(g_Chat.scroll, 36);
    Net_ScrollChatByWheel(-120 * 10, 1);
    EXPECT_EQ(g_Chat.scroll, 40) << "not past the newest";
    Net_ScrollChatByWheel(120 * 50, 1);
    EXPECT_EQ(g_Chat.scroll, Net_GetFirstChatScroll()) << "not above the first full window";
    Net_CloseChat();
    Net_ScrollChatByWheel(-240, 1);
    EXPECT_EQ(g_Chat.scroll, Net_GetFirstChatScroll()) << "a closed chat ignores the wheel";
}

// The size button makes the match's log reach the screen's middle and, pressed again, small
// again: 4 px shorter than it started (H/2 - 220 against H/2 - 216); the hide button hides it.
TEST_F(Chat, TheSizeAndHideButtonsOfTheMatchLog)
{
    const SChatRect& log = g_Chat.rects[1][ChatRectLog];
    ASSERT_EQ(log.bottom, 720 / 2 - 216);
    const auto click = [&](int x, int y) {
        g_Chat.inputRecord = SInputState();
        g_Chat.inputRecord.mouseX = x;
        g_Chat.inputRecord.mouseY = y;
        g_Chat.inputRecord.leftButton = INPUT_PRESSED;
        Net_StepChat(1, false);
    };
    const int sizeX = log.right - 46, hideX = log.right - 20, y = log.top + 19;
    click(sizeX, y);
    EXPECT_EQ(log.bottom, 720 / 2);
    EXPECT_EQ(g_Chat.rects[1][ChatRectInput].top, 720 / 2) << "the input box follows the log";
    click(sizeX, y);
    EXPECT_EQ(log.bottom, 720 / 2 - 220);
    click(hideX, y);
    EXPECT_TRUE(g_Chat.hidden);
    EXPECT_EQ(g_Chat.hideMode, 1);
    click(sizeX, y);
    EXPECT_EQ(log.bottom, 720 / 2 - 220) << "no size button while the log is hidden";
    click(hideX, y);
    EXPECT_FALSE(g_Chat.hidden);
    Net_InitChat();
    EXPECT_EQ(g_Chat.rects[1][ChatRectLog].bottom, 720 / 2 - 216);
}

// What a peer's packet carries is taken only as whole characters of at most 599 bytes: bytes that
// are no UTF-8 go, an unterminated text is cut before its 600th byte, and another size is no line.
TEST_F(Chat, APeersTextIsCutAndCleanedBeforeUse)
{
    const struct {
        const char* what;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"stray bytes", std::string("ok\xFF\xC3 go\xE2\x82", 9), "ok go"},
        {"a whole character", "caf\xC3\xA9", "caf\xC3\xA9"},
        {"unterminated", std::string(600, 'x'), std::string(599, 'x')},
        {"a character across the cut", std::string(598, 'x') + "\xC3\xA9", std::string(598, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> packet(kChatPacketBytes, 0);
        std::copy(c.bytes.begin(), c.bytes.end(), packet.begin());
        Match_PutLe32(packet.data() + 600, 54);
        Match_PutLe32(packet.data() + 604, 7);
        SChatMessage m;
        ASSERT_TRUE(Net_ReadChatPacket(packet.data(), packet.size(), m));
        EXPECT_EQ(m.text, c.text);
        EXPECT_EQ(m.kind, 0) << "an unknown kind is a room line";
    }
    SChatMessage m;
    const std::vector<uint8_t> shorter(kChatPacketBytes - 1, 'a');
    EXPECT_FALSE(Net_ReadChatPacket(shorter.data(), shorter.size(), m));
}

// The room's log stands at the top centre, 754 px wide; the input box below it.
TEST_F(Chat, TheRoomLayoutAtTwoResolutions)
{
    const struct {
        int w, h;
        SChatRect log, text, input, inputText;
    } cases[] = {
        {1280, 720, {263, 8, 1017, 140}, {273, 18, 1007, 130}, {263, 140, 1017, 176}, {275, 144, 1005, 172}},
        {800, 600, {23, 8, 777, 80}, {33, 18, 767, 70}, {23, 80, 777, 116}, {35, 84, 765, 112}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w);
        g_ResolutionWidth = c.w;
        g_ResolutionHeight = c.h;
        Net_InitChat();
        const SChatRect* r = g_Chat.rects[0];
        const SChatRect want[4] = {c.log, c.text, c.input, c.inputText};
        for (int k = 0; k < ChatRectCount; ++k) {
            EXPECT_EQ(r[k].left, want[k].left) << k;
            EXPECT_EQ(r[k].top, want[k].top) << k;
            EXPECT_EQ(r[k].right, want[k].right) << k;
            EXPECT_EQ(r[k].bottom, want[k].bottom) << k;
        }
        g_Chat.expanded[0] = true;
        Net_ComputeChatLayouts();
        EXPECT_EQ(r[ChatRectLog].bottom, c.h / 2) << "expanded";
    }
}

// The host speaks for its members: a client's line goes in under the client's own slot and is
// relayed to everyone else; a client takes lines only from the host.
TEST_F(Chat, TheHostRelaysAMembersLineUnderTheMembersOwnSlot)
{
    g_IsMatchHost = 1;
    g_LocalPlayer = 0;
    g_HostSteamId = Self();
    g_LobbyMembers[0].steamId = Self();
    g_LobbyMembers[0].state = 1;
    testsupport::CMessagePeer& client = AddPeer(952, 1, 1);
    testsupport::CMessagePeer& spectator = AddPeer(953, 5, 2);
    testsupport::CMessagePeer& stranger = AddPeer(954, 7, 0);
    g_Players[1].turnSlot = 2;
    ASSERT_TRUE(client.SendRaw(Self(), Net_MakeChatPacket(Said(0, "as the host")), kChatChannel));
    Net_StepChat(1, true);
    ASSERT_EQ(g_ChatLines.size(), 1u);
    EXPECT_EQ(g_ChatLines[0].speakerSlot, 2) << "the client's own display position";
    EXPECT_EQ(g_ChatLines[0].speakerId, client.Id());
    std::vector<uint8_t> relayed;
    ASSERT_TRUE(spectator.ReceiveRaw(kChatChannel, relayed));
    SChatMessage m;
    ASSERT_TRUE(Net_ReadChatPacket(relayed.data(), relayed.size(), m));
    EXPECT_EQ(m.slot, 2);
    EXPECT_EQ(m.text, "as the host");
    EXPECT_FALSE(client.ReceiveRaw(kChatChannel, relayed)) << "not back to the sender";
    ASSERT_TRUE(stranger.SendRaw(Self(), Net_MakeChatPacket(Said(54, "hi")), kChatChannel));
    Net_StepChat(1, true);
    EXPECT_EQ(g_ChatLines.size(), 1u) << "a record that is not connected speaks for nobody";

    g_IsMatchHost = 0;
    g_HostSteamId = client.Id();
    ASSERT_TRUE(spectator.SendRaw(Self(), Net_MakeChatPacket(Said(1, "not the host")), kChatChannel));
    Net_StepChat(1, true);
    EXPECT_EQ(g_ChatLines.size(), 1u);
    ASSERT_TRUE(client.SendRaw(Self(), Net_MakeChatPacket(Said(55, "from the host")), kChatChannel));
    Net_StepChat(1, true);
    ASSERT_EQ(g_ChatLines.size(), 2u);
    EXPECT_EQ(g_ChatLines[1].speakerSlot, 55);
}

// A line names its speaker by a seat's slot or display position (0..3) or a spectator's slot id
// (54 up): under any other id it names no member and is not added, logged once.
TEST_F(Chat, ALineUnderAnIdNoMemberHoldsIsNotAdded)
{
    testsupport::CMessagePeer& host = AddPeer(955, 0, 1);
    g_IsMatchHost = 0;
    g_HostSteamId = host.Id();
    g_LocalPlayer = 1;
    for (int i = 1; i < 8; ++i)
        g_LobbyMembers[size_t(i)].state = 1;
    for (int kind : {0, 1})
        for (int slot : {4, 7, 49, 50, 53}) {
            SCOPED_TRACE("kind " + std::to_string(kind) + ", slot " + std::to_string(slot));
            ASSERT_TRUE(host.SendRaw(Self(), Net_MakeChatPacket(Said(slot, "hi", kind)), kChatChannel));
            EXPECT_EQ(onlinetest::LoggedLines([] { Net_StepChat(1, true); }).size(), 1u);
            EXPECT_TRUE(g_ChatLines.empty());
        }
    ASSERT_TRUE(host.SendRaw(Self(), Net_MakeChatPacket(Said(57, "hi", 0)), kChatChannel));
    Net_StepChat(1, true);
    ASSERT_EQ(g_ChatLines.size(), 1u);
    EXPECT_EQ(g_ChatLines[0].speakerSlot, 57);
}

} // namespace
