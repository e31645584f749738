// Vectors and the matrices built from 16-bit angles.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/graphics/vector_math.h"
#include "engine/math_utils.h"

namespace {

class VectorMathTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite; the rotation builders read the sine table, so
    // it has to be filled by then.
    static void SetUpTestSuite() { Eng_InitMathTables(); }
};

SVector3 V(float x, float y, float z)
{
    return SVector3{{x, y, z}};
}

// Multiplies a row vector by the upper 3x3 part and ignores the translation row, so (1, 0, 0)
// returns the start of row 0.
SVector3 Transform(const SVector3& v, const SAlignedMatrix& m)
{
    SVector3 out;
    D3DXVec3TransformNormal(&out, &v, &m);
    return out;
}

} // namespace

TEST_F(VectorMathTest, RotationsByAngleUseTheTableAndMaskTo16Bits)
{
    SAlignedMatrix m;
    // Angles count 65536 steps to a full turn, so 0x4000 is a quarter. Its cosine is the sine a
    // quarter turn further on, hence the table index 0x4000 + 0x4000 = 0x8000 below.
    Eng_MatrixRotationZ(m, 0x4000);
    // Row 0 is (c, 1, 0, 0) with c the table's cosine of a quarter turn, not exactly 0.
    EXPECT_EQ(m.m[0][0], g_SinTable[0x8000]);
    EXPECT_EQ(m.m[0][1], 1.0f);
    EXPECT_EQ(m.m[1][0], -1.0f);
    const SVector3 y = Transform(V(1, 0, 0), m);
    EXPECT_NEAR(y.y, 1.0f, 1e-6f);
    EXPECT_NEAR(y.x, 0.0f, 1e-6f);

    SAlignedMatrix a, b, reference;
    for (auto build : {Eng_MatrixRotationX, Eng_MatrixRotationY, Eng_MatrixRotationZ}) {
        // -0x4000 masked to 16 bits is 0xC000, so both calls use the same table entries and the
        // matrices can be compared exactly.
        build(a, -0x4000);
        build(b, 0xC000);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(a.m[r][c], b.m[r][c]);
    }
    // The same rotations as the radian builders, up to the table's precision.
    const float radians = 0x1234 * 6.2831855f / 65536.0f;
    // 0x1234 is 4660 steps, about 0.447 radians. Sine and cosine differ clearly there, so an
    // exchange of the two would show.
    const std::pair<SAlignedMatrix& (*)(SAlignedMatrix&, int), D3DXMATRIX* (*)(D3DXMATRIX*, float)>
        pairs[] = {{Eng_MatrixRotationX, D3DXMatrixRotationX},
                   {Eng_MatrixRotationY, D3DXMatrixRotationY},
                   {Eng_MatrixRotationZ, D3DXMatrixRotationZ}};
    for (const auto& [byAngle, byRadians] : pairs) {
        byAngle(a, 0x1234);
        byRadians(&reference, radians);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                EXPECT_NEAR(a.m[r][c], reference.m[r][c], 1e-5f);
    }
}

TEST_F(VectorMathTest, QuaternionMatrixIsTheTransposeOfTheDeviceLayers)
{
    // Ordered x, y, z, w and of unit length: 0.01 + 0.25 + 0.09 + 0.65 = 1. The unequal parts make
    // the matrix differ from its transpose.
    const float q[4] = {0.1f, 0.5f, -0.3f, 0.806226f};
    SAlignedMatrix ours;
    D3DXMATRIX theirs;
    Eng_MatrixFromQuaternion(ours, q);
    const D3DXQUATERNION dq{q[0], q[1], q[2], q[3]};
    D3DXMatrixRotationQuaternion(&theirs, &dq);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_FLOAT_EQ(ours.m[r][c], theirs.m[c][r]);

    // Euler angles: a quarter turn in the second angle alone turns about y.
    SAlignedMatrix euler, rotation;
    Eng_MatrixRotationEuler(euler, 0, 0x4000, 0);
    // The angle is negated because the transpose of a rotation is the rotation the other way.
    Eng_MatrixRotationY(rotation, -0x4000);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(euler.m[r][c], rotation.m[r][c], 1e-5f) << r << "," << c;
}

TEST_F(VectorMathTest, BuildersWriteTheirWholeMatrix)
{
    SAlignedMatrix m;
    // No expected element is 7, so one that the scaling builder failed to write would stand out
    // among those checked.
    for (auto& row : m.m)
        for (float& f : row)
            f = 7.0f;
    Eng_MatrixScaling(m, 2.0f, 3.0f, 4.0f);
    EXPECT_EQ(m.m[0][0], 2.0f);
    EXPECT_EQ(m.m[2][2], 4.0f);
    EXPECT_EQ(m.m[3][3], 1.0f);
    EXPECT_EQ(m.m[3][0], 0.0f);
    EXPECT_EQ(m.m[0][1], 0.0f);
    const float src[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    // The source is read row by row: element 12, the value 13, lands at row 3, column 0.
    Eng_CopyMatrix(m, src);
    EXPECT_EQ(m.m[3][0], 13.0f);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(&m) % 16, 0u);
}

TEST_F(VectorMathTest, LerpClampsAndEqualityFailsOnNonNumbers)
{
    const SVector3 a = V(0.1f, 0.2f, 0.3f), b = V(0.7f, -0.9f, 1.3f);
    SVector3 out;
    // Factors outside 0 to 1 are clamped, so 1.5 ends at b and -2 at a instead of running past
    // them.
    Eng_LerpVector3(out, a, b, 1.5f);
    EXPECT_TRUE(Eng_EqualVector3(out, b));
    Eng_LerpVector3(out, a, b, -2.0f);
    EXPECT_TRUE(Eng_EqualVector3(out, a));
    Eng_LerpVector3(out, a, b, 0.5f);
    EXPECT_FLOAT_EQ(out.x, 0.4f);
    EXPECT_FLOAT_EQ(out.y, -0.35f);

    // NaN is unequal even to itself, so a vector holding one does not equal itself.
    SVector3 nan = V(1.0f, std::numeric_limits<float>::quiet_NaN(), 0.0f);
    EXPECT_FALSE(Eng_EqualVector3(nan, nan));
    EXPECT_TRUE(Eng_EqualVector3(a, a));
}

TEST_F(VectorMathTest, ArithmeticLengthsAndNormalising)
{
    SVector3 out;
    const SVector3 a = V(1, 2, 3), b = V(4, 6, 3);
    // The output sits between the two operands, and the call also returns the result, so it can be
    // nested in the comparison.
    EXPECT_TRUE(Eng_EqualVector3(Eng_AddVector3(a, out, b), V(5, 8, 6)));
    EXPECT_TRUE(Eng_EqualVector3(Eng_SubtractVector3(b, out, a), V(3, 4, 0)));
    EXPECT_TRUE(Eng_EqualVector3(Eng_ScaleVector3(a, out, 2), V(2, 4, 6)));
    SVector3 c = a;
    Eng_AddToVector3(c, b);
    Eng_SubtractScalarFromVector3(c, 1);
    EXPECT_TRUE(Eng_EqualVector3(c, V(4, 7, 5)));
    Eng_AddScalarToVector3(c, 0.5f);
    EXPECT_TRUE(Eng_EqualVector3(c, V(4.5f, 7.5f, 5.5f)));
    // The difference is (3, 4, 0), whose length is 5.
    EXPECT_EQ(Eng_DistanceVector3(a, b), 5.0f);

    SVector3 n = V(0, 3, 4);
    Eng_NormalizeVector3(n);
    EXPECT_FLOAT_EQ(n.y, 0.6f);
    // The length is 0, and dividing 0 by 0 gives NaN; a caller that may hold a zero vector has to
    // test for it first.
    SVector3 zero = V(0, 0, 0);
    Eng_NormalizeVector3(zero); // not guarded
    EXPECT_TRUE(std::isnan(zero.x));
}
