// The person drawer behind BodyPicture (hair, clothing cut, arms by pose, prop, head), with the
// hair and prop drawers the creatures share. They draw the shapes in the body indices of
// unit_figure_pictures.h; the shading, the ink lines, the face and the outline are added by
// BodyPicture. The drawer returns the head's centre and radius for the face.
#pragma once

#include <cstdint>

#include "tools/datakit/generators/unit_design.h"
#include "tools/datakit/generators/unit_figure_art.h"
#include "tools/datakit/indexed_png.h"

namespace figureart {

struct SFaceSpot {
    float x, y, r;
};

SFaceSpot DrawPersonBody(datakit::CIndexedPicture& pic, const SFigureLayout& l, const SUnitDesign& d, int32_t pose);
// The hair of a person or the tuft of a creature: the back part (behind the body) or the front.
void DrawHair(datakit::CIndexedPicture& pic, const SFigureLayout& l, const SUnitDesign& d, bool back, uint8_t index);
// The prop held with its grip at (x, y).
void DrawProp(datakit::CIndexedPicture& pic, EProp prop, float x, float y);

} // namespace figureart
