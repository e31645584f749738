/*
 * Takes a player from the wish to fight to a running fight. Evt_CanStartSnowballFight checks the
 * turn, the snow and the targets; Evt_StartSnowballFight pays, gathers both sides and puts the
 * fight on the event stack. An attacker controlled here first sends the start, and
 * Evt_ApplySnowballStartMessage on the receiving side repeats the check before it runs the same
 * start with the same seed. The queries below answer false or -1 while there is no fight object.
 */
#include "ingame_events/snowball_fight_start.h"

#include "board/field_info.h"
#include "engine/debug_log.h"
#include "ingame_events/snowball_fight_event.h"
#include "ingame_events/snowball_fight_messages.h"
#include "ingame_events/snowball_objects.h"
#include "match/panel_player_rules.h"
#include "match/state/game_event_stack.h"
#include "match/state/game_messages.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/snow_currency.h"
#include "match/state/status_effect_list.h"
#include "rules/status_effects.h"

// The cost and its text are separate values, so a change must be made to both, here and in
// Evt_LoadSnowballFightGraphics. The text is empty until that load.
int g_SnowFightCost = 10;
std::string g_SnowFightCostText;

bool Evt_CanStartSnowballFight(int player)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    if (!p || g_GameMode != GameModeSnowCastle)
        return false;
    if (p->turnActionUsed || p->cardPlayed || Rule_HasStatusEffect(player, kSnowballBanStatus))
        return false;
    if (Match_GetSnowCount(player) < g_SnowFightCost)
        return false;
    return !Board_CollectPlayersInArea(1, p->panel, 4, 4, false).empty();
}

void Evt_StartSnowballFight(int attacker, int targetPanel, uint16_t seed)
{
    CInGamePlayer* p = Match_GetPlayer(attacker);
    CQZAGameEvent_SnowballFight* fight = Evt_GetSnowballFight();
    // Leaving here comes before the message and the payment, so a failed start costs nothing. The
    // rules of Evt_CanStartSnowballFight are not tested again, so a local caller has to ask it
    // first.
    if (!p || !fight)
        return;
    // Only an attacker controlled on this machine is announced. A start applied from a message for
    // a player controlled elsewhere is therefore not sent back.
    if (p->controllerKind == kControllerLocalHuman || p->controllerKind == kControllerLocalCpu) {
        SGamePacket message = Evt_EncodeSnowballStart({targetPanel, seed});
        Match_SendGameMessage(attacker, message, kSnowballStartChannel);
        if (g_OnlineSession)
            Eng_DebugLog("  Snowball fight start of player %d sent from this machine\n", attacker);
    }
    Match_RemoveSnow(attacker, g_SnowFightCost);
    const std::vector<int32_t> side0 = Board_CollectPlayersInArea(1, p->panel, 1, -1, false);
    const std::vector<int32_t> side1 = Board_CollectPlayersInArea(1, targetPanel, 1, -1, false);
    fight->Start(attacker, side0, side1, seed);
    g_GameEventStack.push_back(fight);
    g_MatchPhase = 211;
    g_MatchPhaseTimer = 0;
    // This is the flag Evt_CanStartSnowballFight reads, so the attacker cannot start a second
    // fight while it is set.
    p->turnActionUsed = 1;
    Eng_DebugLog("Snowball fight: player %d starts a fight at panel %d (%zu against %zu)\n", attacker, targetPanel,
                 side0.size(), side1.size());
}

bool Evt_ApplySnowballStartMessage(int attacker, const SGamePacket& message)
{
    SSnowballStartMessage start;
    // The tests run left to right, so the panel is compared only after a successful decode. On a
    // board of 100 panels, 99 passes and 100 is dropped.
    if (!Evt_DecodeSnowballStart(message, start) || start.targetPanel < 0 ||
        size_t(start.targetPanel) >= g_Board.panels.size() || !Evt_CanStartSnowballFight(attacker)) {
        Eng_DebugLog("  Snowball fight start of player %d dropped: panel %d\n", attacker, start.targetPanel);
        return false;
    }
    Evt_StartSnowballFight(attacker, start.targetPanel, start.token);
    return true;
}

std::string Evt_GetSnowFightCostText()
{
    return g_SnowFightCostText;
}

bool Evt_IsSnowballFightActive()
{
    const CQZAGameEvent_SnowballFight* fight = Evt_GetSnowballFight();
    return fight && fight->IsActive();
}

int Evt_GetSnowballFightRole(int player)
{
    const CQZAGameEvent_SnowballFight* fight = Evt_GetSnowballFight();
    return fight ? fight->GetPlayerRole(player) : -1;
}

bool Evt_IsSnowballFightChoosing(int player)
{
    const CQZAGameEvent_SnowballFight* fight = Evt_GetSnowballFight();
    return fight && fight->IsPlayerChoosing(player);
}

void Evt_LoadSnowballFightGraphics()
{
    CQZAGameEvent_SnowballFight::LoadTextures();
    CQZAGameObject_Snowball::LoadGraphics();
    CQZAGameObject_SnowballHit::LoadGraphics();
    CQZAGameObject_SnowballGroundHit::LoadGraphics();
    CQZAGameObject_SnowballChunk::LoadGraphics();
    CQZAGameObject_SnowCurrency::LoadGraphics();
    // The cost goes back to its standard value with each load, together with the text that shows
    // it.
    g_SnowFightCost = 10;
    g_SnowFightCostText = "10";
}

void Evt_ReleaseSnowballFightGraphics()
{
    CQZAGameEvent_SnowballFight::ReleaseTextures();
    CQZAGameObject_Snowball::ReleaseGraphics();
    CQZAGameObject_SnowballHit::ReleaseGraphics();
    CQZAGameObject_SnowballGroundHit::ReleaseGraphics();
    CQZAGameObject_SnowballChunk::ReleaseGraphics();
    CQZAGameObject_SnowCurrency::ReleaseGraphics();
}
