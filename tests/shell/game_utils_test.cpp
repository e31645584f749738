/*
 * Pins the results of the shell's small helpers for logging, angles, digits, play time and speed
 * factors, mostly at their limits. The log tests swap g_DebugOutput for Capture, which gathers the
 * text and counts the calls. That text piles up, so a test clears it before the next call it wants
 * to compare. The speed factors take no arguments and read globals, which their test sets before
 * each call.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/base/frame_globals.h"
#include "shell/game_utils.h"
#include "shell/base/settings_record.h"
#include "text/current_language.h"

namespace {

std::string g_Captured;
int g_Lines = 0;

void Capture(const char* line)
{
    // Appending means that output sent in several pieces would still compare as one text, while
    // g_Lines would show the extra calls.
    g_Captured += line;
    ++g_Lines;
}

class DebugLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old sink must be saved before it is replaced, since TearDown puts it back for the
        // tests that follow.
        saved = g_DebugOutput;
        g_DebugOutput = Capture;
        g_Captured.clear();
        g_Lines = 0;
    }
    void TearDown() override
    {
        g_DebugOutput = saved;
        // The language loop ends at 7, so the language has to be put back as well.
        g_CurrentLanguage = 0;
    }
    DebugOutputFn saved = nullptr;
};

// Declared only here, yet accepted by the distance and rotation helpers: they work on a type with
// float x and y members.
struct Point {
    float x, y;
};

} // namespace

TEST_F(DebugLog, OneLineEndingInCarriageReturnAndLineFeed)
{
    g_CurrentLanguage = 0;
    // Trailing white space goes first, including a line break the caller already wrote, so the
    // output never ends in two breaks.
    Game_DebugLog("abc \r\n");
    EXPECT_EQ(g_Captured, "abc\r\n");
    g_Captured.clear();
    Game_DebugLog("%s=%d\t\v\f", "x", 5);
    EXPECT_EQ(g_Captured, "x=5\r\n");
    g_Captured.clear();
    Game_DebugLog("%s", "");
    EXPECT_EQ(g_Captured, "\r\n");

    // A long text is cut at 4093 characters.
    g_Captured.clear();
    // The cut applies to the text alone; with its line ending the output is 4095 characters.
    Game_DebugLog("%s", std::string(5000, 'q').c_str());
    EXPECT_EQ(g_Captured, std::string(4093, 'q') + "\r\n");
}

TEST_F(DebugLog, SilentForTheCjkLanguages)
{
    for (int language = 0; language <= 7; ++language) {
        g_CurrentLanguage = language;
        g_Lines = 0;
        Game_DebugLog("line");
        bool silent = language >= 1 && language <= 4;
        EXPECT_EQ(g_Lines, silent ? 0 : 1) << "language " << language;
    }
}

TEST(GameUtils, Angles)
{
    // The result is the turn from the first angle to the second, the short way: -3 - 3 = -6, plus
    // a full turn of 6.2831853, gives 0.2831853.
    EXPECT_NEAR(Game_AngleDifference(3.0f, -3.0f), 0.2831853f, 1e-5f);
    EXPECT_NEAR(Game_AngleDifference(-3.0f, 3.0f), -0.2831853f, 1e-5f);
    EXPECT_NEAR(Game_AngleDifference(0.0f, 1.0f), 1.0f, 1e-6f);
    // One turn is not enough here: -10 + 6.283 = -3.717 is still below -pi, so a second is added,
    // giving 2.566.
    EXPECT_NEAR(Game_AngleDifference(10.0f, 0.0f), -(10.0f - 2 * 6.2831855f) , 1e-5f);
    EXPECT_NEAR(Game_WrapAngle(7.0f), 7.0f - 6.2831855f, 1e-6f);
    // Huge angles end in range too (adding whole turns alone would never get there).
    for (float big : {1e9f, -3e20f}) {
        // Near 1e9 neighbouring floats are 64 apart, so taking off 6.28 rounds back to the same
        // number.
        float w = Game_WrapAngle(big);
        EXPECT_LE(w, 3.1415927f);
        EXPECT_GE(w, -3.1415927f);
    }

    float angle = 0.0f;
    Game_TurnAngleTowards(angle, 0.05f, 0.1f);
    // A target nearer than the step is hit exactly, without overshooting, hence the exact
    // comparison.
    EXPECT_EQ(angle, 0.05f);
    angle = 0.0f;
    Game_TurnAngleTowards(angle, 1.0f, 0.1f);
    EXPECT_EQ(angle, 0.1f);
    angle = 0.0f;
    Game_TurnAngleTowards(angle, -1.0f, 0.1f);
    EXPECT_EQ(angle, -0.1f);
    angle = 3.1f; // the short way across +-pi, not wrapped again
    // The short way is 6.283 - 6.2 = 0.083 upwards, so the step is added although the target is
    // the smaller number.
    Game_TurnAngleTowards(angle, -3.1f, 0.01f);
    EXPECT_FLOAT_EQ(angle, 3.11f);
}

TEST(GameUtils, Digits)
{
    struct Count {
        int n, digits;
    };
    for (const Count& c : {Count{0, 1}, Count{9, 1}, Count{10, 2}, Count{2147483647, 10}, Count{-500, 1}})
        EXPECT_EQ(Game_CountDigits(c.n), c.digits) << c.n;
    struct Digit {
        int n, k, digit;
    };
    // Digits count from 1 at the right, and a negative number gives negative digits. Places beyond
    // the first digit read 0, even k = 40, whose power of ten no int could hold.
    for (const Digit& c : {Digit{1234, 1, 4}, Digit{1234, 3, 2}, Digit{1234, 5, 0}, Digit{-47, 1, -7},
                           Digit{-47, 2, -4}, Digit{1234, 0, 3}, Digit{2147483647, 10, 2},
                           Digit{2147483647, 40, 0}})
        EXPECT_EQ(Game_GetDigit(c.n, c.k), c.digit) << c.n << " digit " << c.k;
}

TEST(GameUtils, DistanceAndRotation)
{
    Point p{1.0f, 2.0f}, q{4.0f, 6.0f};
    EXPECT_EQ(Game_Distance2D(p, q), 5.0f);
    Point r{2.0f, 0.0f};
    // A positive quarter turn carries the x axis onto the y axis.
    Game_RotatePoint2D(r, 3.1415927f / 2.0f);
    EXPECT_NEAR(r.x, 0.0f, 1e-6f);
    EXPECT_NEAR(r.y, 2.0f, 1e-6f);
}

TEST(GameUtils, PlayTime)
{
    SPlayTime t;
    t.dayOfWeek = 3;
    t.dayOfYear = 77;
    t.seconds = 5;
    EXPECT_TRUE(Game_ClearPlayTime(t));
    EXPECT_EQ(t.seconds, 0);
    EXPECT_EQ(t.daylightSaving, -1);
    EXPECT_EQ(t.dayOfWeek, 3); // never written
    EXPECT_EQ(t.dayOfYear, 77);

    SPlayTime e;
    // 3725 seconds are 3600 + 2 * 60 + 5.
    EXPECT_TRUE(Game_GetElapsedPlayTime(1000, 1000 + 3725, e));
    EXPECT_EQ(e.hours, 1);
    EXPECT_EQ(e.minutes, 2);
    EXPECT_EQ(e.seconds, 5);
    SPlayTime untouched;
    untouched.hours = 42;
    // An end before the start fails and leaves the output record as it was.
    EXPECT_FALSE(Game_GetElapsedPlayTime(2000, 1999, untouched));
    EXPECT_EQ(untouched.hours, 42);

    SPlayTime total, add;
    total.minutes = 59;
    total.seconds = 59;
    total.month = 4;
    add.seconds = 2;
    // 59 + 2 = 61 seconds leave 1 and carry a minute; 60 minutes leave 0 and carry an hour.
    EXPECT_TRUE(Game_AddPlayTime(total, add));
    EXPECT_EQ(total.hours, 1);
    EXPECT_EQ(total.minutes, 0);
    EXPECT_EQ(total.seconds, 1);
    EXPECT_EQ(total.month, 4);
}

TEST(GameUtils, SpeedFactors)
{
    struct Case {
        int setting;
        float factor;
    };
    // From 2 to 10 the factor is (setting - 1) / 9, held to three decimals: 5 gives 4 / 9, as
    // 0.444. Settings above 10 stay at full speed.
    for (const Case& c : {Case{0, 0.0f}, Case{1, 0.0f}, Case{2, 0.111f}, Case{5, 0.444f}, Case{10, 1.0f},
                          Case{11, 1.0f}, Case{255, 1.0f}}) {
        g_Settings.backgroundAnimation = uint8_t(c.setting);
        EXPECT_EQ(Text_GetAnimationSpeedFactor(), c.factor) << c.setting;
    }
    g_Settings.backgroundAnimation = 10;

    g_UpdatesPerFrame = 3;
    EXPECT_EQ(Text_GetFrameStepFactor(), 0.33333334f);
    // Zero updates count as one, so the factor never comes from a division by zero.
    g_UpdatesPerFrame = 0;
    EXPECT_EQ(Text_GetFrameStepFactor(), 1.0f);
    g_UpdatesPerFrame = 1;
    EXPECT_EQ(Text_GetFrameStepFactor(), 1.0f);
}
