#include "profile/coop_panel_stub.h"

#include <string>

#include "engine/graphics/texture.h"
#include "match/state/match_globals.h"
#include "matchview/card_drawing.h"
#include "matchview/hp_plate.h"
#include "matchview/hud_draw.h"
#include "seasonal/coop_boss_cards_stub.h"
#include "shell/base/display_state.h"
#include "shell/interface_sheets.h"

std::vector<CTexture*> g_CoopIconTextures;

namespace {

const char* const kCoopIconPaths[kCoopIconCount] = {
    "qzaadd/summer2018_role0",  "qzaadd/summer2018_role1",  "qzaadd/summer2018_role2",
    "qzaadd/summer2018_role3",  "qzaadd/summer2018_role4",  "qzaadd/coop_icon_chicken",
    "qzaadd/coop_icon_heart",   "qzaadd/coop_icon_custard", "qzaadd/coop_dp_icon",
    "qzaadd/coop_unlock_blank", "qzaadd/coop_unlock_none",  "qzaadd/coop_unlock_dp",
};

} // namespace

void Profile_LoadCoopIconTextures()
{
    if (!g_CoopIconTextures.empty())
        return;
    for (const char* path : kCoopIconPaths)
        g_CoopIconTextures.push_back(CTexture::LoadFromArchive(STextureLoadOptions(path)));
}

void Profile_ReleaseCoopIconTextures()
{
    for (CTexture* t : g_CoopIconTextures)
        if (t)
            t->Release();
    g_CoopIconTextures.clear();
}

CTexture* Profile_GetCoopIcon(int n)
{
    Profile_LoadCoopIconTextures();
    if (n < 0 || size_t(n) >= g_CoopIconTextures.size())
        return nullptr;
    return g_CoopIconTextures[size_t(n)];
}

CTexture* Profile_GetCoopRoleIcon(int n)
{
    return n == -1 ? nullptr : Profile_GetCoopIcon(n);
}

void Profile_DrawCoopRoleIcon(int x, int y, int level, int role, int alpha)
{
    CTexture* icon = Profile_GetCoopRoleIcon(role);
    if (!icon || !icon->IsLoaded())
        return;
    const uint32_t colour = (uint32_t(alpha & 0xFF) << 24) | 0xFFFFFFu;
    View_HudDraw(icon, {0, 0, icon->GetWidth() - 1, icon->GetHeight() - 1}, x - 20, y - 20, x + 20,
                 y + 20, colour);
    if (level > 0)
        View_DrawNumberCentred(g_PrepareSheets[6], kPrepareSmallDigits, level, x + 14, y + 8, y + 22, 12,
                               colour);
}

void Profile_DrawCoopPanel()
{
    const int W = g_ResolutionWidth;
    Profile_DrawPlayerHpPlate(4, float(W / 2 + 55), 60.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0xFFFFFFFFu);
    const std::vector<int32_t> cards = Season_GetCoopBossPendingCards(g_CoopBossController);
    for (size_t j = 0; j < cards.size(); ++j)
        if (cards[j] != 0)
            View_DrawCard(cards[j], 1, W / 2 + 150 + 30 * int(j), 60, 0.2f, 0.2f, 0.0f, 0xFFFFFFFFu,
                          false, false);
}
