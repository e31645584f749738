// Comparing two frames a test read back (RGBA8, top row first, of one size): the pixels a draw
// changed.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace testsupport {

// Whether the pixel at byte offset `i` differs between the frames by more than 24 in its largest
// colour channel.
inline bool PixelChanged(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, size_t i)
{
    int d = 0;
    for (size_t c = 0; c < 3; ++c)
        d = std::max(d, std::abs(int(a[i + c]) - int(b[i + c])));
    return d > 24;
}

// The changed pixels of the box (l, t) to (r, b), inclusive and clipped to the width x height
// frame.
inline int CountChangedPixels(const std::vector<uint8_t>& frame, const std::vector<uint8_t>& before, int width,
                              int height, int l, int t, int r, int b)
{
    int n = 0;
    for (int y = std::max(t, 0); y <= std::min(b, height - 1); ++y)
        for (int x = std::max(l, 0); x <= std::min(r, width - 1); ++x)
            n += PixelChanged(frame, before, (size_t(y) * size_t(width) + size_t(x)) * 4) ? 1 : 0;
    return n;
}

} // namespace testsupport
