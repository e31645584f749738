// Small RGBA pictures for the kit's textures: filled shapes and a tiny block-letter label, written
// as PNG (or BMP, TGA, JPEG) and scrambled with the engine's texture key into ".dat" files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace datakit {

class CPicture {
public:
    // Colours are 0xAARRGGBB words, as the engine's.
    CPicture(int width, int height, uint32_t fill = 0);
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    void Set(int x, int y, uint32_t color);
    uint32_t Get(int x, int y) const;
    // right and bottom exclusive; clipped to the picture.
    void FillRect(int left, int top, int right, int bottom, uint32_t color);
    void FrameRect(int left, int top, int right, int bottom, int thickness, uint32_t color);
    // Letters A-Z, digits and space as 5 × 7 blocks of scale × scale pixels, from (x, y).
    void Label(const std::string& text, int x, int y, int scale, uint32_t color);

    std::string Png() const;
    // The same picture through zlib with one fixed row filter: many times faster to make, a
    // little larger (for the kit's many big pictures).
    std::string FastPng() const;
    std::string Bmp() const;
    std::string Tga() const;
    std::string Jpeg(int quality) const;

private:
    int m_Width, m_Height;
    std::vector<uint8_t> m_Rgba;
};

// The bytes of a texture file: image bytes scrambled for descramble mode 1 (key A) or 2 (key B);
// mode 0 leaves them plain.
std::string TextureFileBytes(std::string imageBytes, int mode = 1);

} // namespace datakit
