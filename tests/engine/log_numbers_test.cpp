// The log lines' three-decimal numbers, against printf's own text for the same value and width.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/graphics/log_numbers.h"

namespace {

void ExpectAsPrintf(double value, int width)
{
    char expected[64];
    std::snprintf(expected, sizeof(expected), "%*.3f", width, value);
    SLogFixed3 out;
    EXPECT_STREQ(Eng_FormatFixed3(out, value, width), expected) << "width " << width;
}

} // namespace

TEST(LogNumbers, ThreeDecimalsAsPrintfWritesThem)
{
    std::vector<double> values = {
        0.0, -0.0, 1.0, -1.0, 32.0, -300.0, 2.6796875, 0.0625, 0.1875, 2.0625, 0.0005, 0.001,
        -0.0625, 0.9995, 1.0 / 1048576.0, 3.0 / 2097152.0, 123456789.0, 999999.9995, 1e11,
        1e12, 1e15, 0.1, 1.0 / 3.0, std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), std::nan(""), 2147483647.0 / 1048576.0,
    };
    // Megabytes of byte counts and kilobytes of mesh sizes: ties and roundings at every step.
    for (int bytes = -3000; bytes < 300000; bytes += 37)
        values.push_back(double(bytes) / 1024.0 / (bytes % 2 ? 1024.0 : 1.0));
    // Floats of every size, as mesh bounds are.
    uint32_t bits = 12345;
    for (int i = 0; i < 20000; ++i) {
        bits = bits * 1664525u + 1013904223u;
        float f;
        const uint32_t pattern = (bits & 0x807FFFFFu) | ((100u + (bits >> 24) % 60u) << 23);
        std::memcpy(&f, &pattern, sizeof(f));
        values.push_back(double(f));
        values.push_back(double(float(i % 97) * 600.0f / 9.0f - 300.0f));
    }
    for (double v : values)
        for (int width : {0, 8}) {
            SCOPED_TRACE(v);
            ExpectAsPrintf(v, width);
        }
}
