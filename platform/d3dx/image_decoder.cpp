#include "platform/d3dx/image_decoder.h"

#include <climits>
#include <cstring>

#include "platform/win32/platform_log.h"

namespace {
thread_local size_t s_DecodeBudget = 0;

uint32_t BigEndian32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// A PNG whose image data has a chunk of no bytes: the decoder copies such a chunk from a null
// pointer (undefined behaviour), so it never sees one. The chunks are walked up to the end
// chunk or to the first that runs past the file; what the walk cannot reach, the decoder
// refuses on its own.
bool HasEmptyImageData(const uint8_t* data, size_t size)
{
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 8 || std::memcmp(data, kSignature, 8) != 0)
        return false;
    for (size_t at = 8; at + 8 <= size;) {
        const uint32_t length = BigEndian32(data + at);
        const uint8_t* type = data + at + 4;
        if (std::memcmp(type, "IDAT", 4) == 0 && length == 0) {
            Win32_Log("Refused PNG: an image data chunk of no bytes (at byte %zu).\n", at);
            return true;
        }
        if (std::memcmp(type, "IEND", 4) == 0 || length > size - at - 8)
            return false;
        at += 8 + size_t(length) + 4;
    }
    return false;
}

void* BudgetMalloc(size_t size)
{
    return size <= s_DecodeBudget ? std::malloc(size) : nullptr;
}

void* BudgetRealloc(void* p, size_t size)
{
    return size <= s_DecodeBudget ? std::realloc(p, size) : nullptr;
}
} // namespace

#define STBI_MALLOC(size) BudgetMalloc(size)
#define STBI_REALLOC(p, size) BudgetRealloc(p, size)
#define STBI_FREE(p) std::free(p)
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_BMP
#define STBI_ONLY_TGA
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb_image.h>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

bool D3DX_ReadImageHeader(const void* data, size_t size, SImageHeader& header)
{
    header = SImageHeader();
    if (!data || size == 0 || size > size_t(INT_MAX))
        return false;
    if (HasEmptyImageData(static_cast<const uint8_t*>(data), size))
        return false;
    s_DecodeBudget = 1u << 20; // reading a header needs little or nothing
    const int known = stbi_info_from_memory(static_cast<const stbi_uc*>(data), int(size), &header.width,
                                            &header.height, &header.channels);
    s_DecodeBudget = 0;
    return known && header.width > 0 && header.height > 0;
}

bool D3DX_DecodeImage(const void* data, size_t size, SDecodedImage& image)
{
    image = SDecodedImage();
    SImageHeader header;
    if (!D3DX_ReadImageHeader(data, size, header))
        return false;
    // Room for the file's bytes, the inflated rows at 16 bits a channel (four channels and a
    // filter byte a row) twice over, and the 8-bit result; nothing a true image needs more.
    const size_t rowsBytes = (size_t(header.width) * 8 + 1) * size_t(header.height);
    s_DecodeBudget = 2 * size + 2 * rowsBytes + (1u << 20);
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(static_cast<const stbi_uc*>(data), int(size), &w, &h, &channels, 4);
    s_DecodeBudget = 0;
    if (!pixels)
        return false;
    image.rgba.reset(pixels);
    if (w != header.width || h != header.height) {
        image = SDecodedImage();
        return false;
    }
    image.width = w;
    image.height = h;
    return true;
}
