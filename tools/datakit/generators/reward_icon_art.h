// The reward icons of the results and the co-op pop-ups, drawn as what they are (128 px coins
// and a 512 px bag, as the screens draw them): the vorn, the arcade token, the winter coin, the
// candy bag and the three co-op unlock icons (vorns, deck points, an ability).
#pragma once

#include <string>

#include "tools/datakit/generators/board_picture_art.h"

namespace datakit {

// The picture of one of these registry paths; false for any other path.
bool RewardIconPicture(const std::string& path, Canvas& out);

} // namespace datakit
