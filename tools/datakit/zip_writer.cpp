/*
 * Builds a whole zip file in memory from path and content pairs. For each entry, Build appends a
 * local header and the data to the output and, in step, a matching record to a separate central
 * directory, which follows the last entry together with the end record. Deflate decides by an
 * empty result that an entry is stored as it is.
 */
#include "tools/datakit/zip_writer.h"

#include <zlib.h>

#include <cstdint>

namespace datakit {
namespace {

void Put16(std::string& out, uint32_t v)
{
    out.push_back(char(v & 0xFF));
    out.push_back(char((v >> 8) & 0xFF));
}

// Low half first, so the number is little-endian as zip wants: 0x04034b50 goes out as the bytes 50
// 4B 03 04.
void Put32(std::string& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Raw deflate at the best level; empty when it does not make the entry smaller.
std::string Deflate(const std::string& in)
{
    // Negative window bits give a bare deflate stream; a zip entry must not carry the zlib header
    // and checksum.
    z_stream zs{};
    if (deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // With room for deflateBound bytes, one call with Z_FINISH can complete the stream.
    std::string out(deflateBound(&zs, uLong(in.size())), '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    zs.avail_in = uInt(in.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = uInt(out.size());
    int rc = deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END || out.size() >= in.size())
        return {};
    return out;
}

constexpr uint32_t kDosTime = 0;          // 00:00:00
// Year since 1980 from bit 9, month from bit 5, day below: 0, 1, 1 gives 33.
constexpr uint32_t kDosDate = (0 << 9) | (1 << 5) | 1; // 1980-01-01

} // namespace

uint32_t Crc32(const std::string& bytes)
{
    return uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
}

std::string ZipArchive::Build() const
{
    std::string out;
    std::string central;
    uint32_t count = 0;
    for (const auto& [path, bytes] : m_Entries) {
        std::string packed = m_Packing == EZipPacking::StoreAll ? std::string() : Deflate(bytes);
        bool deflated = !packed.empty();
        const std::string& data = deflated ? packed : bytes;
        uint32_t crc = Crc32(bytes);
        // Taken before the local header is written, since the central record must point at that
        // header's first byte.
        uint32_t offset = uint32_t(out.size());
        uint16_t method = deflated ? 8 : 0;

        Put32(out, 0x04034b50);
        Put16(out, 20);
        Put16(out, 0x0800); // names are UTF-8
        Put16(out, method);
        Put16(out, kDosTime);
        Put16(out, kDosDate);
        Put32(out, crc);
        Put32(out, uint32_t(data.size()));
        Put32(out, uint32_t(bytes.size()));
        Put16(out, uint32_t(path.size()));
        Put16(out, 0);
        out += path;
        out += data;

        Put32(central, 0x02014b50);
        Put16(central, 20);
        Put16(central, 20);
        Put16(central, 0x0800);
        Put16(central, method);
        Put16(central, kDosTime);
        Put16(central, kDosDate);
        Put32(central, crc);
        Put32(central, uint32_t(data.size()));
        Put32(central, uint32_t(bytes.size()));
        Put16(central, uint32_t(path.size()));
        Put16(central, 0);
        Put16(central, 0);
        Put16(central, 0);
        Put16(central, 0);
        Put32(central, 0);
        Put32(central, offset);
        central += path;
        ++count;
    }
    uint32_t centralOffset = uint32_t(out.size());
    out += central;
    Put32(out, 0x06054b50);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, count);
    Put16(out, count);
    Put32(out, uint32_t(central.size()));
    Put32(out, centralOffset);
    Put16(out, 0);
    return out;
}

} // namespace datakit
