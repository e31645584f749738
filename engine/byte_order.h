// Little-endian reading and writing of packed records: every record that travels between machines,
// into a snapshot or into a data file is written field by field with these, never as memory.
#pragma once

#include <cstdint>

// Low 16 bits of the value, low byte first.
inline void Match_PutLe16(uint8_t* out, int32_t value)
{
    const uint16_t v = uint16_t(value);
    out[0] = uint8_t(v & 0xFF);
    out[1] = uint8_t(v >> 8);
}

inline uint16_t Match_GetLeU16(const uint8_t* in)
{
    return uint16_t(uint32_t(in[0]) | (uint32_t(in[1]) << 8));
}

inline int32_t Match_GetLeS16(const uint8_t* in)
{
    return int16_t(Match_GetLeU16(in));
}

inline void Match_PutLe32(uint8_t* out, int32_t value)
{
    const uint32_t v = uint32_t(value);
    for (int i = 0; i < 4; ++i)
        out[i] = uint8_t(v >> (8 * i));
}

inline int32_t Match_GetLe32(const uint8_t* in)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(in[i]) << (8 * i);
    return int32_t(v);
}

inline void Match_PutLe64(uint8_t* out, uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        out[i] = uint8_t(v >> (8 * i));
}

inline uint64_t Match_GetLeU64(const uint8_t* in)
{
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v |= uint64_t(in[i]) << (8 * i);
    return v;
}
