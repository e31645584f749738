/*
 * Feeds hand-made SDL events through the Win32 layer and checks the window messages and key state
 * that come out. The fixture opens a headless window whose procedure writes each message to a
 * global list, and Feed translates a batch of events, drains the queue and hands that list back.
 * Key state lives outside the window and carries over from one Feed to the next within a test, so
 * a modifier pressed in one batch still counts in the following one. A separate test checks the
 * key code table without any window.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/win32/headless.h"
#include "platform/win32/internal/event_translation.h"
#include "platform/win32/key_state.h"
#include "platform/win32/message_queue.h"
#include "platform/win32/win_messages.h"
#include "platform/win32/window.h"

namespace {

struct SSeen {
    uint32_t message;
    uint32_t wParam;
    int32_t lParam;
};
// Global because a window procedure is a plain function with no access to the fixture. Feed
// empties it after each batch.
std::vector<SSeen> g_Seen;

// Records first and then calls the default procedure, so a message shows up ahead of whatever its
// default handling causes. The close tests depend on that default handling to destroy the window.
int32_t RecordingProc(HWND window, uint32_t message, uint32_t wParam, int32_t lParam)
{
    if (message != WM_CREATE)
        g_Seen.push_back({message, wParam, lParam});
    return DefWindowProcW(window, message, wParam, lParam);
}

// A headless main window whose procedure records every message; the tests feed it SDL events.
class WindowMessages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Headless mode has to be on before the window is created.
        Win32_SetHeadless(true);
        SWindowDesc desc;
        desc.clientWidth = 1280;
        desc.clientHeight = 720;
        desc.windowed = true;
        window = Win32_CreateMainWindow(desc, RecordingProc);
        ASSERT_NE(window, nullptr);
        // Drops whatever was recorded while the window was being created, so the first Feed
        // returns only what its own events caused.
        g_Seen.clear();
    }
    void TearDown() override
    {
        Win32_ReleaseWindows();
        // A test may end with keys or buttons still held; without the reset the next test would
        // start with them down.
        Win32_ResetKeyState();
    }
    // Translates the events and dispatches everything the queue then holds.
    std::vector<SSeen> Feed(std::initializer_list<SDL_Event> events)
    {
        // The whole batch is translated before anything is dispatched, so the procedure runs when
        // the key state already reflects the last event.
        for (const SDL_Event& e : events)
            Win32_TranslateSdlEvent(e);
        MSG msg;
        // Runs until the queue is empty, so messages posted during dispatch are handled in the
        // same call: this is how Alt+F4 yields its WM_CLOSE in one Feed. WM_QUIT is taken off the
        // queue but not dispatched, as it belongs to no window.
        while (PeekMessageW(&msg))
            if (msg.message != WM_QUIT)
                DispatchMessageW(&msg);
        std::vector<SSeen> seen;
        seen.swap(g_Seen);
        return seen;
    }
    // The modifier field is not filled in, so a test that needs Shift, Ctrl or Alt sends that
    // key's own press first.
    static SDL_Event Key(bool down, SDL_Scancode sc, SDL_Keycode sym, bool repeat = false)
    {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.scancode = sc;
        e.key.keysym.sym = sym;
        return e;
    }
    static SDL_Event Text(const char* utf8)
    {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event holds a fixed-size buffer; longer text would be cut to fit, with its
        // terminator kept.
        SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
        return e;
    }
    static SDL_Event Window(SDL_WindowEventID id)
    {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = Uint8(id);
        return e;
    }
    // A clicks value of 2 marks the second press of a double click.
    static SDL_Event Button(bool down, Uint8 button, int x, int y, int clicks = 1)
    {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        e.button.clicks = Uint8(clicks);
        return e;
    }
    HWND window = nullptr;
};

// Keeps only the message numbers, so that one comparison checks both the order and the absence of
// extra messages.
std::vector<uint32_t> Messages(const std::vector<SSeen>& seen)
{
    std::vector<uint32_t> out;
    for (const SSeen& s : seen)
        out.push_back(s.message);
    return out;
}

} // namespace

TEST(VirtualKeys, SdlKeysMapToTheirVirtualKeyCodes)
{
    struct Row {
        SDL_Scancode sc;
        SDL_Keycode sym;
        uint8_t vk;
    };
    // Left and right modifiers keep separate codes here, and both Enter keys share one. A key with
    // no counterpart in the table, such as mute, gives 0.
    const Row rows[] = {
        {SDL_SCANCODE_A, SDLK_a, 'A'},
        {SDL_SCANCODE_Q, SDLK_a, 'A'}, // a French layout's A key: the symbol decides
        {SDL_SCANCODE_0, SDLK_0, '0'},
        {SDL_SCANCODE_9, SDLK_9, '9'},
        {SDL_SCANCODE_UP, SDLK_UP, VK_UP},
        {SDL_SCANCODE_DOWN, SDLK_DOWN, VK_DOWN},
        {SDL_SCANCODE_LEFT, SDLK_LEFT, VK_LEFT},
        {SDL_SCANCODE_RIGHT, SDLK_RIGHT, VK_RIGHT},
        {SDL_SCANCODE_RETURN, SDLK_RETURN, VK_RETURN},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, VK_RETURN},
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, VK_ESCAPE},
        {SDL_SCANCODE_TAB, SDLK_TAB, VK_TAB},
        {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, VK_BACK},
        {SDL_SCANCODE_PAUSE, SDLK_PAUSE, VK_PAUSE},
        {SDL_SCANCODE_SPACE, SDLK_SPACE, VK_SPACE},
        {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, VK_LSHIFT},
        {SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, VK_RSHIFT},
        {SDL_SCANCODE_LCTRL, SDLK_LCTRL, VK_LCONTROL},
        {SDL_SCANCODE_RALT, SDLK_RALT, VK_RMENU},
        {SDL_SCANCODE_F1, SDLK_F1, VK_F1},
        {SDL_SCANCODE_F12, SDLK_F12, 0x7B},
        {SDL_SCANCODE_KP_0, SDLK_KP_0, VK_NUMPAD0},
        {SDL_SCANCODE_KP_9, SDLK_KP_9, 0x69},
        {SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, VK_PRIOR},
        {SDL_SCANCODE_DELETE, SDLK_DELETE, VK_DELETE},
        {SDL_SCANCODE_MINUS, SDLK_MINUS, VK_OEM_MINUS},
        {SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, VK_OEM_3},
        {SDL_SCANCODE_MUTE, SDLK_MUTE, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Win32_VirtualKeyFromSdl(r.sc, r.sym), r.vk) << SDL_GetScancodeName(r.sc);
    // Messages carry the general code for Shift, Ctrl and Alt, so left and right are folded
    // together here; other codes pass through unchanged.
    EXPECT_EQ(Win32_MessageKeyCode(VK_RSHIFT), VK_SHIFT);
    EXPECT_EQ(Win32_MessageKeyCode(VK_LCONTROL), VK_CONTROL);
    EXPECT_EQ(Win32_MessageKeyCode(VK_RMENU), VK_MENU);
    EXPECT_EQ(Win32_MessageKeyCode('A'), 'A');
}

TEST_F(WindowMessages, KeysArriveWithVirtualKeysAndTheStateFollows)
{
    auto seen = Feed({Key(true, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT),
                      Key(true, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, true),
                      Key(true, SDL_SCANCODE_RETURN, SDLK_RETURN)});
    // Shift types nothing, so the only WM_CHAR comes from Return, right after its key-down.
    ASSERT_EQ(Messages(seen), (std::vector<uint32_t>{WM_KEYDOWN, WM_KEYDOWN, WM_KEYDOWN, WM_CHAR}));
    EXPECT_EQ(seen[0].wParam, VK_SHIFT);
    EXPECT_EQ(uint32_t(seen[0].lParam) & (1u << 30), 0u); // first press
    EXPECT_NE(uint32_t(seen[1].lParam) & (1u << 30), 0u); // auto-repeat: was down
    EXPECT_EQ(seen[2].wParam, VK_RETURN);
    EXPECT_EQ(seen[3].wParam, 0x0Du); // Enter also types a carriage return
    // The top bit means the key is down now. One left Shift press sets both the general and the
    // left code, and leaves the right one at 0.
    EXPECT_NE(GetAsyncKeyState(VK_SHIFT) & 0x8000, 0);
    EXPECT_NE(GetAsyncKeyState(VK_LSHIFT) & 0x8000, 0);
    EXPECT_EQ(GetAsyncKeyState(VK_RSHIFT), 0);

    seen = Feed({Key(false, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT)});
    ASSERT_EQ(Messages(seen), (std::vector<uint32_t>{WM_KEYUP}));
    // Bit 31 of lParam is the transition flag, set on a release.
    EXPECT_NE(uint32_t(seen[0].lParam) & (1u << 31), 0u);
    EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 0);
}

// A key pressed and released in one pass of the pump is up, but remembered as pressed until the
// presses are cleared; auto-repeat and releases are no new presses.
TEST_F(WindowMessages, APressIsRememberedUntilThePressesAreCleared)
{
    Feed({Key(true, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), Key(false, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE),
          Key(true, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT)});
    EXPECT_EQ(GetAsyncKeyState(VK_ESCAPE), 0);
    EXPECT_TRUE(Win32_WasKeyPressed(VK_ESCAPE));
    EXPECT_TRUE(Win32_WasKeyPressed(VK_SHIFT)); // either key of the pair
    EXPECT_FALSE(Win32_WasKeyPressed(VK_RETURN));
    // Right Shift is still held at this point. Clearing forgets the presses but does not release
    // the key, so the repeat that follows must not count as a new one.
    Win32_ClearKeyPresses();
    Feed({Key(true, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, true),
          Key(false, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT)});
    EXPECT_FALSE(Win32_WasKeyPressed(VK_ESCAPE));
    EXPECT_FALSE(Win32_WasKeyPressed(VK_SHIFT));
}

TEST_F(WindowMessages, AltMakesSystemKeysAndAltF4Closes)
{
    auto seen = Feed({Key(true, SDL_SCANCODE_LALT, SDLK_LALT), Key(true, SDL_SCANCODE_X, SDLK_x)});
    // With Alt held, X arrives as a system key and no character message follows.
    ASSERT_EQ(Messages(seen), (std::vector<uint32_t>{WM_SYSKEYDOWN, WM_SYSKEYDOWN}));
    EXPECT_EQ(seen[0].wParam, VK_MENU);
    EXPECT_EQ(seen[1].wParam, uint32_t('X'));
    // Bit 29 of lParam is the context code, set while Alt is down.
    EXPECT_NE(uint32_t(seen[1].lParam) & (1u << 29), 0u);

    // Alt was not released in the first batch, so it still applies to F4 here.
    seen = Feed({Key(true, SDL_SCANCODE_F4, SDLK_F4)});
    // The default handling of Alt+F4 posts WM_CLOSE, whose default destroys the window.
    EXPECT_EQ(Messages(seen), (std::vector<uint32_t>{WM_SYSKEYDOWN, WM_CLOSE, WM_DESTROY}));
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(WindowMessages, TypedTextBecomesUtf16CodeUnits)
{
    // "é" is one unit, "😀" a surrogate pair, a stray continuation byte the replacement char.
    auto seen = Feed({Text("a\xC3\xA9\xF0\x9F\x98\x80\x80")});
    std::vector<uint32_t> units;
    for (const SSeen& s : seen) {
        EXPECT_EQ(s.message, WM_CHAR);
        units.push_back(s.wParam);
    }
    EXPECT_EQ(units, (std::vector<uint32_t>{'a', 0xE9, 0xD83D, 0xDE00, 0xFFFD}));
}

TEST_F(WindowMessages, ComposedTextArrivesAsImeCharsThenAsChars)
{
    SDL_Event editing{};
    editing.type = SDL_TEXTEDITING;
    SDL_strlcpy(editing.edit.text, "\xE3\x81\x8B", sizeof editing.edit.text);
    auto seen = Feed({editing, Text("\xE6\xBC\xA2")}); // U+6F22
    // The editing event sends no message itself, but the text after it now arrives as WM_IME_CHAR
    // first. Plain typed text, as in the test above, gives WM_CHAR alone.
    ASSERT_EQ(Messages(seen), (std::vector<uint32_t>{WM_IME_CHAR, WM_CHAR}));
    EXPECT_EQ(seen[0].wParam, 0x6F22u);
    EXPECT_EQ(seen[1].wParam, 0x6F22u);
}

TEST_F(WindowMessages, CtrlWithALetterTypesItsControlCharacter)
{
    auto seen = Feed({Key(true, SDL_SCANCODE_LCTRL, SDLK_LCTRL), Key(true, SDL_SCANCODE_V, SDLK_v)});
    ASSERT_EQ(Messages(seen), (std::vector<uint32_t>{WM_KEYDOWN, WM_KEYDOWN, WM_CHAR}));
    // V is the 22nd letter, and no text event was fed: the character comes from the key press
    // itself.
    EXPECT_EQ(seen[2].wParam, 22u);
}

TEST_F(WindowMessages, WheelCarriesTheSignedDeltaInTheHighWord)
{
    SDL_Event forward{}, back{}, flipped{};
    forward.type = back.type = flipped.type = SDL_MOUSEWHEEL;
    forward.wheel.y = 2;
    back.wheel.y = -1;
    flipped.wheel.y = 1;
    flipped.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    auto seen = Feed({forward, back, flipped});
    ASSERT_EQ(seen.size(), 3u);
    // One notch is 120, so 2 notches give 240. A flipped wheel reports the opposite sign, so its
    // +1 comes out as -120, the same as a plain -1.
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(seen[0].wParam), 240);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(seen[1].wParam), -120);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(seen[2].wParam), -120);
}

TEST_F(WindowMessages, FocusChangesArriveInTheClassicOrder)
{
    auto seen = Feed({Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_GAINED)});
    // The two directions are not mirror images: on loss WM_ACTIVATE comes before WM_ACTIVATEAPP,
    // on gain after it. The focus message is last both times.
    EXPECT_EQ(Messages(seen), (std::vector<uint32_t>{WM_ACTIVATE, WM_ACTIVATEAPP, WM_KILLFOCUS,
                                                     WM_ACTIVATEAPP, WM_ACTIVATE, WM_SETFOCUS}));
    EXPECT_EQ(seen[0].wParam, WA_INACTIVE);
    EXPECT_EQ(seen[1].wParam, 0u);
    EXPECT_EQ(seen[3].wParam, 1u);
}

TEST_F(WindowMessages, OnlyTheClickThatActivatesTheWindowIsAMouseActivation)
{
    auto seen = Feed({Window(SDL_WINDOWEVENT_FOCUS_GAINED), Button(true, SDL_BUTTON_LEFT, 10, 20),
                      Button(false, SDL_BUTTON_LEFT, 10, 20),
                      Button(true, SDL_BUTTON_LEFT, 10, 20, 2)});
    // WM_MOUSEACTIVATE comes once, before the first press after the focus gain. The second press,
    // with 2 clicks, becomes a double-click message and brings no further activation.
    EXPECT_EQ(Messages(seen),
              (std::vector<uint32_t>{WM_ACTIVATEAPP, WM_ACTIVATE, WM_SETFOCUS, WM_MOUSEACTIVATE,
                                     WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK}));
    // x sits in the low word and y in the high one: 10 + 20 * 65536 = 1310730.
    EXPECT_EQ(seen[4].lParam, MAKELPARAM(10, 20));
    // The batch ends on a press with no release, so the left button still counts as down.
    EXPECT_NE(GetKeyState(VK_LBUTTON) & 0x8000, 0);
}

TEST_F(WindowMessages, QuitEventClosesTheWindowAndDestroyedWindowsGetNothing)
{
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Both quit events are translated before the first is dispatched, yet the procedure gets a
    // single WM_CLOSE.
    auto seen = Feed({quit, quit});
    EXPECT_EQ(Messages(seen), (std::vector<uint32_t>{WM_CLOSE, WM_DESTROY}));
    // Posting to the destroyed window reports failure.
    EXPECT_FALSE(PostMessageW(window, WM_USER, 0, 0));
}
