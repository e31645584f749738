// The co-op badges of the room's deck panel on system/prepar_pic5: the deck points left, a small
// amber plate at (501, 439)-(549, 485) that the panel writes the points over; and the second badge
// of an online co-op room, a wide amber plate at (675, 887)-(905, 945) with a star at its left
// end, the deck points written over its right part.
#include "tools/datakit/generators/card_art.h"
#include "tools/datakit/generators/frontend_art.h"
#include "tools/datakit/generators/room_panel_art.h"

namespace datakit {

namespace {

SPlate BadgePlate()
{
    SPlate p;
    p.top = Rgba{120, 70, 40, 255};
    p.bottom = Rgba{70, 38, 22, 255};
    p.border = Rgba{249, 194, 135, 255};
    p.borderWidth = 3.0f;
    p.radius = 14.0f;
    p.gloss = 0.2f;
    return p;
}

} // namespace

void PaintRoomDeckPointsBadge(Canvas& c)
{
    SPlate p = BadgePlate();
    p.radius = 10.0f;
    Plate(c, 501, 439, 550, 486, p);
}

void PaintRoomCoopBadge(Canvas& c)
{
    Plate(c, 675, 887, 906, 946, BadgePlate());
    c.Star(705, 916, 18, 8, 5, Rgba{255, 222, 120, 255});
}

} // namespace datakit
