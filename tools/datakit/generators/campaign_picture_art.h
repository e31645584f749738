// The campaign select's pieces painted on other generators' sheets, and the map tiles' colours
// (the frame tests read them back).
#pragma once

#include "tools/datakit/generators/board_picture_art.h"

namespace datakit {

// Grass, the sandy verge, the path and the water of field/mass_tile0..3.
extern const Rgba kCampaignTileColours[4];
// The two new badges of system/game_sys_ply2: (386, 6)-(433, 51) and (330, 6)-(363, 37).
void CampaignNewBadges(Canvas& c);

} // namespace datakit
