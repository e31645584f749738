/*
 * Fills the sine table and provides angle conversion, wrapping, clamping and colour helpers. A
 * full turn has 65536 units, one for each table entry, and Eng_InitMathTables must run before
 * sines are read.
 */
#include "engine/math_utils.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "engine/random.h"

float g_SinTable[65536];

void Eng_InitMathTables()
{
    for (int i = 0; i < 65536; ++i) {
        float angle = float(i) * 6.2831855f * (1.0f / 65536.0f);
        g_SinTable[i] = float(std::sin(double(angle)));
    }
    g_Random.Seed(Eng_ReadSystemRandom());
    std::srand(unsigned(std::time(nullptr)));
}

int Eng_RadiansToAngle(float radians)
{
    float t = radians * 65536.0f;
    t = t / 6.2831855f;
    // Out of the int range (or NaN) the conversion has no value; the processor's answer there is
    // 0x80000000, whose low 16 bits are 0.
    if (!(t > -2147483648.0f && t < 2147483648.0f))
        return 0;
    return int(t) & 0xFFFF;
}

int Eng_DegreesToAngle(int degrees)
{
    // 90 gives 5898240 / 360 = 16384. The result is not cut to 16 bits: -90 gives -16384 and 720
    // gives 131072.
    return int(int32_t(uint32_t(degrees) * 65536u) / 360);
}

void Eng_RotateByAngle(float& x, float& y, int angle)
{
    float c = Eng_CosAngle(angle);
    float s = Eng_SinAngle(angle);
    // Both results are formed before x is overwritten, because ny needs the old x.
    float nx = x * c - y * s;
    float ny = y * c + x * s;
    x = nx;
    y = ny;
}

int Eng_WrapIndex(int a, int b)
{
    if (b == 0)
        return 0;
    int64_t m = int64_t(b);
    // Adding m lifts a negative remainder: a = -1 and b = 5 give -1, then 4. The 64-bit sum cannot
    // overflow.
    return int(((int64_t(a) % m) + m) % m);
}

float Eng_ClampFloat(float x, float low, float high)
{
    if (x < low)
        return low;
    return x < high ? x : high;
}

int Eng_ClampInt(int x, int low, int high)
{
    if (x < low)
        return low;
    if (x > high)
        return high;
    return x;
}

float Eng_Clamp01(float x)
{
    if (x < 0.0f)
        return 0.0f;
    if (x > 1.0f)
        return 1.0f;
    return x;
}

SColor4f& Eng_ColorFromPacked(SColor4f& color, uint32_t packed)
{
    // Red sits in the top byte and alpha in the lowest, so 0xFF000080 gives r = 1 and a = 128 /
    // 255.
    color.r = float(packed >> 24) / 255.0f;
    color.g = float((packed >> 16) & 0xFFu) / 255.0f;
    color.b = float((packed >> 8) & 0xFFu) / 255.0f;
    color.a = float(packed & 0xFFu) / 255.0f;
    return color;
}

SColor4f& Eng_InitColor(SColor4f& color, float red, float green, float blue, float alpha)
{
    color.r = red;
    color.g = green;
    color.b = blue;
    color.a = alpha;
    return color;
}

SColor4f& Eng_ZeroColor(SColor4f& color)
{
    color.r = color.g = color.b = color.a = 0.0f;
    return color;
}
