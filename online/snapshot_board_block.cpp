/*
 * Turns the shared state of the board into a fixed block of bytes and back, so that a member can
 * take over the host's view of a running match. Packing writes the initial values first and then
 * lays the live lists and counters over them. Applying checks the four counts before it touches
 * anything, then restores neutral units, effects, board events, draw pile and single values in
 * that order. Both directions use the same offset constants, and one changed on one side only
 * would shift what the other reads.
 */
#include "online/snapshot_board_block.h"

#include <cstring>
#include <vector>

#include "database/card_def.h"
#include "database/unit_graphics.h"
#include "engine/byte_order.h"
#include "engine/debug_log.h"
#include "match/board_view_queries_stub.h"
#include "match/state/field_npc.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/status_effect.h"
#include "rules/field_effects.h"

namespace {

// Each offset follows from the list before it: effects end at 2 + 20 * 6 = 122, which is where the
// event count sits. Raising a maximum moves everything behind it and changes the block's size.
constexpr std::size_t kEffectsAt = 0, kEffectListAt = 2, kMaxEffects = 20;
constexpr std::size_t kEventsAt = 122, kEventListAt = 123, kMaxEvents = 10;
// The space up to the pile count is 624 - 144 = 480 bytes, so 20 packed units have 24 bytes each.
constexpr std::size_t kNpcsAt = 143, kNpcListAt = 144, kMaxNpcs = 20;
// 200 cards of two bytes end at 626 + 400 = 1026, where the chapter counter begins.
constexpr std::size_t kPileAt = 624, kPileListAt = 626, kMaxPile = 200;
constexpr std::size_t kChapterAt = 1026, kBossFlagsAt = 1028, kPickedPlayerAt = 1030;
constexpr std::size_t kLostStarsAt = 1032, kBonusStarsAt = 1034, kEventSettingAt = 1036;
constexpr std::size_t kMessageSeqAt = 1038, kEncounterFlagAt = 1040, kCandyWordAt = 1041;
constexpr int32_t kHyperCardStandIn = 1;
constexpr int32_t kCandyMode = 4;

// The lists step by 6 bytes per effect, so the packed form must not be longer, or it would run
// into the next entry.
void PutEffect(uint8_t* at, const SStatusEffect& effect)
{
    const SPackedStatusEffect packed = Rule_PackStatusEffect(effect);
    std::memcpy(at, packed.data(), packed.size());
}

SStatusEffect GetEffect(const uint8_t* at)
{
    SPackedStatusEffect packed{};
    std::memcpy(packed.data(), at, packed.size());
    return Rule_UnpackStatusEffect(packed);
}

bool IsPileCard(int32_t card)
{
    return card == kHyperCardStandIn || (card > 0 && Db_FindCard(card) != nullptr);
}

} // namespace

// The caller must supply kBoardBlockBytes of room. The empty effects and units are written over
// the zeros because their packed form comes from their own init functions and need not be zero.
void Net_InitBoardBlock(uint8_t* block)
{
    std::memset(block, 0, kBoardBlockBytes);
    const SPackedStatusEffect empty = Rule_InitPackedStatusEffect();
    for (std::size_t i = 0; i < kMaxEffects; ++i)
        std::memcpy(block + kEffectListAt + 6 * i, empty.data(), empty.size());
    const SPackedFieldNpc npc = Match_InitPackedFieldNpc();
    for (std::size_t i = 0; i < kMaxNpcs; ++i)
        std::memcpy(block + kNpcListAt + kPackedFieldNpcBytes * i, npc.data(), npc.size());
}

void Net_PackBoardBlock(uint8_t* block)
{
    // Entries past each count keep these initial values, so the unused part of the block does not
    // carry leftovers from the caller's buffer.
    Net_InitBoardBlock(block);
    // A longer list is cut to its first 20 entries without a log line. The same limit is what the
    // receiver accepts, so a packed block passes its count test.
    const std::size_t effects = std::min(g_FieldEffects.size(), kMaxEffects);
    block[kEffectsAt] = uint8_t(effects);
    for (std::size_t i = 0; i < effects; ++i)
        PutEffect(block + kEffectListAt + 6 * i, g_FieldEffects[i]);
    const std::size_t events = std::min(g_ActiveBoardEvents.size(), kMaxEvents);
    block[kEventsAt] = uint8_t(events);
    for (std::size_t i = 0; i < events; ++i) {
        block[kEventListAt + 2 * i] = uint8_t(g_ActiveBoardEvents[i].eventId);
        // The receiver reads this byte as signed, so 0 to 127 turns arrive unchanged.
        block[kEventListAt + 2 * i + 1] = uint8_t(g_ActiveBoardEvents[i].turns);
    }
    const std::size_t npcs = std::min(g_FieldNpcs.size(), kMaxNpcs);
    block[kNpcsAt] = uint8_t(npcs);
    for (std::size_t i = 0; i < npcs; ++i) {
        const SPackedFieldNpc packed = Match_PackFieldNpc(g_FieldNpcs[i]);
        std::memcpy(block + kNpcListAt + kPackedFieldNpcBytes * i, packed.data(), packed.size());
    }
    const std::size_t pile = std::min(g_DrawPile.size(), kMaxPile);
    Match_PutLe16(block + kPileAt, int32_t(pile));
    for (std::size_t i = 0; i < pile; ++i)
        Match_PutLe16(block + kPileListAt + 2 * i, g_DrawPile[i]);
    const SMatchTallies& t = g_MatchState.tallies;
    Match_PutLe16(block + kChapterAt, g_ChapterCounter);
    block[kBossFlagsAt] = t.bossAppeared[0];
    block[kBossFlagsAt + 1] = t.bossAppeared[1];
    block[kPickedPlayerAt] = uint8_t(t.matchStartPickedPlayer);
    Match_PutLe16(block + kLostStarsAt, t.lostStarsTotal);
    Match_PutLe16(block + kBonusStarsAt, t.extraChapterBonusStars);
    block[kEventSettingAt] = uint8_t(g_MatchState.boardEventSettingC);
    Match_PutLe16(block + kMessageSeqAt, g_GameMessageSeq);
    block[kEncounterFlagAt] = g_BossEncounterFlag;
    // In other modes the byte stays 0, and the receiver does not read it.
    if (g_GameMode == kCandyMode)
        block[kCandyWordAt] = uint8_t(g_MatchState.candyCountWord);
}

bool Net_ApplyBoardBlock(const uint8_t* block)
{
    const std::size_t effects = block[kEffectsAt], events = block[kEventsAt], npcs = block[kNpcsAt];
    // Read as signed so that a count such as 0xFFFF becomes -1 and is caught by the test for
    // negative values.
    const int32_t pile = Match_GetLeS16(block + kPileAt);
    if (effects > kMaxEffects || events > kMaxEvents || npcs > kMaxNpcs || pile < 0 || pile > int32_t(kMaxPile)) {
        Eng_DebugLog("Snapshot: board block refused (%zu effects, %zu board events, %zu neutral units, %d cards)\n",
                     effects, events, npcs, pile);
        return false;
    }
    // The neutral units first: the effects' sources may name them.
    for (std::size_t i = 0; i < npcs && i < g_FieldNpcs.size(); ++i) {
        SPackedFieldNpc packed{};
        std::memcpy(packed.data(), block + kNpcListAt + kPackedFieldNpcBytes * i, packed.size());
        // Units are matched by index and overwritten in place; the list is neither grown nor
        // shortened, and units past the sent count stay as they are.
        SFieldNpc& npc = g_FieldNpcs[i];
        // Saved before unpacking overwrites the unit, for the comparison that decides on loading
        // graphics.
        const int32_t unitBefore = npc.unitId;
        const SUnitLook lookBefore = npc.look;
        if (!Match_UnpackFieldNpc(packed, npc))
            continue;
        // Graphics are loaded only when the unit or its look has changed, so a repeated snapshot
        // of the same board loads none. Unit 0 is skipped because there is no unit to show.
        if (npc.unitId != 0 && (npc.unitId != unitBefore || !(npc.look == lookBefore)))
            Db_LoadUnitGraphics(npc.graphics, true, npc.unitId, true, npc.look);
    }
    if (npcs > g_FieldNpcs.size())
        Eng_DebugLog("Snapshot: %zu neutral units sent, the match has %zu\n", npcs, g_FieldNpcs.size());
    g_FieldEffects.clear();
    for (std::size_t i = 0; i < effects; ++i) {
        const SStatusEffect effect = GetEffect(block + kEffectListAt + 6 * i);
        // An effect without a card is left out even when it is otherwise valid, so the list can
        // end up shorter than the sent count.
        if (Rule_IsReceivedStatusEffectValid(effect) && effect.cardId != 0)
            g_FieldEffects.push_back(effect);
    }
    g_ActiveBoardEvents.clear();
    for (std::size_t i = 0; i < events; ++i) {
        const int32_t id = block[kEventListAt + 2 * i], turns = int8_t(block[kEventListAt + 2 * i + 1]);
        // The turns were widened from a signed byte, so 0xFF arrives as -1 and the event is left
        // out, while 0 turns is kept.
        if (id < 1 || id > 20 || turns < 0) {
            Eng_DebugLog("Snapshot: board event %d (%d turns) left out\n", id, turns);
            continue;
        }
        g_ActiveBoardEvents.push_back({id, turns});
    }
    // The pile is rebuilt in the sent order. An unknown card leaves no gap: of three cards with a
    // bad second one, the first and third remain, next to each other.
    g_DrawPile.clear();
    for (int32_t i = 0; i < pile; ++i) {
        const int32_t card = Match_GetLeU16(block + kPileListAt + 2 * std::size_t(i));
        if (!IsPileCard(card)) {
            Eng_DebugLog("Snapshot: unknown card %d of the draw pile left out\n", card);
            continue;
        }
        g_DrawPile.push_back(card);
    }
    SMatchTallies& t = g_MatchState.tallies;
    g_ChapterCounter = Match_GetLeU16(block + kChapterAt);
    // Any non-zero byte counts as set, so the stored flag is 0 or 1 whatever was sent.
    t.bossAppeared[0] = block[kBossFlagsAt] != 0;
    t.bossAppeared[1] = block[kBossFlagsAt + 1] != 0;
    t.matchStartPickedPlayer = block[kPickedPlayerAt];
    t.lostStarsTotal = Match_GetLeU16(block + kLostStarsAt);
    // Signed, unlike the lost-stars total before it: 0xFFFE here means -2, there 65534.
    t.extraChapterBonusStars = Match_GetLeS16(block + kBonusStarsAt);
    g_MatchState.boardEventSettingC = block[kEventSettingAt];
    g_GameMessageSeq = Match_GetLeU16(block + kMessageSeqAt);
    g_BossEncounterFlag = block[kEncounterFlagAt] != 0;
    if (g_GameMode == kCandyMode)
        g_MatchState.candyCountWord = block[kCandyWordAt];
    return true;
}
