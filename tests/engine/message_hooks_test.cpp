/*
 * Feeds messages to the engine's window procedure and checks which hooks run, in what order, and
 * how the input and activity globals change. Most tests call Eng_WindowProc directly with a null
 * window; the close test opens a headless window and runs the message pump. Hooks report through
 * the shared g_Calls list, and the fixture resets that list, the hook table and the engine flags
 * because they are all globals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/app_shell.h"
#include "engine/input/direct_input.h"
#include "engine/message_pump.h"
#include "platform/win32/headless.h"
#include "platform/win32/key_state.h"
#include "platform/win32/message_queue.h"
#include "platform/win32/win_messages.h"
#include "platform/win32/window.h"

namespace {

std::vector<int> g_Calls;

// Each N makes a separate plain function, so the hooks can be told apart. The hook and its wParam
// share one number: hook 3 with VK_SPACE (32) records 3032, which is unambiguous while wParam
// stays below 1000.
template <int N>
void Record(uint32_t wParam, int32_t)
{
    g_Calls.push_back(N * 1000 + int(wParam));
}

// Leaves -1 as its own mark before it changes the hook table in the middle of a dispatch.
void AddsAnotherHook(uint32_t, int32_t)
{
    g_Calls.push_back(-1);
    Eng_AddMessageHook(WM_KEYDOWN, Record<9>);
}

class MessageHooks : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_Calls.clear();
        Eng_ClearMessageHooks();
        Win32_SetHeadless(true);
        g_FrameRate = 0;
        g_Running = 1;
        g_WindowActive = 1;
        g_MouseState = SMouseState{};
    }
    void TearDown() override
    {
        Eng_ClearMessageHooks();
        Win32_ReleaseWindows();
        Win32_ResetKeyState();
        g_WindowHandle = nullptr;
        g_FrameRate = 60;
        g_Running = 1;
        g_WindowActive = 1;
    }
    HWND OpenWindow()
    {
        // EXPECT is used because gtest's ASSERT macros need a function returning void; the caller
        // has to check the handle.
        EXPECT_TRUE(Eng_CreateMainWindow());
        return g_WindowHandle;
    }
};

} // namespace

TEST_F(MessageHooks, RunInRegistrationOrderForTheirOwnMessageOnly)
{
    Eng_AddMessageHook(WM_KEYDOWN, Record<1>);
    Eng_AddMessageHook(WM_KEYUP, Record<2>);
    Eng_AddMessageHook(WM_KEYDOWN, Record<3>);
    Eng_WindowProc(nullptr, WM_KEYDOWN, VK_SPACE, 0);
    Eng_WindowProc(nullptr, WM_KEYUP, VK_SPACE, 0);
    // Hook 2 was registered second but comes last, because its message was sent last.
    EXPECT_EQ(g_Calls, (std::vector<int>{1032, 3032, 2032}));
}

TEST_F(MessageHooks, TableHoldsSixtyFourHooks)
{
    for (int i = 0; i < kMaxMessageHooks; ++i)
        ASSERT_EQ(Eng_AddMessageHook(WM_CHAR, Record<1>), 1) << i;
    // A full table refuses the hook with 0. The count below then finds no 2000 + 'a' = 2097, so
    // the refused hook was not stored over another.
    EXPECT_EQ(Eng_AddMessageHook(WM_CHAR, Record<2>), 0);
    EXPECT_EQ(g_MessageHookCount, kMaxMessageHooks);
    Eng_WindowProc(nullptr, WM_CHAR, 'a', 0);
    EXPECT_EQ(g_Calls.size(), size_t(kMaxMessageHooks));
    EXPECT_EQ(std::count(g_Calls.begin(), g_Calls.end(), 2000 + 'a'), 0);
}

TEST_F(MessageHooks, AHookAddedByAHookRunsForTheSameMessage)
{
    Eng_AddMessageHook(WM_KEYDOWN, AddsAnotherHook);
    Eng_WindowProc(nullptr, WM_KEYDOWN, 'A', 0);
    // The new hook runs within the same dispatch, so the loop must see the table grow while it is
    // running.
    EXPECT_EQ(g_Calls, (std::vector<int>{-1, 9000 + 'A'}));
}

TEST_F(MessageHooks, AltAloneIsSwallowedBeforeTheHooks)
{
    Eng_AddMessageHook(WM_SYSKEYDOWN, Record<1>);
    // Bit 29 of lParam tells that Alt is held. Alt on its own returns 0 without reaching a hook,
    // while Alt with X gets through.
    EXPECT_EQ(Eng_WindowProc(nullptr, WM_SYSKEYDOWN, VK_MENU, 1 << 29), 0);
    EXPECT_TRUE(g_Calls.empty());
    Eng_WindowProc(nullptr, WM_SYSKEYDOWN, 'X', 1 << 29);
    EXPECT_EQ(g_Calls, (std::vector<int>{1000 + 'X'}));
}

TEST_F(MessageHooks, WheelDeltasAddUpSigned)
{
    // The delta is a signed 16-bit number in the high word, above the button flags. -120 is packed
    // as 0xFF88 and would add 65416 if read unsigned; 3 × 120 - 120 gives 240.
    auto wheel = [](int delta) { return (uint32_t(uint16_t(int16_t(delta))) << 16) | MK_LBUTTON; };
    for (int d : {120, 120, 120, -120})
        Eng_WindowProc(nullptr, WM_MOUSEWHEEL, wheel(d), 0);
    EXPECT_EQ(Eng_GetMouseState().wheel, 240);
}

TEST_F(MessageHooks, DeactivationClearsTheActiveFlagAndActivationSetsIt)
{
    Eng_WindowProc(nullptr, WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_EQ(Eng_IsWindowActive(), 0);
    EXPECT_GE(Win32_GetCursorDisplayCount(), 0); // the system cursor shows while inactive
    Eng_WindowProc(nullptr, WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(Eng_IsWindowActive(), 0); // activation itself does nothing
    // The active flag is set by WM_ACTIVATEAPP with 1, and either kind of deactivation clears it.
    Eng_WindowProc(nullptr, WM_ACTIVATEAPP, 1, 0);
    EXPECT_EQ(Eng_IsWindowActive(), 1);
    Eng_WindowProc(nullptr, WM_ACTIVATEAPP, 0, 0);
    EXPECT_EQ(Eng_IsWindowActive(), 0);
}

TEST_F(MessageHooks, CloseRequestEndsThePumpAfterTheWindowIsDestroyed)
{
    Eng_AddMessageHook(WM_DESTROY, Record<1>);
    HWND window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_LT(Win32_GetCursorDisplayCount(), 0); // hidden over the game from creation on
    // The pump returns 1 while the game should go on and 0 once the close request has been carried
    // out.
    EXPECT_EQ(Eng_PumpMessages(), 1);

    Eng_RequestClose();
    EXPECT_EQ(g_QuitRequested, 1);
    EXPECT_EQ(Eng_PumpMessages(), 0);
    EXPECT_EQ(g_WindowHandle, nullptr);
    // Uses the local copy of the handle, since the global one has been cleared by now.
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(g_Calls.empty());
    EXPECT_EQ(Eng_GetLastMessageWParam(), 0u);
    // The fixture does not reset this flag, so the test has to, or the next one would start with a
    // quit pending.
    g_QuitRequested = 0;
}
