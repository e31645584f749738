/*
 * Turns one player record into a fixed block of bytes and back, so that a member entering a
 * running match takes over the host's values. Net_PackPlayerBlock starts from the initial form of
 * Net_InitPlayerBlock and writes the record over it. Net_ApplyPlayerBlock first asks
 * Net_FindPlayerBlockFault whether the block can be used at all; after that it writes value by
 * value, replacing or leaving out single ones that do not hold. Both directions share the offsets
 * below, and applying needs the match's players and board to exist already, because indices are
 * checked against them.
 */
#include "online/snapshot_player_block.h"

#include <algorithm>
#include <cstring>

#include "database/card_def.h"
#include "engine/byte_order.h"
#include "engine/debug_log.h"
#include "match/panel_packing.h"
#include "match/state/candy_icon.h"
#include "match/state/card_entry_packing.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/online_session.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/status_effect.h"

namespace {

// Byte offsets within the block; a list's room is the gap to the next offset. The hand has 92 - 12
// = 80 bytes for 20 cards, the effects 234 - 114 = 120 bytes for 20 entries of 6, the ids 306 -
// 236 = 70 bytes for 35 entries of 2. Raising a maximum without moving what follows would make the
// list overwrite it.
constexpr std::size_t kPanelAt = 0, kLevelAt = 2, kStarsAt = 4, kWinsAt = 6, kBossDefeatsAt = 7;
constexpr std::size_t kHomePanelAt = 8, kNormaTypeAt = 10;
constexpr std::size_t kHandCountAt = 11, kHandAt = 12, kMaxHand = 20;
constexpr std::size_t kDeckAt = 92;
constexpr std::size_t kEffectCountAt = 112, kEffectsAt = 114, kMaxEffects = 20;
constexpr std::size_t kIdCountAt = 234, kIdsAt = 236, kMaxIds = 35;
constexpr std::size_t kBossIndexAt = 306, kRecordBytesAt = 307;
constexpr std::size_t kCardsUsedAt = 318, kNormaTallyAt = 320, kActiveLookAt = 322, kTurnActionAt = 323;
constexpr std::size_t kNeverHomeAt = 324, kMaxHpAt = 325, kHomeSlotAt = 326, kTurnSlotAt = 327;
constexpr std::size_t kStepsLeftAt = 328, kChipsBankedAt = 330, kChipsCarriedAt = 332;
constexpr std::size_t kSnowAt = 334, kCastlesAt = 336, kFavouriteCandyAt = 338, kCandyCountAt = 339;
constexpr std::size_t kCandiesAt = 340, kGavePresentAt = 344, kCrossoverCountAt = 346, kCrossoverFlagsAt = 348;
constexpr std::size_t kMarkedPanelAt = 352, kCrossoverSeats = 4;
constexpr int32_t kMaxLevel = 5;
constexpr int32_t kSpectatorSlotBase = 50;

// The eleven record bytes at 307, in their order.
enum ERecordByte { CardPlayed, TurnLost, KoInBattle, KoMark, ChainCount, SlideCount, Hp, ReviveNeed,
                   AutoPlay, PendingNorma, TakeoverMember, RecordByteCount };

// Ids of 0 and below are turned away before the lookup, so an empty place counts as unknown; a
// caller that allows 0 tests for it itself.
bool IsKnownCard(int32_t card)
{
    return card > 0 && Db_FindCard(card) != nullptr;
}

// Two number ranges lead to the same member list: with four members, 2 and 52 both mean entry 2,
// while 4 and 54 are refused. -1 is refused too, so a caller that accepts it must test for it
// separately.
bool IsMemberSlot(int32_t slot)
{
    const int32_t member = slot >= kSpectatorSlotBase ? slot - kSpectatorSlotBase : slot;
    return member >= 0 && std::size_t(member) < g_LobbyMembers.size();
}

} // namespace

// The effect places get the packed form of an empty effect instead of plain zeros, so that those
// behind the count still hold a proper entry.
void Net_InitPlayerBlock(uint8_t* block)
{
    std::memset(block, 0, kPlayerBlockBytes);
    const SPackedStatusEffect empty = Rule_InitPackedStatusEffect();
    for (std::size_t i = 0; i < kMaxEffects; ++i)
        std::memcpy(block + kEffectsAt + 6 * i, empty.data(), empty.size());
}

// `block` must have room for kPlayerBlockBytes. Writing the initial form first keeps bytes of an
// earlier use out of the places past a list's count.
void Net_PackPlayerBlock(uint8_t* block, const CInGamePlayer& p)
{
    Net_InitPlayerBlock(block);
    Match_PutLe16(block + kPanelAt, p.panel);
    block[kLevelAt] = uint8_t(p.level);
    Match_PutLe16(block + kStarsAt, p.stars);
    block[kWinsAt] = uint8_t(p.wins);
    block[kBossDefeatsAt] = uint8_t(p.bossDefeats);
    Match_PutLe16(block + kHomePanelAt, p.homePanel);
    block[kNormaTypeAt] = uint8_t(p.normaType);
    // The count written is the number packed, not the number held: a hand of 23 sends 20 cards and
    // says 20. Effects and used card ids are cut to their room in the same way.
    const std::size_t hand = std::min(p.hand.size(), kMaxHand);
    block[kHandCountAt] = uint8_t(hand);
    for (std::size_t i = 0; i < hand; ++i)
        Rule_PackCardEntry(p.hand[i], block + kHandAt + kPackedCardEntryBytes * i);
    for (std::size_t i = 0; i < 10; ++i)
        Match_PutLe16(block + kDeckAt + 2 * i, p.deck[i]);
    const std::size_t effects = std::min(p.statusEffects.size(), kMaxEffects);
    block[kEffectCountAt] = uint8_t(effects);
    for (std::size_t i = 0; i < effects; ++i) {
        const SPackedStatusEffect packed = Rule_PackStatusEffect(p.statusEffects[i]);
        std::memcpy(block + kEffectsAt + 6 * i, packed.data(), packed.size());
    }
    const std::size_t ids = std::min(p.usedKind5Cards.size(), kMaxIds);
    block[kIdCountAt] = uint8_t(ids);
    for (std::size_t i = 0; i < ids; ++i)
        Match_PutLe16(block + kIdsAt + 2 * i, p.usedKind5Cards[i]);
    block[kBossIndexAt] = uint8_t(p.coopBossIndex);
    // The order must match ERecordByte, whose values the reader uses as indices: Hp is 6, so hit
    // points land at byte 307 + 6 = 313. Each value keeps its low byte; a takeoverMember of -1
    // travels as 255 and gets its sign back from an int8_t cast.
    const int32_t bytes[RecordByteCount] = {p.cardPlayed, p.turnLost,  p.koInBattle, p.koMark,       p.chainCount,
                                            p.slideCount, p.hp,        p.reviveNeed, p.autoPlay,     p.pendingNorma,
                                            p.takeoverMember};
    for (int i = 0; i < RecordByteCount; ++i)
        block[kRecordBytesAt + std::size_t(i)] = uint8_t(bytes[i]);
    Match_PutLe16(block + kCardsUsedAt, p.cardsUsed);
    Match_PutLe16(block + kNormaTallyAt, p.normaTally);
    block[kActiveLookAt] = uint8_t(p.activeLook);
    block[kTurnActionAt] = p.turnActionUsed;
    block[kNeverHomeAt] = p.neverAtOwnHome;
    block[kMaxHpAt] = uint8_t(p.maxHp);
    block[kHomeSlotAt] = uint8_t(p.homeSlot);
    block[kTurnSlotAt] = uint8_t(p.turnSlot);
    block[kStepsLeftAt] = uint8_t(p.stepsLeft);
    Match_PutLe16(block + kChipsBankedAt, p.chipsBanked);
    Match_PutLe16(block + kChipsCarriedAt, p.chipsCarried);
    Match_PutLe16(block + kSnowAt, Match_GetSnowCount(p.playerIndex));
    Match_PutLe16(block + kCastlesAt, Match_GetCastleCount(p.playerIndex));
    block[kFavouriteCandyAt] = uint8_t(p.favouriteCandy);
    block[kCandyCountAt] = uint8_t(Match_CountCandies(p.playerIndex));
    // `held` advances when a candy qualifies, so an empty pointer or an icon that is leaving takes
    // no place and the kinds stand without gaps. After four, the room up to byte 344 is used up.
    std::size_t held = 0;
    for (const auto& candy : p.candies)
        if (candy && held < 4 && !View_IsCandyIconLeaving(*candy))
            block[kCandiesAt + held++] = uint8_t(candy->kind);
    block[kGavePresentAt] = p.gavePresent;
    // The crossover event's list names the players already met (its battles ask it): one flag a
    // seat, set when the seat's player is listed, so that a member rebuilds the same list.
    const std::vector<int32_t>& met = p.eventVariables.values;
    Match_PutLe16(block + kCrossoverCountAt, int32_t(std::min(met.size(), kCrossoverSeats)));
    // A list holding 2 and 0 gives the flags 1, 0, 1, 0.
    for (std::size_t i = 0; i < kCrossoverSeats; ++i)
        block[kCrossoverFlagsAt + i] = p.eventVariables.Contains(int32_t(i)) ? 1 : 0;
    Match_PutLe16(block + kMarkedPanelAt, p.markedPanel);
}

// Looks for what makes the whole block unusable; values that can be replaced singly are left to
// Net_ApplyPlayerBlock. The first fault found is returned as a string literal, so the caller frees
// nothing.
const char* Net_FindPlayerBlockFault(const uint8_t* block, int player, std::size_t records)
{
    if (player < 0 || std::size_t(player) >= records)
        return "a record the match does not have";
    const int32_t panel = Match_GetLeS16(block + kPanelAt), home = Match_GetLeS16(block + kHomePanelAt);
    // Net_ApplyPlayerBlock loops up to these counts: a hand count of 21 would read deck bytes as a
    // card.
    if (block[kHandCountAt] > kMaxHand || block[kEffectCountAt] > kMaxEffects || block[kIdCountAt] > kMaxIds)
        return "a list count above its room";
    // A home panel may be -1, but the panel the player stands on has to exist.
    if (!Board_IsSnapshotPanelIndex(panel) || (home != -1 && !Board_IsSnapshotPanelIndex(home)))
        return "a panel the board does not have";
    // The seats' turn slots are 0..3; an extra record (a co-op boss) comes after them.
    const int32_t lastTurnSlot = player < 4 ? 3 : int32_t(records) - 1;
    // With six records, player 5 may have turn slot 0..5, while player 2 is held to 0..3. The
    // bytes are read unsigned, so a -1 arrives as 255 and is refused.
    if (block[kHomeSlotAt] > 3 || block[kTurnSlotAt] > lastTurnSlot)
        return "a turn or home slot outside the records";
    // Hit points end at 0 (a knock-out) and a move counts its steps down to 0: no game sends less.
    if (int8_t(block[kRecordBytesAt + Hp]) < 0)
        return "negative hit points";
    if (int8_t(block[kStepsLeftAt]) < 0)
        return "negative steps";
    const int32_t banked = Match_GetLeS16(block + kChipsBankedAt), carried = Match_GetLeS16(block + kChipsCarriedAt);
    // The s16 reading turns stored values from 32768 up into negative ones, so both ends of the
    // range need a test.
    if (banked < 0 || banked > kCounterCap || carried < 0 || carried > kCounterCap)
        return "chips outside 0..9999";
    return nullptr;
}

bool Net_ApplyPlayerBlock(const uint8_t* block, int player)
{
    if (player < 0 || !Match_IsValidPlayerIndex(player))
        return false;
    const int32_t panel = Match_GetLeS16(block + kPanelAt), home = Match_GetLeS16(block + kHomePanelAt);
    const std::size_t hand = block[kHandCountAt], effects = block[kEffectCountAt], ids = block[kIdCountAt];
    const int32_t homeSlot = block[kHomeSlotAt], turnSlot = block[kTurnSlotAt];
    // This check stands before the first write to the record, which is why a refused block leaves
    // the record unchanged.
    if (const char* fault = Net_FindPlayerBlockFault(block, player, g_Players.size())) {
        Eng_DebugLog("Snapshot: block of player %d refused, %s (panel %d, home %d, %zu cards, %zu effects, %zu ids, "
                     "slots %d/%d, hit points %d, steps %d, chips %d/%d)\n",
                     player, fault, panel, home, hand, effects, ids, turnSlot, homeSlot,
                     int(int8_t(block[kRecordBytesAt + Hp])), int(int8_t(block[kStepsLeftAt])),
                     Match_GetLeS16(block + kChipsBankedAt), Match_GetLeS16(block + kChipsCarriedAt));
        return false;
    }
    CInGamePlayer& p = g_Players[std::size_t(player)];
    // Both ends of a move get the same panel and the progress is 0, so the player stands there
    // instead of continuing a move begun before the snapshot.
    p.panel = p.nextPanel = panel;
    p.moveProgress = 0.0f;
    p.level = block[kLevelAt];
    if (p.level > kMaxLevel) {
        Eng_DebugLog("Snapshot: level %d of player %d taken as %d\n", p.level, player, kMaxLevel);
        p.level = kMaxLevel;
    }
    // The shown total is set together with the real one, so the two do not differ after the
    // snapshot. A negative count becomes 0.
    p.stars = p.shownStars = std::max(0, Match_GetLeS16(block + kStarsAt));
    p.wins = block[kWinsAt];
    p.bossDefeats = block[kBossDefeatsAt];
    p.homePanel = home;
    p.normaType = block[kNormaTypeAt];
    p.hand.clear();
    for (std::size_t i = 0; i < hand; ++i) {
        SHandCard card;
        Rule_UnpackCardEntry(block + kHandAt + kPackedCardEntryBytes * i, card);
        // An unknown card is skipped, so the hand can end up shorter than the count in the block
        // and later cards move up.
        if (!IsKnownCard(card.cardId)) {
            Eng_DebugLog("Snapshot: unknown hand card %d of player %d left out\n", card.cardId, player);
            continue;
        }
        card.flipped = card.flipped != 0;
        card.toDiscard = card.toDiscard != 0;
        p.hand.push_back(card);
    }
    // The deck has ten fixed places, so an unknown card becomes 0 where it stands and the others
    // keep their positions.
    for (std::size_t i = 0; i < 10; ++i) {
        const int32_t card = Match_GetLeU16(block + kDeckAt + 2 * i);
        p.deck[i] = card == 0 || IsKnownCard(card) ? card : 0;
    }
    p.statusEffects.clear();
    for (std::size_t i = 0; i < effects; ++i) {
        SPackedStatusEffect packed{};
        std::memcpy(packed.data(), block + kEffectsAt + 6 * i, packed.size());
        const SStatusEffect effect = Rule_UnpackStatusEffect(packed);
        // Card id 0 marks an empty place and is passed over like an effect that fails the check.
        if (effect.cardId == 0 || !Rule_IsReceivedStatusEffectValid(effect))
            continue;
        p.statusEffects.push_back(effect);
        // The effect with this card id also determines the player's colour through its `extra`
        // value, so the colour is set along with the entry.
        if (effect.cardId == 2651)
            Match_SetPlayerColourFrom(p, effect.extra);
    }
    p.usedKind5Cards.clear();
    for (std::size_t i = 0; i < ids; ++i) {
        const int32_t card = Match_GetLeU16(block + kIdsAt + 2 * i);
        if (IsKnownCard(card))
            p.usedKind5Cards.push_back(card);
    }
    const int32_t boss = int8_t(block[kBossIndexAt]);
    p.coopBossIndex = boss == -1 || Match_IsValidPlayerIndex(boss) ? boss : -1;
    const uint8_t* r = block + kRecordBytesAt;
    p.cardPlayed = r[CardPlayed] != 0;
    p.turnLost = r[TurnLost] != 0;
    p.koInBattle = r[KoInBattle];
    p.koMark = r[KoMark];
    p.chainCount = r[ChainCount];
    p.slideCount = r[SlideCount];
    // The maximum has to be stored before the hit points, which are cut to it: 7 with a maximum of
    // 5 becomes 5. In the other order the record's former maximum would be the limit.
    p.maxHp = block[kMaxHpAt];
    p.hp = std::min<int32_t>(int8_t(r[Hp]), p.maxHp);
    p.reviveNeed = int8_t(r[ReviveNeed]);
    p.autoPlay = r[AutoPlay] != 0;
    p.pendingNorma = int8_t(r[PendingNorma]);
    const int32_t takeover = int8_t(r[TakeoverMember]);
    if (takeover != -1 && !IsMemberSlot(takeover))
        Eng_DebugLog("Snapshot: player %d's take-over member %d is no member\n", player, takeover);
    p.takeoverMember = takeover == -1 || IsMemberSlot(takeover) ? takeover : -1;
    p.cardsUsed = Match_GetLeS16(block + kCardsUsedAt);
    p.normaTally = Match_GetLeS16(block + kNormaTallyAt);
    p.activeLook = block[kActiveLookAt] != 0;
    p.turnActionUsed = block[kTurnActionAt] != 0;
    p.neverAtOwnHome = block[kNeverHomeAt] != 0;
    p.homeSlot = homeSlot;
    p.turnSlot = turnSlot;
    p.stepsLeft = int8_t(block[kStepsLeftAt]);
    p.chipsBanked = Match_GetLeS16(block + kChipsBankedAt);
    p.chipsCarried = p.chipsShown = Match_GetLeS16(block + kChipsCarriedAt);
    // The -1 sent outside the snow mode becomes 0 here, for snow and castles alike.
    Match_SetSnowCount(player, std::max(0, Match_GetLeS16(block + kSnowAt)), true);
    Match_SetCastleCount(player, std::max(0, Match_GetLeS16(block + kCastlesAt)));
    const int32_t favourite = int8_t(block[kFavouriteCandyAt]);
    // -1 and 0..3 are kept; a byte of 7, or 200 read as -56, ends as -1.
    Match_SetFavouriteCandy(player, favourite >= -1 && favourite <= 3 ? favourite : -1);
    if (g_GameMode == 4) {
        // Candies are given one at a time, so the list is emptied first to keep earlier ones from
        // staying. The count is cut to the four stored kinds, and a kind above 3 is skipped. In
        // other modes the list is not touched.
        p.candies.clear();
        const int32_t count = std::min<int32_t>(block[kCandyCountAt], 4);
        for (int32_t i = 0; i < count; ++i)
            if (block[kCandiesAt + std::size_t(i)] <= 3)
                Match_GiveCandy(player, block[kCandiesAt + std::size_t(i)]);
    }
    p.gavePresent = block[kGavePresentAt] != 0;
    const int32_t listed = Match_GetLeS16(block + kCrossoverCountAt);
    // The count is compared for the log alone; the flags below decide the list.
    if (listed < 0 || listed > int32_t(kCrossoverSeats))
        Eng_DebugLog("Snapshot: player %d's crossover count %d read from its flags\n", player, listed);
    // The list is rebuilt from empty in seat order: flags 1, 0, 1, 0 add 0 and then 2.
    p.eventVariables.Reset();
    for (std::size_t i = 0; i < kCrossoverSeats; ++i)
        if (block[kCrossoverFlagsAt + i] != 0)
            p.eventVariables.Add(int32_t(i));
    const int32_t marked = Match_GetLeS16(block + kMarkedPanelAt);
    // Unlike the player's own panel, a marked panel the board does not have costs this one value
    // and not the whole block.
    p.markedPanel = marked == -1 || Board_IsSnapshotPanelIndex(marked) ? marked : -1;
    return true;
}
