// The unit picker's icon atlases, drawn for the registry's pictures.
#pragma once

#include "tools/datakit/generators/board_picture_art.h"

namespace datakit {

// qzaadd/CSelect, or with `locked` qzaadd/CSelect_a.
Canvas UnitPickerAtlas(bool locked);

} // namespace datakit
