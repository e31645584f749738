// The least of the co-op role pictures the match HUD needs, until the results and profile screens
// are built (docs/stubs.md): the co-op icon textures, the role icon with its level, and the co-op
// panel at the top of the screen (the first boss's HP plate and its announced action cards).
#pragma once

#include <cstdint>
#include <vector>

class CTexture;

// "qzaadd/summer2018_role0" .. "4", "qzaadd/coop_icon_chicken", "_heart", "_custard",
// "qzaadd/coop_dp_icon", "qzaadd/coop_unlock_blank", "_none", "_dp": loaded on first use, kept
// for the run.
constexpr int kCoopIconCount = 12;
extern std::vector<CTexture*> g_CoopIconTextures;
void Profile_LoadCoopIconTextures();
// Releases them and empties the list (the next use loads them again).
void Profile_ReleaseCoopIconTextures();

// Texture n of the list; none for -1 or an index past it.
CTexture* Profile_GetCoopRoleIcon(int n);
// Entry n without the -1 test (still none past the list).
CTexture* Profile_GetCoopIcon(int n);

// The role's icon centred on (x, y) with its level in small digits below it; alpha 0..255.
void Profile_DrawCoopRoleIcon(int x, int y, int level, int role, int alpha);
// The co-op panel: the HP plate of record 4 (the first boss) at the top centre and the boss's
// announced action cards beside it.
void Profile_DrawCoopPanel();
