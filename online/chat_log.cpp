/*
 * Keeps the chat history and the state of the chat window, and turns each message into a wrapped
 * line ready for drawing. Player and system messages end in AddLine, which wraps the text for the
 * current layout, appends it to g_ChatLines, moves the scroll and reopens or flags a hidden
 * window. A line sent from here is stored locally first and then goes out as a packet, from the
 * host to the other members or from a member to the host. Wrapping and the prompt read the
 * rectangles in g_Chat, so Net_ComputeChatLayouts has to run before them.
 */
#include "online/chat.h"

#include <algorithm>

#include "engine/debug_log.h"
#include "engine/graphics/texture.h"
#include "engine/utf8.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "text/lobby_texts.h"
#include "online/match_members.h"
#include "online/steam/game_packet_transport.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/window_services.h"
#include "shell/game_globals.h"
#include "text/font_slots.h"
#include "text/text_format.h"
#include "text/text_table.h"

// Oldest line first. g_Chat.scroll counts lines from this front, so removing the front line shifts
// it too.
std::vector<SChatLine> g_ChatLines;
SChatWindowState g_Chat;
std::vector<std::string> g_ChatSystemLines;

namespace {

constexpr int kInputBoxHeight = 36;
constexpr int kWrapHeightLimit = 400;

// A missing key or an empty text yields the key itself, so a message never comes out blank because
// of the text table.
std::string LobbyText(const std::string& key)
{
    const TextKeyTable& keys = LobbyTexts_GetKeys();
    const auto it = keys.find(key);
    const std::string text = it == keys.end() ? std::string() : LobbyTexts_Get(it->second);
    return text.empty() ? key : text;
}

// Stores the raw key and its arguments, not the translated text, and drops the oldest entry once
// the limit is passed.
void LogSystemLine(const std::string& entry)
{
    g_ChatSystemLines.push_back(entry);
    if (g_ChatSystemLines.size() > kChatLinesKept)
        g_ChatSystemLines.erase(g_ChatSystemLines.begin());
}

SChatRect Inset(const SChatRect& r, int dx, int dy)
{
    return {r.left + dx, r.top + dy, r.right - dx, r.bottom - dy};
}

// The message wrapped to what the text area leaves beside the speaker's name.
void LayOutLine(SChatLine& line, int layout)
{
    const SChatRect& text = g_Chat.rects[layout][ChatRectText];
    // With a resolution width of 1280 the room's text area is 734 wide; a speaker name of 80 and a
    // separator of 8 leave 734 - 80 - 8 - 25 = 621. A very long name could push this below zero,
    // hence the floor of 40 in the wrap call.
    const int width = (text.right - text.left) - line.speakerText.width - g_Chat.separator.width - 25;
    STextObject wrapped = Net_MakeChatText(line.message);
    Text_WrapToWidth(wrapped, std::max(width, 40), kWrapHeightLimit);
    line.messageLines.clear();
    std::size_t start = 0;
    // Cuts the wrapped text at its newlines. On the last piece `end` is npos and substr takes the
    // rest, so even an empty text gives one line and lineCount is at least 1.
    for (;;) {
        const std::size_t end = wrapped.text.find('\n', start);
        line.messageLines.push_back(Net_MakeChatText(wrapped.text.substr(start, end - start)));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    line.lineCount = int32_t(line.messageLines.size());
}

// The prompt of the empty input line, fitted to the input box (made again with each layout, so it
// follows the language's texts).
void MakePrompt()
{
    const SChatRect& input = g_Chat.rects[g_Chat.layout][ChatRectInput];
    g_Chat.prompt = Text_SetTextObject(g_FontChat, LobbyText("CHAT_TYPEPROMPT"), (input.right - input.left) - 25, 28);
}

// An empty history does not count as faded.
bool NewestFaded()
{
    return !g_ChatLines.empty() && (!g_ChatLines.back().visible || g_ChatLines.back().alpha <= 0);
}

} // namespace

STextObject Net_MakeChatText(const std::string& text)
{
    // The box of 65536 by 1024 leaves a chat text practically unbounded; wrapping is done
    // beforehand in LayOutLine.
    return Text_SetTextObject(g_FontChat, text, 1 << 16, 1 << 10);
}

void Net_ComputeChatLayouts()
{
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    // For a height of 720 the room log ends at 360 when expanded and at 140 otherwise.
    SChatRect room{w / 2 - 377, 8, w / 2 + 377, g_Chat.expanded[0] ? h / 2 : h / 2 - 220};
    const int x = w >= 900 ? 340 : 222;
    // Expanded wins over shrunk: at a height of 720 the bottom is 360 expanded, 140 shrunk and 144
    // in the normal state.
    SChatRect match{x, 12, w - x, g_Chat.expanded[1] ? h / 2 : g_Chat.shrunk[1] ? h / 2 - 220 : h / 2 - 216};
    const SChatRect logs[2] = {room, match};
    for (int l = 0; l < 2; ++l) {
        SChatRect* r = g_Chat.rects[l];
        r[ChatRectLog] = logs[l];
        r[ChatRectText] = Inset(logs[l], 10, 10);
        // The input box hangs directly under the log and shares its edge, so it moves along when
        // the log expands or shrinks.
        r[ChatRectInput] = {logs[l].left, logs[l].bottom, logs[l].right, logs[l].bottom + kInputBoxHeight};
        r[ChatRectInputText] = Inset(r[ChatRectInput], 12, 4);
    }
}

void Net_InitChat()
{
    g_ChatLines.clear();
    // The texture pointer is carried over the reset; otherwise a second call would lose the loaded
    // texture and load it again.
    CTexture* texture = g_Chat.frameTexture;
    g_Chat = SChatWindowState();
    g_Chat.frameTexture = texture;
    Net_ComputeChatLayouts();
    g_Chat.separator = Net_MakeChatText(": ");
    MakePrompt();
    if (!g_Chat.frameTexture)
        g_Chat.frameTexture = CTexture::LoadFromArchive(STextureLoadOptions("qzaadd/newfont"));
}

void Net_ReleaseChat()
{
    g_ChatLines.clear();
    if (g_Chat.frameTexture)
        g_Chat.frameTexture->Release();
    // The null makes the next Net_InitChat load the texture again instead of keeping a released
    // one.
    g_Chat.frameTexture = nullptr;
}

void Net_ClearChat()
{
    g_ChatLines.clear();
    // Zero equals the size of the empty list, so the view follows the next line that arrives.
    g_Chat.scroll = 0;
}

void Net_RelayoutChat(int layout)
{
    // Values other than 1 select the room layout. The rectangles and prompt come next, then the
    // stored messages are wrapped again because the two layouts differ in width.
    g_Chat.layout = layout == 1 ? 1 : 0;
    Net_ComputeChatLayouts();
    MakePrompt();
    for (SChatLine& line : g_ChatLines)
        LayOutLine(line, g_Chat.layout);
    Net_ReviveChatLines();
    Net_ClearChatInput();
}

void Net_CloseChat()
{
    g_Chat.activeThisFrame = false;
}

int Net_CountChatLines()
{
    return int(g_ChatLines.size());
}

void Net_OpenChat(int mode)
{
    // Mode 0 shows the window; other modes hide it, and AddLine later reads the mode to decide
    // whether a new line reopens it (2) or only raises the new-message flag.
    g_Chat.hidden = mode != 0;
    g_Chat.hideMode = mode;
    if (mode == 0)
        g_Chat.newMessage = false;
}

namespace {

void AddLine(const std::string& speaker, const std::string& message, int32_t slot, uint64_t speakerId)
{
    // Must be tested before the line is appended. With 10 lines and scroll 10 the view sits at the
    // newest and moves to 11; with scroll 7 the reader is looking back and stays at 7.
    const bool following = g_Chat.scroll >= int32_t(g_ChatLines.size());
    SChatLine line;
    line.speakerText = Net_MakeChatText(speaker);
    line.message = message;
    line.speakerSlot = slot;
    line.speakerId = speakerId;
    line.shownAt = g_FrameTickCount;
    LayOutLine(line, g_Chat.layout);
    g_ChatLines.push_back(std::move(line));
    if (following)
        g_Chat.scroll = int32_t(g_ChatLines.size());
    if (g_ChatLines.size() > kChatLinesKept) {
        g_ChatLines.erase(g_ChatLines.begin());
        // The indices moved down by one with the removed line, so the scroll follows to keep the
        // same lines in view.
        g_Chat.scroll = std::max(0, g_Chat.scroll - 1);
    }
    if (g_Chat.hidden) {
        if (g_Chat.hideMode == 2)
            Net_ShowChatLog();
        else
            g_Chat.newMessage = true;
    }
}

} // namespace

void Net_AddSystemChatMessage(const std::string& key)
{
    LogSystemLine(key);
    // Slot -1 and speaker id 0 mark a line that belongs to no member.
    AddLine(LobbyText("CHAT_NAME_SYSTEM"), LobbyText(key), -1, 0);
}

void Net_AddSystemChatMessage(const std::string& key, const std::string& name)
{
    LogSystemLine(key + " " + name);
    AddLine(LobbyText("CHAT_NAME_SYSTEM"), Text_FormatStringAndNumber(LobbyText(key), name, 0), -1, 0);
}

void Net_AddSystemChatMessage(const std::string& key, const std::string& name, int number)
{
    LogSystemLine(key + " " + name + " " + std::to_string(number));
    AddLine(LobbyText("CHAT_NAME_SYSTEM"), Text_FormatStringAndNumber(LobbyText(key), name, number), -1, 0);
}

// Returns false, with nothing added or sent, when the slot names no member or the text is empty or
// too long. Net_ReceiveChatLine relies on this to relay only accepted lines.
bool Net_AddChatLine(const SChatMessage& message, bool send)
{
    std::string text = message.text;
    if (!send)
        Text_StripUnsupportedChars(g_FontChat, text);
    // A seat's slot or display position (0..3) or a spectator's slot id (54 up): 4..53 name nobody.
    int record = Net_MemberRecordOfPeerSlot(message.slot);
    // In a match line the slot is a display position, so the player holding it is looked up: slot
    // 2 gives record 0 if player 0 has turnSlot 2.
    if (message.kind == 1 && message.slot >= 0 && message.slot < 4) {
        record = -1;
        for (std::size_t i = 0; i < g_Players.size() && i < 4; ++i)
            if (g_Players[i].turnSlot == message.slot)
                record = int(i);
    }
    if (record < 0 || std::size_t(record) >= g_LobbyMembers.size()) {
        Eng_DebugLog("Chat line under slot %d dropped: it names no member.\n", int(message.slot));
        return false;
    }
    // The limit counts characters, not bytes, so a multi-byte letter counts once.
    const std::size_t points = std::size_t(Eng_Utf8Length(text));
    if (points == 0 || points > kChatMaxCodePoints) {
        // An empty or overlong entry while the newest line has faded hides the window in mode 2,
        // from which the next line brings it back.
        if (NewestFaded()) {
            g_Chat.hidden = true;
            g_Chat.hideMode = 2;
        }
        return false;
    }
    const SLobbyMember& member = g_LobbyMembers[std::size_t(record)];
    const bool unnamed = std::all_of(std::begin(member.nameCode), std::end(member.nameCode),
                                     [](uint8_t c) { return c == uint8_t(Text_CharToNameCode('P')); });
    std::string speaker = Text_DecodePlayerName(member.nameCode);
    // For a name of spaces alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole name is erased and the placeholder below takes over.
    speaker.erase(speaker.find_last_not_of(' ') + 1);
    if (unnamed || speaker.empty())
        speaker = LobbyText("CHAT_NAME_EMPTY");
    AddLine(speaker, text, message.slot, message.speakerId);
    if (send) {
        SChatMessage out = message;
        out.text = text;
        const std::vector<uint8_t> packet = Net_MakeChatPacket(out);
        const SLobbyMember* local = Net_GetLocalMember();
        // The host reaches the other members directly; a member sends to the host alone, which
        // relays the line.
        if (g_IsMatchHost) {
            for (const SLobbyMember& m : g_LobbyMembers)
                if (&m != local && m.steamId != 0 && (m.state == 1 || m.state == 2))
                    Net_SendGamePacket(m.steamId, packet.data(), kChatPacketBytes, kChatChannel);
        } else if (g_HostSteamId != 0) {
            Net_SendGamePacket(g_HostSteamId, packet.data(), kChatPacketBytes, kChatChannel);
        }
    }
    return true;
}

void Net_ScrollChatToNewest()
{
    g_Chat.scroll = int32_t(g_ChatLines.size());
}

// Finds the lowest useful scroll, where the oldest lines just fill the text area. If the area had
// 100 pixels and a row took 20, five one-row lines would give 5. A history too short to fill it
// returns its size, which leaves nothing to scroll.
int32_t Net_GetFirstChatScroll()
{
    const SChatRect& text = g_Chat.rects[g_Chat.layout][ChatRectText];
    const int room = text.bottom - text.top - 11;
    int used = 0;
    for (std::size_t i = 0; i < g_ChatLines.size(); ++i) {
        used += g_ChatLines[i].lineCount * kChatLineHeight;
        if (used >= room)
            return int32_t(i + 1);
    }
    return int32_t(g_ChatLines.size());
}

void Net_ScrollChatByWheel(int delta, int layout)
{
    (void)layout;
    if (!g_Chat.activeThisFrame)
        return;
    // A wheel notch is 120, so one notch moves two lines, and a delta below 120 moves none.
    const int steps = 2 * ((delta < 0 ? -delta : delta) / 120);
    if (delta > 0)
        g_Chat.scroll = std::max(Net_GetFirstChatScroll(), g_Chat.scroll - steps);
    else
        g_Chat.scroll = std::min(int32_t(g_ChatLines.size()), g_Chat.scroll + steps);
}

void Net_ReviveChatLines()
{
    for (SChatLine& line : g_ChatLines) {
        line.visible = true;
        line.alpha = 255;
        // Restarting the time along with the alpha gives old lines a full display period again.
        line.shownAt = g_FrameTickCount;
    }
}

void Net_ShowChatLog()
{
    g_Chat.hidden = false;
    g_Chat.hideMode = 0;
    g_Chat.newMessage = false;
    Net_ReviveChatLines();
    g_Chat.caretVisible = true;
    g_Chat.caretToggledAt = g_FrameTickCount;
}

void Net_ClearChatInput()
{
    g_Chat.input.clear();
    g_Chat.cursor = g_Chat.shownFirst = g_Chat.shownLast = 0;
    g_Chat.caretX = 0;
    g_Chat.shownInput = Net_MakeChatText("");
    // The handlers are removed only if typing was on, so handlers set while the chat was not
    // typing stay in place.
    if (g_Chat.typing) {
        Game_SetCharHandler(nullptr);
        Game_SetKeyDownHandler(nullptr);
    }
    g_Chat.typing = false;
}

bool Net_IsMouseInChatRect(const SInputState& input, int rect)
{
    if (rect < 0 || rect >= ChatRectCount)
        return false;
    const SChatRect& r = g_Chat.rects[g_Chat.layout][rect];
    // The edges are excluded, so the border shared by the log and the input box belongs to
    // neither.
    return input.mouseX > r.left && input.mouseX < r.right && input.mouseY > r.top && input.mouseY < r.bottom;
}
