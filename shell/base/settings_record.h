// The player's settings record, g_Settings: every screen reads its fields directly. The file
// config.dat holds these fields one after another, little-endian, in this order.
#pragma once

#include <cstdint>
#include <vector>

struct SSettings {
    uint32_t version = 2226;
    uint8_t screenMode = 1;          // 0 full screen, 1 windowed, 2 borderless
    uint8_t fullColourScreen = 1;
    uint8_t fullColourTextures = 1;
    uint8_t showLauncher = 1;
    uint8_t musicVolume = 3;         // levels 0..9
    uint8_t effectVolume = 6;
    uint8_t voiceVolume = 8;
    uint32_t gameSpeed = 3;          // 1 slow .. 4 super fast
    uint32_t announcer = 0;          // 0..3 built-in sets, 4 + n the voice pack of voice index n
    uint8_t computerCharacters = 0;  // 1 random (repeats allowed), 0 unique
    int32_t resolutionWidth = 1280;
    int32_t resolutionHeight = 720;
    uint8_t muteWhenUnfocused = 0;
    uint8_t backgroundAnimation = 10; // level 0..10
    uint16_t language = 0;           // ELanguage
    char16_t languageName[20] = {u'E', u'n', u'g', u'l', u'i', u's', u'h', 0};
    std::vector<uint8_t> characterVoiceVolumes = std::vector<uint8_t>(32, 9);
    uint8_t voicesOnlyForMe = 0;
    uint8_t showVoiceText = 1;
    uint8_t avoidVoiceOverlap = 0;
    uint32_t profanityFilter = 0;
};

extern SSettings g_Settings;
