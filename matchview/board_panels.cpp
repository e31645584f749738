// The panels with their kind pictures, the arrows at the junctions, what lies on panels (trap
// cards, chests, play-shop signs, kunai marks) and the panels' own objects.
#include <algorithm>
#include <cmath>

#include "board/field_info.h"
#include "match/state/card_id_mappings.h"
#include "engine/graphics/model.h"
#include "match/board_view_queries_stub.h"
#include "match/state/match_globals.h"
#include "matchview/board_models.h"
#include "matchview/board_pass.h"
#include "matchview/board_pass_common.h"
#include "matchview/card_picture_cache.h"
#include "matchview/effect_graphics.h"
#include "matchview/unit_draw_list.h"
#include "rules/field_effects.h"
#include "shell/board_piece_textures.h"
#include "shell/game_utils.h"
#include "shell/texture_registry.h"

namespace {

constexpr float kPi = 3.14159265f;
// These slots sit in the same table that kind pictures index with kind x 4 + variant, so slot 44
// is also where kind 11, variant 0 would land.
constexpr int kBasePlateModel = 44;
constexpr int kIceModel = 104;
constexpr int kMaskModel = 64;
constexpr int32_t kIceCard = 3507;

SVector3 Raised(SVector3 p, float dz)
{
    p.z += dz;
    return p;
}

// The default SBoardModelDraw has no turn and sets the material to opaque white, which replaces
// any colour an earlier draw left on the model. A slot outside the table gives a null model, and
// nothing is drawn.
void DrawFlat(int modelIndex, const SVector3& at)
{
    View_DrawBoardModel(View_TableModel(g_PanelModels, kPanelTextureSlots, modelIndex, "panel model"),
                        at, SBoardModelDraw());
}

// The floating sign drawing of the play shops and the kunai: (dx, dy) from the panel, bobbing.
void DrawFloatingSign(CModel* model, const SVector3& panel, float dx, float dy)
{
    // One bob takes 500 clock counts: at count 125 the sine is 1, so the sign sits 0.6 higher and
    // its z scale is 0.41. The clock's span of 10000 is a multiple of 500, so the bob does not
    // jump at the wrap.
    const float phase = float(View_MatchFrameCounter() % 500) / 500.0f * 2.0f * kPi;
    SBoardModelDraw how = View_FacingCamera(0.4f);
    how.scale[2] = 0.4f + std::sin(phase) * 0.01f;
    View_DrawBoardModel(model, View_Point(panel.x + dx, panel.y + dy, panel.z + std::sin(phase) * 0.6f),
                        how);
}

bool IsPlayShopCard(int32_t card)
{
    return card != 0 && card == Db_GetCoopCardVariant(760, true);
}

} // namespace

// The current kind picks the picture; the base kind only rules out panels without one and decides
// the boss swap. Kind 19 borrows kind 3's second picture, 3 x 4 + 1 = 13, and so do kinds 3 and 20
// in a boss encounter when the base is 3 or 20. Otherwise kind 20 keeps its own slot 80. An empty
// slot gives -1 just as an index out of range does, so test the result before indexing.
int View_GetPanelModelIndex(const CPanel& panel)
{
    const int b = panel.GetBaseKind();
    if (b == 0 || b == 18)
        return -1;
    int k = panel.GetCurrentKind();
    int v = 0;
    const bool boss = g_BossEncounterFlag != 0;
    if (k == 3) {
        v = boss && (b == 3 || b == 20) ? 1 : 0;
    } else if (k == 20) {
        if (boss && (b == 20 || b == 3)) {
            k = 3;
            v = 1;
        }
    } else if (k == 19) {
        k = 3;
        v = 1;
    } else if (k == 2) {
        v = panel.modelVariant;
        // Kind 2 owns slots 8 to 11. An unclamped variant of 5 would give 13, a picture of kind 3.
        if (v < 0 || v > 3) {
            View_LogBadValueOnce("home panel variant", v);
            v = std::clamp(v, 0, 3);
        }
    }
    const int index = k * 4 + v;
    if (index < 0 || index >= kPanelTextureSlots || !g_PanelModels[index]) {
        View_LogBadValueOnce("panel kind", k);
        return -1;
    }
    return index;
}

void View_DrawPanels()
{
    const bool choosing = View_IsPanelChoiceOpen();
    for (size_t i = 0; i < g_Board.panels.size(); ++i) {
        CPanel& panel = g_Board.panels[i];
        const int b = panel.GetBaseKind();
        if (b == 0 || b == 18)
            continue;
        const SVector3 at = panel.GetPosition();
        DrawFlat(kBasePlateModel, at);
        const int model = View_GetPanelModelIndex(panel);
        if (model >= 0)
            DrawFlat(model, at);
        // The ice and the mask share the kind picture's position; the lifts of 0.05 and 0.1 keep
        // the layers apart in depth, with the mask above the ice.
        if (panel.CountObjectsWithCard(kIceCard) > 0)
            DrawFlat(kIceModel, Raised(at, 0.05f));
        panel.DrawOverlays();
        if (choosing) {
            // The battle-challenge and home-stop prompts also set choosing. If g_PanelChoice is
            // inactive then, no panel counts as selectable and every drawn panel that is not
            // hopping is dimmed. The size test covers a selectable list shorter than the board.
            const bool selectable = g_PanelChoice.active && i < g_PanelChoice.selectable.size() &&
                                    g_PanelChoice.selectable[i] != 0;
            if (!selectable && !panel.IsHopping())
                DrawFlat(kMaskModel, Raised(at, 0.1f));
        }
    }
}

std::vector<int> View_ListPanelArrows(int index)
{
    std::vector<int> arrows;
    const CPanel* panel = View_Panel(index);
    if (!panel || !panel->IsPanel() || g_Board.width <= 0)
        return arrows;
    const int w = g_Board.width, h = g_Board.height;
    const int x = index % w, y = index / w;
    const int cells[4][2] = {{x, y - 1}, {x - 1, y}, {x, y + 1}, {x + 1, y}};
    int count = 0;
    for (const auto& c : cells) {
        if (c[0] < 0 || c[0] >= w || c[1] < 0 || c[1] >= h)
            continue;
        const CPanel* n = View_Panel(c[0] + c[1] * w);
        count += n && n->IsPanel();
    }
    // Only a junction gets arrows: a panel with at least three of its four neighbours being
    // panels. Cells beyond the board's edge were skipped above, so a row's end does not count the
    // next row's start as a neighbour.
    if (count < 3)
        return arrows;
    // The low four bits are the usual exits, the next four those used while board event 10 is
    // active. With arrows 0x25 the exits are normally 5, giving models 68 and 70; during the event
    // they are 2, giving 71.
    const int exits = Rule_IsBoardEventActive(10) ? (panel->arrows >> 4) & 0x0F : panel->arrows & 0x0F;
    // x - 1, y - 1, x + 1, y + 1: left, down, right, up.
    const int models[4] = {68, 71, 70, 69};
    for (int bit = 0; bit < 4; ++bit)
        if (exits & (1 << bit))
            arrows.push_back(models[bit]);
    return arrows;
}

void View_DrawPanelArrows()
{
    for (size_t i = 0; i < g_Board.panels.size(); ++i) {
        const SVector3 at = g_Board.panels[i].GetPosition();
        for (int model : View_ListPanelArrows(int(i)))
            DrawFlat(model, at);
    }
}

void View_DrawPanelObjects()
{
    for (CPanel& panel : g_Board.panels)
        panel.Draw();
}

void View_DrawPanelCards()
{
    const int32_t trapBomb = Db_GetCoopCardVariant(128, true);
    CModel* model = g_CenterCardModel;
    for (const CPanel& panel : g_Board.panels) {
        const int32_t c = panel.card.cardId;
        if (c == 0 || c == trapBomb)
            continue;
        const int index = int(&panel - g_Board.panels.data());
        if (IsPlayShopCard(c)) {
            // When a chest shares the panel, View_DrawTreasureChests draws the sign after the
            // chest, so it must be left out here or it would be drawn twice.
            if (!View_IsHomePanel(index) && !panel.placement.present)
                View_DrawPlayShopSign(panel);
            continue;
        }
        if (!model)
            continue;
        CTexture* picture = nullptr;
        if (c == 2617 || c == 2628)
            if (CTexture** slot = View_GetCardPicture(c, 1))
                picture = *slot;
        // The model is shared by all these cards, so the picture is put on for one draw and
        // g_CenterCard is put back below; otherwise the next card without a picture of its own
        // would show this one.
        if (picture)
            model->SetMaterialTexture(0, picture, -1, -1);
        SBoardModelDraw how;
        how.scale[0] = how.scale[1] = how.scale[2] = 0.75f;
        how.rotationZ =
            View_AngleFromDegrees(float(View_MatchFrameCounter() % 200) / 200.0f * 360.0f);
        View_DrawBoardModel(model, panel.GetPosition(), how);
        if (picture)
            model->SetMaterialTexture(0, g_CenterCard, -1, -1);
    }
}

void View_DrawTreasureChests()
{
    for (size_t i = 0; i < g_Board.panels.size(); ++i) {
        const CPanel& panel = g_Board.panels[i];
        if (!panel.placement.present)
            continue;
        const SVector3 p = panel.GetPosition();
        // The placement's owner field selects the chest model, 0 to 2. Any other value draws no
        // chest, but the sign below is still considered.
        CModel* chest = View_TableModel(g_TreasureChestModels, 3, panel.placement.owner, "chest kind");
        View_DrawBoardModel(chest, View_Point(p.x - 20.0f, p.y - 23.0f, p.z), View_FacingCamera(0.375f));
        if (IsPlayShopCard(panel.card.cardId) && !View_IsHomePanel(int(i)))
            View_DrawPlayShopSign(panel);
    }
}

void View_DrawPlayShopSign(const CPanel& panel)
{
    const int owner = panel.card.owner;
    if (owner < 0 || size_t(owner) >= g_Players.size())
        return;
    DrawFloatingSign(g_PlayShopPlanes[View_GetColourIndex(owner)].model, panel.GetPosition(), -6.0f,
                     -37.0f);
}

std::vector<int> View_ListMarkedPanels()
{
    std::vector<int> panels;
    for (const CInGamePlayer& p : g_Players)
        if (p.markedPanel >= 0 && size_t(p.markedPanel) < g_Board.panels.size())
            panels.push_back(p.markedPanel);
    // Several players may have marked the same panel. Sorting puts equal indices side by side for
    // unique: 12, 5, 12 becomes 5, 12.
    std::sort(panels.begin(), panels.end());
    panels.erase(std::unique(panels.begin(), panels.end()), panels.end());
    return panels;
}

void View_DrawPanelMarks(int mode, int player, int panel)
{
    const bool onePanel = panel >= 0 && size_t(panel) < g_Board.panels.size();
    int playerPanel = -1;
    if (mode == 2) {
        if (player < 0 || size_t(player) >= g_Players.size())
            return;
        playerPanel = g_Players[size_t(player)].panel;
    }
    for (int i : View_ListMarkedPanels()) {
        if (mode == 1 && onePanel && i != panel)
            continue;
        if (mode == 1 && !onePanel)
            if (std::any_of(g_Players.begin(), g_Players.end(),
                            [i](const CInGamePlayer& p) { return p.panel == i; }))
                continue;
        if (mode == 2 && i != playerPanel)
            continue;
        if (mode != 1 && mode != 2)
            continue;
        const CPanel& p = g_Board.panels[size_t(i)];
        // One pin per panel is shown, the one at shownPin, in the colour of that pin's player. A
        // negative or outdated index leaves the panel without a mark.
        if (p.shownPin < 0 || size_t(p.shownPin) >= p.pins.size())
            continue;
        const int owner = p.pins[size_t(p.shownPin)].player;
        if (owner < 0 || size_t(owner) >= g_Players.size())
            continue;
        DrawFloatingSign(g_KunaiPlanes[View_GetColourIndex(owner)].model, p.GetPosition(), -22.0f, 5.0f);
    }
}
