// Small numeric services: the set-up of the math tables, the sine table of 16-bit angles with the
// angle conversions and a 2-D rotation, clamps, a positive modulo and the four-float colour.
#pragma once

#include <cstdint>

// 16-bit angles: 65536 units per full turn (0x4000 a quarter turn), growing like radians. They are
// held in plain ints and may lie outside 0..65535; every table lookup masks the low 16 bits.
constexpr int kAngleFullTurn = 0x10000;
constexpr int kAngleQuarterTurn = 0x4000;

// Entry i holds the sine of i * 2pi / 65536. Empty (zero) until Eng_InitMathTables.
extern float g_SinTable[65536];

// Fills g_SinTable, reseeds g_Random from the system's random source and seeds the C library's
// plain generator (srand) with the current time. Called once by the engine start-up.
void Eng_InitMathTables();

// Table lookups: sin(angle) = g_SinTable[angle & 0xFFFF], cos(angle) = g_SinTable[(angle + 0x4000)
// & 0xFFFF]; no interpolation.
inline float Eng_SinAngle(int angle)
{
    return g_SinTable[uint32_t(angle) & 0xFFFFu];
}
inline float Eng_CosAngle(int angle)
{
    return g_SinTable[(uint32_t(angle) + 0x4000u) & 0xFFFFu];
}

// x * 65536 / 6.2831855 in single precision, truncated toward zero, low 16 bits kept.
int Eng_RadiansToAngle(float radians);
// (d * 65536) / 360 truncated toward zero, not wrapped (callers pass |d| <= 32767).
int Eng_DegreesToAngle(int degrees);
// Rotates (x, y) in place by the angle: x' = x c - y s, y' = y c + x s.
void Eng_RotateByAngle(float& x, float& y, int angle);

// a modulo b moved into 0..b-1 (callers pass b > 0; b == 0 gives 0).
int Eng_WrapIndex(int a, int b);
// low when x < low, otherwise the smaller of x and high.
float Eng_ClampFloat(float x, float low, float high);
// low when x < low, else high when x > high, else x: the lower bound wins when low > high.
int Eng_ClampInt(int x, int low, int high);
float Eng_Clamp01(float x);

// Red, green, blue, alpha; each 0 to 1 in ordinary use.
struct SColor4f {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

// From the packed form 0xRRGGBBAA, each channel / 255.
SColor4f& Eng_ColorFromPacked(SColor4f& color, uint32_t packed);
SColor4f& Eng_InitColor(SColor4f& color, float red, float green, float blue, float alpha);
SColor4f& Eng_ZeroColor(SColor4f& color);
