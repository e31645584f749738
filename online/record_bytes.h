// The fixed-size records the room's members exchange are written and read field by field at
// their offsets, little-endian, never as memory. The writer and reader stay within their bytes:
// a field that would lie past the end is not written (read: 0) and marks them failed, so a
// record of the wrong size is seen, not over-run.
#pragma once

#include <cstddef>
#include <cstdint>

class CRecordWriter {
public:
    CRecordWriter(uint8_t* data, size_t size) : m_Data(data), m_Size(size) {}
    void U8(size_t at, int32_t v) { Put(at, uint64_t(uint32_t(v)), 1); }
    void I16(size_t at, int32_t v) { Put(at, uint64_t(uint32_t(v)), 2); }
    void U16(size_t at, uint32_t v) { Put(at, v, 2); }
    void I32(size_t at, int32_t v) { Put(at, uint64_t(uint32_t(v)), 4); }
    void U64(size_t at, uint64_t v) { Put(at, v, 8); }
    void Bytes(size_t at, const uint8_t* src, size_t n)
    {
        if (!Fits(at, n))
            return;
        for (size_t i = 0; i < n; ++i)
            m_Data[at + i] = src[i];
    }
    bool Ok() const { return m_Ok; }

private:
    bool Fits(size_t at, size_t n)
    {
        if (at <= m_Size && n <= m_Size - at)
            return true;
        m_Ok = false;
        return false;
    }
    void Put(size_t at, uint64_t v, size_t n)
    {
        if (!Fits(at, n))
            return;
        for (size_t i = 0; i < n; ++i)
            m_Data[at + i] = uint8_t(v >> (8 * i));
    }

    uint8_t* m_Data;
    size_t m_Size;
    bool m_Ok = true;
};

class CRecordReader {
public:
    CRecordReader(const uint8_t* data, size_t size) : m_Data(data), m_Size(size) {}
    uint8_t U8(size_t at) { return uint8_t(Get(at, 1)); }
    int32_t I8(size_t at) { return int8_t(Get(at, 1)); }
    int32_t I16(size_t at) { return int16_t(Get(at, 2)); }
    uint16_t U16(size_t at) { return uint16_t(Get(at, 2)); }
    int32_t I32(size_t at) { return int32_t(uint32_t(Get(at, 4))); }
    uint64_t U64(size_t at) { return Get(at, 8); }
    // n bytes into dst, zeros past the end.
    void Bytes(size_t at, uint8_t* dst, size_t n)
    {
        const bool fits = Fits(at, n);
        for (size_t i = 0; i < n; ++i)
            dst[i] = fits ? m_Data[at + i] : 0;
    }
    bool Ok() const { return m_Ok; }

private:
    bool Fits(size_t at, size_t n)
    {
        if (m_Data && at <= m_Size && n <= m_Size - at)
            return true;
        m_Ok = false;
        return false;
    }
    uint64_t Get(size_t at, size_t n)
    {
        if (!Fits(at, n))
            return 0;
        uint64_t v = 0;
        for (size_t i = 0; i < n; ++i)
            v |= uint64_t(m_Data[at + i]) << (8 * i);
        return v;
    }

    const uint8_t* m_Data;
    size_t m_Size;
    bool m_Ok = true;
};
