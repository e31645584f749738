#include "profile/coop_level_line.h"

#include <algorithm>

#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "profile/coop_icons.h"
#include "profile/coop_progression.h"
#include "shell/interface_sheets.h"

double Profile_CoopLevelFraction(int32_t role)
{
    if (role < 0 || role >= kCoopRoles)
        return 0.0;
    const int32_t level = Profile_GetCoopLevel(role);
    const int32_t full = Profile_CoopLevelThreshold(level), start = Profile_CoopLevelThreshold(level - 1);
    if (full <= start)
        return 0.0;
    return std::clamp(double(Profile_GetCoopExperience(role) - start) / double(full - start), 0.0, 1.0);
}

void Profile_DrawCoopLevelLine(int x, int y, int32_t role, STextObject& experienceText, STextObject& levelText,
                               bool resultsStyle)
{
    if (CTexture* sheet = g_ResultSheet; sheet && sheet->IsLoaded())
        sheet->DrawRect(x - 230, y - 39, x + 230, y - 29, 0.0f, 0, 420, 419, 429, 0xFFFFFFFFu, BLEND_ALPHA);
    // The role icon at half size, its top left corner at (x - 205, y - 24), just left of the text.
    Profile_DrawCoopRoleIcon(role, float(x - 205), float(y - 24), 0.0f, 0.5f, 0.5f, 0.5f);
    Text_DrawMidline(experienceText, x - 170, y - 4, 0, 0xFF646464u, 0, false, false);
    Text_DrawMidline(levelText, x + 180, y - 4, 2, 0xFF646464u, 0, false, false);
    const int top = resultsStyle ? y + 13 : y + 21, height = resultsStyle ? 10 : 15;
    const int fill = int(406.0 * Profile_CoopLevelFraction(role));
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_FillRect(x - 210, top, x + 200, top + height, 0xFF606060u);
    if (fill > 0)
        Eng_FillRect(x - 208, top + 2, x - 208 + fill, top + 2 + height - 4, 0xFFFFCF8Au);
    Eng_End2DDraw();
}
