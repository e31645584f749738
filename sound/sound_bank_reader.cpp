/*
 * Finds clips by walking a bank's records in file order and keeping the headers it meets in an
 * index, so a later lookup goes on where the last one stopped. Bytes come through one
 * position-based read, which serves small headers from a buffer and sends large clip data straight
 * to its destination. Reading a clip first indexes as far as its name, then checks the record
 * against the file size, decodes the format and copies the data. An index belongs to one file: its
 * offsets and size mean nothing for another.
 */
#include "sound/sound_bank_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Numbers in a bank are little-endian and can start at any address, so they are put together byte
// by byte.
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Reads up to `count` bytes at `at` straight from the file.
size_t ReadFromFile(int descriptor, uint64_t at, uint8_t* to, size_t count)
{
    size_t done = 0;
    // pread may deliver less than asked, so the loop asks for the rest. End of file or an error
    // ends it with the bytes that arrived.
    while (done < count) {
        const ssize_t n = pread(descriptor, to + done, count - done, off_t(at + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += size_t(n);
    }
    return done;
}

} // namespace

size_t Snd_ReadBankBytes(SSoundBankFile& file, uint64_t at, void* to, size_t count)
{
    if (at >= file.size)
        return 0;
    count = size_t(std::min<uint64_t>(count, file.size - at));
    auto* out = static_cast<uint8_t*>(to);
    if (at >= file.bufferAt && at - file.bufferAt + count <= file.buffered) {
        std::memcpy(out, file.buffer.get() + (at - file.bufferAt), count);
        return count;
    }
    // A clip's data, larger than the headers, goes straight where it is wanted.
    if (count > file.bufferBytes / 2)
        return ReadFromFile(file.descriptor, at, out, count);
    if (!file.buffer)
        file.buffer.reset(new uint8_t[file.bufferBytes]);
    // The request is at most half the buffer here, so one refill from `at` covers it unless the
    // file read falls short. With the default 64 KiB, requests above 32768 bytes never get this
    // far.
    file.bufferAt = at;
    file.buffered = ReadFromFile(file.descriptor, at, file.buffer.get(),
                                 size_t(std::min<uint64_t>(file.bufferBytes, file.size - at)));
    count = std::min(count, file.buffered);
    std::memcpy(out, file.buffer.get(), count);
    return count;
}

std::string Snd_BankNameOf(const std::string& requested)
{
    std::string s = requested;
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return s;
}

const SSoundBankRecord* Snd_IndexBankUntil(SSoundBankFile& f, SSoundBankIndex& index,
                                           const std::string& storedName)
{
    // Entries of an unordered_map keep their address when it grows, so the returned pointer stays
    // good while later lookups add records.
    if (auto found = index.records.find(storedName); found != index.records.end())
        return &found->second;
    if (f.descriptor < 0 || index.complete)
        return nullptr;
    index.complete = true; // until the pass below has gone on in good order
    if (!index.started) {
        index.started = true;
        index.fileSize = f.size;
    }
    // A record's header: its data size, its name with the NUL (at most kSoundBankMaxName + 1
    // bytes), its format size; and what follows, the format, as far as it lies in the bytes read.
    uint8_t header[4 + kSoundBankMaxName + 1 + 4 + kWaveFormatBytes];
    for (;;) {
        const size_t got = Snd_ReadBankBytes(f, index.next, header, sizeof header);
        if (got < 4)
            return nullptr;
        const uint32_t dataSize = U32(header);
        // Only bytes really read are searched for the NUL; near the end of the file the rest of
        // `header` is stale.
        const size_t nameRoom = std::min(got - 4, kSoundBankMaxName + 1);
        const auto* nul = static_cast<const uint8_t*>(std::memchr(header + 4, 0, nameRoom));
        if (!nul)
            return nullptr;
        const size_t nameLength = size_t(nul - (header + 4));
        if (got < 4 + nameLength + 1 + 4)
            return nullptr;
        const uint32_t formatSize = U32(nul + 1);
        const uint64_t here = index.next + 4 + nameLength + 1 + 4;
        std::string name(reinterpret_cast<const char*>(header + 4), nameLength);
        SSoundBankRecord record{here, formatSize, dataSize};
        const size_t formatFrom = 4 + nameLength + 1 + 4;
        const size_t held = std::min<size_t>(formatSize, kWaveFormatBytes);
        if (got >= formatFrom + held) {
            std::memcpy(record.format, header + formatFrom, held);
            record.formatHeld = 1;
        }
        auto [at, added] = index.records.try_emplace(std::move(name), record);
        // A repeated name is not added, so the first record stays. A wanted record that fails the
        // 18-byte test below is still returned, since one with a 16-byte format may just fit;
        // Snd_ReadBankClipFormat decides by the stated size.
        const bool wanted = added && at->first == storedName;
        // Every well-formed record's format is 18 bytes long, whatever its size field says.
        if (uint64_t(kWaveFormatBytes) + dataSize > index.fileSize - here)
            return wanted ? &at->second : nullptr; // nothing valid follows
        // A first record named "A.WAV" with 1000 data bytes has its format at 4 + 5 + 1 + 4 = 14,
        // so the next record starts at 14 + 18 + 1000 = 1032.
        index.next = here + kWaveFormatBytes + dataSize;
        if (wanted) {
            index.complete = false;
            return &at->second;
        }
    }
}

bool Snd_ReadBankClipFormat(SSoundBankFile& f, SSoundBankIndex& index, const std::string& storedName,
                            SWaveFormat& format, uint32_t& dataSize, uint64_t& dataAt)
{
    const SSoundBankRecord* found = Snd_IndexBankUntil(f, index, storedName);
    if (!found)
        return false;
    const SSoundBankRecord r = *found;
    // The sum is made in 64 bits, so two large sizes cannot wrap round and pass as small ones.
    if (uint64_t(r.formatSize) + r.dataSize > index.fileSize - r.formatAt)
        return false;
    if (r.formatSize < 16)
        return false;
    // The fields read lie in the format's first 18 bytes; a longer record's extra bytes are skipped.
    uint8_t bytes[kWaveFormatBytes] = {};
    const size_t wanted = std::min<size_t>(r.formatSize, sizeof bytes);
    if (r.formatHeld)
        std::memcpy(bytes, r.format, wanted);
    else if (Snd_ReadBankBytes(f, r.formatAt, bytes, wanted) != wanted)
        return false;
    format.formatTag = U16(&bytes[0]);
    format.channels = U16(&bytes[2]);
    format.samplesPerSec = U32(&bytes[4]);
    format.avgBytesPerSec = U32(&bytes[8]);
    format.blockAlign = U16(&bytes[12]);
    format.bitsPerSample = U16(&bytes[14]);
    // Formats of 16 or 17 bytes do not hold the whole extra-size field, so it reads as 0.
    format.extraSize = r.formatSize >= 18 ? U16(&bytes[16]) : 0;
    dataSize = r.dataSize;
    dataAt = r.formatAt + r.formatSize;
    return true;
}

bool Snd_ReadBankClip(SSoundBankFile& f, SSoundBankIndex& index, const std::string& storedName,
                      SSoundBankClip& clip)
{
    uint32_t dataSize = 0;
    uint64_t dataAt = 0;
    if (!Snd_ReadBankClipFormat(f, index, storedName, clip.format, dataSize, dataAt))
        return false;
    clip.data.resize(dataSize);
    return dataSize == 0 || Snd_ReadBankBytes(f, dataAt, clip.data.data(), dataSize) == dataSize;
}

bool Snd_FindBankClip(SSoundBankFile& f, const std::string& storedName, SSoundBankClip& clip)
{
    // The index lasts for this call only, so each call walks from the first record again.
    SSoundBankIndex index;
    return Snd_ReadBankClip(f, index, storedName, clip);
}
