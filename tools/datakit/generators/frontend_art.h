// Drawing helpers of the front end's pictures: lettering rasterised with FreeType from Debian's
// DejaVu fonts (logos, titles, written messages), shaded rounded plates and buttons, filled
// polygons and glassy spheres, all blended onto the kit's canvas.
#pragma once

#include <string>
#include <vector>

#include "tools/datakit/generators/board_picture_art.h"

namespace datakit {

// Coverage 0..1 per pixel, row by row.
struct SMask {
    int w = 0, h = 0;
    std::vector<float> a;
    float At(int x, int y) const
    {
        return x < 0 || y < 0 || x >= w || y >= h ? 0.0f : a[size_t(y) * size_t(w) + size_t(x)];
    }
};

enum class EFace { Sans, Bold, BoldOblique, SerifBold, Condensed };

// The text (UTF-8) at a pixel size, cropped to its ink.
SMask Letters(const std::string& text, int pixelSize, EFace face);
// The largest size, at most `pixelSize`, whose ink fits w x h.
SMask FitLetters(const std::string& text, int maxWidth, int maxHeight, int pixelSize, EFace face);
// The mask grown by r pixels (for outlines).
SMask Dilate(const SMask& mask, int r);

struct SLettering {
    Rgba top{255, 255, 255, 255};    // fill at the top of the ink
    Rgba bottom{255, 255, 255, 255}; // and at its bottom
    Rgba outline{0, 0, 0, 0};        // alpha 0: none
    int outlineWidth = 0;
    Rgba shadow{0, 0, 0, 0};         // alpha 0: none
    int shadowDx = 0, shadowDy = 0;
};
// The mask with its ink's top-left at (x, y): shadow, outline, then the gradient fill.
void PaintLetters(Canvas& c, const SMask& mask, int x, int y, const SLettering& style);
// The text fitted into the box and centred in it (align 0 left, 1 centre).
void Lettering(Canvas& c, const std::string& text, int l, int t, int r, int b, int pixelSize,
               EFace face, const SLettering& style, int align = 1);

// Coverage of a rounded rectangle at pixel (x, y) (right and bottom exclusive).
float RoundedCoverage(int x, int y, float l, float t, float r, float b, float radius);

struct SPlate {
    Rgba top, bottom;          // body gradient
    Rgba border;               // rim
    float borderWidth = 3.0f;
    float radius = 12.0f;
    float gloss = 0.35f;       // white highlight over the top part, 0 none
    Rgba shade{0, 0, 0, 0};    // a darker band along the bottom inside the rim
};
// A shaded rounded plate filling l..r x t..b (exclusive).
void Plate(Canvas& c, int l, int t, int r, int b, const SPlate& style);

// A filled polygon, anti-aliased by 4 x 4 samples per pixel.
void Polygon(Canvas& c, const std::vector<std::pair<float, float>>& points, Rgba colour);
// The polygon with a rim: the points pushed outwards from their centre by `width` in the rim
// colour, then the fill.
void OutlinedPolygon(Canvas& c, const std::vector<std::pair<float, float>>& points, Rgba fill,
                     Rgba rim, float width);

// A lens of a glassy sphere: a dark translucent disc brightening to its rim, with a highlight.
void GlassDisc(Canvas& c, float cx, float cy, float radius, Rgba tint);

} // namespace datakit
