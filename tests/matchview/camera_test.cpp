// The match camera: wheel zoom, moves, the view scale, drag panning and its limits, fitting points
// and the field, and the projection of board points.
#include <cmath>

#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "tests/matchview/view_test_support.h"

namespace {

using viewtest::ViewTest;

class MatchCamera : public ViewTest {
protected:
    void Update(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            View_UpdateCamera();
    }
    void Input(int left, int x, int y, int middle = INPUT_UP)
    {
        g_MatchInput.leftButton = left;
        g_MatchInput.middleButton = middle;
        g_MatchInput.mouseX = g_MatchInput.pointerX = x;
        g_MatchInput.mouseY = g_MatchInput.pointerY = y;
        View_DragCamera();
    }
    SMatchCamera& C() { return g_MatchCamera; }
};

TEST_F(MatchCamera, WheelNotchesAddUpOnTheTargetAndAReversalStartsFromTheShownValue)
{
    // H = 600: the wheel zoom lies in -0.2 .. 1; at rest at 0.4.
    C().wheelZoom = C().wheelZoomTarget = 0.4f;
    EXPECT_FLOAT_EQ(C().wheelZoomMin, -0.2f);
    const float targets[] = {0.2f, 0.0f, -0.2f, -0.2f};
    for (float t : targets) {
        View_ZoomCameraByWheel(120);
        EXPECT_NEAR(C().wheelZoomTarget, t, 1e-6f);
    }
    // The approach speeds up by 0.01 per update to 0.03.
    Update(4);
    EXPECT_NEAR(C().wheelZoom, 0.4f - 0.01f - 0.02f - 0.03f - 0.03f, 1e-5f);
    View_ZoomCameraByWheel(-120);
    EXPECT_NEAR(C().wheelZoomTarget, 0.31f + 0.2f, 1e-5f);
    // It arrives exactly and stops.
    Update(100);
    EXPECT_FLOAT_EQ(C().wheelZoom, C().wheelZoomTarget);
    EXPECT_FLOAT_EQ(C().wheelZoomVelocity, 0.0f);
}

TEST_F(MatchCamera, AMoveArrivesAfterOneOverItsStepAndAStepOfZeroNever)
{
    struct Case {
        float step;
        int updates;
        bool arrived;
    } cases[] = {{50.0f, 1, true}, {1.0f, 1, true}, {0.5f, 1, false}, {0.5f, 2, true}, {0.0f, 200, false}};
    for (const Case& c : cases) {
        View_InitMatchCamera();
        Update();
        View_MoveCameraTo(View_Point(128.0f, -64.0f, 0.0f), 1.0f, c.step);
        Update(c.updates);
        EXPECT_EQ(View_IsCameraAtTarget(), c.arrived) << "step " << c.step << " after " << c.updates;
        if (c.arrived) {
            EXPECT_FLOAT_EQ(C().zoom, 1.0f);
        } else if (c.step == 0.0f) {
            EXPECT_FLOAT_EQ(C().lookAt.x, 0.0f);
        }
    }
}

TEST_F(MatchCamera, TheViewScaleIsTheZoomSumPerScreenHeightWithinItsLimits)
{
    struct Case {
        int height;
        float sum;
        float scale;
    } cases[] = {{600, 2.0f, 2.0f}, {600, 5.0f, 3.0f}, {600, 0.5f, 0.8f}, {720, 2.0f, 2.0f * 600.0f / 720.0f},
                 {720, 0.5f, 0.8f * 600.0f / 720.0f}};
    for (const Case& c : cases) {
        g_ResolutionHeight = c.height;
        C().zoom = c.sum;
        C().wheelZoom = 0.0f;
        EXPECT_NEAR(View_GetCameraScale(), c.scale, 1e-5f) << c.height << " " << c.sum;
    }
}

TEST_F(MatchCamera, BoardPointsProjectAlongTheDiagonalView)
{
    // 800 x 600, zoom sum 2: one board unit is one pixel; a mirrored board would swap x.
    Update();
    View_ApplyCamera();
    float s[2];
    ASSERT_TRUE(Match_ProjectToScreen(View_Point(64.0f, 0.0f, 0.0f), s));
    EXPECT_NEAR(s[0], 445.25f, 0.01f);
    EXPECT_NEAR(s[1], 326.13f, 0.01f);
    ASSERT_TRUE(Match_ProjectToScreen(View_Point(0.0f, 64.0f, 0.0f), s));
    EXPECT_NEAR(s[0], 354.75f, 0.01f);
    EXPECT_NEAR(s[1], 326.13f, 0.01f);
    ASSERT_TRUE(Match_ProjectToScreen(View_Point(0.0f, 0.0f, 64.0f), s));
    EXPECT_NEAR(s[0], 400.0f, 0.01f);
    EXPECT_NEAR(s[1], 300.0f - 128.0f / std::sqrt(6.0f), 0.01f);
}

TEST_F(MatchCamera, APressThatBeganOffTheBoardNeverDrags)
{
    // The press began on a button: the drag is not armed until the button is up once.
    Input(INPUT_PRESSED, 400, 300);
    Input(INPUT_HELD, 500, 300);
    EXPECT_EQ(C().pan[0], 0.0f);
    EXPECT_EQ(C().pan[1], 0.0f);
    Input(INPUT_RELEASED, 500, 300);
    Input(INPUT_UP, 500, 300);
    EXPECT_EQ(C().dragArmed, 1);
    Input(INPUT_PRESSED, 400, 300);
    Input(INPUT_HELD, 440, 300);
    // 40 pixels to the right move the look-at point 40 units along the screen's x axis.
    EXPECT_NEAR(C().pan[0], -40.0f / std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(C().pan[1], 40.0f / std::sqrt(2.0f), 1e-4f);
    // A new drag continues from the pan; the middle button clears it.
    Input(INPUT_UP, 440, 300);
    Input(INPUT_PRESSED, 100, 100);
    Input(INPUT_HELD, 100, 100);
    EXPECT_NEAR(C().pan[0], -40.0f / std::sqrt(2.0f), 1e-3f);
    Input(INPUT_HELD, 100, 100, INPUT_PRESSED);
    EXPECT_EQ(C().pan[0], 0.0f);
    EXPECT_EQ(C().dragArmed, 0);
}

TEST_F(MatchCamera, DraggingStopsWhereTheTargetAndPanReachTheBoardEdge)
{
    C().moveTarget = View_Point(64.0f, -64.0f, 0.0f);
    Input(INPUT_UP, 0, 0);
    Input(INPUT_PRESSED, 0, 0);
    Input(INPUT_HELD, -2000, 0);
    // The board is 5 x 5: the target stays within +-160.
    EXPECT_FLOAT_EQ(C().moveTarget.x + C().pan[0], 160.0f);
    Input(INPUT_HELD, 2000, 0);
    EXPECT_FLOAT_EQ(C().moveTarget.x + C().pan[0], -160.0f);
    Input(INPUT_HELD, 0, 2000);
    EXPECT_FLOAT_EQ(C().moveTarget.y + C().pan[1], -160.0f);
    // The board grabbed at its edge: no pan wins while the hold sets it again.
    g_MatchState.hudInput.clickGuard = 1;
    Input(INPUT_HELD, 0, 0);
    EXPECT_FLOAT_EQ(C().moveTarget.y + C().pan[1], -160.0f);
    g_MatchState.hudInput.clickGuard = 0;
}

TEST_F(MatchCamera, AMoveStartsFromThePannedViewAndEndsWithoutPan)
{
    C().pan[0] = 30.0f;
    C().pan[1] = -10.0f;
    Update();
    EXPECT_FLOAT_EQ(C().lookAt.x, 30.0f);
    View_MoveCameraTo(View_Point(100.0f, 0.0f, 0.0f), 2.0f, 0.5f);
    EXPECT_FLOAT_EQ(C().moveStart.x, 30.0f);
    EXPECT_FLOAT_EQ(C().pan[0], 0.0f);
    Update();
    EXPECT_FLOAT_EQ(C().lookAt.x, 65.0f);
    EXPECT_FLOAT_EQ(C().lookAt.y, -5.0f);
    Update();
    EXPECT_TRUE(View_IsCameraAtTarget());
    EXPECT_FLOAT_EQ(C().eye.x, 600.0f);
}

TEST_F(MatchCamera, FocusingOnNothingOrOnUnknownPlayersChangesNothing)
{
    View_MoveCameraTo(View_Point(10.0f, 20.0f, 0.0f), 1.5f, 0.1f);
    const SMatchCamera before = g_MatchCamera;
    View_FocusCameraOnPoints({}, 1.0f, 1.0f, false);
    View_FocusCameraOnPlayers({-1, 9}, 1.0f, 1.0f, true);
    EXPECT_EQ(C().moveTarget.x, before.moveTarget.x);
    EXPECT_EQ(C().targetZoom, before.targetZoom);
    // A valid one among them is focused, raised by 14.
    Match_SetPlayerBoardPos(2, View_Point(64.0f, 0.0f, 0.0f));
    View_FocusCameraOnPlayers({-1, 2, 7}, 1.0f, 0.02f, false);
    EXPECT_FLOAT_EQ(C().moveTarget.x, 64.0f);
    EXPECT_FLOAT_EQ(C().moveTarget.z, 14.0f);
}

TEST_F(MatchCamera, FittingWidensTheZoomOnlyForPointsPastTheMargin)
{
    Update();
    const SVector3 centre = View_Point(0.0f, 0.0f, 0.0f);
    // Close together: nothing overshoots and the zoom comes back as it was.
    EXPECT_FLOAT_EQ(View_FitZoomToPoints({View_Point(10, -10, 0), View_Point(-10, 10, 0)}, centre, 1.0f, 50.0f, 250),
                    1.0f);
    // Far apart horizontally: 2 px per unit at zoom 1, +-400 / sqrt 2 units from the centre.
    const float wide = View_FitZoomToPoints({View_Point(200, -200, 0), View_Point(-200, 200, 0)}, centre, 1.0f,
                                            50.0f, 250);
    const int right = int(400.0f + 400.0f / std::sqrt(2.0f) * 2.0f) + 50;
    EXPECT_NEAR(wide, 1.0f + float(250 + right - (800 - 250)) / 800.0f, 1e-5f);
    // Very far: held at three times 600 / H.
    EXPECT_FLOAT_EQ(View_FitZoomToPoints({View_Point(5000, 0, 0)}, centre, 1.0f, 50.0f, 250), 3.0f);
    // The camera itself is as it was.
    EXPECT_FLOAT_EQ(C().zoom, 2.0f);
    EXPECT_FLOAT_EQ(C().lookAt.x, 0.0f);
}

TEST_F(MatchCamera, FittingTheFieldMeasuresEveryRealPanelCentre)
{
    Update();
    // 5 x 5 at zoom 1: the corner centres lie 256 / sqrt 2 units from the middle column.
    const int left = int(400.0f - 256.0f / std::sqrt(2.0f) * 2.0f) - 32;
    EXPECT_NEAR(View_FitZoomToBoard(g_MatchCamera, 150), 1.0f + float(150 + 150 - left) / 800.0f, 1e-5f);
    // Only the middle panel is real: nothing overshoots.
    viewtest::MakeBoard(5, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_FLOAT_EQ(View_FitZoomToBoard(g_MatchCamera, 150), 1.0f);
    EXPECT_FLOAT_EQ(C().zoom, 2.0f);
}

} // namespace
