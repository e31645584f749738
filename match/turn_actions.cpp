/*
 * Offers, checks and carries out the special turn actions, which are identified by number
 * throughout. Listing looks mainly at unlocks and game mode, while Match_CanUseTurnAction adds the
 * conditions of the moment, so a listed action can still be refused. Match_UseTurnAction repeats
 * that check itself, then pays the cost, starts the display, gift sequence or target selection,
 * and for all but the snowball action sends a message. The cooldown actions share one table that
 * drives listing, checking, use and the mapping from message back to action.
 */
#include "match/turn_actions.h"

#include <string>

#include "board/highlight_colour.h"
#include "engine/debug_log.h"
#include "match/area_select_calls.h"
#include "match/panel_player_rules.h"
#include "match/sequences/effect_sequences.h"
#include "match/match_event_calls.h"
#include "match/seasonal_event_rules.h"
#include "match/state/coop_profile_calls.h"
#include "match/presentation/match_message_view.h"
#include "match/state/game_messages.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/turn_prompts.h"
#include "rules/card_use_rules.h"
#include "shell/community_flags.h"
#include "shell/base/display_state.h"
#include "sound/effect_table.h"

namespace {

// The cooldown actions 39..42 and 44: cooldown slot, offering unlock, stronger-card unlock, cards.
struct SCooldownAction {
    int32_t action;
    int slot;
    int32_t offeredBy;
    int32_t strongerBy;
    int32_t strongCard;
    int32_t card;
    int32_t messageKind;
};
// The first row reads: action 39 uses cooldown slot 0, is offered by unlock 6, plays card 2653 or,
// with unlock 7, card 2654, and sends message kind 67.
const SCooldownAction kCooldownActions[5] = {
    {39, 0, 6, 7, 2654, 2653, 67},    {40, 1, 12, 13, 2657, 2656, 68}, {41, 2, 21, 22, 2659, 2658, 69},
    {42, 3, 27, 28, 2662, 2661, 70},  {44, 4, 35, 36, 2689, 2688, 71},
};

const SCooldownAction* FindCooldownAction(int32_t action)
{
    for (const SCooldownAction& a : kCooldownActions)
        if (a.action == action)
            return &a;
    return nullptr;
}

bool PresentOffered(const CInGamePlayer& p)
{
    // Listing and checking both use this test, so the button disappears as soon as gavePresent is
    // set.
    return g_GameMode == GameModeStandard && !p.gavePresent && Game_HasStatFlag(6, false) &&
           Match_IsSeasonalEventStageReached(5);
}

void SendTurnMessage(int player, int32_t kind)
{
    SGamePacket message = Match_MakeGameMessage(kind);
    Match_SendGameMessage(player, message, 47);
}

void StartCardAction(int player, int32_t card, int32_t messageKind, bool closeBubble)
{
    // Costs and cooldowns are the caller's business and are already written when this runs; from
    // here on the match is in phase 500.
    View_StartCardUseDisplay(player, card, 0);
    g_MatchPhase = 500;
    Snd_PlayEffect(1);
    if (closeBubble)
        Match_MessageView().SetMessageDuration(10);
    SendTurnMessage(player, messageKind);
}

// Why THROW does nothing: the thrower's snow and record, and who stands four panels away.
void LogSnowballRefusal(int player)
{
    // Indexes the player list directly, so the caller must have validated the player.
    const CInGamePlayer& p = g_Players[size_t(player)];
    std::string around;
    for (int32_t i : Board_CollectPlayersInArea(1, p.panel, 4, 4, false))
        around += " " + std::to_string(i);
    std::string panels;
    for (const CInGamePlayer& q : g_Players)
        panels += " " + std::to_string(q.panel);
    Eng_DebugLog("Snowball fight: player %d may not throw (snow %d, action used %d, card played %d; panels%s; four "
                 "panels away:%s)\n",
                 player, Match_GetSnowCount(player), int(p.turnActionUsed), int(p.cardPlayed), panels.c_str(),
                 around.empty() ? " none" : around.c_str());
}

bool Refuse()
{
    Snd_PlayEffect(2);
    return false;
}

} // namespace

int Match_ListTurnActions(int player, std::vector<int32_t>& list)
{
    // The caller's list may already hold entries, and the returned length includes them;
    // View_ListTurnActionButtons passes one that starts with the move and card styles.
    if (!Match_IsValidPlayerIndex(player))
        return int(list.size());
    const CInGamePlayer& p = g_Players[size_t(player)];
    if (PresentOffered(p))
        list.push_back(37);
    if (Match_HasCoopUnlock(player, 8))
        list.push_back(36);
    if (g_GameMode == GameModeSnowCastle)
        list.push_back(38);
    for (const SCooldownAction& a : kCooldownActions) {
        // Action 43 has no cooldown row, so it is slipped in just before 44 to keep the ids
        // ascending; it does not depend on 44 being offered.
        if (a.action == 44 && Match_HasCoopUnlock(player, 33))
            list.push_back(43);
        if (Match_HasCoopUnlock(player, a.offeredBy))
            list.push_back(a.action);
    }
    return int(list.size());
}

bool Match_CanUseTurnAction(int32_t action, int player)
{
    if (!Match_IsValidPlayerIndex(player))
        return false;
    const CInGamePlayer& p = g_Players[size_t(player)];
    if (action == 36) {
        // The comparison is strict so that paying leaves at least 1 hp: at cost 2 the player needs
        // 3.
        const int cost = Match_HasCoopUnlock(player, 9) ? 1 : 2;
        return Match_HasCoopUnlock(player, 8) && !p.turnActionUsed && p.hp > cost &&
               Rule_CanUseCard(2651, player, true, true);
    }
    if (action == 43)
        return Match_HasCoopUnlock(player, 33) && !p.turnActionUsed && p.hand.size() >= 2 &&
               Rule_CanUseCard(2686, player, true, true);
    // A cooldown action is ready only when its slot has reached 0; action 41 must also pass the
    // card rule.
    if (const SCooldownAction* a = FindCooldownAction(action))
        return Match_HasCoopUnlock(player, a->offeredBy) && p.abilityCooldowns[a->slot] == 0 &&
               (action != 41 || Rule_CanUseCard(2658, player, true, true));
    if (action == 37)
        return PresentOffered(p);
    if (action == 38)
        return Match_CanStartSnowballFight(player);
    return false;
}

int32_t Match_TurnActionOfMessage(int32_t kind)
{
    switch (kind) {
    case 49: return 36;
    case 72: return 43;
    default: break;
    }
    for (const SCooldownAction& a : kCooldownActions)
        if (a.messageKind == kind)
            return a.action;
    return -1;
}

bool Match_UseTurnAction(int32_t action, int player)
{
    if (!Match_IsValidPlayerIndex(player))
        return false;
    // Set before the check, so a refused action uses up the click as well.
    g_MatchInput.leftButton = 2; // the click is consumed
    if (!Match_CanUseTurnAction(action, player)) {
        if (action == 38)
            LogSnowballRefusal(player);
        return Refuse();
    }
    CInGamePlayer& p = g_Players[size_t(player)];
    if (action == 36) {
        // This cost must match the one in Match_CanUseTurnAction; a higher one here could take the
        // player to 0 hp.
        p.hp -= Match_HasCoopUnlock(player, 9) ? 1 : 2;
        p.turnActionUsed = 1;
        StartCardAction(player, 2651, 49, true);
        return true;
    }
    if (action == 43) {
        p.turnActionUsed = 1;
        StartCardAction(player, 2686, 72, true);
        return true;
    }
    if (const SCooldownAction* a = FindCooldownAction(action)) {
        // The slot blocks this action until it is back at 0; Match_BeginPlayerTurn calls the
        // cooldown countdown at the start of the player's turns.
        p.abilityCooldowns[a->slot] = 10;
        // The stronger unlock changes only the card; cooldown and message kind stay the same, so
        // Match_TurnActionOfMessage needs no separate case for it.
        const int32_t card = Match_HasCoopUnlock(player, a->strongerBy) ? a->strongCard : a->card;
        StartCardAction(player, card, a->messageKind, false);
        return true;
    }
    // The present sets no match phase here, unlike the card actions and the snowball fight.
    if (action == 37) {
        Snd_PlayEffect(1);
        Match_StartGiftSequence(player);
        SendTurnMessage(player, 41);
        return true;
    }
    // 38, the snowball fight: the player picks the target among the players standing on the ring
    // of group 0 (the action's hover shows it); phase 210 reads the pick.
    Snd_PlayEffect(1);
    g_MatchPhase = 210;
    g_MatchState.turnWord = 0;
    // One player is to be picked and the choice can be cancelled, so reaching this point does not
    // mean a target will follow.
    SAreaSelectRequest target;
    target.player = player;
    target.pickPlayers = true;
    target.pickCount = 1;
    target.cancellable = true;
    target.candidateGroup = 0;
    target.displayGroup = 2;
    target.styled = true;
    target.radius = 1;
    target.hoverColour = Board_MakeHighlightColour(0.5f, 1.0f, 0.9f, 0.16f, true);
    target.selectedColour = Board_MakeHighlightColour(1.0f, 1.0f, 0.3f, 0.31f, false);
    Match_StartAreaSelect(target);
    Match_MessageView().ShowGameMessage(333, g_ResolutionWidth / 2, g_ResolutionHeight / 2 - 150, -1, true, player,
                                        0.0f, {});
    return true;
}
