#include "match/card_play.h"

#include <algorithm>

#include "database/card_def.h"
#include "rules/card_id_mappings.h"
#include "match/game_messages.h"
#include "match/state/match_achievements.h"
#include "match/state/match_globals.h"
#include "match/panel_card_sequence.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/recent_cards.h"
#include "matchview/message_bubble.h"
#include "matchview/turn_prompts.h"
#include "profile/coop_profile_stub.h"
#include "rules/card_play_rules.h"
#include "rules/card_use_rules.h"
#include "rules/status_effects.h"
#include "match/state/match_state.h"
#include "shell/base/plain_shuffle.h"

void Match_PlayHandCard(int player, int32_t cardId, int handIndex)
{
    const SCardDef* def = Db_FindCard(cardId);
    if (!Match_IsValidPlayerIndex(player) || !def)
        return;
    CInGamePlayer& p = g_Players[size_t(player)];
    if (handIndex < 0 || size_t(handIndex) >= p.hand.size())
        return;
    const uint8_t toPile = p.hand[size_t(handIndex)].toDiscard;
    if (def->kind == CARD_KIND_TRAP) {
        Match_OpenTrapPlacementSequence(player, cardId, toPile);
        g_MatchPhase = 600;
    } else {
        View_StartCardUseDisplay(player, cardId, 0);
        g_MatchPhase = 500;
        Match_LogUsedCard(cardId, player);
        Match_DiscardCard(cardId, player, 1, toPile != 0);
        if (p.unitId == 20034 && def->kind == CARD_KIND_EVENT &&
            std::find(p.usedKind5Cards.begin(), p.usedKind5Cards.end(), cardId) == p.usedKind5Cards.end()) {
            Rule_ApplyStatusEffect(Rule_MakeStatusEffect(3008, 99, player, player, 1), player, true, 999);
            p.usedKind5Cards.push_back(cardId);
        }
    }
    Rule_OnCardPlayed(cardId, player);
    if (def->consumedOnUse && size_t(handIndex) < p.hand.size())
        p.hand.erase(p.hand.begin() + handIndex);
    p.cardPlayed = 1;
    View_SetMessageBubbleDuration(10);
    if (p.controllerKind == kControllerLocalHuman || p.controllerKind == kControllerLocalCpu) {
        SGamePacket message = Match_MakeGameMessage(8);
        Match_PutMessageWord(message, 8, handIndex);
        Match_PutMessageWord(message, 12, player);
        Match_PutMessageWord(message, 16, cardId); // the receiver checks it against its own hand
        Match_SendGameMessage(player, message, 47);
    }
}

void Match_DiscardCard(int32_t cardId, int player, int mode, bool toPile)
{
    Match_RevertPairedCard(cardId, player, false);
    const bool valid = Match_IsValidPlayerIndex(player);
    if (cardId == 1051 && valid && g_Players[size_t(player)].controllerKind == kControllerLocalHuman)
        g_MatchAchievements.card1051Heals = 0;
    const SCardDef* def = Db_FindCard(cardId);
    if (mode == 1 && valid) {
        const bool gift20030 = g_Players[size_t(player)].unitId == 20030 && def && def->kind == CARD_KIND_GIFT;
        if (!(def && def->toDiscardPile) && !gift20030)
            return;
    }
    if (cardId == 141 || cardId == 2644)
        return;
    if (!toPile)
        return;
    g_DiscardPile.push_back(def && def->cardClass == CARD_CLASS_HYPER ? 1 : cardId);
}

void Match_PullCardsFromPiles(int player)
{
    if (!Match_IsValidPlayerIndex(player))
        return;
    CInGamePlayer& p = g_Players[size_t(player)];
    if (p.hand.size() >= size_t(kHandCardLimit))
        return;
    const int limit = p.hand.size() == 9 ? 1 : 2;
    int given = 0;
    auto wanted = [](int32_t c) { return c == 159 || c == 200 || c == 202; };
    auto give = [&](int32_t card) {
        SHandCard entry;
        entry.cardId = card;
        entry.flipped = 0;
        entry.toDiscard = 1;
        Db_GiveCardToPlayer(player, entry, -1);
        ++given;
    };
    // Walks a pile from the top, giving each wanted card; `taken` runs for each card given.
    auto pull = [&](std::vector<int32_t>& pile, auto taken) {
        for (size_t pos = 0; pos < pile.size() && given < limit;) {
            if (!wanted(pile[pos])) {
                ++pos;
                continue;
            }
            give(pile[pos]);
            pile.erase(pile.begin() + long(pos));
            taken(pos);
        }
    };
    pull(g_DrawPile, [](size_t pos) {
        for (size_t i = 0; i < g_Players.size(); ++i)
            if (Rule_GetMaxStatusStacks(int(i), 1003) > int32_t(pos))
                Rule_ConsumeStatusStacks(int(i), 1003, 1);
    });
    pull(g_DiscardPile, [](size_t) {});
    if (g_DrawPile.empty() && !g_DiscardPile.empty()) {
        g_DrawPile.insert(g_DrawPile.end(), g_DiscardPile.begin(), g_DiscardPile.end());
        g_DiscardPile.clear();
    }
}

int32_t Match_PickRandomUsableCard(int player)
{
    std::vector<int32_t> cards;
    const bool coop = Match_IsCoopMode();
    for (const auto& [id, def] : g_CardDefs) {
        if (id == 1023 || (id >= 1106 && id <= 1109))
            continue;
        const bool ownCounterpart = Db_GetCoopCardVariant(id, false) == id;
        if (coop) {
            if (!ownCounterpart || !Profile_IsCardAllowedInCoopDeck(id))
                continue;
        } else if ((id >= 2602 && id <= 2650 && ownCounterpart) || (id >= 2646 && id <= 2650)) {
            continue;
        }
        if (Rule_CanUseCard(id, player, false, false))
            cards.push_back(id);
    }
    if (cards.empty())
        return 0;
    Game_ShuffleInts(cards);
    return cards.front();
}
