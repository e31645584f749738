// The settings file config.dat in the program's folder: g_Settings written field by field,
// little-endian, without padding, in the order of SSettings.
#pragma once

#include <cstdint>
#include <string>

#include "shell/base/settings_record.h"

constexpr uint32_t kSettingsVersion = 2226;        // the version every write stamps
constexpr uint32_t kSettingsOldestVersion = 2140;  // files from here to 9999 are read
constexpr uint32_t kSettingsNewestVersion = 9999;
constexpr uint32_t kSettingsFilterVersion = 2170;  // first version with the profanity filter
constexpr size_t kSettingsVoiceCount = 32;         // voice volumes kept at least

// Fills g_Settings from config.dat; when the file is missing, damaged or of an unknown version,
// from the defaults, which are then written back.
void Game_LoadSettings();
// Writes g_Settings to config.dat (version 2226), atomically: false, logged, and the old file
// untouched when it cannot be written.
bool Game_SaveSettings();
// Every field to its default, then written.
void Game_ResetSettings();

// The defaults of every field.
SSettings Game_DefaultSettings();
// The bytes of config.dat for a record (version stamped 2226).
std::string Game_EncodeSettings(const SSettings& settings);
// Reads config.dat bytes into `settings`. False (and `settings` untouched) when the version is
// outside 2140..9999 or the bytes end before the fields of that version. Values outside the ranges
// the game uses are brought into them (see Game_ClampSettings); a voice list shorter than 32 is
// padded with its largest level.
bool Game_DecodeSettings(const std::string& bytes, SSettings& settings);
// Brings every field into the range the game reads it in.
void Game_ClampSettings(SSettings& settings);

// The file's name in the program's folder (the working folder).
extern const char* const kSettingsFileName; // "config.dat"
