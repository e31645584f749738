// Drawing helpers for the match's pictures, on top of the board's canvas: filled polygons and
// thick lines with soft edges, radial shading, bevelled tiles, and pasting one canvas into another
// turned, scaled and tinted. The icons of panels, status marks and effects are built from these.
#pragma once

#include <vector>

#include "tools/datakit/generators/board_picture_art.h"

namespace datakit {

struct Pt {
    float x, y;
};

// A polygon filled with 4 x 4 samples per pixel (any winding, even-odd rule).
void FillPolygon(Canvas& c, const std::vector<Pt>& points, Rgba colour);
// A line of the given width with round ends.
void ThickLine(Canvas& c, Pt a, Pt b, float width, Rgba colour);
// A disc shaded from `inner` at the centre to `outer` at the rim.
void ShadedDisc(Canvas& c, float cx, float cy, float radius, Rgba inner, Rgba outer);
// A rounded square tile filling the canvas but `inset` pixels: its face in a top-to-bottom
// gradient of the colour, a light bevel on the top and left, a dark one on the bottom and right.
void BevelTile(Canvas& c, Rgba colour, int inset, int bevel, float cornerRadius);
// Draws `src` into `dst` centred on (cx, cy), turned by `degrees` (clockwise on the picture),
// scaled, each pixel's colour multiplied by `tint`.
void Paste(Canvas& dst, const Canvas& src, float cx, float cy, float degrees, float scale,
           Rgba tint = {255, 255, 255, 255});
// A regular star polygon's points.
std::vector<Pt> StarPoints(float cx, float cy, float outer, float inner, int points, float turn = 0.0f);
// A heart of the given size centred on (cx, cy).
void Heart(Canvas& c, float cx, float cy, float size, Rgba colour);
// Keeps only the outline look: draws the canvas' shape again, darker and larger, beneath it.
Canvas WithOutline(const Canvas& icon, float width, Rgba outline);

} // namespace datakit
