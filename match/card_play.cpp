/*
 * Carries out the play of one hand card: it checks the arguments, starts the matching display or
 * trap sequence, moves the match to the next phase, updates the hand and tells the other machines.
 * The card's effect is not applied here; phase 500 or 600 takes over from g_MatchPhase.
 */
#include "match/card_play.h"

#include <algorithm>

#include "database/card_def.h"
#include "match/presentation/match_message_view.h"
#include "match/state/game_messages.h"
#include "match/panel_card_sequence.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/recent_cards.h"
#include "match/turn_prompts.h"
#include "rules/card_play_rules.h"
#include "rules/status_effects.h"

void Match_PlayHandCard(int player, int32_t cardId, int handIndex)
{
    const SCardDef* def = Db_FindCard(cardId);
    if (!Match_IsValidPlayerIndex(player) || !def)
        return;
    CInGamePlayer& p = g_Players[size_t(player)];
    if (handIndex < 0 || size_t(handIndex) >= p.hand.size())
        return;
    // Read before the hand changes, because both branches need the flag and the entry may be
    // erased below.
    const uint8_t toPile = p.hand[size_t(handIndex)].toDiscard;
    if (def->kind == CARD_KIND_TRAP) {
        Match_OpenTrapPlacementSequence(player, cardId, toPile);
        g_MatchPhase = 600;
    } else {
        View_StartCardUseDisplay(player, cardId, 0);
        g_MatchPhase = 500;
        Match_LogUsedCard(cardId, player);
        Match_DiscardCard(cardId, player, 1, toPile != 0);
        // Unit 20034 gains one stack of status 3008 for the first use of each event card;
        // usedKind5Cards remembers the ids, so playing the same card again adds nothing.
        if (p.unitId == 20034 && def->kind == CARD_KIND_EVENT &&
            std::find(p.usedKind5Cards.begin(), p.usedKind5Cards.end(), cardId) == p.usedKind5Cards.end()) {
            Rule_ApplyStatusEffect(Rule_MakeStatusEffect(3008, 99, player, player, 1), player, true, 999);
            p.usedKind5Cards.push_back(cardId);
        }
    }
    Rule_OnCardPlayed(cardId, player);
    // The index is tested again right before the erase, so a hand that has shrunk since the first
    // test loses no wrong entry.
    if (def->consumedOnUse && size_t(handIndex) < p.hand.size())
        p.hand.erase(p.hand.begin() + handIndex);
    p.cardPlayed = 1;
    Match_MessageView().SetMessageDuration(10);
    // Only the machine that controls the player sends the message; a remote player's card played
    // here is not echoed back.
    if (p.controllerKind == kControllerLocalHuman || p.controllerKind == kControllerLocalCpu) {
        SGamePacket message = Match_MakeGameMessage(8);
        Match_PutMessageWord(message, 8, handIndex);
        Match_PutMessageWord(message, 12, player);
        Match_PutMessageWord(message, 16, cardId); // the receiver checks it against its own hand
        Match_SendGameMessage(player, message, 47);
    }
}
