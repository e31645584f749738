/*
 * Builds PNG files piece by piece in strings: a caller begins with PngStart, then appends chunks,
 * with PngDeflate packing the rows for IDAT.
 */
#include "tools/datakit/png_chunks.h"

#include <zlib.h>

namespace datakit {

void PngPutU32(std::string& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(char(v >> shift));
}

// The type must have four characters. The length counts the data alone, while the CRC also covers
// the type; an empty IEND thus takes 12 bytes.
void PngChunk(std::string& out, const char* type, const std::string& data)
{
    PngPutU32(out, uint32_t(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    PngPutU32(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

std::string PngStart(int width, int height, uint8_t colourType)
{
    std::string header;
    PngPutU32(header, uint32_t(width));
    PngPutU32(header, uint32_t(height));
    header += char(8);
    header += char(colourType);
    header += std::string(3, '\0');
    std::string out("\x89PNG\r\n\x1a\n", 8);
    PngChunk(out, "IHDR", header);
    return out;
}

std::string PngDeflate(const std::string& rows, int level)
{
    // The worst-case size; compress2 then sets it to the size used, and the rest is cut off.
    uLongf size = compressBound(uLong(rows.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
              uLong(rows.size()), level);
    packed.resize(size);
    return packed;
}

} // namespace datakit
