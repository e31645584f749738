/*
 * Converts text published by other rooms into bounded values without exceptions: numbers are read
 * digit by digit with their limits applied on the way, and names are cut at code point borders.
 */
#include "online/steam/lobby_data_values.h"

#include <algorithm>

#include "engine/utf8.h"

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

// Like the C library's conversion but bounded: an optional sign and the digits after it, anything
// after them ignored; no digits at all read as 0.
int32_t Net_ParseLobbyPlayMode(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    if (i >= text.size() || !IsDigit(text[i]))
        return 0;
    int64_t value = 0;
    // Capping at 6 on each step keeps any number of digits from overflowing: "12" goes 1, then 12
    // capped to 6, and the final clamp gives 5.
    for (; i < text.size() && IsDigit(text[i]); ++i)
        value = std::min<int64_t>(value * 10 + (text[i] - '0'), kLobbyPlayModeMax + 1);
    if (negative)
        return 0;
    return int32_t(std::clamp<int64_t>(value, 0, kLobbyPlayModeMax));
}

uint64_t Net_ParseLobbyHostId(const std::string& text)
{
    // The largest 64-bit value has 20 digits, so longer text is refused even if it is padded with
    // zeros.
    if (text.empty() || text.size() > 20)
        return 0;
    uint64_t value = 0;
    for (char c : text) {
        if (!IsDigit(c))
            return 0;
        const uint64_t digit = uint64_t(c - '0');
        // Tested before multiplying, since unsigned overflow would wrap silently. With
        // 1844674407370955161 read so far, a last digit of 5 still fits and a 6 gives 0.
        if (value > (UINT64_MAX - digit) / 10)
            return 0;
        value = value * 10 + digit;
    }
    return value;
}

std::string Net_CutLobbyName(const std::string& text)
{
    size_t position = 0;
    for (int count = 0; position < text.size() && count < kLobbyNameMaxCodePoints; ++count) {
        size_t next = position + 1;
        Eng_Utf8DecodeAt(text, position, &next);
        position = next;
    }
    return text.substr(0, position);
}

int32_t Net_ClampOnlineRecordValue(int32_t value)
{
    return std::clamp<int32_t>(value, 0, kOnlineRecordValueMax);
}
