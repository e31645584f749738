// Little-endian byte streams for the save file: a reader over a whole file held in memory, which
// never reads past its end (a read beyond it gives zeros and marks the stream short), and a
// writer that appends to a byte string.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CSaveReader {
public:
    CSaveReader() = default;
    explicit CSaveReader(std::string bytes) : m_Bytes(std::move(bytes)) {}

    uint8_t ReadU8();
    int8_t ReadI8() { return int8_t(ReadU8()); }
    uint16_t ReadU16();
    int16_t ReadI16() { return int16_t(ReadU16()); }
    uint32_t ReadU32();
    int32_t ReadI32() { return int32_t(ReadU32()); }
    // Copies n bytes (zeros past the end).
    void ReadBytes(void* out, size_t n);
    void Skip(size_t n);
    // Steps back one byte (the reader's push-back of a byte it did not want).
    void Unread();

    size_t Position() const { return m_Pos; }
    void Seek(size_t position) { m_Pos = position <= m_Bytes.size() ? position : m_Bytes.size(); }
    size_t Remaining() const { return m_Bytes.size() - m_Pos; }
    size_t Size() const { return m_Bytes.size(); }
    // True once a read went past the end.
    bool Short() const { return m_Short; }
    // Whether n entries of `entrySize` bytes fit in what is left (a count that cannot be true).
    bool Fits(uint64_t n, uint64_t entrySize) const { return n * entrySize <= Remaining(); }
    void MarkShort() { m_Short = true; }

private:
    std::string m_Bytes;
    size_t m_Pos = 0;
    bool m_Short = false;
};

class CSaveWriter {
public:
    void WriteU8(uint8_t v) { m_Bytes += char(v); }
    void WriteI8(int8_t v) { WriteU8(uint8_t(v)); }
    void WriteU16(uint16_t v);
    void WriteI16(int16_t v) { WriteU16(uint16_t(v)); }
    void WriteU32(uint32_t v);
    void WriteI32(int32_t v) { WriteU32(uint32_t(v)); }
    void WriteBytes(const void* data, size_t n);
    void WriteZeros(size_t n) { m_Bytes.append(n, '\0'); }

    const std::string& Bytes() const { return m_Bytes; }
    size_t Size() const { return m_Bytes.size(); }

private:
    std::string m_Bytes;
};
