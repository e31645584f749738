// Card-id mappings.
#include "match/state/card_id_mappings.h"

#include <map>

#include "board/field_info.h"
#include "database/card_def.h"
#include "database/unit_def.h"
#include "match/state/match_achievements.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "online/steam/steam_services.h"
#include "match/state/status_effect_list.h"
#include "sound/character_voices.h"

namespace {

// Base card to co-op counterpart, one to one.
const std::map<int32_t, int32_t>& CoopCounterparts()
{
    // Built on the first call and then shared. No counterpart is itself a key, so mapping an
    // already mapped card leaves it as it is. Each counterpart must stay unique, because the
    // inverse table below is keyed by it.
    static const std::map<int32_t, int32_t> pairs = {
        {101, 2641}, // CARD_HYPER_SEFA / CARD_HYPER_COOP_SEFA
        {102, 2607}, // CARD_HYPER_ILKA / CARD_HYPER_COOP_ILKA
        {104, 2611}, // CARD_HYPER_LISETTE / CARD_HYPER_COOP_LISETTE
        {106, 2619}, // CARD_HYPER_ODILE / CARD_HYPER_COOP_ODILE
        {107, 2610}, // CARD_HYPER_ORSAY / CARD_HYPER_COOP_ORSAY
        {109, 2614}, // CARD_HYPER_TOREN / CARD_HYPER_COOP_TOREN
        {110, 2626}, // CARD_HYPER_BOMBO / CARD_HYPER_COOP_BOMBO
        {111, 2637}, // CARD_HYPER_MINETTE / CARD_HYPER_COOP_MINETTE
        {114, 2627}, // CARD_HYPER_ZIBD / CARD_HYPER_COOP_ZIBD
        {115, 2628}, // CARD_HYPER_MARNIE / CARD_HYPER_COOP_MARNIE
        {117, 2616}, // CARD_HYPER_VESNA / CARD_HYPER_COOP_VESNAEVENT
        {118, 2617}, // CARD_HYPER_VESNA2 / CARD_HYPER_COOP_VESNATRAP
        {119, 2613}, // CARD_HYPER_ROSWEN / CARD_HYPER_COOP_ROSWEN
        {121, 2605}, // CARD_HYPER_BRIGID / CARD_HYPER_COOP_BRIGID
        {124, 2630}, // CARD_HYPER_QUILLAN / CARD_HYPER_COOP_QUILLAN
        {125, 2631}, // CARD_HYPER_MAELIS / CARD_HYPER_COOP_MAELIS
        {127, 2632}, // CARD_HYPER_DAZUZUZARAR / CARD_HYPER_COOP_DAZUZUZARAR
        {128, 2633}, // CARD_HYPER_DAZUZUZARAR2 / CARD_HYPER_COOP_DAZUZUZARAR2
        {129, 2634}, // CARD_HYPER_VOVARIZOVERE / CARD_HYPER_COOP_VOVARIZOVERE
        {130, 2609}, // CARD_HYPER_CHICKEN / CARD_HYPER_COOP_CHICKEN
        {133, 2618}, // CARD_HYPER_MASTER / CARD_HYPER_COOP_MASTER
        {135, 2645}, // CARD_HYPER_CASTLE / CARD_HYPER_COOP_CASTLE
        {136, 2608}, // CARD_HYPER_ILKASCRAMBLE / CARD_HYPER_COOP_ILKASCRAMBLE
        {138, 2624}, // CARD_HYPER_CORBIN / CARD_HYPER_COOP_CORBIN
        {141, 2644}, // CARD_HYPER_TIBBET2 / CARD_HYPER_COOP_TIBBET
        {142, 2636}, // CARD_HYPER_PARSNIP / CARD_HYPER_COOP_PARSNIP
        {143, 2615}, // CARD_HYPER_SABELINE / CARD_HYPER_COOP_SABELINE
        {144, 2625}, // CARD_HYPER_CIPHER / CARD_HYPER_COOP_CIPHER
        {148, 2638}, // CARD_HYPER_MINETTECASUAL / CARD_HYPER_COOP_MINETTECASUAL
        {149, 2639}, // CARD_HYPER_MINETTESWEETEATER / CARD_HYPER_COOP_MINETTESWEETEATER
        {256, 2604}, // CARD_EVENT_DINNER / CARD_EVENT_COOP_DINNER
        {751, 2640}, // CARD_HYPER_YSOLDE / CARD_HYPER_COOP_YSOLDE
        {752, 2635}, // CARD_HYPER_MARISOL / CARD_HYPER_COOP_MARISOL
        {754, 2620}, // CARD_HYPER_OTTOLINE / CARD_HYPER_COOP_OTTOLINE
        {755, 2621}, // CARD_HYPER_OTTOLINETRUE / CARD_HYPER_COOP_OTTOLINETRUE
        {757, 2622}, // CARD_HYPER_AMARANTE / CARD_HYPER_COOP_AMARANTE
        {760, 2606}, // CARD_HYPER_LANCEL2 / CARD_HYPER_COOP_LANCEL2
        {761, 2612}, // CARD_HYPER_NEMETH / CARD_HYPER_COOP_NEMETH
        {1002, 2603}, // CARD_BOOST_AMBUSH / CARD_BOOST_COOP_AMBUSH
        {1024, 2602}, // CARD_BOOST_GALLANTDUEL / CARD_BOOST_COOP_GALLANTDUEL
    };
    return pairs;
}

const std::map<int32_t, int32_t>& CoopBases()
{
    static const std::map<int32_t, int32_t> bases = [] {
        std::map<int32_t, int32_t> inverse;
        for (const auto& [base, coop] : CoopCounterparts()) {
            // 2641 leads back to 101. emplace keeps the first entry for a key, so a second base
            // card with the same counterpart would be left out of the inverse without notice.
            inverse.emplace(coop, base);
        }
        return inverse;
    }();
    return bases;
}

constexpr int32_t kFirstRoleCard = 2646;
constexpr int32_t kDiscardedHyperCard = 1;
constexpr int32_t kRedBlueCard = 756;
constexpr int32_t kSweetEaterStatus = 3005;
constexpr int32_t kCasualMinette = 20024;
constexpr int32_t kDangerousSefa = 20023;
constexpr int32_t kMarnie = 20003;
constexpr int32_t kTragedyCard = 208;
constexpr int32_t kConversionAchievement = 121;
constexpr int32_t kConversionsForAchievement = 5;
constexpr int32_t kMarnieCustardVoice = 668;

bool IsCoopMatch()
{
    return g_GameMode == GameModeCoopBoss;
}

CInGamePlayer& Player(int32_t player)
{
    // Does no range check of its own: both public functions that take a player test the index
    // before they come here.
    return g_Players[static_cast<size_t>(player)];
}

bool IsCustard(int32_t cardId)
{
    return cardId == 159 || cardId == 200 || cardId == 202;
}

// The player's leap mark names a panel of the current board.
bool HasLeapMark(const CInGamePlayer& player)
{
    return player.markedPanel >= 0 &&
           static_cast<size_t>(player.markedPanel) < g_Board.panels.size();
}

bool IsTransformedMinette(int32_t player)
{
    // Both conditions count: the status on another unit, or this unit without the status, is no
    // transformation.
    return Player(player).unitId == kCasualMinette &&
           Rule_HasStatusEffect(player, kSweetEaterStatus);
}

} // namespace

int32_t Db_GetCoopCardVariant(int32_t cardId, bool coopModeOnly)
{
    // Without the flag the table applies in every mode, so 101 gives 2641 even outside a co-op
    // match; with it, 101 stays 101 there.
    if (coopModeOnly && !IsCoopMatch()) {
        return cardId;
    }
    auto it = CoopCounterparts().find(cardId);
    return it == CoopCounterparts().end() ? cardId : it->second;
}

int32_t Db_GetBaseCardOfCoopVariant(int32_t cardId)
{
    // The role cards 2646 to 2650 are not in the table and so come back unchanged.
    auto it = CoopBases().find(cardId);
    return it == CoopBases().end() ? cardId : it->second;
}

int32_t Db_GetCoopRoleCard(int32_t role)
{
    return (role >= 0 && role <= 4) ? kFirstRoleCard + role : 0;
}

// Starts from the unit's own hyper card and lets the player's state replace it step by step,
// working on base ids first and turning to co-op ids last. The hand is only read, so the answer
// can change as soon as the hand, the leap mark or the status does.
int32_t Db_GetPlayerHyperCard(int32_t player)
{
    if (!Match_IsValidPlayerIndex(player) || player >= 4) {
        return kDiscardedHyperCard;
    }
    const CInGamePlayer& record = Player(player);
    const SUnitDef* unit = Db_FindUnit(record.unitId);
    // A unit that is not in the database gives card 0, which passes through the steps below
    // unchanged unless a co-op role card replaces it.
    int32_t card = unit ? unit->hyperCard : 0;
    if (IsTransformedMinette(player)) {
        // This may already be the co-op id 2639; the second mapping further down then finds no
        // counterpart for it and keeps it.
        card = Db_GetCoopCardVariant(149, true);
    }
    // These tests compare base ids and so must run before the co-op mapping. With card 756 in
    // hand, 754 becomes 755 and then 2621 in co-op; mapped first, it would be 2620 and miss the
    // test.
    if (card == 754 && Match_CountCardInHand(player, kRedBlueCard) > 0) {
        card = 755;
    } else if (card == 763 && !HasLeapMark(record)) {
        card = 762;
    }
    if (!IsCoopMatch()) {
        return card;
    }
    card = Db_GetCoopCardVariant(card, true);
    // A role hyper takes the place of everything worked out above, the transformed and
    // hand-dependent cards included. A role outside 0 to 4 gives card 0.
    if (Match_UsesCoopRoleHyper(player)) {
        return Db_GetCoopRoleCard(Match_GetCoopRole(player));
    }
    return card;
}

// Runs the card through a chain of replacements and then stores it. The order matters: the co-op
// mapping comes first, so the later steps compare against co-op ids in a co-op match, and each
// step sees the result of the one before. The entry is a copy, so the caller's own stays as it
// was.
void Db_GiveCardToPlayer(int32_t player, SHandCard entry, int32_t slot)
{
    if (!Match_IsValidPlayerIndex(player)) {
        return;
    }
    CInGamePlayer& record = Player(player);
    int32_t card = entry.cardId;
    // Only an id the card database knows is mapped; an unknown one goes on unchanged.
    if (Db_FindCard(card)) {
        card = Db_GetCoopCardVariant(card, true);
    }
    if (record.unitId == kDangerousSefa && IsCustard(card)) {
        card = kTragedyCard;
        // The controller test stands before the increment, so conversions for computer or remote
        // players leave the counter alone. From the fifth counted conversion on, each further one
        // asks for the achievement again.
        if (record.controllerKind == kControllerLocalHuman &&
            ++g_TragedyConversions >= kConversionsForAchievement) {
            Net_UnlockAchievement(kConversionAchievement);
        }
    }
    // In a co-op match these are 2639 and 2638, otherwise 149 and 148, matching the form the card
    // already has after the mapping above.
    const int32_t h149 = Db_GetCoopCardVariant(149, true);
    const int32_t h148 = Db_GetCoopCardVariant(148, true);
    if (card == h149) {
        // The pair is settled both ways: a player who is not transformed gets 148 for a 149, and a
        // transformed one gets 149 for a 148.
        if (!IsTransformedMinette(player)) {
            card = h148;
        }
    } else if (card == h148 && IsTransformedMinette(player)) {
        card = h149;
    }
    // Tests the card as converted so far, and speaks only on the machine whose local player
    // receives it.
    if (player == g_LocalPlayer && record.unitId == kMarnie && IsCustard(card)) {
        Snd_PlayCharacterVoice(kMarnie, kMarnieCustardVoice, record.controllerKind, player, -1,
                               nullptr, -1.0f, false);
    }
    // The same ids as the table's counterparts of 754 and 755; a change there must be made here
    // too.
    const int32_t m754 = IsCoopMatch() ? 2620 : 754;
    const int32_t m755 = IsCoopMatch() ? 2621 : 755;
    if (card == m754 || card == m755) {
        // Whichever of the two was given, the hand decides: holding 756 makes it the second,
        // otherwise it is the first.
        card = Match_CountCardInHand(player, kRedBlueCard) > 0 ? m755 : m754;
    } else if (card == kRedBlueCard) {
        // The reverse order of arrival: when 756 comes after the hyper, the copies already held
        // are changed in place, so both orders end with the same hand.
        for (SHandCard& held : record.hand) {
            if (held.cardId == m754) {
                held.cardId = m755;
            }
        }
    }
    // Unlike the hyper query above, which only turns 763 into 762, this also raises a given 762 to
    // 763 when the player has a leap mark.
    if (card == 762 || card == 763) {
        card = HasLeapMark(record) ? 763 : 762;
    }
    entry.cardId = card;
    // With three cards in hand, slots 0 to 2 overwrite and 3 or -1 append. The whole entry is
    // stored, so its flipped and discard marks replace the old ones too.
    if (slot >= 0 && static_cast<size_t>(slot) < record.hand.size()) {
        record.hand[static_cast<size_t>(slot)] = entry;
    } else {
        record.hand.push_back(entry);
    }
}
