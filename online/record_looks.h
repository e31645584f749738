// A unit's look in a room record: the packed look's bytes at a record offset.
#pragma once

#include <cstddef>

#include "database/unit_look.h"
#include "online/record_bytes.h"

inline void Net_WriteRecordLook(CRecordWriter& w, std::size_t at, const SUnitLook& look)
{
    const SPackedUnitLook packed = Match_PackUnitLook(look);
    w.Bytes(at, packed.data(), packed.size());
}

inline SUnitLook Net_ReadRecordLook(CRecordReader& r, std::size_t at)
{
    SPackedUnitLook packed{};
    r.Bytes(at, packed.data(), packed.size());
    return Match_UnpackUnitLook(packed);
}
