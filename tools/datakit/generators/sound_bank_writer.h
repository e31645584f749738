// Writing sound bank records (the kit's banks and the tests' fixtures share it).
#pragma once

#include <cstdint>
#include <string>

#include "platform/dsound/dsound.h"

namespace datakit {

inline void PutBankU32(std::string& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(char(v >> (8 * i)));
}

inline void PutBankU16(std::string& out, uint16_t v)
{
    out.push_back(char(v));
    out.push_back(char(v >> 8));
}

inline SWaveFormat PcmFormat(uint16_t channels, uint32_t rate, uint16_t bits)
{
    SWaveFormat f;
    f.formatTag = WAVE_FORMAT_PCM;
    f.channels = channels;
    f.samplesPerSec = rate;
    f.blockAlign = uint16_t(channels * bits / 8);
    f.avgBytesPerSec = rate * f.blockAlign;
    f.bitsPerSample = bits;
    f.extraSize = 0;
    return f;
}

// The 18-byte stored form of a wave format record.
inline std::string WaveFormatBytes(const SWaveFormat& f)
{
    std::string out;
    PutBankU16(out, f.formatTag);
    PutBankU16(out, f.channels);
    PutBankU32(out, f.samplesPerSec);
    PutBankU32(out, f.avgBytesPerSec);
    PutBankU16(out, f.blockAlign);
    PutBankU16(out, f.bitsPerSample);
    PutBankU16(out, f.extraSize);
    return out;
}

// Appends one record: data size, the stored name and its NUL, format size, format, data.
inline void AppendBankRecord(std::string& bank, const std::string& storedName,
                             const SWaveFormat& format, const std::string& pcm)
{
    std::string fmt = WaveFormatBytes(format);
    PutBankU32(bank, uint32_t(pcm.size()));
    bank += storedName;
    bank.push_back('\0');
    PutBankU32(bank, uint32_t(fmt.size()));
    bank += fmt;
    bank += pcm;
}

// Interleaved 16-bit samples as little-endian bytes.
template <typename Container>
std::string Pcm16Bytes(const Container& samples)
{
    std::string out;
    out.reserve(samples.size() * 2);
    for (auto s : samples)
        PutBankU16(out, uint16_t(int16_t(s)));
    return out;
}

} // namespace datakit
