/*
 * Implements the shared helpers for logging, angles, digits, play time and animation speed. The
 * angle functions build on each other: both turning helpers first wrap their inputs with
 * Game_WrapAngle, then let ShortTurn pick the shorter way round. Apart from the replaceable log
 * target, the helpers keep no state; the logger and the speed factors read the language, settings
 * and frame globals on each call.
 */
#include "shell/game_utils.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/win32/debug_output.h"
#include "shell/base/frame_globals.h"
#include "shell/base/settings_record.h"
#include "text/current_language.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;

} // namespace

// Game_DebugLog tests this pointer before the call, so null turns the output off.
DebugOutputFn g_DebugOutput = OutputDebugStringA;

void Game_DebugLog(const char* format, ...)
{
    if (g_CurrentLanguage >= 1 && g_CurrentLanguage <= 4)
        return;
    // 4093 characters plus carriage return, line feed and terminator need 4096 bytes, so the line
    // ending fits even after a cut-off text.
    char buffer[4104];
    va_list args;
    va_start(args, format);
    int written = std::vsnprintf(buffer, 4094, format, args); // at most 4093 characters
    va_end(args);
    if (written < 0)
        buffer[0] = '\0';
    // The length is measured again because vsnprintf returns the untruncated length, which can
    // exceed the buffer.
    size_t n = std::strlen(buffer);
    while (n > 0 && std::strchr(" \t\r\n\v\f", buffer[n - 1]))
        --n;
    buffer[n++] = '\r';
    buffer[n++] = '\n';
    buffer[n] = '\0';
    if (g_DebugOutput)
        g_DebugOutput(buffer);
}

float Game_WrapAngle(float radians)
{
    // Infinity and NaN come back unchanged; fmod would turn infinity into NaN.
    if (!std::isfinite(radians))
        return radians;
    // Far outside one turn, take the remainder first so the loops below end quickly.
    if (radians > 64.0f * kTwoPi || radians < -64.0f * kTwoPi)
        radians = float(std::fmod(double(radians), double(kTwoPi)));
    while (radians > kPi)
        radians -= kTwoPi;
    while (radians < -kPi)
        radians += kTwoPi;
    return radians;
}

namespace {

// Expects the difference of two wrapped angles, at most one turn either way, so one correction is
// enough. From 3.0 to -3.0 the difference is -6.0, which becomes about 0.283.
float ShortTurn(float d)
{
    if (d > kPi)
        d = -(kTwoPi - d);
    else if (d < -kPi)
        d = d + kTwoPi;
    return d;
}

} // namespace

float Game_AngleDifference(float a, float b)
{
    a = Game_WrapAngle(a);
    b = Game_WrapAngle(b);
    return ShortTurn(b - a);
}

void Game_TurnAngleTowards(float& angle, float target, float step)
{
    angle = Game_WrapAngle(angle);
    target = Game_WrapAngle(target);
    float d = ShortTurn(target - angle);
    // A step can leave the angle just outside the range until the next call wraps it: from 3.1
    // towards -3.1 with step 0.05 it ends at 3.15.
    if (step > std::fabs(d))
        angle = target;
    else if (d > 0.0f)
        angle = angle + step;
    else if (d < 0.0f)
        angle = angle - step;
}

int Game_CountDigits(int n)
{
    int digits = 1;
    while (n > 9) {
        n /= 10;
        ++digits;
    }
    return digits;
}

int Game_GetDigit(int n, int k)
{
    if (k == 1)
        return n % 10;
    // Any k below 1 other than 1 gives the tens digit, as the original power loop does.
    int64_t divisor = 10;
    // For k = 3 the divisor becomes 100, so 1234 gives 2. An int has at most ten digits, so
    // stopping early loses nothing and keeps the divisor from overflowing.
    for (int i = 2; i < k; ++i) {
        divisor *= 10;
        if (divisor > 10000000000LL)
            return 0;
    }
    return int((int64_t(n) / divisor) % 10);
}

bool Game_ClearPlayTime(SPlayTime& time)
{
    time.seconds = time.minutes = time.hours = 0;
    time.dayOfMonth = time.month = time.year = 0;
    time.daylightSaving = -1;
    return true;
}

bool Game_GetElapsedPlayTime(int64_t start, int64_t end, SPlayTime& out)
{
    int64_t s = end - start;
    if (s < 0)
        return false;
    Game_ClearPlayTime(out);
    // 7384 seconds become 2 hours, 3 minutes and 4 seconds; hours stop at the 32-bit maximum.
    int64_t hours = s / 3600;
    out.hours = hours > 2147483647 ? 2147483647 : int32_t(hours);
    out.minutes = int32_t((s % 3600) / 60);
    out.seconds = int32_t(s % 60);
    return true;
}

bool Game_AddPlayTime(SPlayTime& total, const SPlayTime& add)
{
    // All sums are made in 64 bits before total is written, so they cannot overflow and total may
    // be added to itself. 0:59:50 plus 0:00:15 carries twice and gives 1:00:05.
    int64_t sec = int64_t(total.seconds) + add.seconds;
    int64_t c1 = sec / 60;
    int64_t min = int64_t(total.minutes) + add.minutes + c1;
    int64_t c2 = min / 60;
    int64_t hours = int64_t(total.hours) + add.hours + c2;
    total.seconds = int32_t(sec % 60);
    total.minutes = int32_t(min % 60);
    if (hours > 2147483647)
        hours = 2147483647;
    if (hours < -2147483647 - 1)
        hours = -2147483647 - 1;
    total.hours = int32_t(hours);
    return true;
}

float Text_GetAnimationSpeedFactor()
{
    static const float kFactors[10] = {0.0f,   0.111f, 0.222f, 0.333f, 0.444f,
                                       0.555f, 0.666f, 0.777f, 0.888f, 1.0f};
    // Setting 5 picks entry 4, 0.444. Clamping keeps out-of-range settings inside the table.
    int index = int(g_Settings.backgroundAnimation) - 1;
    if (index < 0)
        index = 0;
    if (index > 9)
        index = 9;
    return kFactors[index];
}

float Text_GetFrameStepFactor()
{
    // Two updates give 0.5 each; the test also avoids dividing by zero.
    if (g_UpdatesPerFrame >= 1)
        return 1.0f / float(g_UpdatesPerFrame);
    return 1.0f;
}
