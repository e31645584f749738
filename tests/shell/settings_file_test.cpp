/*
 * Checks the settings record against its stored bytes: records are encoded, compared with fixture
 * files, damaged at known offsets and decoded again. CustomSettings repeats in code what
 * config_custom.dat holds, so a change of the layout has to reach the fixtures, that function and
 * the offsets used here together. The decoder gives two kinds of answer: a wrong version or length
 * is refused, while a readable record with odd values is accepted and corrected. The last test
 * goes through config.dat and g_Settings.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "shell/settings_file.h"
#include "tests/support/test_paths.h"

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before anything reads it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Golden(const char* name)
{
    return ReadFile(testsupport::FixtureDir() + "/shell/" + name);
}

// The record of config_custom.dat: every field differs from its default.
SSettings CustomSettings()
{
    SSettings s = Game_DefaultSettings();
    s.screenMode = 2;
    s.fullColourScreen = 0;
    s.showLauncher = 0;
    s.musicVolume = 4;
    s.effectVolume = 5;
    s.voiceVolume = 7;
    s.gameSpeed = 2;
    s.announcer = 17;
    s.computerCharacters = 1;
    s.resolutionWidth = 1600;
    s.resolutionHeight = 900;
    s.muteWhenUnfocused = 1;
    s.backgroundAnimation = 7;
    s.language = 5;
    const char16_t name[] = u"Español";
    // The whole array is encoded and compared, so the units behind the name must be zero.
    std::fill(std::begin(s.languageName), std::end(s.languageName), u'\0');
    std::copy(std::begin(name), std::end(name), s.languageName);
    for (size_t i = 0; i < 32; ++i)
        s.characterVoiceVolumes[i] = uint8_t(i % 10);
    s.voicesOnlyForMe = 1;
    s.showVoiceText = 0;
    s.avoidVoiceOverlap = 1;
    s.profanityFilter = 1;
    return s;
}

// The encoder writes its own version (a record read as 2169 is written as 2226), so the bytes
// cannot show a difference there and the field is compared separately.
void ExpectSame(const SSettings& a, const SSettings& b)
{
    EXPECT_EQ(Game_EncodeSettings(a), Game_EncodeSettings(b));
    EXPECT_EQ(a.version, b.version);
}

void PutU32(std::string& bytes, size_t at, uint32_t v)
{
    // Lowest byte first, as in the file: 2226 is 0x08B2 and becomes B2 08 00 00.
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((v >> (8 * i)) & 0xFF);
}

} // namespace

TEST(SettingsFile, WritesAndReadsTheLayoutByteForByte)
{
    EXPECT_EQ(Game_EncodeSettings(Game_DefaultSettings()), Golden("config_default.dat"));
    EXPECT_EQ(Game_EncodeSettings(CustomSettings()), Golden("config_custom.dat"));
    EXPECT_EQ(Golden("config_default.dat").size(), 115u);

    SSettings read;
    ASSERT_TRUE(Game_DecodeSettings(Golden("config_custom.dat"), read));
    ExpectSame(read, CustomSettings());
}

TEST(SettingsFile, AcceptsVersions2140To9999AndReadsTheFilterFrom2170)
{
    std::string custom = Golden("config_custom.dat");
    for (uint32_t version : {2139u, 10000u, 0u, 0xFFFFFFFFu}) {
        std::string bytes = custom;
        PutU32(bytes, 0, version);
        SSettings s = Game_DefaultSettings();
        EXPECT_FALSE(Game_DecodeSettings(bytes, s)) << version;
    }
    for (uint32_t version : {2140u, 2170u, 2226u, 9999u}) {
        std::string bytes = custom;
        PutU32(bytes, 0, version);
        SSettings s;
        ASSERT_TRUE(Game_DecodeSettings(bytes, s)) << version;
        EXPECT_EQ(s.version, version);
        // The filter's four bytes hold 1 in all these files; below 2170 they are ignored as
        // surplus and the filter reads as 0.
        EXPECT_EQ(s.profanityFilter, version >= 2170 ? 1u : 0u);
    }
    // A 2169 file ends before the filter: the filter is off, and the next write is 2226 with it.
    std::string old = custom.substr(0, custom.size() - 4);
    PutU32(old, 0, 2169);
    SSettings s;
    ASSERT_TRUE(Game_DecodeSettings(old, s));
    EXPECT_EQ(s.profanityFilter, 0u);
    EXPECT_EQ(s.announcer, 17u);
    std::string written = Game_EncodeSettings(s);
    EXPECT_EQ(written.size(), old.size() + 4);
    EXPECT_EQ(written.substr(0, 4), std::string("\xB2\x08\0\0", 4));
}

TEST(SettingsFile, ShortVoiceListsArePaddedWithTheirLargestLevel)
{
    SSettings twenty = CustomSettings();
    twenty.characterVoiceVolumes = {1, 7, 3, 0, 2, 5, 6, 4, 1, 1, 2, 2, 3, 3, 0, 0, 1, 6, 7, 2};
    SSettings read;
    ASSERT_TRUE(Game_DecodeSettings(Game_EncodeSettings(twenty), read));
    ASSERT_EQ(read.characterVoiceVolumes.size(), 32u);
    for (size_t i = 20; i < 32; ++i)
        EXPECT_EQ(read.characterVoiceVolumes[i], 7) << i;
    EXPECT_EQ(read.voicesOnlyForMe, 1); // the fields after the list are read from their place

    SSettings none = CustomSettings();
    none.characterVoiceVolumes.clear();
    ASSERT_TRUE(Game_DecodeSettings(Game_EncodeSettings(none), read));
    EXPECT_EQ(read.characterVoiceVolumes, std::vector<uint8_t>(32, 0));
}

TEST(SettingsFile, ShortOrOverlongCountsAreRefusedWhole)
{
    std::string custom = Golden("config_custom.dat");
    const SSettings before = CustomSettings();
    // The lengths run from 0 to 114, so the cut falls inside each field and on each border between
    // fields.
    for (size_t length = 0; length < custom.size(); ++length) {
        SSettings s = before;
        EXPECT_FALSE(Game_DecodeSettings(custom.substr(0, length), s)) << length;
        ExpectSame(s, before); // untouched
    }
    std::string huge = custom;
    // Added to the list's start in 32 bits, this count wraps: 76 + 0xFFFFFFF0 gives 60, which
    // would seem to lie inside the 115 bytes.
    PutU32(huge, 72, 0xFFFFFFF0u);
    SSettings s;
    EXPECT_FALSE(Game_DecodeSettings(huge, s));
    // Behind the count 39 bytes are left, but 33 levels and the 7 bytes of the later fields need
    // 40.
    PutU32(huge, 72, 33); // one entry more than the file holds
    EXPECT_FALSE(Game_DecodeSettings(huge, s));
}

TEST(SettingsFile, OutOfRangeValuesAreBroughtIntoRange)
{
    // Exactly one of the two member pointers is set in a row; it names the field to check and its
    // width.
    struct Row {
        size_t offset;
        int size;
        uint32_t value;
        uint32_t SSettings::*u32;
        uint8_t SSettings::*u8;
        uint32_t expected;
    };
    // Volumes are held to their limit (200 becomes 10), but a bad game speed becomes 3 whichever
    // side it misses on, and announcer 40 falls to 0 while 39 is kept.
    const Row rows[] = {
        {4, 1, 7, nullptr, &SSettings::screenMode, 1},
        {8, 1, 200, nullptr, &SSettings::musicVolume, 10},
        {9, 1, 11, nullptr, &SSettings::effectVolume, 10},
        {11, 4, 0, &SSettings::gameSpeed, nullptr, 3},
        {11, 4, 5, &SSettings::gameSpeed, nullptr, 3},
        {11, 4, 0x80000000u, &SSettings::gameSpeed, nullptr, 3},
        {15, 4, 40, &SSettings::announcer, nullptr, 0},
        {15, 4, 39, &SSettings::announcer, nullptr, 39},
        {28, 1, 9, nullptr, &SSettings::muteWhenUnfocused, 1},
        {29, 1, 99, nullptr, &SSettings::backgroundAnimation, 10},
        {111, 4, 7, &SSettings::profanityFilter, nullptr, 1},
    };
    for (const Row& r : rows) {
        std::string bytes = Golden("config_custom.dat");
        if (r.size == 1)
            bytes[r.offset] = char(r.value);
        else
            PutU32(bytes, r.offset, r.value);
        SSettings s;
        ASSERT_TRUE(Game_DecodeSettings(bytes, s)) << r.offset;
        uint32_t got = r.u32 ? s.*r.u32 : s.*r.u8;
        EXPECT_EQ(got, r.expected) << "offset " << r.offset << " value " << r.value;
    }

    std::string bytes = Golden("config_custom.dat");
    // Read as a signed number this is -5 and is raised to 0; read as unsigned it would be huge and
    // end at the upper limit.
    PutU32(bytes, 20, uint32_t(-5));
    PutU32(bytes, 24, 100000);
    bytes[30] = 9; // language 9: no such language, back to English with its name
    bytes[76 + 3] = char(250);
    for (int i = 0; i < 20; ++i) // a name without its terminator
        bytes[32 + 2 * i] = 'x';
    SSettings s;
    ASSERT_TRUE(Game_DecodeSettings(bytes, s));
    EXPECT_EQ(s.resolutionWidth, 0);
    EXPECT_EQ(s.resolutionHeight, 1200);
    EXPECT_EQ(s.language, 0);
    EXPECT_EQ(std::u16string(s.languageName), u"English");
    EXPECT_EQ(s.characterVoiceVolumes[3], 10);

    // Language 5 is valid, so the stored name is kept this time, with its 20th unit turned into
    // the terminator: 19 letters remain.
    bytes = Golden("config_custom.dat");
    for (int i = 0; i < 20; ++i)
        bytes[32 + 2 * i] = 'x';
    ASSERT_TRUE(Game_DecodeSettings(bytes, s));
    EXPECT_EQ(std::u16string(s.languageName), std::u16string(19, u'x'));
}

TEST(SettingsFile, LoadingFallsBackToDefaultsAndWritesThemBack)
{
    std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    std::string cwd = std::filesystem::current_path();
    // Game_LoadSettings works on config.dat in the current directory, so the test moves to a
    // scratch directory that must not hold one yet.
    ASSERT_EQ(chdir(dir.c_str()), 0);
    const std::string defaults = Golden("config_default.dat");

    Game_LoadSettings(); // missing
    EXPECT_EQ(ReadFile("config.dat"), defaults);
    EXPECT_EQ(g_Settings.gameSpeed, 3u);

    WriteFile("config.dat", Golden("config_custom.dat"));
    Game_LoadSettings(); // good: read, not rewritten
    EXPECT_EQ(g_Settings.announcer, 17u);
    EXPECT_EQ(ReadFile("config.dat"), Golden("config_custom.dat"));

    // In turn: version 10000, one past the accepted range; a record cut at 60 of 115 bytes; and
    // text that is no record.
    for (std::string damaged : {std::string("\x10\x27\0\0", 4), defaults.substr(0, 60),
                                std::string("garbage")}) {
        WriteFile("config.dat", damaged);
        // A value other than the default 0, so that a load which left g_Settings alone would be
        // noticed.
        g_Settings.announcer = 17;
        Game_LoadSettings();
        EXPECT_EQ(g_Settings.announcer, 0u);
        EXPECT_EQ(ReadFile("config.dat"), defaults);
    }
    // The settings and the working directory belong to the whole process, so later tests would
    // inherit them.
    g_Settings = Game_DefaultSettings();
    ASSERT_EQ(chdir(cwd.c_str()), 0);
}
