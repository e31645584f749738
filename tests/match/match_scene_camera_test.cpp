// The board camera driven through the match scene's update by the match input record: the
// window's wheel notches, a drag of the board during the local player's action choice, and the
// middle button, which puts the wheel zoom back and drops the pan.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app_shell.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/resource_list.h"
#include "match/match_scene.h"
#include "match/state/click_guard.h"
#include "match/pause_menu.h"
#include "match/state/match_camera.h"
#include "match/state/online_session.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"
#include "tests/match/match_scene_fixture.h"

namespace {

class MatchSceneCamera : public matchtest::MatchSceneTest {
protected:
    void SetUp() override
    {
        MatchSceneTest::SetUp();
        g_ClickGuard = 0;
        g_ResolutionWidth = 800;
        g_ResolutionHeight = 600;
        // Player 0's action choice, a local human's: the board may be dragged.
        g_MatchPhase = 200;
        // No window: the update leaves the input record as the test sets it.
        g_WindowActive = 0;
        g_MatchInput = SInputState();
        g_SavedWheelZoom = View_DefaultWheelZoom();
        View_InitMatchCamera();
        View_UpdateCamera();
    }
    void TearDown() override
    {
        View_ReleaseMatchCamera();
        g_MatchInput = SInputState();
        MatchSceneTest::TearDown();
    }
    // The pointer and the left button's state for the next update.
    void Pointer(int x, int y, int32_t left)
    {
        g_MatchInput.mouseX = x;
        g_MatchInput.mouseY = y;
        g_MatchInput.leftButton = left;
    }
};

TEST_F(MatchSceneCamera, TheWheelZoomsInNotchByNotchDownToItsLimit)
{
    // At 600 lines the wheel zoom rests at 0; a notch up aims 0.2 lower, two more stop at -0.2.
    Match_OnMouseWheel(120);
    Update(40);
    EXPECT_NEAR(g_MatchCamera.wheelZoom, -0.2f, 1e-4f);
    EXPECT_NEAR(View_GetCameraScale(), 1.8f, 1e-4f);
    Match_OnMouseWheel(120);
    Match_OnMouseWheel(120);
    Update(40);
    EXPECT_NEAR(g_MatchCamera.wheelZoom, -0.2f, 1e-4f);
    // A notch down starts from what is shown.
    Match_OnMouseWheel(-120);
    Update(40);
    EXPECT_NEAR(g_MatchCamera.wheelZoom, 0.0f, 1e-4f);
}

TEST_F(MatchSceneCamera, ADragDuringTheActionChoicePansTheBoardAndTheMiddleButtonResetsIt)
{
    Match_OnMouseWheel(120);
    Update(40);
    // Up (arms the drag), pressed at (400, 250), held 50 pixels to the right.
    Pointer(400, 250, INPUT_UP);
    Update();
    Pointer(400, 250, INPUT_PRESSED);
    Update();
    Pointer(450, 250, INPUT_HELD);
    Update();
    // The board follows the pointer: 50 pixels right is 50 board units along the screen's
    // horizontal, (-1, 1) on the board, taken off the point looked at.
    const float d = 50.0f / std::sqrt(2.0f);
    EXPECT_NEAR(g_MatchCamera.pan[0], -d, 0.01f);
    EXPECT_NEAR(g_MatchCamera.pan[1], d, 0.01f);
    Update();
    EXPECT_NEAR(g_MatchCamera.lookAt.x, g_MatchCamera.moveTarget.x - d, 0.01f);
    EXPECT_EQ(g_MatchPhase, 200) << "the drag is no choice of an action";

    // The middle button: the wheel zoom back at rest, the pan gone.
    Pointer(450, 250, INPUT_UP);
    g_MatchInput.middleButton = INPUT_PRESSED;
    Update();
    g_MatchInput.middleButton = INPUT_UP;
    EXPECT_FLOAT_EQ(g_MatchCamera.wheelZoomTarget, View_DefaultWheelZoom());
    EXPECT_FLOAT_EQ(g_MatchCamera.pan[0], 0.0f);
    EXPECT_FLOAT_EQ(g_MatchCamera.pan[1], 0.0f);
}

} // namespace
