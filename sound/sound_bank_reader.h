// Reading one clip out of a sound bank file.
//
// A bank is a flat run of records, with no header or index: u32 data size, the clip's upper-case
// name with its NUL (under 128 bytes in all), u32 format size, the wave format record, the PCM
// data. Records are found by name; the first record of a name wins.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/dsound/dsound.h"

// Longest stored name, without its NUL.
constexpr size_t kSoundBankMaxName = 127;

struct SSoundBankClip {
    SWaveFormat format;
    std::vector<uint8_t> data;
};

// Scans the bank from the start of `file` for the record named `storedName` (compared byte for
// byte). True with the clip filled in when a whole record of that name is found. Other records
// are skipped as 18 bytes of format and their data. The scan stops at the first record that does
// not fit in the file (a size beyond its end, a name without its NUL within 128 bytes): what lies
// before it stays readable, and nothing is read past the end of the file. The record found must
// hold its whole format (at least 16 bytes) and data within the file.
bool Snd_FindBankClip(std::FILE* file, const std::string& storedName, SSoundBankClip& clip);

// The stored form of a requested clip name: ASCII letters upper-cased.
std::string Snd_BankNameOf(const std::string& requested);
