// What the match HUD draws of the profile's co-op roles (profile/): the co-op icons (the five role
// icons first, then the others of the profile's list), a role's icon with its level, and the co-op
// panel at the top of the screen. The start-up installs the profile's pictures
// (Game_InstallMatchViewHooks, shell/startup/match_view_hooks.h); until then there are no icons
// and nothing is drawn.
#pragma once

class CTexture;

struct SCoopRolePictureHooks {
    // Icon n of the list; none for -1 or past the list.
    CTexture* (*roleIcon)(int n) = nullptr;
    // Icon n without the -1 test (still none past the list).
    CTexture* (*icon)(int n) = nullptr;
    // The role's icon centred on (x, y) with its level below it; alpha 0..255.
    void (*drawRoleIcon)(int x, int y, int level, int role, int alpha) = nullptr;
    // The first boss's HP plate at the top centre and its announced action cards beside it.
    void (*drawCoopPanel)() = nullptr;
};
void View_SetCoopRolePictureHooks(const SCoopRolePictureHooks& hooks);

CTexture* View_GetCoopRoleIcon(int n);
CTexture* View_GetCoopIcon(int n);
void View_DrawCoopRoleIcon(int x, int y, int level, int role, int alpha);
void View_DrawCoopPanel();
