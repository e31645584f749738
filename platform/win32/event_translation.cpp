// SDL events to window messages: what the window procedure of the classic platform would receive.
#include "platform/win32/internal/event_translation.h"

#include <algorithm>
#include <string>

#include "platform/win32/key_state.h"
#include "platform/win32/timers.h"
#include "platform/win32/win_messages.h"

namespace {

// What must be remembered from one SDL event to the next. There is one such state for the process,
// and Win32_ResetEventTranslation puts it back to these defaults.
struct STranslationState {
    bool focused = true;            // the window starts active, as the engine assumes
    bool composing = false;         // an input-method composition is open
    bool activationPending = false; // focus came back and no click has arrived since
    uint32_t focusTime = 0;
};
STranslationState s_State;

// A click this soon after the window got the focus is the click that activated it.
constexpr uint32_t kActivationClickMs = 500;

// Reads the tracked key state, so a button change must be recorded before this call if the flags
// are to show it.
uint32_t MouseKeyFlags()
{
    uint32_t flags = 0;
    if (Win32_IsKeyDown(VK_LBUTTON))
        flags |= MK_LBUTTON;
    if (Win32_IsKeyDown(VK_RBUTTON))
        flags |= MK_RBUTTON;
    if (Win32_IsKeyDown(VK_MBUTTON))
        flags |= MK_MBUTTON;
    if (Win32_IsKeyDown(VK_SHIFT))
        flags |= MK_SHIFT;
    if (Win32_IsKeyDown(VK_CONTROL))
        flags |= MK_CONTROL;
    return flags;
}

// Code points of UTF-8 text as UTF-16 code units; a malformed sequence gives U+FFFD.
std::u16string Utf8ToUtf16(const char* text)
{
    std::u16string out;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        unsigned char c = *p;
        uint32_t cp = 0xFFFD;
        // The lead byte's top bits give the length. A stray continuation byte or an invalid lead
        // gives 0; that single byte is skipped and yields one U+FFFD.
        int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (length == 0) {
            ++p;
        } else {
            // The mask keeps the lead byte's payload. E2 82 AC has length 3 and mask 0x0F: the
            // value goes from 2 to 0x82 to 0x20AC.
            uint32_t value = length == 1 ? c : c & (0x7F >> length);
            int i = 1;
            // The terminating zero is not a continuation byte, so a sequence cut off at the end of
            // the text stops here and is not read past.
            for (; i < length && (p[i] & 0xC0) == 0x80; ++i)
                value = (value << 6) | (p[i] & 0x3F);
            // Smallest value that needs each length. It turns down overlong forms: C0 80 decodes
            // to 0, below 0x80, and gives U+FFFD.
            static const uint32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
            if (i == length && value >= kMinimum[length] && value <= 0x10FFFF &&
                (value < 0xD800 || value > 0xDFFF))
                cp = value;
            // Only the bytes that belonged to the sequence are skipped, so a good character right
            // after a broken one is kept.
            p += i;
        }
        if (cp >= 0x10000) {
            // Splits the value into a surrogate pair: U+1F600 leaves 0xF600, which gives D83D and
            // DE00.
            cp -= 0x10000;
            out.push_back(char16_t(0xD800 + (cp >> 10)));
            out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(char16_t(cp));
        }
    }
    return out;
}

// Records the key's new state, queues the key message and, for a press without Alt, the control
// character that the key stands for. Printable text comes separately, with SDL_TEXTINPUT.
void TranslateKey(HWND window, const SDL_KeyboardEvent& key)
{
    uint8_t vk = Win32_VirtualKeyFromSdl(key.keysym.scancode, key.keysym.sym);
    if (vk == 0)
        return;
    bool down = key.type == SDL_KEYDOWN;
    // Must be read before the new state is set; it is what tells a repeated press from the first
    // one.
    bool wasDown = Win32_IsKeyDown(vk);
    Win32_SetKeyDown(vk, down);
    uint8_t code = Win32_MessageKeyCode(vk);
    bool alt = Win32_IsKeyDown(VK_MENU);

    // lParam: repeat count 1, scan code, extended-key flag, Alt flag, previous state, transition.
    bool extended = vk == VK_RCONTROL || vk == VK_RMENU || vk == VK_INSERT || vk == VK_DELETE ||
                    vk == VK_HOME || vk == VK_END || vk == VK_PRIOR || vk == VK_NEXT ||
                    (vk >= VK_LEFT && vk <= VK_DOWN) || vk == VK_DIVIDE ||
                    key.keysym.scancode == SDL_SCANCODE_KP_ENTER;
    uint32_t lParam = 1u | ((uint32_t(key.keysym.scancode) & 0xFF) << 16);
    if (extended)
        lParam |= 1u << 24;
    // When Alt itself is released its state has just been cleared, so that case is tested by its
    // code.
    if (alt || (code == VK_MENU && !down))
        lParam |= 1u << 29;
    // A release reports the key as having been down, whatever was tracked. A first press has
    // neither bit 30 nor bit 31, a repeat has bit 30, and a release has both.
    if (wasDown || !down)
        lParam |= 1u << 30;
    if (!down)
        lParam |= 1u << 31;

    // Alt, F10 and keys pressed with Alt held go out as system key messages.
    bool system = alt || code == VK_MENU || code == VK_F10;
    uint32_t message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN)
                            : (system ? WM_SYSKEYUP : WM_KEYUP);
    Win32_EnqueueMessage(window, message, code, int32_t(lParam));
    if (!down || alt)
        return;

    // The characters that keys give without text input: Backspace, Tab, Enter, Escape, and the
    // control characters of Ctrl with a letter.
    bool ctrl = Win32_IsKeyDown(VK_CONTROL);
    uint32_t ch = 0;
    if (code == VK_BACK)
        ch = ctrl ? 0x7F : 0x08;
    else if (code == VK_TAB && !ctrl)
        ch = 0x09;
    else if (code == VK_RETURN)
        ch = ctrl ? 0x0A : 0x0D;
    else if (code == VK_ESCAPE)
        ch = 0x1B;
    else if (ctrl && code >= 'A' && code <= 'Z')
        ch = uint32_t(code - 'A' + 1);
    // Zero means that the key has no control character. Ctrl with C gives 'C' - 'A' + 1, which is
    // 3.
    if (ch)
        Win32_EnqueueMessage(window, WM_CHAR, ch, int32_t(lParam));
}

void TranslateButton(HWND window, const SDL_MouseButtonEvent& button)
{
    uint8_t vk = button.button == SDL_BUTTON_LEFT     ? VK_LBUTTON
                 : button.button == SDL_BUTTON_RIGHT  ? VK_RBUTTON
                 : button.button == SDL_BUTTON_MIDDLE ? VK_MBUTTON
                                                      : 0;
    // Other mouse buttons give no message and leave the tracked cursor alone.
    if (vk == 0)
        return;
    bool down = button.type == SDL_MOUSEBUTTONDOWN;
    Win32_SetTrackedCursor(button.x, button.y);
    uint32_t message;
    // SDL counts quick clicks onward (1, 2, 3), so each press from the second on is sent as a
    // double click.
    if (vk == VK_LBUTTON)
        message = down ? (button.clicks >= 2 ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN) : WM_LBUTTONUP;
    else if (vk == VK_RBUTTON)
        message = down ? (button.clicks >= 2 ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN) : WM_RBUTTONUP;
    else
        message = down ? (button.clicks >= 2 ? WM_MBUTTONDBLCLK : WM_MBUTTONDOWN) : WM_MBUTTONUP;

    if (down) {
        // The click may arrive before the focus event or after it; the first test covers one
        // order, the pending flag the other. With focus at 1000 ms, a first press at 1300
        // activates and one at 1600 does not. A press clears the flag, so a second one does not
        // activate again.
        bool activating = !s_State.focused ||
                          (s_State.activationPending &&
                           GetTickCount() - s_State.focusTime <= kActivationClickMs);
        s_State.activationPending = false;
        if (activating)
            Win32_EnqueueMessage(window, WM_MOUSEACTIVATE, 0,
                                 MAKELPARAM(int32_t(HTCLIENT), int32_t(message)));
    }
    // The state changes before the flags are built: a press message includes its own button and a
    // release message does not.
    Win32_SetKeyDown(vk, down);
    Win32_EnqueueMessage(window, message, MouseKeyFlags(), MAKELPARAM(button.x, button.y));
}

void TranslateWindowEvent(HWND window, const SDL_WindowEvent& event)
{
    switch (event.event) {
    // On gaining focus the application is told before the window, on losing it the window before
    // the application. The time is kept for TranslateButton to recognise the activating click.
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        s_State.focused = true;
        s_State.activationPending = true;
        s_State.focusTime = GetTickCount();
        Win32_EnqueueMessage(window, WM_ACTIVATEAPP, 1, 0);
        Win32_EnqueueMessage(window, WM_ACTIVATE, WA_ACTIVE, 0);
        Win32_EnqueueMessage(window, WM_SETFOCUS, 0, 0);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        s_State.focused = false;
        s_State.activationPending = false;
        Win32_EnqueueMessage(window, WM_ACTIVATE, WA_INACTIVE, 0);
        Win32_EnqueueMessage(window, WM_ACTIVATEAPP, 0, 0);
        Win32_EnqueueMessage(window, WM_KILLFOCUS, 0, 0);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        Win32_EnqueueMessage(window, WM_CLOSE, 0, 0);
        break;
    default:
        break;
    }
}

} // namespace

// Finds the window by the event's SDL id and queues the matching messages for it. Without a known
// window, input is dropped and the key state stays as it was.
void Win32_TranslateSdlEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        // The last window closed, or the process was asked to end (SIGINT, SIGTERM).
        if (HWND window = Win32_WindowForSdlId(0))
            Win32_EnqueueMessage(window, WM_CLOSE, 0, 0);
        break;
    case SDL_WINDOWEVENT:
        if (HWND window = Win32_WindowForSdlId(event.window.windowID))
            TranslateWindowEvent(window, event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (HWND window = Win32_WindowForSdlId(event.key.windowID))
            TranslateKey(window, event.key);
        break;
    case SDL_TEXTEDITING:
        // Empty editing text means that the composition is over, so text that follows counts as
        // typed.
        s_State.composing = event.edit.text[0] != '\0';
        break;
    case SDL_TEXTINPUT:
        if (HWND window = Win32_WindowForSdlId(event.text.windowID)) {
            // Text committed from a composition is an input-method result (WM_IME_CHAR, which
            // the default handling passes on as WM_CHAR); typed text arrives as WM_CHAR.
            uint32_t message = s_State.composing ? WM_IME_CHAR : WM_CHAR;
            // The message is chosen before the flag is cleared, so all units of this text go out
            // alike and the next text starts as typed.
            s_State.composing = false;
            for (char16_t unit : Utf8ToUtf16(event.text.text))
                Win32_EnqueueMessage(window, message, unit, 1);
        }
        break;
    case SDL_MOUSEMOTION:
        if (HWND window = Win32_WindowForSdlId(event.motion.windowID)) {
            Win32_SetTrackedCursor(event.motion.x, event.motion.y);
            Win32_EnqueueMessage(window, WM_MOUSEMOVE, MouseKeyFlags(),
                                 MAKELPARAM(event.motion.x, event.motion.y));
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (HWND window = Win32_WindowForSdlId(event.button.windowID))
            TranslateButton(window, event.button);
        break;
    case SDL_MOUSEWHEEL:
        if (HWND window = Win32_WindowForSdlId(event.wheel.windowID)) {
            int notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y
                                                                          : event.wheel.y;
            // A purely horizontal movement has no vertical notches and sends nothing.
            if (notches == 0)
                break;
            // A burst of notches must not wrap the 16-bit delta into the other direction.
            int delta = std::clamp(notches * WHEEL_DELTA, -32768, 32767);
            // The wheel message carries the screen position, unlike the move and button messages,
            // which carry the position in the window.
            POINT cursor;
            GetCursorPos(&cursor);
            // The delta goes into the high word and the flags into the low one. One notch down
            // with the left button held is -120, or 0xFF88, and gives 0xFF880001.
            uint32_t wParam = ((uint32_t(int16_t(delta)) & 0xFFFF) << 16) | MouseKeyFlags();
            Win32_EnqueueMessage(window, WM_MOUSEWHEEL, wParam, MAKELPARAM(cursor.x, cursor.y));
        }
        break;
    default:
        break;
    }
}

void Win32_ResetEventTranslation()
{
    s_State = STranslationState{};
}
