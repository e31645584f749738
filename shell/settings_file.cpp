/*
 * Converts g_Settings to a byte string and back, and moves those bytes to and from config.dat.
 * Loading reads the file into memory, decodes it into a copy, pads and clamps that copy, and only
 * then replaces the record; if that fails, the defaults are taken and written out. Saving encodes
 * the record and hands the bytes to an atomic write. Encoder and decoder list the same fields by
 * hand, so their order and widths must change together.
 */
#include "shell/settings_file.h"

#include <algorithm>
#include <cstdio>

#include "engine/debug_log.h"
#include "shell/base/save_backup.h"
#include "shell/base/user_folder.h"
#include "text/language.h"

const char* const kSettingsFileName = "config.dat";

namespace {

// config.dat is a few hundred bytes at most; anything far larger is not ours.
constexpr long kSettingsMaxFileSize = 1 << 20;

// Appends integers low byte first on any machine: U16(2226), which is 0x08B2, adds B2 and then 08.
class CWriter {
public:
    void U8(uint32_t v) { m_Bytes.push_back(char(v & 0xFF)); }
    void U16(uint32_t v)
    {
        U8(v);
        U8(v >> 8);
    }
    void U32(uint32_t v)
    {
        U16(v);
        U16(v >> 16);
    }
    const std::string& Bytes() const { return m_Bytes; }

private:
    std::string m_Bytes;
};

// Reads back what CWriter wrote, checking bounds at each byte. It keeps a reference, so the string
// must outlive the reader.
class CReader {
public:
    explicit CReader(const std::string& bytes) : m_Bytes(bytes) {}
    bool U8(uint8_t& v)
    {
        if (m_At + 1 > m_Bytes.size())
            return Fail();
        v = uint8_t(m_Bytes[m_At++]);
        return true;
    }
    bool U16(uint16_t& v)
    {
        uint8_t a, b;
        if (!U8(a) || !U8(b))
            return false;
        v = uint16_t(a | (b << 8));
        return true;
    }
    bool U32(uint32_t& v)
    {
        uint16_t a, b;
        if (!U16(a) || !U16(b))
            return false;
        v = uint32_t(a) | (uint32_t(b) << 16);
        return true;
    }
    // The bits pass through unchanged: a width stored as FFFFFFFF comes back as -1, which the
    // clamp later raises to 0.
    bool I32(int32_t& v)
    {
        uint32_t u;
        if (!U32(u))
            return false;
        v = int32_t(u);
        return true;
    }
    size_t Remaining() const { return m_Bytes.size() - m_At; }

private:
    // Moving to the end makes every later read fail as well and Remaining() return 0.
    bool Fail()
    {
        m_At = m_Bytes.size();
        return false;
    }
    const std::string& m_Bytes;
    size_t m_At = 0;
};

uint8_t AtMost(uint8_t v, uint8_t most)
{
    return v > most ? most : v;
}

// Clears all units first and copies at most 19, so the last of the 20 stays a terminator and no
// tail of a longer earlier name survives.
void SetLanguageName(SSettings& s, const std::u16string& name)
{
    std::fill(std::begin(s.languageName), std::end(s.languageName), u'\0');
    for (size_t i = 0; i < name.size() && i < 19; ++i)
        s.languageName[i] = name[i];
}

} // namespace

// Each value lies within the ranges of Game_ClampSettings, so the clamp leaves a default record
// unchanged.
SSettings Game_DefaultSettings()
{
    SSettings s;
    s.version = kSettingsVersion;
    s.screenMode = 1;
    s.fullColourScreen = 1;
    s.fullColourTextures = 1;
    s.showLauncher = 1;
    s.musicVolume = 3;
    s.effectVolume = 6;
    s.voiceVolume = 8;
    s.gameSpeed = 3;
    s.announcer = 0;
    s.computerCharacters = 0;
    s.resolutionWidth = 1280;
    s.resolutionHeight = 720;
    s.muteWhenUnfocused = 0;
    s.backgroundAnimation = 10;
    s.language = 0;
    SetLanguageName(s, Text_GetLanguageDisplayName(0));
    s.characterVoiceVolumes.assign(kSettingsVoiceCount, 9);
    s.voicesOnlyForMe = 0;
    s.showVoiceText = 1;
    s.avoidVoiceOverlap = 0;
    s.profanityFilter = 0;
    return s;
}

// Writes the current version whatever s.version holds, because the layout below is the current
// one, filter field included. With 32 voice levels the result is 115 bytes.
std::string Game_EncodeSettings(const SSettings& s)
{
    CWriter w;
    w.U32(kSettingsVersion);
    w.U8(s.screenMode);
    w.U8(s.fullColourScreen);
    w.U8(s.fullColourTextures);
    w.U8(s.showLauncher);
    w.U8(s.musicVolume);
    w.U8(s.effectVolume);
    w.U8(s.voiceVolume);
    w.U32(s.gameSpeed);
    w.U32(s.announcer);
    w.U8(s.computerCharacters);
    w.U32(uint32_t(s.resolutionWidth));
    w.U32(uint32_t(s.resolutionHeight));
    w.U8(s.muteWhenUnfocused);
    w.U8(s.backgroundAnimation);
    w.U16(s.language);
    for (char16_t unit : s.languageName)
        w.U16(unit);
    // The list may be longer than 32, so its count goes first to tell the decoder where the levels
    // end.
    w.U32(uint32_t(s.characterVoiceVolumes.size()));
    for (uint8_t level : s.characterVoiceVolumes)
        w.U8(level);
    w.U8(s.voicesOnlyForMe);
    w.U8(s.showVoiceText);
    w.U8(s.avoidVoiceOverlap);
    w.U32(s.profanityFilter);
    return w.Bytes();
}

// Levels, flags and sizes are cut to the nearest limit, so a volume of 200 becomes 10. A screen
// mode, speed, announcer or language out of range goes back to its default instead. The length of
// the voice list is not changed.
void Game_ClampSettings(SSettings& s)
{
    // Levels index the volume tables (levels 0..10); flags are 0 or 1; the other fields index
    // tables of their own (speed table, announcer sets, languages).
    if (s.screenMode > 2)
        s.screenMode = 1;
    s.fullColourScreen = AtMost(s.fullColourScreen, 1);
    s.fullColourTextures = AtMost(s.fullColourTextures, 1);
    s.showLauncher = AtMost(s.showLauncher, 1);
    s.musicVolume = AtMost(s.musicVolume, 10);
    s.effectVolume = AtMost(s.effectVolume, 10);
    s.voiceVolume = AtMost(s.voiceVolume, 10);
    if (s.gameSpeed < 1 || s.gameSpeed > 4)
        s.gameSpeed = 3;
    if (s.announcer > 4 + 35)
        s.announcer = 0;
    s.computerCharacters = AtMost(s.computerCharacters, 1);
    s.resolutionWidth = std::clamp<int32_t>(s.resolutionWidth, 0, 1920);
    s.resolutionHeight = std::clamp<int32_t>(s.resolutionHeight, 0, 1200);
    s.muteWhenUnfocused = AtMost(s.muteWhenUnfocused, 1);
    s.backgroundAnimation = AtMost(s.backgroundAnimation, 10);
    if (s.language > 7) {
        s.language = 0;
        SetLanguageName(s, Text_GetLanguageDisplayName(0));
    }
    // A decoded name may fill all 20 units, so the last is overwritten to keep it terminated.
    s.languageName[19] = u'\0';
    for (uint8_t& level : s.characterVoiceVolumes)
        level = AtMost(level, 10);
    s.voicesOnlyForMe = AtMost(s.voicesOnlyForMe, 1);
    s.showVoiceText = AtMost(s.showVoiceText, 1);
    s.avoidVoiceOverlap = AtMost(s.avoidVoiceOverlap, 1);
    s.profanityFilter = s.profanityFilter ? 1 : 0;
}

bool Game_DecodeSettings(const std::string& bytes, SSettings& out)
{
    CReader r(bytes);
    // Decoding into a copy leaves the caller's record as it was on every return of false.
    SSettings s = out;
    if (!r.U32(s.version) || s.version < kSettingsOldestVersion || s.version > kSettingsNewestVersion)
        return false;
    uint32_t count = 0;
    bool ok = r.U8(s.screenMode) && r.U8(s.fullColourScreen) && r.U8(s.fullColourTextures) &&
              r.U8(s.showLauncher) && r.U8(s.musicVolume) && r.U8(s.effectVolume) &&
              r.U8(s.voiceVolume) && r.U32(s.gameSpeed) && r.U32(s.announcer) &&
              r.U8(s.computerCharacters) && r.I32(s.resolutionWidth) &&
              r.I32(s.resolutionHeight) && r.U8(s.muteWhenUnfocused) &&
              r.U8(s.backgroundAnimation) && r.U16(s.language);
    for (size_t i = 0; ok && i < 20; ++i) {
        uint16_t unit = 0;
        ok = r.U16(unit);
        s.languageName[i] = char16_t(unit);
    }
    // The count is checked against what the file holds before anything is read or allocated.
    ok = ok && r.U32(count) && count <= r.Remaining();
    // The copy still holds the caller's levels, which would otherwise stay in front of those from
    // the file.
    s.characterVoiceVolumes.clear();
    for (uint32_t i = 0; ok && i < count; ++i) {
        uint8_t level = 0;
        ok = r.U8(level);
        s.characterVoiceVolumes.push_back(level);
    }
    ok = ok && r.U8(s.voicesOnlyForMe) && r.U8(s.showVoiceText) && r.U8(s.avoidVoiceOverlap);
    if (ok) {
        // Versions 2140 to 2169 have no filter field; asking for its four bytes would reject a
        // complete older file.
        if (s.version < kSettingsFilterVersion)
            s.profanityFilter = 0;
        else
            ok = r.U32(s.profanityFilter);
    }
    if (!ok)
        return false;
    // Levels 4, 9, 6 gain 29 entries of 9, and an empty list becomes 32 zeros. This runs before
    // the clamp, so padding copied from a level of 200 also ends as 10.
    if (s.characterVoiceVolumes.size() < kSettingsVoiceCount) {
        uint8_t largest = 0;
        for (uint8_t level : s.characterVoiceVolumes)
            largest = std::max(largest, level);
        s.characterVoiceVolumes.resize(kSettingsVoiceCount, largest);
    }
    Game_ClampSettings(s);
    out = std::move(s);
    return true;
}

bool Game_SaveSettings()
{
    // After an older file was loaded the record still carries that file's version; this brings it
    // in line with what is written.
    g_Settings.version = kSettingsVersion;
    const std::string path = Game_JoinPath(g_SaveFolder, kSettingsFileName);
    // Written beside the old file and renamed over it: a crash or a full disk in the middle
    // leaves the old settings whole.
    if (!Game_WriteFileAtomically(path, Game_EncodeSettings(g_Settings))) {
        Eng_DebugLog("Settings file %s could not be written; the old one is kept\n", path.c_str());
        return false;
    }
    return true;
}

void Game_ResetSettings()
{
    g_Settings = Game_DefaultSettings();
    Game_SaveSettings();
}

void Game_LoadSettings()
{
    g_Settings.characterVoiceVolumes.clear();
    const std::string path = Game_JoinPath(g_SaveFolder, kSettingsFileName);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        Game_ResetSettings();
        return;
    }
    std::string bytes;
    char buffer[4096];
    size_t n;
    // Stops once more than 1 MiB is held, at most one buffer past the limit. A read error ends the
    // loop just as the end of the file does, and the decoder judges whatever arrived.
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0 &&
           bytes.size() <= size_t(kSettingsMaxFileSize))
        bytes.append(buffer, n);
    std::fclose(file);
    if (bytes.size() > size_t(kSettingsMaxFileSize) || !Game_DecodeSettings(bytes, g_Settings)) {
        Eng_DebugLog("Settings file %s is damaged or of another version: defaults used\n",
                     path.c_str());
        Game_ResetSettings();
    }
}
