// Reading the values other rooms publish in their lobby data: they come from outside and are
// read without throwing, cut and clamped to what the game can show.
#pragma once

#include <cstdint>
#include <string>

constexpr int kLobbyNameMaxCodePoints = 30;
constexpr int32_t kLobbyPlayModeMax = 5;
constexpr int32_t kOnlineRecordValueMax = 9999;

// "playmode": a decimal number clamped into 0..5; anything else (empty, letters, overflow) is 0.
int32_t Net_ParseLobbyPlayMode(const std::string& text);
// "hostid": an unsigned decimal 64-bit id; 0 (no host) when it is not one or does not fit.
uint64_t Net_ParseLobbyHostId(const std::string& text);
// A lobby name cut to its first 30 code points (never inside one).
std::string Net_CutLobbyName(const std::string& text);
// A peer's level, games or wins, kept in 0..9999.
int32_t Net_ClampOnlineRecordValue(int32_t value);
