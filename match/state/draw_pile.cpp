// The shared draw pile and the hand: drawing, discarding and counting hand cards.
#include <algorithm>
#include <vector>

#include "database/card_def.h"
#include "match/state/card_id_mappings.h"
#include "match/state/coop_profile_calls.h"
#include "match/state/match_achievements.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_objects.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/status_effect_list.h"
#include "online/steam/steam_services.h"

namespace {

// Moves the discard pile, in order, behind the draw pile.
void RefillDrawPile()
{
    // The front of the vector is the top of the pile, so the cards still to be drawn come first
    // and the discards follow in the order they were thrown away; nothing is shuffled here.
    g_DrawPile.insert(g_DrawPile.end(), g_DiscardPile.begin(), g_DiscardPile.end());
    g_DiscardPile.clear();
}

bool TakeFront(int32_t& card)
{
    // On an empty pile `card` keeps its value, so the caller must look at the result.
    if (g_DrawPile.empty())
        return false;
    card = g_DrawPile.front();
    g_DrawPile.erase(g_DrawPile.begin());
    return true;
}

} // namespace

// Takes cards from the top until one is usable, turning the hyper placeholder (card 1) into the
// drawer's own hyper card. Card 0 means nothing could be drawn; an invalid player gets it at once,
// with the pile and the status stacks untouched.
SHandCard Match_DrawFromPile(int player, bool flipped)
{
    SHandCard entry;
    entry.flipped = flipped ? 1 : 0;
    if (!Match_IsValidPlayerIndex(player))
        return entry;
    const CInGamePlayer& p = g_Players[size_t(player)];
    // A pile of nothing but hyper placeholders for a unit without a hyper card would cycle
    // forever: after as many attempts as there are cards, the draw gives card 0.
    size_t attempts = g_DrawPile.size() + g_DiscardPile.size() + 1;
    while (attempts-- > 0) {
        entry.cardId = 0;
        bool taken = TakeFront(entry.cardId);
        // Refills as soon as the last card is taken, not only when a draw fails. The card in hand
        // is not yet in the discard pile, so it cannot come back with this refill.
        if (!taken || g_DrawPile.empty()) {
            RefillDrawPile();
            if (!taken)
                taken = TakeFront(entry.cardId);
        }
        if (!taken)
            break;
        if (entry.cardId == Db_GetCoopCardVariant(141, true) && p.unitId == 20018)
            entry.cardId = Db_GetCoopCardVariant(142, true);
        // Runs before the placeholder is replaced, so the player's own hyper card drawn as card 1
        // does not count. Only a concrete hyper card belonging to someone else does, apart from
        // the two variants excepted for unit 20028.
        if (player == g_LocalPlayer && entry.cardId != 1) {
            const SCardDef* def = Db_FindCard(entry.cardId);
            const bool ottoline = p.unitId == 20028 && (entry.cardId == Db_GetCoopCardVariant(754, true) ||
                                                        entry.cardId == Db_GetCoopCardVariant(755, true));
            if (def && def->cardClass == CARD_CLASS_HYPER && entry.cardId != Db_GetPlayerHyperCard(player) &&
                !ottoline)
                Net_UnlockAchievement(88);
        }
        if (entry.cardId != 1)
            break;
        const int32_t hyper = Db_GetPlayerHyperCard(player);
        // With no hyper card the placeholder goes to the discard pile and the next card is tried.
        // With a draw pile of [1, 5] and no discards, the 1 is set aside, then taking the 5
        // empties the pile, the 1 is refilled and the draw gives 5.
        if (hyper != 0) {
            entry.cardId = hyper;
            break;
        }
        g_DiscardPile.push_back(1);
        entry.cardId = 0;
    }
    // Every player loses a stack of 1003, whoever drew: the stacks reach down from the top of the
    // shared pile, as the position test in Match_PullCardsFromPiles shows.
    for (size_t i = 0; i < g_Players.size(); ++i)
        Rule_ConsumeStatusStacks(int(i), 1003, 1);
    return entry;
}

void Match_DrawCardsToHand(CInGamePlayer& record, int count, bool flipped)
{
    const int player = Match_IndexOfRecord(record);
    if (player < 0)
        return;
    // The hand is measured before each draw, so a full hand leaves the remaining cards on the
    // pile.
    for (int i = 0; i < count && record.hand.size() < size_t(kHandCardLimit); ++i)
        Db_GiveCardToPlayer(player, Match_DrawFromPile(player, flipped), -1);
    // Unlock 34 adds one card per call, not per card drawn, and still respects the hand limit.
    if (Match_HasCoopUnlock(player, 34) && record.hand.size() < size_t(kHandCardLimit))
        Db_GiveCardToPlayer(player, Match_DrawFromPile(player, flipped), -1);
}

bool Match_DiscardHandCard(CInGamePlayer& record, int handIndex, int discardMode)
{
    if (handIndex < 0 || size_t(handIndex) >= record.hand.size())
        return false;
    const int player = Match_IndexOfRecord(record);
    const SHandCard card = record.hand[size_t(handIndex)];
    // Must run while the card is still in the hand: discarding the only 756 reverts its paired
    // cards, and that check counts the 756 in the hand. Erased first, the count would be 0 and
    // nothing would revert.
    Match_DiscardCard(card.cardId, player, discardMode, card.toDiscard != 0);
    record.hand.erase(record.hand.begin() + handIndex);
    Match_AddPopupAtUnit(player, 4, 1);
    return true;
}

int Match_CountCardInHand(const CInGamePlayer& record, int32_t cardId)
{
    return int(std::count_if(record.hand.begin(), record.hand.end(),
                             [cardId](const SHandCard& c) { return c.cardId == cardId; }));
}

int Match_CountCardInHand(int player, int32_t cardId)
{
    return Match_IsValidPlayerIndex(player) ? Match_CountCardInHand(g_Players[size_t(player)], cardId) : 0;
}

int Match_CountHandCardsOfKind(const CInGamePlayer& record, int32_t kind)
{
    int count = 0;
    for (const SHandCard& c : record.hand) {
        const SCardDef* def = Db_FindCard(c.cardId);
        if (!def)
            continue;
        // Kinds 8 to 12 count as kinds 2 to 6, so a card of kind 9 is found under 3. Asking for a
        // kind from 8 to 12 therefore gives 0.
        const int32_t k = def->kind >= 8 && def->kind <= 12 ? def->kind - 6 : def->kind;
        if (k == kind)
            ++count;
    }
    return count;
}

bool Match_RevertPairedCard(int32_t cardId, int player, bool skipIndexCheck)
{
    if (cardId != 756)
        return false;
    // Without the index check the player must still be one, or the hand could not be read.
    (void)skipIndexCheck;
    if (!Match_IsValidPlayerIndex(player))
        return false;
    CInGamePlayer& p = g_Players[size_t(player)];
    // Exactly one 756 means that the last one is leaving; with two in the hand the other still
    // holds the pair. The result is true even if no card had to change.
    if (Match_CountCardInHand(p, 756) != 1)
        return false;
    const int32_t from = Db_GetCoopCardVariant(755, true);
    const int32_t to = Db_GetCoopCardVariant(754, true);
    for (SHandCard& c : p.hand)
        if (c.cardId == from)
            c.cardId = to;
    return true;
}

// Decides whether a discarded card reaches the discard pile and applies the side effects of losing
// it. The hand itself is not shortened; that is left to the caller.
void Match_DiscardCard(int32_t cardId, int player, int mode, bool toPile)
{
    Match_RevertPairedCard(cardId, player, false);
    const bool valid = Match_IsValidPlayerIndex(player);
    // Stands before the early returns, so the count is reset even when the card does not reach the
    // pile.
    if (cardId == 1051 && valid && g_Players[size_t(player)].controllerKind == kControllerLocalHuman)
        g_MatchAchievements.card1051Heals = 0;
    const SCardDef* def = Db_FindCard(cardId);
    // In mode 1 a card goes on only if its definition has toDiscardPile set, or if it is a gift
    // card discarded by unit 20030. A card without a definition stops here.
    if (mode == 1 && valid) {
        const bool gift20030 = g_Players[size_t(player)].unitId == 20030 && def && def->kind == CARD_KIND_GIFT;
        if (!(def && def->toDiscardPile) && !gift20030)
            return;
    }
    if (cardId == 141 || cardId == 2644)
        return;
    if (!toPile)
        return;
    // A hyper card goes back as placeholder 1, so whoever draws it next gets their own hyper card
    // instead of this one.
    g_DiscardPile.push_back(def && def->cardClass == CARD_CLASS_HYPER ? 1 : cardId);
}

void Match_PullCardsFromPiles(int player)
{
    if (!Match_IsValidPlayerIndex(player))
        return;
    CInGamePlayer& p = g_Players[size_t(player)];
    if (p.hand.size() >= size_t(kHandCardLimit))
        return;
    // A hand of 9 takes one card, a smaller one up to two. The limit covers both piles together,
    // since `given` runs on from the first to the second.
    const int limit = p.hand.size() == 9 ? 1 : 2;
    int given = 0;
    auto wanted = [](int32_t c) { return c == 159 || c == 200 || c == 202; };
    auto give = [&](int32_t card) {
        SHandCard entry;
        entry.cardId = card;
        entry.flipped = 0;
        // Match_DiscardHandCard passes this flag on as `toPile`; without it the pulled card would
        // not return to the discard pile later.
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
            // `pos` stays put because the next card slides into the gap: in [159, 200, 5] both
            // wanted cards are given from position 0.
            pile.erase(pile.begin() + long(pos));
            taken(pos);
        }
    };
    // Only players whose stacks reach the removed card lose one. With 2 stacks, a card taken from
    // position 1 costs a stack, one from position 2 does not.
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
