/*
 * Applies what a panel does to the player who enters it and finds the players standing in an area.
 * CPanel::OnPlayerEnter marks the visit, hands over chips or snow depending on the game mode, and
 * then lays ice for a player with the trail status. Chips leave the panel as moving copies, while
 * snow is credited as a sum and shown as separate objects. Where players are looked up by panel,
 * those with less than 1 hp are passed over.
 */
#include "match/panel_player_rules.h"

#include "board/field_info.h"
#include "board/highlight_groups.h"
#include "board/panel.h"
#include "engine/random.h"
#include "match/match_event_calls.h"
#include "match/state/snow_currency.h"
#include "match/state/match_globals.h"
#include "match/state/moving_chocolate_chip.h"
#include "match/state/player_accessors.h"
#include "match/state/player_objects.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "rules/status_effects.h"
#include "sound/effect_table.h"

namespace {

constexpr int kItemGetSound = 49;
constexpr int32_t kIceCard = 3507;
constexpr int32_t kIceTrailStatus = 1105;

} // namespace

std::unique_ptr<CQZAGameObject_Movable> Board_MakeSnowCurrency(int player, const SVector3& start,
                                                               const SVector3& target)
{
    return std::make_unique<CQZAGameObject_SnowCurrency>(player, 1, start, target, 0.12f, 0.01f,
                                                         false);
}

void CPanel::SendChipTo(const CQZAGameObject_ChocolateChip& chip, int player)
{
    // The moving chip is built from the panel's chip, which stays in the list until the caller
    // clears it.
    CQZAGameObject_MovingChocolateChip moving(chip, player, Match_GetPlayerBoardPos(player), 0.12f,
                                              0.01f);
    Match_CollectChocolateChip(player, moving);
}

void CPanel::CollectChipsTo(int player)
{
    if (Match_IsValidPlayerIndex(player))
        for (const CQZAGameObject_ChocolateChip& chip : chips)
            SendChipTo(chip, player);
    // Clears even when the index is not a valid player, so the chips are then gone without going
    // to anyone.
    chips.clear();
}

void CPanel::CollectChipsToPlayersOn(int panelIndex)
{
    // Every standing player on the panel gets every chip: 3 chips and 2 players make 6 sends.
    // Clearing waits until after the loops, since they read the list throughout.
    for (const CQZAGameObject_ChocolateChip& chip : chips)
        for (size_t p = 0; p < g_Players.size(); ++p)
            if (g_Players[p].panel == panelIndex && g_Players[p].hp >= 1)
                SendChipTo(chip, int(p));
    chips.clear();
}

void CPanel::CollectSnow(int player)
{
    int amount = snow.GetSnowAmount();
    // The bonus is added before the test for more than 0, so it can pay out on a panel whose own
    // amount is 0.
    amount += Match_GetSnowCollectBonus();
    if (amount > 0 && Match_IsValidPlayerIndex(player)) {
        Match_AddSnow(player, amount);
        // The full amount is already credited above; these objects, one per unit, start scattered
        // by up to 30 on each axis.
        for (int i = 0; i < amount; ++i) {
            SVector3 start = position;
            start.x += Eng_RandomFloat(-30.0f, 30.0f);
            start.y += Eng_RandomFloat(-30.0f, 30.0f);
            start.z += Eng_RandomFloat(-30.0f, 30.0f);
            Match_AttachPlayerObject(
                player, Board_MakeSnowCurrency(player, start, Match_GetPlayerBoardPos(player)));
        }
    }
    snow.ChangeLevel(false);
    Wake();
}

void CPanel::OnPlayerEnter(int player)
{
    visited = 1;
    // Collecting checks the player itself: the snow pile shrinks whoever steps on it.
    if (g_GameMode == GameModeChocolate)
        CollectChipsTo(player);
    else if (g_GameMode == GameModeSnowCastle)
        CollectSnow(player);
    // Guards the g_Players lookup below; the collecting above has to run before this return.
    if (!Match_IsValidPlayerIndex(player))
        return;

    const CInGamePlayer& who = g_Players[size_t(player)];
    if (!Rule_HasStatusEffect(player, kIceTrailStatus) || !IsPanel() || baseKind == PanelIce)
        return;
    // Worked out before the ice card is added, so it judges the panel as the player found it. A
    // player with slideCount 10 no longer slides, and the panel is then noted in g_IcedThisMove.
    bool sliding = Match_IsPanelIcy(who.panel) && who.hp >= 1 && who.slideCount < 10;
    if (!sliding)
        g_IcedThisMove.push_back(who.panel);
    AddObject(CPanelCardObject(kIceCard, 1, 0, position));
    Snd_PlayEffect(kItemGetSound);
}

std::vector<int32_t> Board_CollectPlayersInArea(int shape, int centre, int range, int innerRange,
                                                bool returnPanels)
{
    std::vector<int32_t> out;
    // Results follow the area's panel order, then the player index. With returnPanels a panel
    // appears once per player on it: two players on panel 12 give 12, 12.
    for (int32_t panel : Board_CollectPanelsInArea(shape, centre, range, innerRange))
        for (size_t p = 0; p < g_Players.size(); ++p)
            if (g_Players[p].panel == panel && g_Players[p].hp >= 1)
                out.push_back(returnPanels ? panel : int32_t(p));
    return out;
}
