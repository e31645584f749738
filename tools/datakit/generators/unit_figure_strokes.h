// The strokes the kit's unit figures are drawn with on an indexed picture: thick lines, the face
// (eyes, brows, mouth by expression), the shading of the lower right rims and the ink lines
// between the parts of a figure.
#pragma once

#include <cstdint>

#include "tools/datakit/indexed_png.h"

namespace figureart {

// The expressions of the poses: standing, acting, cheering, surprised, knocked down, waving.
enum class EExpression : uint8_t { Calm, Determined, Joyful, Surprised, Dazed, Wink };
EExpression ExpressionOfPose(int32_t pose, bool lying);

// A line of width w with round ends.
void ThickLine(datakit::CIndexedPicture& pic, float x0, float y0, float x1, float y1, float w, uint8_t index);

struct SFaceInks {
    uint8_t white, pupil, brow, mouth, line, cheek, nose;
};
// A face on a head of radius r centred at (cx, cy): eye style 0 round, 1 narrow, 2 large with lashes.
void DrawFace(datakit::CIndexedPicture& pic, float cx, float cy, float r, int eyes, EExpression e,
              const SFaceInks& inks);

// The rows and columns a figure's passes look at: the drawn pixels with a margin.
struct SBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // x1, y1 exclusive
};
SBox DrawnBox(const datakit::CIndexedPicture& pic, int margin);

// Inside the box: pixels of index `from[i]` whose neighbour (dx, dy) away is not of the same part
// become `to[i]`.
void ShadeRims(datakit::CIndexedPicture& pic, const SBox& box, const uint8_t* from, const uint8_t* to, int count,
               int dx, int dy);

// Inside the box: a one-pixel ink line where two parts meet; part(index) names a pixel's part (0: none).
void InkBetweenParts(datakit::CIndexedPicture& pic, const SBox& box, uint8_t (*part)(uint8_t), uint8_t ink);

// Inside the box: `thickness` rings of the index round everything drawn.
void OutlineInBox(datakit::CIndexedPicture& pic, const SBox& box, int thickness, uint8_t index);

} // namespace figureart
