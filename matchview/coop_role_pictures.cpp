/*
 * Forwards the co-op picture calls to whatever functions were installed last, so the HUD does not
 * depend on the profile code.
 */
#include "matchview/coop_role_pictures.h"

namespace {

// Each wrapper tests its own entry, so a partly filled table works.
SCoopRolePictureHooks s_Pictures;

} // namespace

void View_SetCoopRolePictureHooks(const SCoopRolePictureHooks& hooks)
{
    s_Pictures = hooks;
}

CTexture* View_GetCoopRoleIcon(int n)
{
    return s_Pictures.roleIcon ? s_Pictures.roleIcon(n) : nullptr;
}

CTexture* View_GetCoopIcon(int n)
{
    return s_Pictures.icon ? s_Pictures.icon(n) : nullptr;
}

void View_DrawCoopRoleIcon(int x, int y, int level, int role, int alpha)
{
    if (s_Pictures.drawRoleIcon)
        s_Pictures.drawRoleIcon(x, y, level, role, alpha);
}

void View_DrawCoopPanel()
{
    if (s_Pictures.drawCoopPanel)
        s_Pictures.drawCoopPanel();
}
