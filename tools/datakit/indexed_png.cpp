/*
 * Draws flat shapes as one palette index per pixel and turns them into PNG files. The drawing
 * methods share the pixel array, and whenever they touch it they empty the compressed rows kept
 * beside it, so ImageData() compresses again only after a change. IndexedPng() wraps those rows in
 * a palette, so recolouring a finished picture costs no new compression. A new method that writes
 * pixels must clear m_ImageData too, or later files would show the old picture.
 */
#include "tools/datakit/indexed_png.h"

#include <algorithm>
#include <cmath>

#include "tools/datakit/png_chunks.h"

namespace datakit {

// A size below 1 becomes 1, so the pixel array is never empty and ImageData() can take the address
// of each row's first pixel.
CIndexedPicture::CIndexedPicture(int width, int height)
    : m_Width(std::max(1, width)), m_Height(std::max(1, height)),
      m_Pixels(size_t(m_Width) * size_t(m_Height), 0)
{
}

void CIndexedPicture::Set(int x, int y, uint8_t index)
{
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        return;
    m_Pixels[size_t(y) * size_t(m_Width) + size_t(x)] = index;
    m_ImageData.clear();
}

uint8_t CIndexedPicture::Get(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        return 0;
    return m_Pixels[size_t(y) * size_t(m_Width) + size_t(x)];
}

void CIndexedPicture::FillRect(int left, int top, int right, int bottom, uint8_t index)
{
    for (int y = std::max(0, top); y < std::min(m_Height, bottom); ++y)
        for (int x = std::max(0, left); x < std::min(m_Width, right); ++x)
            m_Pixels[size_t(y) * size_t(m_Width) + size_t(x)] = index;
    m_ImageData.clear();
}

void CIndexedPicture::FillEllipse(float cx, float cy, float rx, float ry, uint8_t index)
{
    if (rx <= 0.0f || ry <= 0.0f)
        return;
    const int y0 = std::max(0, int(std::floor(cy - ry))), y1 = std::min(m_Height - 1, int(std::ceil(cy + ry)));
    const int x0 = std::max(0, int(std::floor(cx - rx))), x1 = std::min(m_Width - 1, int(std::ceil(cx + rx)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // A pixel counts by its centre, scaled so that the ellipse becomes the unit circle.
            // With cx 5 and rx 2 the loop visits columns 3 to 7: column 3 (dx -0.75) can lie
            // inside, column 7 (dx 1.25) cannot.
            const float dx = (float(x) + 0.5f - cx) / rx, dy = (float(y) + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f)
                m_Pixels[size_t(y) * size_t(m_Width) + size_t(x)] = index;
        }
    m_ImageData.clear();
}

void CIndexedPicture::FillTriangle(float x0, float y0, float x1, float y1, float x2, float y2,
                                   uint8_t index)
{
    const auto edge = [](float ax, float ay, float bx, float by, float px, float py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    // Twice the signed area. Its sign follows the order of the corners, so dividing by it makes
    // all three weights positive inside for either order. For (0, 0), (4, 0), (0, 4) it is 16, and
    // the centre of pixel (0, 0) gets 12/16, 2/16 and 2/16. Corners on one line give 0, which must
    // not reach the division.
    const float area = edge(x0, y0, x1, y1, x2, y2);
    if (area == 0.0f)
        return;
    const int left = std::max(0, int(std::floor(std::min({x0, x1, x2}))));
    const int right = std::min(m_Width - 1, int(std::ceil(std::max({x0, x1, x2}))));
    const int top = std::max(0, int(std::floor(std::min({y0, y1, y2}))));
    const int bottom = std::min(m_Height - 1, int(std::ceil(std::max({y0, y1, y2}))));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            const float a = edge(x1, y1, x2, y2, px, py) / area;
            const float b = edge(x2, y2, x0, y0, px, py) / area;
            const float c = edge(x0, y0, x1, y1, px, py) / area;
            if (a >= 0.0f && b >= 0.0f && c >= 0.0f)
                m_Pixels[size_t(y) * size_t(m_Width) + size_t(x)] = index;
        }
    m_ImageData.clear();
}

void CIndexedPicture::Outline(int thickness, uint8_t index)
{
    for (int step = 0; step < thickness; ++step) {
        // Each step reads m_Pixels and writes the copy; in place, a new outline pixel would spread
        // further along the scan within the same step.
        std::vector<uint8_t> next = m_Pixels;
        for (int y = 0; y < m_Height; ++y)
            for (int x = 0; x < m_Width; ++x) {
                if (Get(x, y) != 0)
                    continue;
                const bool touches = (x > 0 && Get(x - 1, y) != 0) || Get(x + 1, y) != 0 ||
                                     (y > 0 && Get(x, y - 1) != 0) || Get(x, y + 1) != 0;
                if (touches)
                    next[size_t(y) * size_t(m_Width) + size_t(x)] = index;
            }
        m_Pixels.swap(next);
    }
    m_ImageData.clear();
}

void CIndexedPicture::Replace(uint8_t from, uint8_t to)
{
    std::replace(m_Pixels.begin(), m_Pixels.end(), from, to);
    m_ImageData.clear();
}

const std::string& CIndexedPicture::ImageData() const
{
    if (!m_ImageData.empty())
        return m_ImageData;
    // Each row: filter type 0, then its indices.
    std::string raw;
    raw.reserve(size_t(m_Width + 1) * size_t(m_Height));
    for (int y = 0; y < m_Height; ++y) {
        raw.push_back('\0');
        raw.append(reinterpret_cast<const char*>(&m_Pixels[size_t(y) * size_t(m_Width)]), size_t(m_Width));
    }
    m_ImageData = PngDeflate(raw, 6);
    return m_ImageData;
}

std::string IndexedPng(const CIndexedPicture& picture, const std::vector<uint32_t>& palette)
{
    std::string out = PngStart(picture.Width(), picture.Height(), 3); // 8-bit indices
    std::string colours, alphas;
    // Three colours are padded to 16 entries, and of 300 the last 44 are dropped. The picture may
    // use only indices below this count, since a PNG pixel needs a palette entry.
    const size_t entries = std::max<size_t>(16, std::min<size_t>(palette.size(), 256));
    for (size_t i = 0; i < entries; ++i) {
        const uint32_t c = i < palette.size() ? palette[i] : 0;
        colours.push_back(char(c >> 16));
        colours.push_back(char(c >> 8));
        colours.push_back(char(c));
        alphas.push_back(char(c >> 24));
    }
    // PNG wants PLTE before tRNS, and both before IDAT.
    PngChunk(out, "PLTE", colours);
    PngChunk(out, "tRNS", alphas);
    PngChunk(out, "IDAT", picture.ImageData());
    PngChunk(out, "IEND", "");
    return out;
}

} // namespace datakit
