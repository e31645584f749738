// The device layer's math helpers: row vectors, left-handed, translation in the fourth row.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/d3dx/d3dx_math.h"

namespace {

constexpr float kPi = 3.14159265f;

// Compares element by element with an absolute tolerance. EXPECT_NEAR does not stop the test, so a
// bad matrix reports each wrong element with its row and column. A tolerance of 0 asks for exact
// equality.
void ExpectMatrixNear(const D3DXMATRIX& a, const D3DXMATRIX& b, float tol = 1e-5f)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(a.m[r][c], b.m[r][c], tol) << "row " << r << " column " << c;
}

// Scale, then a turn about y, then a translation. The turn and the translation have determinant 1,
// so the determinant of the whole is that of the scale.
D3DXMATRIX SomeTransform()
{
    D3DXMATRIX s, r, t, out;
    D3DXMatrixScaling(&s, 2.0f, 3.0f, 0.5f);
    D3DXMatrixRotationY(&r, 0.7f);
    D3DXMatrixTranslation(&t, 10.0f, -4.0f, 7.0f);
    D3DXMatrixMultiply(&out, &s, &r);
    // The output is also the left operand here, so the multiply must finish reading its inputs
    // before it overwrites them.
    D3DXMatrixMultiply(&out, &out, &t);
    return out;
}

} // namespace

TEST(D3dxMath, RowVectorsTakeTheTranslationFromTheFourthRow)
{
    D3DXMATRIX m;
    D3DXMatrixTranslation(&m, 1.0f, 2.0f, 3.0f);
    const D3DXVECTOR3 p{10.0f, 20.0f, 30.0f};
    D3DXVECTOR3 out;
    // A point counts as w = 1 and takes the fourth row: 10 + 1 = 11.
    D3DXVec3TransformCoord(&out, &p, &m);
    EXPECT_FLOAT_EQ(out.x, 11.0f);
    EXPECT_FLOAT_EQ(out.y, 22.0f);
    EXPECT_FLOAT_EQ(out.z, 33.0f);
    // A direction counts as w = 0, so the same matrix leaves x at 10.
    D3DXVec3TransformNormal(&out, &p, &m);
    EXPECT_FLOAT_EQ(out.x, 10.0f);

    // The product applies the left matrix first: scale, then translate.
    D3DXMATRIX s, st;
    D3DXMatrixScaling(&s, 2.0f, 2.0f, 2.0f);
    D3DXMatrixMultiply(&st, &s, &m);
    // Gives 10 × 2 + 1 = 21 and 30 × 2 + 3 = 63. The other order would give (10 + 1) × 2 = 22 and
    // 66.
    D3DXVec3TransformCoord(&out, &p, &st);
    EXPECT_FLOAT_EQ(out.x, 21.0f);
    EXPECT_FLOAT_EQ(out.z, 63.0f);
}

TEST(D3dxMath, RotationsTurnAxesTheLeftHandedWay)
{
    const D3DXVECTOR3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    D3DXMATRIX m;
    D3DXVECTOR3 out;
    // Each check reads the component its axis should land on; a turn the other way would give -1
    // there.
    D3DXMatrixRotationZ(&m, kPi / 2);
    D3DXVec3TransformNormal(&out, &x, &m); // x → y
    EXPECT_NEAR(out.y, 1.0f, 1e-6f);
    D3DXMatrixRotationX(&m, kPi / 2);
    D3DXVec3TransformNormal(&out, &y, &m); // y → z
    EXPECT_NEAR(out.z, 1.0f, 1e-6f);
    D3DXMatrixRotationY(&m, kPi / 2);
    D3DXVec3TransformNormal(&out, &z, &m); // z → x
    EXPECT_NEAR(out.x, 1.0f, 1e-6f);
}

TEST(D3dxMath, InverseUndoesATransformAndRefusesASingularMatrix)
{
    const D3DXMATRIX m = SomeTransform();
    D3DXMATRIX inv, product, identity;
    float det = 0.0f;
    ASSERT_NE(D3DXMatrixInverse(&inv, &det, &m), nullptr);
    EXPECT_NEAR(det, 3.0f, 1e-4f); // 2 × 3 × 0.5
    D3DXMatrixMultiply(&product, &m, &inv);
    // D3DXMatrixIdentity fills its argument and returns it, so identity is set from here on and
    // serves the checks below.
    ExpectMatrixNear(product, *D3DXMatrixIdentity(&identity));

    D3DXMATRIX proj;
    D3DXMatrixPerspectiveFovLH(&proj, 1.0f, 1.5f, 1.0f, 100.0f);
    // The determinant pointer may be null. The product below also puts the inverse on the left,
    // where the first check had it on the right.
    ASSERT_NE(D3DXMatrixInverse(&inv, nullptr, &proj), nullptr);
    D3DXMatrixMultiply(&product, &inv, &proj);
    ExpectMatrixNear(product, identity);

    D3DXMATRIX flat;
    D3DXMatrixScaling(&flat, 1.0f, 0.0f, 1.0f);
    // A known value goes in first, so the exact comparison at the end shows that a refused inverse
    // leaves its output as it was.
    inv = identity;
    EXPECT_EQ(D3DXMatrixInverse(&inv, &det, &flat), nullptr);
    EXPECT_EQ(det, 0.0f);
    ExpectMatrixNear(inv, identity, 0.0f);
}

TEST(D3dxMath, ProjectionsMapNearToZeroAndFarToOne)
{
    D3DXMATRIX ortho, persp;
    // Half the width is 100 and half the height 50, so these land on 1. Depth is (z - 10) / 100,
    // which is 0 at z = 10 and 1 at z = 110.
    D3DXMatrixOrthoLH(&ortho, 200.0f, 100.0f, 10.0f, 110.0f);
    // With a 90 degree vertical angle the half height equals the depth, and the aspect of 2
    // doubles the half width: 20 by 10 at z = 10, and 220 wide at z = 110.
    D3DXMatrixPerspectiveFovLH(&persp, kPi / 2, 2.0f, 10.0f, 110.0f);
    struct Case {
        const D3DXMATRIX* m;
        D3DXVECTOR3 p;
        D3DXVECTOR3 expected;
    } cases[] = {
        {&ortho, {100.0f, 50.0f, 10.0f}, {1.0f, 1.0f, 0.0f}},
        {&ortho, {-100.0f, -50.0f, 110.0f}, {-1.0f, -1.0f, 1.0f}},
        {&persp, {20.0f, 10.0f, 10.0f}, {1.0f, 1.0f, 0.0f}},
        {&persp, {-220.0f, 0.0f, 110.0f}, {-1.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        D3DXVECTOR3 out;
        // The perspective cases rely on the division by w, which is the depth there: x = 20 is
        // first scaled to 10, then divided by 10 to give 1.
        D3DXVec3TransformCoord(&out, &c.p, c.m);
        EXPECT_NEAR(out.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(out.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(out.z, c.expected.z, 1e-5f);
    }
}

TEST(D3dxMath, PlanesFromPointsAndLineIntersections)
{
    // Counter-clockwise seen from +z in a left-handed frame: (p2 − p1) × (p3 − p1) = +z.
    const D3DXVECTOR3 p1{0, 0, 5}, p2{1, 0, 5}, p3{0, 1, 5};
    D3DXPLANE plane;
    // The normal is (0, 0, 1) and d is minus its dot product with p1, so -5. A point at z = 9 then
    // lies 9 - 5 = 4 in front.
    D3DXPlaneFromPoints(&plane, &p1, &p2, &p3);
    EXPECT_FLOAT_EQ(plane.c, 1.0f);
    EXPECT_FLOAT_EQ(plane.d, -5.0f);
    const D3DXVECTOR3 front{3, 3, 9};
    EXPECT_FLOAT_EQ(D3DXPlaneDotCoord(&plane, &front), 4.0f);

    const D3DXVECTOR3 a{1, 2, 0}, b{1, 2, 10};
    D3DXVECTOR3 hit;
    ASSERT_NE(D3DXPlaneIntersectLine(&hit, &plane, &a, &b), nullptr);
    EXPECT_FLOAT_EQ(hit.z, 5.0f);
    EXPECT_FLOAT_EQ(hit.x, 1.0f);
    // Both ends have z = 3, so the line runs parallel to the plane and has no hit.
    const D3DXVECTOR3 c{1, 2, 3}, d{4, 2, 3};
    EXPECT_EQ(D3DXPlaneIntersectLine(&hit, &plane, &c, &d), nullptr);

    const D3DXPLANE loose{0, 3, 4, 10};
    D3DXPLANE unit;
    // The normal (0, 3, 4) has length 5, and d is divided by it too (10 / 5 = 2), so the plane
    // itself stays where it was.
    D3DXPlaneNormalize(&unit, &loose);
    EXPECT_FLOAT_EQ(unit.b, 0.6f);
    EXPECT_FLOAT_EQ(unit.d, 2.0f);
}

TEST(D3dxMath, NormalizeKeepsTheZeroVector)
{
    const D3DXVECTOR3 zero{0, 0, 0}, v{3, 0, 4};
    D3DXVECTOR3 out;
    // Dividing by the length would be 0 / 0 here, which is NaN.
    D3DXVec3Normalize(&out, &zero);
    EXPECT_EQ(out.x, 0.0f);
    EXPECT_FALSE(std::isnan(out.y));
    D3DXVec3Normalize(&out, &v);
    EXPECT_FLOAT_EQ(out.x, 0.6f);
    EXPECT_FLOAT_EQ(out.z, 0.8f);
}

TEST(D3dxMath, QuaternionRotationAndSlerp)
{
    const float h = std::sqrt(0.5f);
    // The order is x, y, z, w, built from half the angle: for a quarter turn both the sine and the
    // cosine of 45 degrees are √0.5.
    const D3DXQUATERNION identity{0, 0, 0, 1}, quarterZ{0, 0, h, h};
    D3DXMATRIX fromQ, rz;
    D3DXMatrixRotationQuaternion(&fromQ, &quarterZ);
    ExpectMatrixNear(fromQ, *D3DXMatrixRotationZ(&rz, kPi / 2));

    D3DXQUATERNION half;
    D3DXQuaternionSlerp(&half, &identity, &quarterZ, 0.5f);
    D3DXMatrixRotationQuaternion(&fromQ, &half);
    ExpectMatrixNear(fromQ, *D3DXMatrixRotationZ(&rz, kPi / 4));

    // The same rotation written with the opposite sign takes the shorter arc too.
    const D3DXQUATERNION negated{0, 0, -h, -h};
    // The dot product with identity is negative, so one end has to change sign first. Without
    // that, halfway would be a turn of -135 degrees in place of 45.
    D3DXQuaternionSlerp(&half, &identity, &negated, 0.5f);
    D3DXMatrixRotationQuaternion(&fromQ, &half);
    ExpectMatrixNear(fromQ, rz);
}
