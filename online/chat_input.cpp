/*
 * Turns keyboard and mouse input into edits, sends and scrolling of the chat held in g_Chat. Input
 * arrives by two paths: characters and the End, Home and Delete keys come through handlers
 * installed when typing starts, while Enter, the arrows and the mouse button are read from the
 * input record on each update. The cursor and the shown window are byte offsets into UTF-8 text
 * and move by whole characters. Edits and cursor moves end in AfterEdit, which rebuilds the shown
 * text and the caret from them.
 */
#include "online/chat.h"

#include <algorithm>

#include "engine/utf8.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "online/match_members.h"
#include "online/steam/session_packets.h"
#include "platform/win32/win_messages.h"
#include "shell/base/frame_globals.h"
#include "shell/base/window_services.h"
#include "sound/effect_table.h"
#include "text/font_slots.h"

namespace {

constexpr uint64_t kCursorRepeatDelayMs = 500;
constexpr uint64_t kCursorRepeatBackMs = 485;
constexpr uint64_t kScrollRepeatMs = 80;
constexpr uint64_t kCaretBlinkMs = 700;

int TextWidth(const std::string& text)
{
    return text.empty() ? 0 : Net_MakeChatText(text).width;
}


// After an edit: the shown window of the input keeps the cursor inside the input text area, and
// the caret stands after the shown text up to the cursor.
void AfterEdit()
{
    SChatWindowState& c = g_Chat;
    const SChatRect& area = c.rects[c.layout][ChatRectInputText];
    // The 4 px held back leave room for the 2 px caret at the right end.
    const int room = area.right - area.left - 4;
    // The order matters: pull the left edge back to the cursor, drop characters until the text up
    // to the cursor fits, then fill the width left over. With 10 px characters, room 100 and the
    // cursor at 15, shownFirst goes from 0 to 5.
    if (c.shownFirst > c.cursor)
        c.shownFirst = c.cursor;
    while (c.shownFirst < c.cursor && TextWidth(c.input.substr(c.shownFirst, c.cursor - c.shownFirst)) > room)
        c.shownFirst = Eng_Utf8NextChar(c.input, c.shownFirst);
    c.shownLast = c.cursor;
    while (c.shownLast < c.input.size()) {
        const std::size_t next = Eng_Utf8NextChar(c.input, c.shownLast);
        // A step that does not advance must end the loop too, or it would never finish.
        if (next == c.shownLast || TextWidth(c.input.substr(c.shownFirst, next - c.shownFirst)) > room)
            break;
        c.shownLast = next;
    }
    c.shownInput = Net_MakeChatText(c.input.substr(c.shownFirst, c.shownLast - c.shownFirst));
    c.caretX = TextWidth(c.input.substr(c.shownFirst, c.cursor - c.shownFirst));
    c.caretVisible = true;
    c.caretToggledAt = g_FrameTickCount;
}

void OnChar(uint32_t code, int32_t)
{
    SChatWindowState& c = g_Chat;
    // Enter is handled in Net_StepChat, so its character is dropped here.
    if (code == 13)
        return;
    if (code == 8) {
        // The refusal sounds only for an empty input; at its start there is nothing to delete.
        if (c.input.empty())
            Snd_PlayEffect(2);
        if (c.cursor == 0)
            return;
        // The cursor moves first, so the erase starts at the previous character and takes all its
        // bytes.
        c.cursor = Eng_Utf8PrevChar(c.input, c.cursor);
        c.input.erase(c.cursor, Eng_Utf8NextChar(c.input, c.cursor) - c.cursor);
        AfterEdit();
        return;
    }
    std::string typed = Eng_Utf8Encode(code);
    Text_StripUnsupportedChars(g_FontChat, typed);
    if (typed.empty())
        return;
    // The limit counts code points, not bytes, and is tested before the insert, so the input stops
    // growing at 150.
    if (std::size_t(Eng_Utf8Length(c.input)) >= kChatMaxCodePoints) {
        Snd_PlayEffect(2);
        return;
    }
    c.input.insert(c.cursor, typed);
    c.cursor += typed.size();
    AfterEdit();
}

void OnKeyDown(uint32_t key, int32_t)
{
    SChatWindowState& c = g_Chat;
    if (key == VK_END) {
        c.cursor = c.input.size();
    } else if (key == VK_HOME) {
        c.cursor = 0;
    } else if (key == VK_DELETE) {
        if (c.input.empty())
            Snd_PlayEffect(2);
        if (c.cursor >= c.input.size())
            return;
        c.input.erase(c.cursor, Eng_Utf8NextChar(c.input, c.cursor) - c.cursor);
    } else {
        return;
    }
    AfterEdit();
}

bool Pressed(int32_t state) { return state == INPUT_PRESSED; }

// A held key steps once when pressed, again after the delay and then every frame (each step puts
// the time `back` before now, so the next one comes at once).
bool Step(int32_t state, uint64_t& stamp, uint64_t delay, uint64_t back)
{
    const uint64_t now = g_FrameTickCount;
    if (state == INPUT_PRESSED) {
        stamp = now;
        return true;
    }
    // For the cursor, delay 500 and back 485 make the next step due after more than 15 ms; for
    // scrolling, back 0 means more than 80 ms between steps.
    if (state == INPUT_HELD && now - stamp > delay) {
        stamp = now - back;
        return true;
    }
    return false;
}

void SendInput()
{
    SChatMessage m;
    m.text = g_Chat.input;
    m.speakerId = Net_GetLocalSteamId();
    // A match line carries the turn slot, a room line g_LocalPlayer. In a match, a g_LocalPlayer
    // that indexes no player is sent as it is.
    if (g_Chat.layout == 1) {
        m.kind = 1;
        m.slot = g_LocalPlayer >= 0 && g_LocalPlayer < 4 && std::size_t(g_LocalPlayer) < g_Players.size()
                     ? g_Players[std::size_t(g_LocalPlayer)].turnSlot
                     : g_LocalPlayer;
    } else {
        m.slot = g_LocalPlayer;
    }
    // The result is not checked: typing ends even when the line is refused, so Enter on an empty
    // input just closes the box.
    Net_AddChatLine(m, true);
    Net_ClearChatInput();
}

void StartTyping()
{
    if (g_Chat.hidden)
        Net_ShowChatLog();
    // Input and cursor are reset before AfterEdit, which then pulls shownFirst back to 0. The
    // handlers stay until Net_ClearChatInput removes them.
    g_Chat.input.clear();
    g_Chat.cursor = 0;
    g_Chat.typing = true;
    AfterEdit();
    Game_SetCharHandler(OnChar);
    Game_SetKeyDownHandler(OnKeyDown);
}

bool InBox(const SInputState& in, int l, int t, int r, int b)
{
    return in.mouseX > l && in.mouseX < r && in.mouseY > t && in.mouseY < b;
}

void Buttons(const SInputState& in)
{
    SChatWindowState& c = g_Chat;
    const SChatRect& log = c.rects[c.layout][ChatRectLog];
    if (!Pressed(in.leftButton))
        return;
    // This area is tested first and returns, so it wins at log.right - 33, where it overlaps the
    // size icon's area.
    if (InBox(in, log.right - 34, log.top + 6, log.right - 6, log.top + 32)) {
        if (c.hidden) {
            Net_ShowChatLog();
        } else {
            c.hidden = true;
            c.hideMode = 1;
        }
        Snd_PlayEffect(1);
        return;
    }
    if (!c.hidden && InBox(in, log.right - 60, log.top + 6, log.right - 32, log.top + 32)) {
        c.expanded[c.layout] = !c.expanded[c.layout];
        c.shrunk[c.layout] = !c.expanded[c.layout];
        Net_ComputeChatLayouts();
        Snd_PlayEffect(1);
        return;
    }
    const SChatRect& area = c.rects[c.layout][ChatRectInputText];
    if (c.typing && InBox(in, area.left, area.top, area.right, area.bottom)) {
        // The character boundary nearest the pointer.
        const int x = in.mouseX - area.left;
        std::size_t best = c.shownFirst;
        // The boundary before the first shown character has gap x. With 10 px characters and x =
        // 14 the gaps are 14, 4 and 6, so the cursor goes after the first character; a tie keeps
        // the earlier boundary.
        int bestGap = x;
        for (std::size_t p = c.shownFirst; p < c.shownLast;) {
            p = Eng_Utf8NextChar(c.input, p);
            const int gap = std::abs(TextWidth(c.input.substr(c.shownFirst, p - c.shownFirst)) - x);
            if (gap < bestGap) {
                bestGap = gap;
                best = p;
            }
            if (p >= c.shownLast)
                break;
        }
        c.cursor = best;
        AfterEdit();
        Snd_PlayEffect(1);
    }
}

} // namespace

void Net_UpdateChat(int layout, bool inputDisabled)
{
    // Both reads come first, as the step and the icons' hover test work from this record.
    Game_ReadKeyboardState(g_Chat.inputRecord);
    Game_ReadMouseState(g_Chat.inputRecord);
    Net_StepChat(layout, inputDisabled);
}

void Net_StepChat(int layout, bool inputDisabled)
{
    SChatWindowState& c = g_Chat;
    c.activeThisFrame = true;
    // The layout is settled first because AfterEdit and Buttons pick their rectangles by c.layout.
    if (c.layout != (layout == 1 ? 1 : 0)) {
        c.layout = layout == 1 ? 1 : 0;
        Net_ComputeChatLayouts();
    }
    Net_ReceiveChatLine();
    if (inputDisabled)
        return;
    const SInputState& in = c.inputRecord;
    if (Pressed(in.keyEnter)) {
        if (c.typing)
            SendInput();
        else
            StartTyping();
    } else if (c.typing) {
        // Left and right share one time stamp, and left wins when both are down.
        const bool left = Step(in.keyLeft, c.cursorStepAt, kCursorRepeatDelayMs, kCursorRepeatBackMs);
        const bool right = !left && Step(in.keyRight, c.cursorStepAt, kCursorRepeatDelayMs, kCursorRepeatBackMs);
        if (left && c.cursor > 0) {
            c.cursor = Eng_Utf8PrevChar(c.input, c.cursor);
            AfterEdit();
        } else if (right && c.cursor < c.input.size()) {
            c.cursor = Eng_Utf8NextChar(c.input, c.cursor);
            AfterEdit();
        }
    }
    Buttons(in);
    // These keys scroll during typing too. scroll stays between the first full view and the line
    // count: with 30 lines and a first position of 12, it runs from 12 to 30.
    const bool up = Step(in.keyUp, c.scrollStepAt, kScrollRepeatMs, 0);
    const bool down = !up && Step(in.keyDown, c.scrollStepAt, kScrollRepeatMs, 0);
    if (up || down) {
        if (c.hidden)
            Net_ShowChatLog();
        Net_ReviveChatLines();
        if (up)
            c.scroll = std::max(Net_GetFirstChatScroll(), c.scroll - 1);
        else
            c.scroll = std::min(int32_t(g_ChatLines.size()), c.scroll + 1);
    }
    if (g_FrameTickCount - c.caretToggledAt >= kCaretBlinkMs) {
        c.caretVisible = !c.caretVisible;
        c.caretToggledAt = g_FrameTickCount;
    }
}
