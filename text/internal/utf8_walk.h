// Walking UTF-8 bytes of a bounded range one code point at a time, for the text layout and the
// text-file readers: an invalid sequence gives the code point -1 and takes one byte.
#pragma once

#include <cstddef>
#include <string>

#include "engine/utf8.h"

namespace textinternal {

// Decodes the code point at `pos` (below `size`) and stores its byte length in `*len`.
inline int DecodeAt(const char* bytes, size_t size, size_t pos, size_t* len)
{
    size_t next = pos + 1;
    int cp = Eng_Utf8DecodeAt(bytes, size, pos, &next);
    *len = next > pos ? next - pos : 1;
    return cp;
}

inline int DecodeAt(const std::string& s, size_t pos, size_t* len)
{
    return DecodeAt(s.data(), s.size(), pos, len);
}

} // namespace textinternal
