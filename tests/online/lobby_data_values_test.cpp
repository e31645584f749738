// Values read out of other rooms' lobby data.
#include <gtest/gtest.h>

#include "online/steam/lobby_data_values.h"

namespace {

TEST(LobbyDataValues, PlayModeNeverThrowsAndIsClamped)
{
    // The leading number is read and then held to 0 to 5: "2x" gives 2, "99" gives 5 and "-2"
    // gives 0. Text without a number gives 0, and twenty digits too large for 64 bits still end at
    // 5.
    const struct { const char* text; int32_t mode; } cases[] = {
        {"", 0}, {"abc", 0}, {"3", 3}, {"5", 5}, {"99", 5}, {"-2", 0},
        {"99999999999999999999", 5}, {"2x", 2}, {" 1", 1}, {"+4", 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Net_ParseLobbyPlayMode(c.text), c.mode) << '"' << c.text << '"';
}

TEST(LobbyDataValues, HostIdIsUnsignedOrNoHost)
{
    // Stricter than the play mode: a sign, a space or a trailing letter turns the whole text into
    // 0, meaning no host. 2^64 - 1 is still accepted, while one more gives 0 instead of wrapping.
    const struct { const char* text; uint64_t id; } cases[] = {
        {"76561197960265729", 76561197960265729ull},
        {"9223372036854775809", 9223372036854775809ull}, // above 2^63
        {"18446744073709551615", UINT64_MAX},
        {"18446744073709551616", 0}, {"", 0}, {"-1", 0}, {"12ab", 0}, {" 12", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Net_ParseLobbyHostId(c.text), c.id) << '"' << c.text << '"';
}

TEST(LobbyDataValues, NamesAreCutOnCodePoints)
{
    const std::string thirty(30, 'a');
    EXPECT_EQ(Net_CutLobbyName(thirty + "bcd"), thirty);
    EXPECT_EQ(Net_CutLobbyName("short"), "short");
    std::string wide;
    // 31 characters make 93 bytes; the cut keeps 30 whole characters, 90 bytes, so the limit
    // counts characters.
    for (int i = 0; i < 31; ++i)
        wide += "\xE6\xB8\xAF"; // a three-byte character
    EXPECT_EQ(Net_CutLobbyName(wide), wide.substr(0, 90));
    EXPECT_EQ(Net_ClampOnlineRecordValue(-5), 0);
    EXPECT_EQ(Net_ClampOnlineRecordValue(12000), 9999);
    EXPECT_EQ(Net_ClampOnlineRecordValue(42), 42);
}

} // namespace
