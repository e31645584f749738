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

const SSoundBankRecord* Snd_IndexBankUntil(std::FILE* f, SSoundBankIndex& index,
                                           const std::string& storedName)
{
    if (auto found = index.records.find(storedName); found != index.records.end())
        return &found->second;
    if (!f || index.complete)
        return nullptr;
    index.complete = true; // until the pass below has gone on in good order
    if (!index.started) {
        index.started = true;
        if (std::fseek(f, 0, SEEK_END) != 0)
            return nullptr;
        long endPos = std::ftell(f);
        if (endPos < 0)
            return nullptr;
        index.fileSize = uint64_t(endPos);
    }
    if (std::fseek(f, long(index.next), SEEK_SET) != 0)
        return nullptr;
    std::string name;
    for (;;) {
        uint32_t dataSize = 0, formatSize = 0;
        if (!ReadU32(f, dataSize) || !ReadName(f, name) || !ReadU32(f, formatSize))
            return nullptr;
        long here = std::ftell(f);
        if (here < 0)
            return nullptr;
        auto [at, added] = index.records.try_emplace(name, SSoundBankRecord{uint64_t(here), formatSize, dataSize});
        // Every well-formed record's format is 18 bytes long, whatever its size field says.
        if (uint64_t(kWaveFormatBytes) + dataSize > index.fileSize - uint64_t(here))
            return added && name == storedName ? &at->second : nullptr; // nothing valid follows
        index.next = uint64_t(here) + kWaveFormatBytes + dataSize;
        if (added && name == storedName) {
            index.complete = false;
            return &at->second;
        }
        if (std::fseek(f, long(kWaveFormatBytes) + long(dataSize), SEEK_CUR) != 0)
            return nullptr;
    }
}

bool Snd_ReadBankClipFormat(std::FILE* f, SSoundBankIndex& index, const std::string& storedName,
                            SWaveFormat& format, uint32_t& dataSize)
{
    const SSoundBankRecord* found = Snd_IndexBankUntil(f, index, storedName);
    if (!found)
        return false;
    const SSoundBankRecord r = *found;
    if (uint64_t(r.formatSize) + r.dataSize > index.fileSize - r.formatAt)
        return false;
    if (r.formatSize < 16 || std::fseek(f, long(r.formatAt), SEEK_SET) != 0)
        return false;
    std::vector<uint8_t> bytes(r.formatSize);
    if (std::fread(bytes.data(), 1, r.formatSize, f) != r.formatSize)
        return false;
    format.formatTag = U16(&bytes[0]);
    format.channels = U16(&bytes[2]);
    format.samplesPerSec = U32(&bytes[4]);
    format.avgBytesPerSec = U32(&bytes[8]);
    format.blockAlign = U16(&bytes[12]);
    format.bitsPerSample = U16(&bytes[14]);
    format.extraSize = r.formatSize >= 18 ? U16(&bytes[16]) : 0;
    dataSize = r.dataSize;
    return true;
}

bool Snd_ReadBankClip(std::FILE* f, SSoundBankIndex& index, const std::string& storedName,
                      SSoundBankClip& clip)
{
    uint32_t dataSize = 0;
    if (!Snd_ReadBankClipFormat(f, index, storedName, clip.format, dataSize))
        return false;
    clip.data.resize(dataSize);
    return dataSize == 0 || std::fread(clip.data.data(), 1, dataSize, f) == dataSize;
}

bool Snd_FindBankClip(std::FILE* f, const std::string& storedName, SSoundBankClip& clip)
{
    SSoundBankIndex index;
    return Snd_ReadBankClip(f, index, storedName, clip);
}
