#include "engine/graphics/log_numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

constexpr double kBinaryScale = 1048576.0; // 2^20
constexpr uint64_t kHalf = uint64_t(1) << 19;
constexpr uint64_t kFractionMask = (uint64_t(1) << 20) - 1;

// The magnitude in thousandths, rounded as printf rounds (to nearest, ties to even), when it
// can be had exactly with integers.
bool Thousandths(double magnitude, uint64_t& thousandths)
{
    // Below 1e9 the scaled value times 1000 stays within 64 bits.
    if (!(magnitude < 1e9))
        return false;
    const double scaled = magnitude * kBinaryScale; // exact: a power of two
    if (scaled == std::floor(scaled)) {
        const uint64_t t = uint64_t(scaled) * 1000u;
        uint64_t q = t >> 20;
        const uint64_t r = t & kFractionMask;
        if (r > kHalf || (r == kHalf && (q & 1u)))
            ++q;
        thousandths = q;
        return true;
    }
    // Within a rounding of a whole number of thousandths: that number is the nearest.
    const double m = magnitude * 1000.0;
    if (m == std::floor(m)) {
        thousandths = uint64_t(m);
        return true;
    }
    return false;
}

} // namespace

const char* Eng_FormatFixed3(SLogFixed3& out, double value, int width)
{
    uint64_t k = 0;
    if (!std::isfinite(value) || !Thousandths(std::fabs(value), k) || width < 0 ||
        width >= int(sizeof(out.text)) - 1) {
        std::snprintf(out.text, sizeof(out.text), "%*.3f", width, value);
        return out.text;
    }
    char digits[32];
    int n = 0;
    const unsigned fraction = unsigned(k % 1000u);
    digits[n++] = char('0' + fraction % 10);
    digits[n++] = char('0' + fraction / 10 % 10);
    digits[n++] = char('0' + fraction / 100);
    digits[n++] = '.';
    uint64_t whole = k / 1000u;
    do {
        digits[n++] = char('0' + whole % 10);
        whole /= 10;
    } while (whole);
    if (std::signbit(value))
        digits[n++] = '-';
    int at = 0;
    for (int pad = width - n; pad > 0; --pad)
        out.text[at++] = ' ';
    while (n > 0)
        out.text[at++] = digits[--n];
    out.text[at] = '\0';
    return out.text;
}
