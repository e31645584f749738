/*
 * Multi-byte values are put together and taken apart byte by byte, so the file layout does not
 * depend on the machine's byte order. The reader's position never passes the end, and its short
 * mark stays set once raised, so a caller can read a whole block and check once.
 */
#include "shell/base/save_stream.h"

#include <cstring>

uint8_t CSaveReader::ReadU8()
{
    if (m_Pos >= m_Bytes.size()) {
        m_Short = true;
        return 0;
    }
    return uint8_t(m_Bytes[m_Pos++]);
}

uint16_t CSaveReader::ReadU16()
{
    // Two statements fix the order of the reads; within one expression the compiler could choose
    // either. Bytes 34 12 (hex) give 0x1234.
    uint16_t lo = ReadU8();
    uint16_t hi = ReadU8();
    return uint16_t(lo | (hi << 8));
}

uint32_t CSaveReader::ReadU32()
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(ReadU8()) << (8 * i);
    return v;
}

void CSaveReader::ReadBytes(void* out, size_t n)
{
    uint8_t* p = static_cast<uint8_t*>(out);
    size_t have = Remaining() < n ? Remaining() : n;
    std::memcpy(p, m_Bytes.data() + m_Pos, have);
    std::memset(p + have, 0, n - have);
    m_Pos += have;
    if (have < n)
        m_Short = true;
}

void CSaveReader::Skip(size_t n)
{
    // Comparing with what remains avoids a sum m_Pos + n that could overflow for a huge n.
    if (Remaining() < n) {
        m_Pos = m_Bytes.size();
        m_Short = true;
        return;
    }
    m_Pos += n;
}

void CSaveReader::Unread()
{
    if (m_Pos > 0)
        --m_Pos;
}

void CSaveWriter::WriteU16(uint16_t v)
{
    WriteU8(uint8_t(v));
    WriteU8(uint8_t(v >> 8));
}

void CSaveWriter::WriteU32(uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        WriteU8(uint8_t(v >> (8 * i)));
}

void CSaveWriter::WriteBytes(const void* data, size_t n)
{
    m_Bytes.append(static_cast<const char*>(data), n);
}
