// The frame clock is 64 bits wide: past 2^32 ms of uptime (49.7 days) it goes on counting, so a
// member heard just before then is not taken for one silent for weeks.
#include <gtest/gtest.h>

#include "platform/win32/timers.h"
#include "shell/base/frame_globals.h"

namespace {

TEST(FrameClock, CountsOnPast32Bits)
{
    constexpr uint64_t kWrap = 1ull << 32;
    const uint64_t heard = Game_FrameClockOf(int64_t(kWrap - 100) * 1000000);
    const uint64_t now = Game_FrameClockOf(int64_t(kWrap + 4900) * 1000000);
    EXPECT_EQ(now, kWrap + 4900);
    EXPECT_EQ(now - heard, 5000u);

    // The same clock as the 32-bit tick count, widened.
    Game_TickFrameClock();
    EXPECT_LE(uint32_t(timeGetTime() - uint32_t(g_FrameTickCount)), 1000u);
}

} // namespace
