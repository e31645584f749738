// Drawing helpers of the card and heads-up-display pictures: colours by hue, box-filtered
// reductions (pictures are painted at their largest size and reduced for the smaller ones),
// rounded rectangles, thick lines, regular polygons and the small motifs several pictures share.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/datakit/generators/board_picture_art.h"
#include "tools/datakit/generators/frontend_art.h"

namespace cardart {

using datakit::Canvas;
using datakit::Rgba;
using Points = std::vector<std::pair<float, float>>;

// Hue 0..1 (wrapping), saturation and value 0..1.
Rgba Hue(float h, float s, float v, uint8_t a = 255);
// The colour's red, green and blue times f (clamped); alpha kept.
Rgba Shade(Rgba c, float f);
Rgba WithAlpha(Rgba c, uint8_t a);
// A number 0..1 from a text, the same on every run.
float Hash01(const std::string& text, uint32_t salt = 0);

// A copy reduced by `factor` (each pixel the average of factor x factor, weighted by alpha) into
// a canvas of width x height (the part the reduction leaves is transparent).
Canvas Downscaled(const Canvas& source, int factor, int width, int height);
// Pastes `source` with its top-left at (x, y), blended.
void Paste(Canvas& target, const Canvas& source, int x, int y);

// A filled rounded rectangle (l, t)-(r, b), right and bottom exclusive, anti-aliased.
void RoundedRect(Canvas& c, float l, float t, float r, float b, float radius, Rgba colour);
// Its outline of the given width.
void RoundedFrame(Canvas& c, float l, float t, float r, float b, float radius, float width,
                  Rgba colour);
// A filled polygon (even-odd rule), anti-aliased over four sub-rows per pixel row with exact
// horizontal coverage, clipped to the canvas.
void FillPolygon(Canvas& c, const Points& points, Rgba colour);
// A line of the given width with square ends.
void Line(Canvas& c, float x0, float y0, float x1, float y1, float width, Rgba colour);
// The corners of a regular polygon (or a star when inner > 0) around (cx, cy), first corner up.
Points RegularPoints(float cx, float cy, float radius, int corners, float inner = 0.0f,
                     float turn = 0.0f);
// The points moved by (dx, dy), scaled about (cx, cy) first by s.
Points Transformed(const Points& points, float cx, float cy, float s, float dx, float dy);

// Motifs drawn into the box (l, t, w, h).
void Heart(Canvas& c, float cx, float cy, float size, Rgba colour);
void Sword(Canvas& c, float cx, float cy, float length, float angle, Rgba blade, Rgba hilt);
void ShieldShape(Canvas& c, float cx, float cy, float size, Rgba face, Rgba rim);
void Feather(Canvas& c, float cx, float cy, float size, Rgba colour);
// A number or short text fitted into the box, centred, dark with a light outline (or as given).
void Digits(Canvas& c, const std::string& text, int l, int t, int r, int b, Rgba fill,
            Rgba outline, int outlineWidth, datakit::EFace face = datakit::EFace::Bold);

} // namespace cardart
