/*
 * Holds the match-wide player list, mode and field number, and gives the board code small
 * operations on a player picked by index. The player operations resolve the index through
 * Player(), so one outside g_Players reads as a neutral value or does nothing. Collected chips are
 * credited at once, while the shown count catches up through Match_AddShownChips. The flying
 * copies and gain texts belong to the player until Match_UpdatePlayerObjects finds them done.
 */
#include "match/match_services.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/field_info.h"
#include "board/panel_objects.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_states.h"
#include "matchview/board_view_services.h"
#include "text/font_slots.h"

int32_t g_GameMode = GameModeStandard;
std::vector<CInGamePlayer> g_Players;
int32_t g_MatchFieldNumber = -1;
std::vector<int32_t> Match_SlideStops;

namespace {

// The pointer goes into the storage of g_Players, so it holds only until that vector is resized;
// use it within one call.
CInGamePlayer* Player(int n)
{
    return Match_IsValidPlayerIndex(n) ? &g_Players[size_t(n)] : nullptr;
}

} // namespace

bool Match_IsValidPlayerIndex(int n)
{
    return n >= 0 && n < int(g_Players.size());
}

SVector3 Match_GetPlayerBoardPos(int player)
{
    const CInGamePlayer* p = Player(player);
    return p ? p->boardPosition : Board_Vector(0.0f, 0.0f, 0.0f);
}

void Match_SetPlayerBoardPos(int player, const SVector3& position)
{
    if (CInGamePlayer* p = Player(player))
        p->boardPosition = position;
}

void Match_AddShownChips(int player, int n)
{
    // The cap is the credited total, so chips must be credited first: with 10 credited and 8
    // shown, adding 5 shows 10.
    if (CInGamePlayer* p = Player(player))
        p->shownChips = std::min(p->shownChips + n, p->chips);
}

int Match_CountCardInHand(int player, int32_t cardId)
{
    const CInGamePlayer* p = Player(player);
    if (!p)
        return 0;
    return int(std::count_if(p->hand.begin(), p->hand.end(),
                             [cardId](const SHandCard& c) { return c.cardId == cardId; }));
}

void Match_CollectChocolateChip(int player, const CQZAGameObject_MovingChocolateChip& chip)
{
    CInGamePlayer* p = Player(player);
    if (!p)
        return;
    // The caller keeps its chip; the doubling below changes only this copy, so a chip worth 3
    // flies and credits as 6.
    auto copy = std::make_unique<CQZAGameObject_MovingChocolateChip>(chip);
    if (Match_CountCardInHand(player, 1100) > 0 && p->unitId != 20030)
        copy->SetValue(copy->GetValue() * 2);
    p->chips = std::min(p->chips + copy->GetValue(), 9999);
    p->carriedObjects.push_back(std::move(copy));
}

void Match_AddSnow(int player, int amount)
{
    if (g_GameMode != GameModeSnowCastle)
        return;
    if (CInGamePlayer* p = Player(player))
        p->snow = std::clamp(p->snow + amount, 0, 9999);
}

void Match_AttachPlayerObject(int player, std::unique_ptr<CQZAGameObject_Movable> object)
{
    if (CInGamePlayer* p = Player(player))
        p->carriedObjects.push_back(std::move(object));
}

void Match_UpdatePlayerObjects(int player)
{
    CInGamePlayer* p = Player(player);
    if (!p)
        return;
    // The target is set again on each update, so the objects follow a player who moves.
    for (auto& object : p->carriedObjects) {
        SVector3 target = p->boardPosition;
        target.z -= 20.0f;
        object->SetTarget(target);
        object->Update();
    }
    for (auto& text : p->floatingTexts)
        text->Update();
    // Finished objects go only after both loops, since erasing inside them would invalidate the
    // iteration; erasing the pointer also destroys the object.
    auto& objects = p->carriedObjects;
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [](const auto& o) { return o->IsDone(); }),
                  objects.end());
    auto& texts = p->floatingTexts;
    texts.erase(std::remove_if(texts.begin(), texts.end(), [](const auto& t) { return t->IsDone(); }),
                texts.end());
}

void Match_ShowPlayerGainText(int player, int number, uint32_t colour)
{
    CInGamePlayer* p = Player(player);
    if (!p)
        return;
    const SVector3& at = p->boardPosition;
    // A text still within 10 units of the player on x and y takes the new gain: +3 followed by 2
    // becomes one +5. It keeps its own colour and offset.
    for (auto& text : p->floatingTexts) {
        SVector3 pos = text->GetPosition();
        if (std::fabs(pos.x - at.x) < 10.0f && std::fabs(pos.y - at.y) < 10.0f) {
            int sum = text->GetValue() + number;
            text->SetText("+" + std::to_string(sum), sum);
            return;
        }
    }
    auto text = std::make_unique<CQZAGameObject_2DFloatingText>(at, "+" + std::to_string(number),
                                                                g_FontFloatingText, 1.0f, number);
    text->SetOffset(40, 20);
    text->SetColour(colour);
    p->floatingTexts.push_back(std::move(text));
}

bool Match_IsPanelIcy(int panelIndex)
{
    if (panelIndex < 0 || panelIndex >= int(g_Board.panels.size()))
        return false;
    const CPanel& panel = g_Board.panels[size_t(panelIndex)];
    return panel.GetBaseKind() == PanelIce || panel.CountObjectsWithCard(3507) > 0;
}

bool Match_ProjectToScreenInt(const SVector3& world, int32_t out[2])
{
    const SAlignedMatrix& v = g_MatchCamera ? g_MatchCamera->m_ViewProjection : g_ViewState.viewProjection;
    auto column = [&](int c) {
        return world.x * v.m[0][c] + world.y * v.m[1][c] + world.z * v.m[2][c] + v.m[3][c];
    };
    // A w of zero or less, or NaN, fails this test, and out is left untouched.
    float w = column(3);
    if (!(w > 0.0f))
        return false;
    // Clip x of -1..1 maps to the viewport's width: x/w of 0 in a viewport 1280 wide at X 0 gives
    // 640. Clip y points up and screen y down, hence the reversed sign below.
    out[0] = int32_t((column(0) / w + 1.0f) * float(g_Viewport.Width) * 0.5f + float(g_Viewport.X));
    out[1] = int32_t((1.0f - column(1) / w) * float(g_Viewport.Height) * 0.5f + float(g_Viewport.Y));
    return true;
}
