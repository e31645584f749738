// Programmer art for the board's pictures: an RGBA canvas with flat shapes and block-letter labels,
// written as a PNG and scrambled with the engine's texture key into a ".dat" texture file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace datakit {

struct Rgba {
    uint8_t r, g, b, a;
};

class Canvas {
public:
    Canvas(int width, int height, Rgba fill);
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    void Fill(Rgba c);
    void Rect(int x0, int y0, int x1, int y1, Rgba c);     // x1, y1 exclusive
    void Frame(int x0, int y0, int x1, int y1, int thickness, Rgba c);
    void Disc(float cx, float cy, float radius, Rgba c);   // soft edge
    void Ring(float cx, float cy, float radius, float thickness, Rgba c);
    void Star(float cx, float cy, float outer, float inner, int points, Rgba c);
    void Glow(float cx, float cy, float radius, Rgba c);    // alpha falling off to the rim
    void Ellipse(float cx, float cy, float rx, float ry, Rgba c);
    void Checker(int cell, Rgba a, Rgba b);
    void Stripes(int width, Rgba a, Rgba b);               // diagonal
    void VerticalGradient(Rgba top, Rgba bottom);
    // Upper-case letters, digits, space, '_', '+', '-', '.', '/', centred on (cx, cy); each pixel of
    // the 5 x 7 glyphs becomes a scale x scale block.
    void Label(const std::string& text, int cx, int cy, int scale, Rgba c);

    std::string Png() const;
    // The texture file the game loads: the PNG scrambled with key A.
    std::string TextureFile() const;

private:
    void Blend(int x, int y, Rgba c, float coverage);

    int m_Width;
    int m_Height;
    std::vector<uint8_t> m_Pixels;
};

// A colour from a name, the same for the same name on every run.
Rgba ColourFromName(const std::string& name, uint8_t alpha = 255);
Rgba Mix(Rgba a, Rgba b, float t);

} // namespace datakit
