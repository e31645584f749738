// Cameras: projections, look-at and light views, and what Apply publishes in g_ViewState.
#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/render_states.h"
#include "engine/math_utils.h"

namespace {

// Each test gets its own camera and a 1280 by 720 viewport. `g_Viewport` is a global, so `SetUp`
// keeps the old value and `TearDown` puts it back; otherwise tests that run later would inherit
// this size.
class CameraTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Eng_InitMathTables(); }
    void SetUp() override
    {
        m_SavedViewport = g_Viewport;
        g_Viewport = D3DVIEWPORT9{0, 0, 1280, 720, 0.0f, 1.0f};
        m_Camera = CCamera::Create();
    }
    void TearDown() override
    {
        m_Camera->Release();
        g_Viewport = m_SavedViewport;
    }

    CCamera* m_Camera = nullptr;
    D3DVIEWPORT9 m_SavedViewport{};
};

SVector3 V(float x, float y, float z)
{
    return SVector3{{x, y, z}};
}

// The default tolerance suits unit axes. Callers pass a wider one for values that have been
// through a matrix or are large: near 100 neighbouring floats are already about 7.6e-6 apart, so
// 1e-6 would demand exact equality there.
void ExpectVector(const SVector3& v, float x, float y, float z, float tol = 1e-6f)
{
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

} // namespace

TEST_F(CameraTest, CreateAppendsToTheCameraListAndReleaseRemovesIt)
{
    // The fixture's camera is already in the list, so the count is compared with one taken here,
    // not with a fixed number.
    const uint32_t before = g_CameraList.count;
    CCamera* second = CCamera::Create();
    EXPECT_EQ(g_CameraList.count, before + 1);
    EXPECT_EQ(g_CameraList.last, second);
    EXPECT_EQ(second->Release(), 0);
    EXPECT_EQ(g_CameraList.count, before);
}

TEST_F(CameraTest, PerspectiveTakesTheViewportAspectWhenGivenNone)
{
    // An aspect of 0 asks for the viewport's own, here 1280 / 720 = 1.7777778.
    m_Camera->SetPerspective(60.0f, 10.0f, 2000.0f, 0.0f);
    EXPECT_FLOAT_EQ(m_Camera->m_Aspect, 1.7777778f);
    const SAlignedMatrix& p = m_Camera->m_Projection;
    // The vertical scale is the cotangent of half the angle, cot 30° = 1.7320508; the horizontal
    // scale is that divided by the aspect.
    EXPECT_FLOAT_EQ(p.m[1][1], 1.7320508f);
    EXPECT_FLOAT_EQ(p.m[0][0], 1.7320508f / 1.7777778f);
    // Depth scale, far / (far − near). With the −q · 10 term below, z = 10 gives 0, and z = 2000
    // gives q · 1990 = 2000, which becomes 1 after the division by w = 2000.
    const float q = 2000.0f / 1990.0f;
    EXPECT_FLOAT_EQ(p.m[2][2], q);
    EXPECT_EQ(p.m[2][3], 1.0f);
    EXPECT_FLOAT_EQ(p.m[3][2], -q * 10.0f);
    EXPECT_EQ(p.m[3][3], 0.0f);
    // The angle goes in as degrees and is kept in radians: 60 · 2π / 360 is about 1.0472.
    EXPECT_FLOAT_EQ(m_Camera->m_FieldOfView, 60.0f * 6.2831855f * 0.0027777778f);
}

TEST_F(CameraTest, LookAtBuildsLeftHandedAxes)
{
    // Right is the cross product of the reference up and the direction. Looking straight up or
    // down makes (0, 1, 0) parallel to the direction and that product zero, which is why those two
    // rows expect another reference up.
    struct Case {
        SVector3 eye, target;
        SVector3 right, up, direction;
    } cases[] = {
        {V(0, 0, 0), V(0, 0, 10), V(1, 0, 0), V(0, 1, 0), V(0, 0, 1)},
        // Straight down: the reference up becomes (0, 0, 1).
        {V(0, 5, 0), V(0, 0, 0), V(1, 0, 0), V(0, 0, 1), V(0, -1, 0)},
        // Straight up: (0, 0, −1).
        {V(0, 0, 0), V(0, 3, 0), V(1, 0, 0), V(0, 0, -1), V(0, 1, 0)},
        // Looking along +x: right is −z.
        {V(1, 2, 3), V(11, 2, 3), V(0, 0, -1), V(0, 1, 0), V(1, 0, 0)},
    };
    for (const Case& c : cases) {
        m_Camera->LookAt(c.eye, c.target, nullptr);
        ExpectVector(m_Camera->m_Right, c.right.x, c.right.y, c.right.z);
        ExpectVector(m_Camera->m_Up, c.up.x, c.up.y, c.up.z);
        ExpectVector(m_Camera->m_Direction, c.direction.x, c.direction.y, c.direction.z);
        ExpectVector(m_Camera->m_Position, c.eye.x, c.eye.y, c.eye.z);
    }

    m_Camera->LookAt(V(0, 0, 0), V(0, 0, 10), nullptr);
    m_Camera->UpdateViewMatrix();
    for (int r = 0; r < 4; ++r)
        for (int col = 0; col < 4; ++col)
            EXPECT_EQ(m_Camera->m_View.m[r][col], r == col ? 1.0f : 0.0f);

    // A moved eye puts −axis·position in the fourth row.
    m_Camera->LookAt(V(1, 2, 3), V(11, 2, 3), nullptr);
    m_Camera->UpdateViewMatrix();
    SVector3 eyeInView;
    D3DXVec3TransformCoord(&eyeInView, &m_Camera->m_Position, &m_Camera->m_View);
    ExpectVector(eyeInView, 0, 0, 0, 1e-5f);
    // Five units from the eye along its +x direction, so in view space it must lie on the z axis
    // at depth 5.
    const SVector3 ahead = V(6, 2, 3);
    SVector3 aheadInView;
    D3DXVec3TransformCoord(&aheadInView, &ahead, &m_Camera->m_View);
    ExpectVector(aheadInView, 0, 0, 5, 1e-5f);
}

TEST_F(CameraTest, LightViewTurnsHalfATurnAgainstLookAt)
{
    // The lights are global too; the slot is put back at the end of the test.
    const D3DLIGHT9 saved = g_Lights[2];
    g_Lights[2].Position = D3DVECTOR{0, 0, 0};
    g_Lights[2].Direction = D3DVECTOR{0, 0, 1};
    m_Camera->SetPreset(2);
    // For this same direction `LookAt` gives right (1, 0, 0) and up (0, 1, 0). Both are negated
    // here, a half turn about the viewing axis.
    ExpectVector(m_Camera->m_Right, -1, 0, 0);
    ExpectVector(m_Camera->m_Up, 0, -1, 0);
    ExpectVector(m_Camera->m_Direction, 0, 0, 1);

    // Light numbers from 4 on keep position and direction and rebuild the other axes.
    m_Camera->m_Position = V(5, 6, 7);
    // Length 2 on purpose: the direction must come back with length 1.
    m_Camera->m_Direction = V(0, -2, 0);
    m_Camera->SetPreset(4);
    ExpectVector(m_Camera->m_Position, 5, 6, 7);
    ExpectVector(m_Camera->m_Direction, 0, -1, 0);
    g_Lights[2] = saved;
}

TEST_F(CameraTest, ViewProjectionFollowsOnlyOnUpdate)
{
    m_Camera->SetPerspective(60.0f, 10.0f, 2000.0f, 0.0f);
    m_Camera->Reset();
    m_Camera->UpdateViewMatrix();
    // A copy, not a reference, so that it still holds the perspective product after the projection
    // changes.
    const SAlignedMatrix perspective = m_Camera->m_ViewProjection;
    m_Camera->SetOrthographic(1280.0f, 720.0f, 1.0f, 100.0f);
    // Element [2][3] tells the two kinds apart: 1 for perspective, 0 for orthographic. It must
    // stay at the old value until `UpdateViewMatrix` multiplies again.
    EXPECT_EQ(m_Camera->m_ViewProjection.m[2][3], perspective.m[2][3]);
    EXPECT_EQ(m_Camera->m_ViewProjection.m[0][0], perspective.m[0][0]);
    EXPECT_EQ(m_Camera->m_FieldOfView, 1.0f);
    EXPECT_FLOAT_EQ(m_Camera->m_Aspect, 1280.0f / 720.0f);
    m_Camera->UpdateViewMatrix();
    EXPECT_FLOAT_EQ(m_Camera->m_ViewProjection.m[0][0], 2.0f / 1280.0f);
    EXPECT_EQ(m_Camera->m_ViewProjection.m[2][3], 0.0f);
}

TEST_F(CameraTest, RelativeRotationsCompose)
{
    // A quarter turn about y, then one about the turned x axis (which is now world −z).
    m_Camera->SetRotationY(0x4000);
    // 0x4000 is a quarter of the 0x10000 steps in a full turn.
    ExpectVector(m_Camera->m_Direction, 1, 0, 0, 1e-6f);
    ExpectVector(m_Camera->m_Right, 0, 0, -1, 1e-6f);
    m_Camera->SetRotationX(0x4000);
    ExpectVector(m_Camera->m_Right, 0, 0, -1, 1e-6f);
    // A turn about the world x axis would have left the direction at (1, 0, 0), so this shows that
    // the camera's own right axis was used.
    ExpectVector(m_Camera->m_Direction, 0, -1, 0, 1e-6f);
    ExpectVector(m_Camera->m_Up, 1, 0, 0, 1e-6f);
    // The offset counts along the world axes: along the turned ones, (1, 2, 3) would end at (2,
    // −3, −1).
    m_Camera->Move(1, 2, 3);
    ExpectVector(m_Camera->m_Position, 1, 2, 3);
    m_Camera->Reset();
    ExpectVector(m_Camera->m_Direction, 0, 0, 1);
    ExpectVector(m_Camera->m_Position, 0, 0, 0);
}

TEST_F(CameraTest, ApplyPublishesMatricesCornersAndPlanes)
{
    m_Camera->SetOrthographic(200.0f, 100.0f, 10.0f, 110.0f);
    m_Camera->LookAt(V(0, 0, -50), V(0, 0, 0), nullptr);
    m_Camera->UpdateViewMatrix();
    const SViewState before = g_ViewState;
    EXPECT_EQ(before.cameraPosition.z, g_ViewState.cameraPosition.z); // nothing until Apply
    m_Camera->Apply();
    ExpectVector(g_ViewState.cameraPosition, 0, 0, -50);
    EXPECT_EQ(g_ViewState.viewProjection.m[3][2], m_Camera->m_ViewProjection.m[3][2]);

    // World z runs from −40 (near) to 60 (far).
    ExpectVector(g_ViewState.frustumCorners[0], -100, -50, -40, 1e-3f);
    // The corners checked fit an index read as bits: bit 0 picks right over left, bit 1 top over
    // bottom, bit 2 far over near. Corner 5 (binary 101) is thus right, bottom, far.
    ExpectVector(g_ViewState.frustumCorners[3], 100, 50, -40, 1e-3f);
    ExpectVector(g_ViewState.frustumCorners[5], 100, -50, 60, 1e-3f);

    // Plane equation at a point. Only the sign is tested: positive on the inner side, negative
    // outside.
    auto value = [](int plane, const SVector3& p) {
        const float* f = g_ViewState.frustumPlanes[plane];
        return f[0] * p.x + f[1] * p.y + f[2] * p.z + f[3];
    };
    const SVector3 centre = V(0, 0, 10);
    for (int k = 0; k < 6; ++k)
        EXPECT_GT(value(k, centre), 0.0f) << "plane " << k;
    // near, far, left, right, top, bottom: a point just outside each.
    const SVector3 outside[6] = {V(0, 0, -41), V(0, 0, 61), V(-101, 0, 0),
                                 V(101, 0, 0), V(0, 51, 0), V(0, -51, 0)};
    // Each point is one unit beyond its own plane and within the other five, so two planes in
    // swapped order would fail here though the centre test passes.
    for (int k = 0; k < 6; ++k)
        EXPECT_LT(value(k, outside[k]), 0.0f) << "plane " << k;
}
