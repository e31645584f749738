/*
 * Checks the sine table, the angle conversions, the clamps and the colour helpers against worked
 * values. Angles are integers with 65536 steps to a full turn, so 0x4000 is a quarter turn and
 * masking with 0xFFFF wraps them. The table tests call Eng_InitMathTables first, because the
 * lookups and the rotation are compared with the g_SinTable it fills.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math_utils.h"

TEST(MathTables, SineTableAndLookupRule)
{
    Eng_InitMathTables();
    EXPECT_EQ(g_SinTable[0], 0.0f);
    EXPECT_FLOAT_EQ(g_SinTable[0x4000], 1.0f);
    EXPECT_NEAR(g_SinTable[0x8000], 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(g_SinTable[0xC000], -1.0f);
    // Each entry is the double-precision sine of the single-precision angle, rounded to float.
    for (int i : {1, 1234, 30000, 65535}) {
        // The angle must be worked out in float and widened only for the sine; doing it all in
        // double could change the last bits and fail the exact comparison.
        float angle = float(i) * 6.2831855f * (1.0f / 65536.0f);
        EXPECT_EQ(g_SinTable[i], float(std::sin(double(angle)))) << i;
    }
    // Angles outside 0..65535 are masked; cosine is a quarter turn ahead.
    EXPECT_EQ(Eng_SinAngle(0x4000 + 0x10000), g_SinTable[0x4000]);
    // -0x4000 & 0xFFFF is 0xC000, three quarters of a turn.
    EXPECT_EQ(Eng_SinAngle(-0x4000), g_SinTable[0xC000]);
    EXPECT_EQ(Eng_CosAngle(0), g_SinTable[0x4000]);
    // The expected index is added unsigned because 0x7FFFFFFF + 0x4000 overflows an int; the
    // masked result is 0x3FFF.
    EXPECT_EQ(Eng_CosAngle(0x7FFFFFFF), g_SinTable[(0x7FFFFFFFu + 0x4000u) & 0xFFFFu]);
}

TEST(MathTables, RotateByAngle)
{
    Eng_InitMathTables();
    float x = 2.0f, y = 0.0f;
    Eng_RotateByAngle(x, y, 0x4000); // a quarter turn takes +x to +y
    EXPECT_NEAR(x, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(y, 2.0f);
    x = 1.0f, y = 1.0f;
    Eng_RotateByAngle(x, y, 0x8000);
    // A tolerance is needed because the table's sine of a half turn is only close to zero.
    EXPECT_NEAR(x, -1.0f, 1e-6f);
    EXPECT_NEAR(y, -1.0f, 1e-6f);
}

TEST(MathConversions, Angles)
{
    EXPECT_EQ(Eng_RadiansToAngle(1.0f), 10430);
    EXPECT_EQ(Eng_RadiansToAngle(3.1415927f), 32768);
    // Radians wrap into 0..65535: minus a quarter turn is -16384, which becomes 49152. Huge values
    // and NaN give 0.
    EXPECT_EQ(Eng_RadiansToAngle(-3.1415927f / 2.0f), 49152);
    EXPECT_EQ(Eng_RadiansToAngle(6.2831855f), 0);
    EXPECT_EQ(Eng_RadiansToAngle(1e30f), 0);
    EXPECT_EQ(Eng_RadiansToAngle(NAN), 0);

    EXPECT_EQ(Eng_DegreesToAngle(90), 16384);
    EXPECT_EQ(Eng_DegreesToAngle(1), 182);
    // Degrees keep their sign and do not wrap, unlike radians: -90 stays -16384 and 360 gives
    // 65536.
    EXPECT_EQ(Eng_DegreesToAngle(-90), -16384);
    EXPECT_EQ(Eng_DegreesToAngle(360), 65536);
    EXPECT_EQ(Eng_DegreesToAngle(-1), -182);
}

TEST(MathConversions, ClampsAndModulo)
{
    struct WrapCase {
        int a, b, want;
    };
    // The % operator keeps the sign of the dividend, so -1 % 5 is -1 and needs 5 added to give 4,
    // while -5 must give 0 and not 5. The smallest int leaves -1 and ends at 2147483646; a divisor
    // of 0 gives 0.
    for (const WrapCase& c : {WrapCase{-1, 5, 4}, WrapCase{-5, 5, 0}, WrapCase{7, 5, 2}, WrapCase{0, 1, 0},
                              WrapCase{-2147483647 - 1, 2147483647, 2147483646}, WrapCase{3, 0, 0}})
        EXPECT_EQ(Eng_WrapIndex(c.a, c.b), c.want) << c.a << " mod " << c.b;

    EXPECT_EQ(Eng_ClampInt(5, 10, 0), 10); // the lower bound wins
    EXPECT_EQ(Eng_ClampInt(-3, 0, 9), 0);
    EXPECT_EQ(Eng_ClampInt(12, 0, 9), 9);
    EXPECT_EQ(Eng_ClampInt(4, 0, 9), 4);
    EXPECT_EQ(Eng_ClampFloat(5.0f, 10.0f, 0.0f), 10.0f);
    EXPECT_EQ(Eng_ClampFloat(7.0f, 0.0f, 2.5f), 2.5f);
    EXPECT_EQ(Eng_ClampFloat(1.5f, 0.0f, 2.5f), 1.5f);
    EXPECT_EQ(Eng_Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(Eng_Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Eng_Clamp01(0.25f), 0.25f);
}

TEST(MathColours, PackedAndPlain)
{
    SColor4f c;
    // The packed order is red, green, blue, alpha from the top byte down, so 0x80 here is green,
    // 128 / 255. The call returns the colour it was given.
    EXPECT_EQ(&Eng_ColorFromPacked(c, 0xFF800000u), &c);
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_EQ(c.g, 128.0f / 255.0f);
    EXPECT_EQ(c.b, 0.0f);
    EXPECT_EQ(c.a, 0.0f);
    Eng_ColorFromPacked(c, 0x000000FFu); // alpha is the low byte
    EXPECT_EQ(c.a, 1.0f);
    EXPECT_EQ(c.r, 0.0f);

    Eng_InitColor(c, 0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_EQ(c.r, 0.1f);
    EXPECT_EQ(c.g, 0.2f);
    EXPECT_EQ(c.b, 0.3f);
    EXPECT_EQ(c.a, 0.4f);
    Eng_ZeroColor(c);
    EXPECT_EQ(c.r + c.g + c.b + c.a, 0.0f);
}
