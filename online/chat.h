// The chat of an online room and match: a log of recent lines (members' and the session's own
// system lines) that fade after 40 s, an input line opened with Enter, lines sent to the other
// members on channel 16 (a client to the host, the host to everyone and on behalf of each
// client), scrolling, hiding and a taller log. Layout 0 is the room's, layout 1 the match's.
//
// Chat packet (608 bytes): 0 the text, UTF-8, zero-terminated (at most 599 bytes), 600 i32 the
// slot value (a member's slot id, or in a match line the speaker's display position), 604 i32
// the kind (0 room line, 1 match line).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/base/input_records.h"
#include "text/text_object.h"

class CTexture;

constexpr int32_t kChatChannel = 16;
constexpr uint32_t kChatPacketBytes = 608;
constexpr std::size_t kChatTextBytes = 600;
constexpr std::size_t kChatLinesKept = 100;
constexpr std::size_t kChatMaxCodePoints = 150;
constexpr int kChatLineHeight = 22;
constexpr uint64_t kChatFadeAfterMs = 40000;

struct SChatRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};
// The rectangles of a layout: the log, its text area, the input box and the input's text area.
enum EChatRect { ChatRectLog = 0, ChatRectText = 1, ChatRectInput = 2, ChatRectInputText = 3, ChatRectCount = 4 };

struct SChatLine {
    STextObject speakerText;
    std::vector<STextObject> messageLines; // the message wrapped, one object per line
    std::string message;                   // as added, for laying it out again
    int32_t alpha = 255;
    int32_t speakerSlot = -1; // -1 a system line, else the slot value sent with it
    int32_t lineCount = 1;
    uint64_t shownAt = 0;
    bool visible = true;
    uint64_t speakerId = 0;
};

// A member's line as it travels: the text, the slot value, the kind and who said it.
struct SChatMessage {
    std::string text;
    int32_t slot = 0;
    int32_t kind = 0;
    uint64_t speakerId = 0;
};

struct SChatWindowState {
    int32_t scroll = 0; // lines from the oldest up to and including the newest shown one
    bool activeThisFrame = false;
    bool hidden = false;
    int32_t hideMode = 0; // 0 shown, 1 hidden by the player, 2 hidden as the newest line faded
    bool newMessage = false;
    bool expanded[2] = {false, false};
    bool shrunk[2] = {false, false}; // expanded once and made small again (the match's log then ends 4 px higher)
    bool typing = false;
    std::string input;          // UTF-8
    std::size_t cursor = 0;     // byte offset into input
    std::size_t shownFirst = 0; // the shown window [shownFirst, shownLast) of the input
    std::size_t shownLast = 0;
    int32_t caretX = 0; // from the input text area's left
    bool caretVisible = true;
    uint64_t caretToggledAt = 0;
    uint64_t cursorStepAt = 0;
    uint64_t scrollStepAt = 0;
    int32_t layout = 0;
    SChatRect rects[2][ChatRectCount];
    SInputState inputRecord;
    CTexture* frameTexture = nullptr;
    STextObject separator;
    STextObject prompt;
    STextObject shownInput;
};

extern std::vector<SChatLine> g_ChatLines;
extern SChatWindowState g_Chat;
// The system lines posted, as their text key and arguments (a log kept beside the chat's own
// lines, at most 100).
extern std::vector<std::string> g_ChatSystemLines;

// Start-up and exit: the empty log, the state reset, the separator and prompt texts, both
// layouts and the frame picture (qzaadd/newfont).
void Net_InitChat();
void Net_ReleaseChat();
// Empties the log (a room session starts or ends).
void Net_ClearChat();
// The layouts' rectangles for the current resolution and expanded flags.
void Net_ComputeChatLayouts();
// Lays every line out again for the layout's width, revives them and ends typing.
void Net_RelayoutChat(int layout);
int Net_CountChatLines();
// Hides the log in the mode given (0 shows it).
void Net_OpenChat(int mode);

// A system line: the lobby text of the key, its "%s" filled by the name and its "%d" by the
// number when given.
void Net_AddSystemChatMessage(const std::string& key);
void Net_AddSystemChatMessage(const std::string& key, const std::string& name);
void Net_AddSystemChatMessage(const std::string& key, const std::string& name, int number);
// A member's line; with send, it goes out too (the host to every member, a client to the host).
// False when it was not added: a slot that names no member (Net_MemberRecordOfPeerSlot; a match
// line's 0..3 a display position), logged once, or an empty or too long text.
bool Net_AddChatLine(const SChatMessage& message, bool send);
// The waiting line of channel 16, if any: taken from the host (a client) or from a member in the
// session (the host, which relays it to the others with the sender's own slot).
void Net_ReceiveChatLine();
// The 608-byte packet of a line, and its reading (false for a packet of another size).
std::vector<uint8_t> Net_MakeChatPacket(const SChatMessage& message);
bool Net_ReadChatPacket(const uint8_t* bytes, std::size_t size, SChatMessage& out);

// The per-frame update (input disabled: only the receiving) and the draw; a screen that does not
// update the chat this frame closes it (the wheel then leaves it alone).
void Net_UpdateChat(int layout, bool inputDisabled);
void Net_DrawChat(int layout);
void Net_CloseChat();
// The update on the input already in g_Chat.inputRecord (Net_UpdateChat reads it first).
void Net_StepChat(int layout, bool inputDisabled);

// 2 lines per 120 of wheel delta; positive towards older lines. Only while the chat was updated
// this frame.
void Net_ScrollChatByWheel(int delta, int layout);
void Net_ScrollChatToNewest();
void Net_ReviveChatLines();
void Net_ShowChatLog();
// Empties the input, ends typing and removes the input handlers.
void Net_ClearChatInput();
// Strictly inside rectangle n of the current layout.
bool Net_IsMouseInChatRect(const SInputState& input, int rect);
// A text of the chat font at its own size (no fitting box narrows it).
STextObject Net_MakeChatText(const std::string& text);
// The first scroll position whose lines fill the log's text area (the oldest lines shown).
int32_t Net_GetFirstChatScroll();
