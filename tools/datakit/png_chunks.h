// The pieces of a PNG file that the kit's own PNG writers share: big-endian words, chunks with
// their CRC, the signature with the header chunk, and rows packed with zlib.
#pragma once

#include <cstdint>
#include <string>

namespace datakit {

void PngPutU32(std::string& out, uint32_t v);
// Length, type, data and the CRC-32 of type and data.
void PngChunk(std::string& out, const char* type, const std::string& data);
// The signature and the IHDR chunk of an 8-bit picture of the colour type (3 indexed, 4 grey with
// alpha, 6 RGBA), deflate, no interlace.
std::string PngStart(int width, int height, uint8_t colourType);
// The filtered rows, zlib-compressed at the level (the IDAT chunk's data).
std::string PngDeflate(const std::string& rows, int level);

} // namespace datakit
