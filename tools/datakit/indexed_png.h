// Pictures of few flat colours as 8-bit indexed PNG files: the pixels are compressed once, and
// any number of files with different palettes are made from them, which keeps the kit fast and
// the files small (a figure's colour variants, a hair shape's layers).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace datakit {

class CIndexedPicture {
public:
    CIndexedPicture(int width, int height);
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    void Set(int x, int y, uint8_t index);
    uint8_t Get(int x, int y) const;
    // right and bottom exclusive; every shape is clipped to the picture.
    void FillRect(int left, int top, int right, int bottom, uint8_t index);
    void FillEllipse(float cx, float cy, float rx, float ry, uint8_t index);
    void FillTriangle(float x0, float y0, float x1, float y1, float x2, float y2, uint8_t index);
    // Pixels of index 0 within `thickness` (4-neighbour steps) of another index take `index`.
    void Outline(int thickness, uint8_t index);
    // Pixels of `from` become `to`.
    void Replace(uint8_t from, uint8_t to);

    // The compressed pixel rows (the PNG's image data), made once per picture.
    const std::string& ImageData() const;

private:
    int m_Width, m_Height;
    std::vector<uint8_t> m_Pixels;
    mutable std::string m_ImageData;
};

// A PNG of the picture's pixels with palette entry i (0xAARRGGBB) for index i; the palette is
// filled up to 16 entries with transparent black.
std::string IndexedPng(const CIndexedPicture& picture, const std::vector<uint32_t>& palette);

} // namespace datakit
