#include "sound/sound_bank_reader.h"

namespace {

bool ReadU32(std::FILE* f, uint32_t& v)
{
    uint8_t b[4];
    if (std::fread(b, 1, 4, f) != 4)
        return false;
    v = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    return true;
}

uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Reads a NUL-terminated name of at most kSoundBankMaxName bytes. False when the file ends first
// or the name is too long.
bool ReadName(std::FILE* f, std::string& name)
{
    name.clear();
    for (;;) {
        int c = std::fgetc(f);
        if (c == EOF)
            return false;
        if (c == 0)
            return true;
        if (name.size() == kSoundBankMaxName)
            return false;
        name.push_back(char(c));
    }
}

} // namespace

std::string Snd_BankNameOf(const std::string& requested)
{
    std::string s = requested;
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return s;
}

bool Snd_FindBankClip(std::FILE* f, const std::string& storedName, SSoundBankClip& clip)
{
    if (!f || std::fseek(f, 0, SEEK_END) != 0)
        return false;
    long endPos = std::ftell(f);
    if (endPos < 0 || std::fseek(f, 0, SEEK_SET) != 0)
        return false;
    const uint64_t fileSize = uint64_t(endPos);
    std::string name;
    for (;;) {
        uint32_t dataSize = 0, formatSize = 0;
        if (!ReadU32(f, dataSize) || !ReadName(f, name) || !ReadU32(f, formatSize))
            return false;
        long here = std::ftell(f);
        if (here < 0)
            return false;
        uint64_t remaining = fileSize - uint64_t(here);
        if (name != storedName) {
            // Every well-formed record's format is 18 bytes long, whatever its size field says.
            if (uint64_t(kWaveFormatBytes) + dataSize > remaining)
                return false; // a record cut off by the end of the file: nothing valid follows
            if (std::fseek(f, long(kWaveFormatBytes) + long(dataSize), SEEK_CUR) != 0)
                return false;
            continue;
        }
        if (uint64_t(formatSize) + dataSize > remaining)
            return false;
        if (formatSize < 16)
            return false;
        std::vector<uint8_t> format(formatSize);
        if (std::fread(format.data(), 1, formatSize, f) != formatSize)
            return false;
        clip.format.formatTag = U16(&format[0]);
        clip.format.channels = U16(&format[2]);
        clip.format.samplesPerSec = U32(&format[4]);
        clip.format.avgBytesPerSec = U32(&format[8]);
        clip.format.blockAlign = U16(&format[12]);
        clip.format.bitsPerSample = U16(&format[14]);
        clip.format.extraSize = formatSize >= 18 ? U16(&format[16]) : 0;
        clip.data.resize(dataSize);
        if (dataSize && std::fread(clip.data.data(), 1, dataSize, f) != dataSize)
            return false;
        return true;
    }
}
