// Small helpers that the game code of every subsystem shares: the debug output line, angle
// arithmetic in radians, decimal digits, 2-D distance and rotation, play-time arithmetic, and the
// two speed factors that scale animations.
#pragma once

#include <cmath>
#include <cstdint>

// Formats a line and sends it to the debugger output (standard error), with trailing white space
// replaced by one carriage return and line feed; at most 4093 characters of text. Nothing is sent
// while the language is Japanese, Simplified Chinese, Traditional Chinese or Korean.
void Game_DebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Where the debug lines go: the debugger output (standard error) unless a test replaces it.
using DebugOutputFn = void (*)(const char* line);
extern DebugOutputFn g_DebugOutput;

// Moves an angle into [-pi, pi] by whole turns (single-precision constants 3.1415927, 6.2831855).
float Game_WrapAngle(float radians);
// The signed turn from a to b, in [-pi, pi].
float Game_AngleDifference(float a, float b);
// Turns the angle towards the target by at most `step`; arrives when the rest is below the step.
void Game_TurnAngleTowards(float& angle, float target, float step);

// 1, plus one for each division by 10 while n is above 9 (negative numbers give 1).
int Game_CountDigits(int n);
// The k-th decimal digit from the right (k = 1 the units); negative numbers give negative digits.
int Game_GetDigit(int n, int k);

// Distance and rotation of 2-D points: any type with float members x and y.
template <class Point>
float Game_Distance2D(const Point& p, const Point& q)
{
    float dx = q.x - p.x;
    float dy = q.y - p.y;
    float squared = dx * dx + dy * dy;
    return float(std::sqrt(double(squared)));
}

template <class Point>
void Game_RotatePoint2D(Point& p, float radians)
{
    float c = float(std::cos(double(radians)));
    float s = float(std::sin(double(radians)));
    double x = p.x;
    double y = p.y;
    p.y = float(x * s + y * c);
    p.x = float(x * c - y * s);
}

// A duration in the runtime's broken-down time form, field by field as the save file keeps it:
// seconds and minutes 0..59, hours unbounded, the date fields 0, daylight-saving flag -1.
struct SPlayTime {
    int32_t seconds = 0;
    int32_t minutes = 0;
    int32_t hours = 0;
    int32_t dayOfMonth = 0;
    int32_t month = 0;
    int32_t year = 0;
    int32_t dayOfWeek = 0;
    int32_t dayOfYear = 0;
    int32_t daylightSaving = -1;
};

bool Game_ClearPlayTime(SPlayTime& time);
// The time from start to end (calendar seconds); false, leaving `out` untouched, when end < start.
bool Game_GetElapsedPlayTime(int64_t start, int64_t end, SPlayTime& out);
// Adds with carries from seconds to minutes to hours; the other fields of `total` are kept.
bool Game_AddPlayTime(SPlayTime& total, const SPlayTime& add);

// 0 .. 1.0 from the background animation setting (0 and 1 stand still, 10 full speed).
float Text_GetAnimationSpeedFactor();
// 1 / g_UpdatesPerFrame (1.0 when it is below 1), for animation steps taken in a draw.
float Text_GetFrameStepFactor();
