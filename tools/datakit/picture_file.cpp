/*
 * Draws into an RGBA byte buffer in memory and encodes it as image files held in strings. The
 * shapes and the label end in Set, which clips to the picture and swaps the colour word into byte
 * order. Four of the encoders go through stb_image_write, compiled here as a private static copy;
 * FastPng filters the rows itself and builds the file from the shared PNG chunk helpers.
 * TextureFileBytes is a separate last step on an encoded image.
 */
#include "tools/datakit/picture_file.h"

#include <algorithm>
#include <cstring>

#include "engine/graphics/texture_keys.h"
#include "tools/datakit/png_chunks.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb_image_write.h>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace datakit {
namespace {

// The write callback for stb, with the output string as its context. It appends because an encoder
// may deliver a file in several pieces.
void Append(void* context, void* data, int size)
{
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
}

// 5 × 7 glyphs, one string of 7 rows of 5 columns each ('#' set).
struct SGlyph {
    char c;
    // Row after row without separators: column 3 of row 2 is character 2 * 5 + 3 = 13. Label reads
    // 35 characters without looking for the end, so a new glyph must have them all.
    const char* rows;
};
const SGlyph kGlyphs[] = {
    {'A', ".###.#...##...#######...##...##...#"}, {'B', "####.#...#####.#...##...##...#####."},
    {'C', ".###.#...##....#....#....#...#.###."}, {'D', "####.#...##...##...##...##...#####."},
    {'E', "######....####.#....#....#....#####"}, {'F', "######....####.#....#....#....#...."},
    {'G', ".###.#...##....#.####...##...#.####"}, {'H', "#...##...#######...##...##...##...#"},
    {'I', ".###...#....#....#....#....#...###."}, {'J', "..###...#....#....#....#.#..#..##.."},
    {'K', "#...##..#.#.#..##...#.#..#..#.#...#"}, {'L', "#....#....#....#....#....#....#####"},
    {'M', "#...###.###.#.##...##...##...##...#"}, {'N', "#...###..##.#.##..###...##...##...#"},
    {'O', ".###.#...##...##...##...##...#.###."}, {'P', "####.#...##...#####.#....#....#...."},
    {'Q', ".###.#...##...##...##.#.##..#..##.#"}, {'R', "####.#...##...#####.#.#..#..#.#...#"},
    {'S', ".#####....#.....###.....#....#####."}, {'T', "#####..#....#....#....#....#....#.."},
    {'U', "#...##...##...##...##...##...#.###."}, {'V', "#...##...##...##...##...#.#.#...#.."},
    {'W', "#...##...##...##.#.##.#.###.###...#"}, {'X', "#...##...#.#.#...#...#.#.#...##...#"},
    {'Y', "#...##...#.#.#...#....#....#....#.."}, {'Z', "#####....#...#...#...#...#....#####"},
    {'0', ".###.#...##..###.#.###..##...#.###."}, {'1', "..#...##....#....#....#....#...###."},
    {'2', ".###.#...#....#...#...#...#...#####"}, {'3', ".###.#...#....#..##.....##...#.###."},
    {'4', "...#...##..#.#.#..#.#####...#....#."}, {'5', "######....####.....#....##...#.###."},
    {'6', ".###.#....#....####.#...##...#.###."}, {'7', "#####....#...#...#...#....#....#..."},
    {'8', ".###.#...##...#.###.#...##...#.###."}, {'9', ".###.#...##...#.####....#....#.###."},
    {'/', "....#....#...#...#...#...#....#...."}, {'-', "................###................"}, {'.', "..........................##...##.."},
};

// Lower case is drawn with the capital's glyph. A character without a glyph, such as a space,
// gives null, which Label turns into a gap.
const char* GlyphRows(char c)
{
    if (c >= 'a' && c <= 'z')
        c = char(c - 'a' + 'A');
    for (const SGlyph& g : kGlyphs)
        if (g.c == c)
            return g.rows;
    return nullptr;
}

} // namespace

// Sizes below 1 become 1, so the buffer is never empty: a 0 × 5 picture is made 1 × 5 and holds 20
// bytes. The buffer's size uses the clamped members, so they must stay declared before it.
CPicture::CPicture(int width, int height, uint32_t fill)
    : m_Width(std::max(1, width)), m_Height(std::max(1, height)),
      m_Rgba(size_t(m_Width) * size_t(m_Height) * 4)
{
    FillRect(0, 0, m_Width, m_Height, fill);
}

// Replaces the pixel, alpha included, without blending; a point outside the picture is ignored.
// The bytes are kept as R, G, B, A, the order the encoders take: 0x80FF0000 becomes FF 00 00 80.
void CPicture::Set(int x, int y, uint32_t color)
{
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        return;
    // Widened to size_t before multiplying, so that a big picture does not overflow int.
    uint8_t* p = &m_Rgba[(size_t(y) * size_t(m_Width) + size_t(x)) * 4];
    p[0] = uint8_t(color >> 16);
    p[1] = uint8_t(color >> 8);
    p[2] = uint8_t(color);
    p[3] = uint8_t(color >> 24);
}

// The inverse of Set. Outside the picture it gives 0, which a caller cannot tell from a fully
// transparent black pixel.
uint32_t CPicture::Get(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        return 0;
    const uint8_t* p = &m_Rgba[(size_t(y) * size_t(m_Width) + size_t(x)) * 4];
    return (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
}

// The loop bounds are clipped first, so a rectangle far larger than the picture costs no extra
// steps. An empty or reversed one draws nothing.
void CPicture::FillRect(int left, int top, int right, int bottom, uint32_t color)
{
    for (int y = std::max(0, top); y < std::min(m_Height, bottom); ++y)
        for (int x = std::max(0, left); x < std::min(m_Width, right); ++x)
            Set(x, y, color);
}

// The frame lies inside the rectangle: for (0, 0, 10, 8) and thickness 2 it covers rows 0-1 and
// 6-7 and columns 0-1 and 8-9. The corners are filled twice, with no effect on translucent colours
// because Set does not blend.
void CPicture::FrameRect(int left, int top, int right, int bottom, int thickness, uint32_t color)
{
    FillRect(left, top, right, top + thickness, color);
    FillRect(left, bottom - thickness, right, bottom, color);
    FillRect(left, top, left + thickness, bottom, color);
    FillRect(right - thickness, top, right, bottom, color);
}

void CPicture::Label(const std::string& text, int x, int y, int scale, uint32_t color)
{
    for (char c : text) {
        if (const char* rows = GlyphRows(c))
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (rows[row * 5 + col] == '#')
                        FillRect(x + col * scale, y + row * scale, x + (col + 1) * scale,
                                 y + (row + 1) * scale, color);
        // Five columns and one empty one, also for a character without a glyph. Three characters
        // at scale 2 thus take 3 * 12 - 2 = 34 pixels. The step is made per byte, so a multi-byte
        // UTF-8 character leaves several gaps.
        x += 6 * scale;
    }
}

std::string CPicture::Png() const
{
    std::string out;
    stbi_write_png_to_func(Append, &out, m_Width, m_Height, 4, m_Rgba.data(), m_Width * 4);
    return out;
}

std::string CPicture::FastPng() const
{
    // Rows with the "sub" filter: each byte less the byte of the pixel to its left.
    const size_t stride = size_t(m_Width) * 4;
    std::string raw;
    raw.reserve((stride + 1) * size_t(m_Height));
    for (int y = 0; y < m_Height; ++y) {
        // PNG expects the filter's number before each row, 1 for "sub", hence the stride + 1 in
        // the reserve above.
        raw.push_back('\1');
        const uint8_t* row = &m_Rgba[size_t(y) * stride];
        for (size_t i = 0; i < stride; ++i)
            raw.push_back(char(row[i] - (i >= 4 ? row[i - 4] : 0)));
    }
    // Colour type 6 is RGBA, matching the buffer's byte order.
    std::string out = PngStart(m_Width, m_Height, 6);
    PngChunk(out, "IDAT", PngDeflate(raw, 1));
    PngChunk(out, "IEND", "");
    return out;
}

std::string CPicture::Bmp() const
{
    std::string out;
    stbi_write_bmp_to_func(Append, &out, m_Width, m_Height, 4, m_Rgba.data());
    return out;
}

std::string CPicture::Tga() const
{
    std::string out;
    // A global setting of stb, here this file's own static copy; 0 writes the pixels without
    // run-length packing.
    stbi_write_tga_with_rle = 0;
    stbi_write_tga_to_func(Append, &out, m_Width, m_Height, 4, m_Rgba.data());
    return out;
}

// JPEG has no alpha channel, so transparent pixels come out in their plain colour.
std::string CPicture::Jpeg(int quality) const
{
    std::string out;
    stbi_write_jpg_to_func(Append, &out, m_Width, m_Height, 4, m_Rgba.data(), quality);
    return out;
}

// Works in place on its own copy of the bytes, so the caller's string stays as it was.
std::string TextureFileBytes(std::string imageBytes, int mode)
{
    Eng_ScrambleTextureBytes(reinterpret_cast<uint8_t*>(imageBytes.data()), imageBytes.size(), mode);
    return imageBytes;
}

} // namespace datakit
