#include "profile/coop_icons.h"

#include <string>

#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/ui/basic_sprite.h"
#include "frontend/ui/label_button.h"
#include "frontend/ui/mouse_pointer.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "matchview/card_drawing.h"
#include "matchview/hp_plate.h"
#include "matchview/player_portrait.h"
#include "matchview/player_windows.h"
#include "shell/base/input_records.h"
#include "profile/coop_room_link.h"
#include "profile/coop_unlock_display.h"
#include "seasonal/coop_boss_controller.h"
#include "shell/base/display_state.h"
#include "shell/interface_sheets.h"
#include "shell/unit_availability.h"

std::vector<CTexture*> g_CoopTextures;
CQZALabelButton* g_CoopRoleButton = nullptr;
SCoopUnlockPanel g_ResultsCoopUnlockPanel;

namespace {

const char* const kCoopTexturePaths[kCoopTextureCount] = {
    "qzaadd/summer2018_role0",  "qzaadd/summer2018_role1",  "qzaadd/summer2018_role2",
    "qzaadd/summer2018_role3",  "qzaadd/summer2018_role4",  "qzaadd/coop_icon_chicken",
    "qzaadd/coop_icon_heart",   "qzaadd/coop_icon_custard", "qzaadd/coop_dp_icon",
    "qzaadd/coop_unlock_blank", "qzaadd/coop_unlock_none",  "qzaadd/coop_unlock_dp",
};

bool Usable(const CTexture* t)
{
    return t && t->IsLoaded();
}

// The texture drawn as a sprite of (w, h) with its pivot at (px, py).
void DrawSprite(CTexture* t, float x, float y, float z, float w, float h, float px, float py, float sx,
                float sy, uint32_t colour)
{
    if (!Usable(t))
        return;
    CBasicSprite s;
    s.SetTexture(t);
    s.SetSize(w, h, 0.0f);
    s.SetPivot(px, py, 0.0f);
    s.SetPositionVector(x, y, z);
    s.SetScale(sx, sy, 1.0f);
    s.SetColor(colour);
    s.Draw();
    s.SetTexture(nullptr);
}

} // namespace

void Profile_LoadCoopGraphics()
{
    if (!g_CoopRoleButton) {
        g_CoopRoleButton = new CQZALabelButton();
        g_CoopRoleButton->SetHoverHighlight(false);
        g_CoopRoleButton->SetPulse(false);
        g_CoopRoleButton->SetHoverShift(true, 0.0f, -1.0f, 0.0f);
        g_CoopRoleButton->SetLiveHitTest(false);
        g_CoopRoleButton->SetScale(0.8f, 0.8f, 1.0f);
    }
    if (const SCoopRoomLink& link = Profile_GetCoopRoomLink(); link.setRoleButton)
        link.setRoleButton(g_CoopRoleButton);
    if (!g_CoopTextures.empty())
        return;
    for (const char* path : kCoopTexturePaths)
        g_CoopTextures.push_back(CTexture::LoadFromArchive(STextureLoadOptions(path)));
}

void Profile_ReleaseCoopGraphics()
{
    if (g_CoopRoleButton) {
        g_CoopRoleButton->SetImage(nullptr);
        g_CoopRoleButton->ReleaseTexture();
        delete g_CoopRoleButton;
        g_CoopRoleButton = nullptr;
    }
    if (const SCoopRoomLink& link = Profile_GetCoopRoomLink(); link.setRoleButton)
        link.setRoleButton(nullptr);
    for (CTexture* t : g_CoopTextures)
        if (t)
            t->Release();
    g_CoopTextures.clear();
    if (const SCoopRoomLink& link = Profile_GetCoopRoomLink(); link.resetPartyFigures)
        link.resetPartyFigures();
}

CTexture* Profile_GetCoopTexture(int index)
{
    if (index < 0 || size_t(index) >= g_CoopTextures.size())
        return nullptr;
    return g_CoopTextures[size_t(index)];
}

CTexture* Profile_GetCoopRoleIcon(int role)
{
    return role == -1 || role >= kCoopRoles ? nullptr : Profile_GetCoopTexture(role);
}

void Profile_DrawCoopRoleIcon(int role, float x, float y, float z, float sx, float sy, float)
{
    CTexture* t = Profile_GetCoopRoleIcon(role);
    if (Usable(t))
        DrawSprite(t, x, y, z, float(t->GetWidth()), float(t->GetHeight()), 0.0f, 0.0f, sx, sy, 0xFFFFFFFFu);
}

void Profile_DrawPlayerCoopRoleIcon(int player, float x, float y, float z, float sx, float sy, float sz)
{
    if (Match_IsValidPlayerIndex(player))
        Profile_DrawCoopRoleIcon(Match_GetCoopRole(player), x, y, z, sx, sy, sz);
}

void Profile_DrawCoopRoleIconCentred(int role, float x, float y, float z, float sx, float sy, float)
{
    CTexture* t = Profile_GetCoopRoleIcon(role);
    if (!Usable(t))
        return;
    const float w = float(t->GetWidth()), h = float(t->GetHeight());
    DrawSprite(t, x, y, z, w, h, w / 2.0f, h / 2.0f, sx, sy, 0xFFFFFFFFu);
}

void Profile_DrawCoopDeckPointIcon(float x, float y, float z, float sx, float sy, float, uint32_t colour)
{
    CTexture* t = Profile_GetCoopTexture(kCoopDeckPointIcon);
    if (!Usable(t))
        return;
    const float w = float(t->GetWidth()), h = float(t->GetHeight());
    DrawSprite(t, x, y, z, w, h, w / 2.0f, h / 2.0f, sx * 0.2f, sy * 0.2f, colour);
}

void Profile_DrawCoopRoleAndLevel(int x, int y, float z, int role, int level, uint32_t alpha)
{
    const uint32_t colour = (alpha & 0xFFu) << 24 | 0xFFFFFFu;
    DrawSprite(Profile_GetCoopRoleIcon(role), float(x), float(y), z, 36.0f, 36.0f, 18.0f, 18.0f, 1.0f, 1.0f,
               colour);
    Profile_DrawCoopLevelDigits(level, x - 12, y + 10, colour, 0.8f);
}

std::vector<SCoopDigitPlace> Profile_LayOutCoopLevelDigits(int number, int x, int y, float scale)
{
    std::vector<int> digits;
    for (int n = number < 0 ? -number : number; n > 0; n /= 10)
        digits.insert(digits.begin(), n % 10);
    if (number == 0)
        digits.push_back(0);
    const int half = int(13.0f * scale), w = int(20.0f * scale);
    std::vector<SCoopDigitPlace> places;
    for (size_t k = 0; k < digits.size(); ++k)
        places.push_back({digits[k], x + w * int(k), y, half});
    return places;
}

void Profile_DrawCoopLevelDigits(int number, int x, int y, uint32_t colour, float scale)
{
    CTexture* sheet = g_HudFieldSheet;
    if (!Usable(sheet))
        return;
    for (const SCoopDigitPlace& d : Profile_LayOutCoopLevelDigits(number, x, y, scale))
        sheet->DrawRectInclusive(d.x - d.half, d.y - d.half, d.x + d.half, d.y + d.half, 0.0f, 36 * d.digit, 50,
                                 36 * d.digit + 35, 85, colour, BLEND_ALPHA);
}

std::vector<SCoopPartySlot> Profile_ListCoopPartySlots(int x, int y)
{
    std::vector<SCoopPartySlot> slots;
    for (int i = 0; i < 4; ++i) {
        if (!Match_IsValidPlayerIndex(i))
            continue;
        const CInGamePlayer& p = g_Players[size_t(i)];
        const int sx = x + 10 + 45 * i;
        if (p.controllerKind != 0 && p.unitId != 0)
            slots.push_back({i, true, p.unitId == 20018 ? sx + 20 : sx, y});
        else
            slots.push_back({i, false, sx + 4, y});
    }
    return slots;
}

// The figures follow the players' units lazily, as the heads are drawn (the room's link).
void Profile_UpdateCoopPartyFigures() {}

void Profile_DrawCoopPartyStrip(int x, int y)
{
    if (!g_OnlineSession)
        return;
    Profile_UpdateCoopPartyFigures();
    const SCoopRoomLink& link = Profile_GetCoopRoomLink();
    for (const SCoopPartySlot& slot : Profile_ListCoopPartySlots(x, y)) {
        const CInGamePlayer& p = g_Players[size_t(slot.player)];
        const int sx = x + 10 + 45 * slot.player;
        if (slot.head) {
            if (link.drawPartyHead)
                link.drawPartyHead(slot.player, p.unitId, slot.x, y, 40, p.unitId == 20018 ? 4 : 0);
            Profile_DrawCoopRoleIcon(Match_GetCoopRole(p), float(sx - 2), float(y + 26), 0.0f, 0.3f, 0.3f, 0.3f);
            Profile_DrawCoopLevelDigits(Match_GetCoopLevel(p), sx + 28, y + 36, 0xFFFFFFFFu, 0.7f);
        } else if (CTexture* pic = g_PrepareSheets[5]; Usable(pic)) {
            pic->DrawRect(slot.x, y, slot.x + 40, y + 40, 0.0f, 602, 699, 602 + 94, 699 + 101, 0xFF969696u,
                          BLEND_ALPHA);
        }
    }
}

void Profile_DrawCoopBossPanel()
{
    const int bx = g_ResolutionWidth / 2 + 55;
    Profile_DrawPlayerHpPlate(4, float(bx), 60.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0xFFFFFFFFu);
    const std::vector<int32_t> cards = Season_GetCoopBossPendingCards();
    for (size_t i = 0; i < cards.size(); ++i) {
        if (cards[i] == 0)
            continue;
        const int cx = bx - 40 + 30 * int(i);
        View_DrawCard(0, 1, cx, 125, 0.16f, 0.16f, 0.0f, 0xFF000000u, false, false);
        View_DrawCard(cards[i], 1, cx, 125, 0.15f, 0.15f, 0.0f, 0xFFFFFFFFu, false, false);
    }
    if (Match_IsValidPlayerIndex(4) || g_Players.size() > 4) {
        SFigureRect r{bx - 140, 40, bx - 100, 80};
        View_DrawPlayerPortrait(4, 0, r, 0, View_GetFaceSource(4, 0), 0xFFFFFFFFu, BLEND_ALPHA, 0, true);
    }
    Text_DrawCentered(g_CoopDifficultyCaption, bx, 15, 0.0f, 0xFFFFDCB4u, false, false);
}

bool Profile_IsPointerOnCoopBossPortrait()
{
    CButton square;
    square.SetPositionInt(g_ResolutionWidth / 2 - 65, 60);
    square.SetSize(100.0f, 100.0f, 0.0f);
    square.SetPivot(50.0f, 50.0f, 0.0f);
    return square.HitTest(true);
}

void Profile_BuildResultsCoopUnlockPanel(int32_t role)
{
    g_ResultsCoopUnlockPanel.Build(role, false);
    for (SUnlockIcon& icon : g_ResultsCoopUnlockPanel.icons) {
        icon.SetScale(0.7f, 0.7f, 1.0f);
        icon.SetPivot(icon.GetWidth() / 2.0f, icon.GetHeight() / 2.0f, 0.0f);
    }
}

void Profile_DrawResultsCoopUnlockStrip(int x, int y, int32_t role)
{
    const STextObject* hovered = nullptr;
    SInputState none;
    const SCoopRoomLink& link = Profile_GetCoopRoomLink();
    const SInputState& input = link.input && link.input() ? *link.input() : none;
    for (SUnlockIcon& icon : g_ResultsCoopUnlockPanel.icons) {
        icon.Update(input);
        if (icon.HitTest(true))
            hovered = &icon.hoverText;
    }
    Profile_DrawCoopUnlockStrip(role, g_ResultsCoopUnlockPanel.icons, x, y, hovered);
}
