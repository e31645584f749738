#include <gtest/gtest.h>

#include <vector>

#include "engine/app_shell.h"
#include "engine/input/direct_input.h"
#include "engine/message_pump.h"
#include "platform/win32/headless.h"
#include "platform/win32/input_injection.h"
#include "platform/win32/key_state.h"
#include "platform/win32/win_messages.h"
#include "platform/win32/window.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"

namespace {

// A headless main window of 1280 x 720 at the screen's origin, window active.
class InputRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        Win32_SetHeadless(true);
        Eng_SetClientSize(1280, 720);
        Eng_SetWindowed(1);
        ASSERT_TRUE(Eng_CreateMainWindow());
        g_WindowActive = 1;
        g_MouseState = SMouseState{};
        g_LastWheelValue = 0;
        g_MouseActivated = 0;
        g_BorderlessMode = 0;
        g_ResolutionWidth = 1280;
        g_ResolutionHeight = 720;
        g_FrameTickCount = 10000;
    }
    void TearDown() override
    {
        Win32_ReleaseWindows();
        Win32_ResetKeyState();
        g_WindowHandle = nullptr;
        g_WindowActive = 1;
        g_BorderlessMode = 0;
    }
    static void Update(SInputState& in)
    {
        Game_ReadMouseState(in);
        Game_ReadKeyboardState(in);
    }
};

} // namespace

TEST(InputStep, FourStatesTellPressesAndReleasesFromHeldAndIdle)
{
    struct Row {
        int32_t old;
        bool down;
        int32_t next;
    };
    const Row rows[] = {{0, true, 3}, {1, true, 3}, {2, true, 2}, {3, true, 2},
                        {0, false, 0}, {1, false, 0}, {2, false, 1}, {3, false, 1}};
    for (const Row& r : rows)
        EXPECT_EQ(Game_StepInputState(r.old, r.down), r.next) << r.old << " " << r.down;
}

TEST_F(InputRecords, AHeldKeyReadsPressedHeldHeldThenReleasedThenUp)
{
    SInputState in;
    std::vector<int32_t> seen;
    Win32_InjectKeyState(VK_RETURN, true);
    for (int i = 0; i < 3; ++i) {
        Update(in);
        seen.push_back(in.keyEnter);
    }
    Win32_InjectKeyState(VK_RETURN, false);
    for (int i = 0; i < 2; ++i) {
        Update(in);
        seen.push_back(in.keyEnter);
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{3, 2, 2, 1, 0}));
    EXPECT_EQ(in.keyEscape, 0);

    // Set down and up again between two updates without the message stream: never seen.
    Win32_InjectKeyState(VK_RETURN, true);
    Win32_InjectKeyState(VK_RETURN, false);
    Update(in);
    EXPECT_EQ(in.keyEnter, 0);
}

// A tap whose press and release the message pump saw between two updates (a quick finger, or a
// tool that sends both at once) is a press of the next update and a release of the one after; every
// record read in that update sees the press. Keys and buttons alike.
TEST_F(InputRecords, ATapBetweenTwoUpdatesIsAPressThenARelease)
{
    SInputState first, second;
    Update(first);
    Win32_InjectKeyTap(VK_ESCAPE);
    Win32_InjectKeyTap(VK_LBUTTON);
    std::vector<int32_t> escape, button;
    for (int i = 0; i < 3; ++i) {
        Update(first);
        Update(second);
        Win32_ClearKeyPresses(); // the main loop, after each scene update
        escape.push_back(first.keyEscape);
        button.push_back(first.leftButton);
        if (i == 0) {
            EXPECT_EQ(second.keyEscape, INPUT_PRESSED);
        }
    }
    EXPECT_EQ(escape, (std::vector<int32_t>{3, 1, 0}));
    EXPECT_EQ(button, (std::vector<int32_t>{3, 1, 0}));
}

// The readers skip asking for each key while none is down or pressed: what goes up or down
// again, or twice, leaves the others as they are.
TEST_F(InputRecords, AKeyReadsTheSameWhateverTheOthersDo)
{
    SInputState in;
    Win32_InjectKeyState(VK_UP, true);
    Win32_InjectKeyState(VK_UP, true); // down again: still one key
    Win32_InjectKeyState(VK_TAB, true);
    Win32_InjectKeyState(VK_TAB, false);
    Update(in);
    EXPECT_EQ(in.keyUp, INPUT_PRESSED);
    EXPECT_EQ(in.keyTab, INPUT_UP);
    Win32_InjectKeyState(VK_RBUTTON, true);
    Win32_InjectKeyState(VK_UP, false);
    Update(in);
    EXPECT_EQ(in.keyUp, INPUT_RELEASED);
    EXPECT_EQ(in.rightButton, INPUT_PRESSED);
    Win32_InjectKeyState(VK_RBUTTON, false);
    Update(in);
    EXPECT_EQ(in.rightButton, INPUT_RELEASED);
    EXPECT_FALSE(Win32_IsAnyKeyDownOrPressed());

    Win32_InjectKeyState(VK_DOWN, true);
    Win32_ResetKeyState();
    EXPECT_FALSE(Win32_IsAnyKeyDownOrPressed());
    Win32_InjectKeyTap(VK_PAUSE);
    EXPECT_TRUE(Win32_IsAnyKeyDownOrPressed());
    Win32_ClearKeyPresses();
    EXPECT_FALSE(Win32_IsAnyKeyDownOrPressed());
}

TEST_F(InputRecords, EveryKeyAndButtonHasItsField)
{
    const int keys[] = {VK_RIGHT, VK_LEFT, VK_UP, VK_DOWN, VK_SHIFT, VK_CONTROL,
                        VK_PAUSE, VK_ESCAPE, VK_RETURN, VK_TAB, VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
    for (int vk : keys)
        Win32_InjectKeyState(vk, true);
    SInputState in;
    Update(in);
    const int32_t fields[] = {in.keyRight, in.keyLeft, in.keyUp, in.keyDown, in.keyShift,
                              in.keyCtrl, in.keyPause, in.keyEscape, in.keyEnter, in.keyTab,
                              in.leftButton, in.rightButton, in.middleButton};
    for (int32_t f : fields)
        EXPECT_EQ(f, INPUT_PRESSED);
}

TEST_F(InputRecords, AnInactiveWindowReleasesKeysButFreezesTheMouse)
{
    SInputState in;
    Win32_InjectCursorPos(100, 200);
    Win32_InjectKeyState(VK_LEFT, true);
    Win32_InjectKeyState(VK_LBUTTON, true);
    Update(in);
    Update(in);
    ASSERT_EQ(in.keyLeft, INPUT_HELD);
    ASSERT_EQ(in.leftButton, INPUT_HELD);

    g_WindowActive = 0;
    Win32_InjectCursorPos(300, 400);
    Update(in);
    EXPECT_EQ(in.keyLeft, INPUT_RELEASED);
    EXPECT_EQ(in.leftButton, INPUT_HELD);
    EXPECT_EQ(in.mouseX, 100);
    EXPECT_EQ(in.mouseY, 200);
    Update(in);
    EXPECT_EQ(in.keyLeft, INPUT_UP);
    EXPECT_EQ(in.leftButton, INPUT_HELD);
}

TEST_F(InputRecords, PositionIsCopiedToBothPairsWithTheMovement)
{
    SInputState in;
    Win32_InjectCursorPos(10, 20);
    Update(in);
    Win32_InjectCursorPos(13, 16);
    Update(in);
    EXPECT_EQ(in.mouseX, 13);
    EXPECT_EQ(in.pointerX, 13);
    EXPECT_EQ(in.mouseY, 16);
    EXPECT_EQ(in.pointerY, 16);
    EXPECT_EQ(in.mouseMove, 7);
}

// A record left at rest over a still pointer is not read again in full, so whatever it came from
// must still reach it: its own fields changed by its scene, the wheel, the window gone.
TEST_F(InputRecords, ARecordAtRestSeesEveryChangeOfWhatItIsReadFrom)
{
    SInputState in;
    Win32_InjectCursorPos(40, 50);
    Update(in);
    Update(in);
    ASSERT_EQ(in.mouseMove, 0);

    in.mouseX = 0; // the scene starts its record over
    Update(in);
    EXPECT_EQ(in.mouseX, 40);
    EXPECT_EQ(in.mouseMove, 40);
    Update(in);
    EXPECT_EQ(in.mouseMove, 0);

    Eng_AddMouseWheelDelta(120);
    Update(in);
    EXPECT_EQ(in.wheel, INPUT_WHEEL_FORWARD);
    Update(in);
    EXPECT_EQ(in.wheel, INPUT_WHEEL_NONE);

    Win32_InjectKeyTap(VK_LBUTTON);
    Update(in);
    Win32_ClearKeyPresses();
    EXPECT_EQ(in.leftButton, INPUT_PRESSED);
    Update(in);
    EXPECT_EQ(in.leftButton, INPUT_RELEASED);
    Update(in);
    EXPECT_EQ(in.leftButton, INPUT_UP);

    ASSERT_TRUE(DestroyWindow(g_WindowHandle));
    Update(in);
    EXPECT_EQ(in.mouseX, 0);
    EXPECT_EQ(in.pointerY, 0);
    EXPECT_EQ(in.mouseMove, 90);
}

TEST_F(InputRecords, AWheelNotchIsSeenOnceByTheFirstRecordThatLooks)
{
    SInputState a, b;
    Eng_WindowProc(Eng_GetWindowHandle(), WM_MOUSEWHEEL, uint32_t(WHEEL_DELTA) << 16, 0);
    Update(a);
    Update(b);
    EXPECT_EQ(a.wheel, INPUT_WHEEL_FORWARD);
    EXPECT_EQ(b.wheel, INPUT_WHEEL_NONE);
    Update(a);
    EXPECT_EQ(a.wheel, INPUT_WHEEL_NONE);
    Eng_WindowProc(Eng_GetWindowHandle(), WM_MOUSEWHEEL, uint32_t(uint16_t(-WHEEL_DELTA)) << 16, 0);
    Update(b);
    EXPECT_EQ(b.wheel, INPUT_WHEEL_BACKWARD);
}

TEST_F(InputRecords, TheActivatingClickIsIgnoredFor200Milliseconds)
{
    SInputState in;
    g_MouseActivated = 1;
    g_MouseActivateTime = 10000;
    Win32_InjectKeyState(VK_LBUTTON, true);
    g_FrameTickCount = 10200;
    Update(in);
    EXPECT_EQ(in.leftButton, INPUT_UP);
    EXPECT_EQ(g_MouseActivated, 1);
    g_FrameTickCount = 10201;
    Update(in); // clears the flag, buttons still count as up in this update
    EXPECT_EQ(in.leftButton, INPUT_UP);
    EXPECT_EQ(g_MouseActivated, 0);
    Update(in);
    EXPECT_EQ(in.leftButton, INPUT_PRESSED);
}

TEST_F(InputRecords, TheSystemCursorShowsOnlyAboveTheClientArea)
{
    SInputState in;
    Win32_InjectCursorPos(50, -10);
    Update(in);
    EXPECT_EQ(g_SystemCursorShown, 1);
    EXPECT_GE(Win32_GetCursorDisplayCount(), 0);
    Win32_InjectCursorPos(50, 10);
    Update(in);
    Update(in);
    EXPECT_EQ(g_SystemCursorShown, 0);
    EXPECT_EQ(Win32_GetCursorDisplayCount(), -1);
    EXPECT_EQ(in.mouseY, 10);
}

TEST_F(InputRecords, BorderlessPointerMapsBackThroughTheScaledPicture)
{
    g_BorderlessMode = 1;
    struct Row {
        int resW, resH, clientW, clientH;
        POINT in, out;
    };
    const Row rows[] = {
        {1280, 720, 1920, 1080, {960, 540}, {640, 360}},
        {1280, 720, 1920, 1080, {0, 0}, {0, 0}},
        // 1280 x 720 on 1920 x 1200: drawn 1920 x 1080 between 60-pixel bars
        {1280, 720, 1920, 1200, {960, 600}, {640, 360}},
        {1280, 720, 1920, 1200, {0, 60}, {0, 0}},
        // 800 x 600 on 1920 x 1080: drawn 1440 x 1080 between 240-pixel bars
        {800, 600, 1920, 1080, {240, 0}, {0, 0}},
        {800, 600, 1920, 1080, {1680, 1080}, {800, 600}},
    };
    for (const Row& r : rows) {
        g_ResolutionWidth = r.resW;
        g_ResolutionHeight = r.resH;
        Eng_SetClientSize(r.clientW, r.clientH);
        POINT p = r.in;
        Game_AdjustMouseCoords(p);
        EXPECT_EQ(p.x, r.out.x) << r.in.x << "," << r.in.y << " on " << r.clientW << "x" << r.clientH;
        EXPECT_EQ(p.y, r.out.y) << r.in.x << "," << r.in.y << " on " << r.clientW << "x" << r.clientH;
    }
    Eng_SetClientSize(1280, 720);
}
