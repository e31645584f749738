// The second co-op badge of the room's deck panel (an online co-op room): a wide amber plate at
// (675, 887)-(905, 945) of system/prepar_pic5, with a star at its left end; the panel writes the
// deck points over its right part.
#include "tools/datakit/generators/card_art.h"
#include "tools/datakit/generators/frontend_art.h"
#include "tools/datakit/generators/room_panel_art.h"

namespace datakit {

void PaintRoomCoopBadge(Canvas& c)
{
    SPlate p;
    p.top = Rgba{120, 70, 40, 255};
    p.bottom = Rgba{70, 38, 22, 255};
    p.border = Rgba{249, 194, 135, 255};
    p.borderWidth = 3.0f;
    p.radius = 14.0f;
    p.gloss = 0.2f;
    Plate(c, 675, 887, 906, 946, p);
    c.Star(705, 916, 18, 8, 5, Rgba{255, 222, 120, 255});
}

} // namespace datakit
