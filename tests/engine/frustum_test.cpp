// Boxes against the view frustum, and the segment-through-quad test under it.
#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/frustum.h"
#include "engine/math_utils.h"

namespace {

SVector3 V(float x, float y, float z)
{
    return SVector3{{x, y, z}};
}

// An orthographic view volume x −100..100, y −50..50, world z 10..110.
class FrustumTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Eng_InitMathTables(); }
    void SetUp() override
    {
        m_Saved = g_ViewState;
        CCamera* camera = CCamera::Create();
        camera->SetOrthographic(200.0f, 100.0f, 10.0f, 110.0f);
        camera->Reset();
        camera->UpdateViewMatrix();
        camera->Apply();
        camera->Release();
    }
    void TearDown() override { g_ViewState = m_Saved; }

    int Test(const SVector3& min, const SVector3& max, const SAlignedMatrix* transform = nullptr)
    {
        SAlignedMatrix identity;
        Eng_SetMatrixIdentity(identity);
        SVector3 corners[8];
        float planes[6][4];
        Eng_BuildBoxCorners(min, max, corners, planes, transform ? *transform : identity);
        return Eng_TestBoxInFrustum(corners, planes);
    }

    SViewState m_Saved;
};

} // namespace

TEST_F(FrustumTest, BoxCornersFollowTheBitOrderAndTheTransform)
{
    SAlignedMatrix move;
    D3DXMatrixTranslation(&move, 1, 2, 3);
    SVector3 corners[8];
    float planes[6][4];
    Eng_BuildBoxCorners(V(0, 0, 0), V(10, 20, 30), corners, planes, move);
    EXPECT_EQ(corners[0].x, 1.0f);
    EXPECT_EQ(corners[1].x, 11.0f); // bit 0: x from max
    EXPECT_EQ(corners[2].y, 22.0f); // bit 1: y
    EXPECT_EQ(corners[4].z, 33.0f); // bit 2: z
    EXPECT_EQ(corners[7].z, 33.0f);
    // The box's own planes face inward: its centre is inside all six.
    const SVector3 centre = V(6, 12, 18);
    for (auto& p : planes)
        EXPECT_GT(p[0] * centre.x + p[1] * centre.y + p[2] * centre.z + p[3], 0.0f);
}

TEST_F(FrustumTest, ClassifiesBoxes)
{
    SAlignedMatrix diagonal;
    D3DXMatrixRotationZ(&diagonal, -0.7f); // about 40 degrees
    diagonal.m[3][0] = 130.0f;
    diagonal.m[3][1] = 80.0f;
    struct Case {
        const char* what;
        SVector3 min, max;
        const SAlignedMatrix* transform;
        int expected;
    } cases[] = {
        {"a corner inside", V(90, 40, 50), V(150, 90, 60), nullptr, 0},
        {"wholly inside", V(-10, -10, 20), V(10, 10, 30), nullptr, 0},
        {"behind the near plane", V(-10, -10, 0), V(10, 10, 5), nullptr, 1},
        {"beyond the right plane", V(120, -10, 20), V(140, 10, 30), nullptr, 1},
        {"enclosing the view volume", V(-500, -500, -500), V(500, 500, 500), nullptr, 2},
        {"a bar across the volume", V(-500, -5, 40), V(500, 5, 60), nullptr, 2},
        // Turned off the axes, past the top-right edge: each corner is outside
        // the right or the top plane, none outside both, and the box does not reach the volume.
        {"diagonally past an edge", V(-60, -5, 20), V(60, 5, 100), &diagonal, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Test(c.min, c.max, c.transform), c.expected) << c.what;
}

TEST_F(FrustumTest, SegmentThroughQuad)
{
    const SVector3 quad[4] = {V(0, 0, 5), V(10, 0, 5), V(10, 10, 5), V(0, 10, 5)};
    const float plane[4] = {0, 0, 1, -5};
    struct Case {
        SVector3 a, b;
        bool expected;
    } cases[] = {
        {V(5, 5, 0), V(5, 5, 10), true},
        {V(5, 5, 10), V(5, 5, 0), true},     // either direction
        {V(15, 5, 0), V(15, 5, 10), false},  // crosses the plane outside the quad
        {V(5, 5, 6), V(5, 5, 10), false},    // both ends on one side
        {V(10, 5, 0), V(10, 5, 10), true},   // through an edge: counts as inside
        {V(0, 5, 5), V(10, 5, 5), false},    // in the plane, parallel to it
    };
    for (const Case& c : cases) {
        const SVector3 segment[2] = {c.a, c.b};
        EXPECT_EQ(Eng_SegmentCrossesQuad(segment, quad, plane), c.expected)
            << c.a.x << "," << c.a.y << "," << c.a.z;
    }
    // The winding of the quad does not matter.
    const SVector3 reversed[4] = {quad[3], quad[2], quad[1], quad[0]};
    const SVector3 through[2] = {V(5, 5, 0), V(5, 5, 10)};
    EXPECT_TRUE(Eng_SegmentCrossesQuad(through, reversed, plane));
}
