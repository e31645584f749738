// Programmer art for the board's pictures: the kit's picture with soft shapes blended onto it
// (discs, rings, stars, glows, ellipses, gradients) and centred labels.
#pragma once

#include <cstdint>
#include <string>

#include "tools/datakit/picture_file.h"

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
    // Letters, digits and spaces of the kit's block letters, centred on (cx, cy).
    void Label(const std::string& text, int cx, int cy, int scale, Rgba c);

    // Blends one pixel with the colour at the given coverage (0..1); outside the picture nothing.
    void Plot(int x, int y, Rgba c, float coverage) { Blend(x, y, c, coverage); }
    // The alpha of a pixel (0 outside the picture).
    uint8_t Alpha(int x, int y) const;
    // The colour of a pixel (clear outside the picture).
    Rgba At(int x, int y) const;
    // Sets a pixel without blending; outside the picture nothing.
    void Put(int x, int y, Rgba c);

    // Turns the picture upside down (for planes the board's camera sees from their back).
    void FlipRows();

    // The texture file the game loads: the picture as a PNG scrambled with key A.
    std::string TextureFile() const;
    // The same made the fast way (CPicture::FastPng), for generators of many big pictures.
    std::string FastTextureFile() const;
    // The plain PNG (for looking at a picture while working on it).
    std::string Png() const;

private:
    void Blend(int x, int y, Rgba c, float coverage);

    int m_Width;
    int m_Height;
    CPicture m_Picture;
};

// The pips of die faces 1 to 6 on a 3 x 3 grid (column, row), face f with f + 1 pips.
extern const int kDiePips[6][6][2];

// A colour from a name, the same for the same name on every run.
Rgba ColourFromName(const std::string& name, uint8_t alpha = 255);
Rgba Mix(Rgba a, Rgba b, float t);

} // namespace datakit
