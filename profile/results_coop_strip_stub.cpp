/*
 * Fills a plain bar, 420 wide and 8 high, centred on the point.
 */
#include "profile/results_coop_strip_stub.h"

#include "engine/graphics/render_states.h"

void Profile_DrawResultsCoopUnlockStrip(int x, int y)
{
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_FillRect(x - 210, y - 4, x + 210, y + 4, 0xFFFFCF8Au);
    Eng_End2DDraw();
}
