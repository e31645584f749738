// The creature drawer behind BodyPicture: birds, balls, robots, bombs, the castle and a lone head,
// in the body indices of unit_figure_pictures.h. It returns where the face goes.
#pragma once

#include <cstdint>

#include "tools/datakit/generators/unit_person_body.h"

namespace figureart {

SFaceSpot DrawCreatureBody(datakit::CIndexedPicture& pic, const SFigureLayout& l, const SUnitDesign& d, int32_t pose);

} // namespace figureart
