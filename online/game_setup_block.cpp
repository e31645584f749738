/*
 * Converts a match's set-up between records and a fixed byte layout, corrects values received from
 * a peer and stores them in the match state. The host collects the player records and match
 * globals into a block; a member reads the block, repairs it and only then writes it to the same
 * globals. The larger packet starts with that same block, so its functions reuse the block's
 * reader and writer and add the card order and the neutral-unit variant. Reading reports a short
 * input before anything global has changed.
 */
#include "online/game_setup_block.h"

#include <algorithm>

#include "board/field_info.h"
#include "database/card_def.h"
#include "database/pet_table.h"
#include "engine/debug_log.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_resources.h"
#include "match/state/room_match_setup_stub.h"
#include "online/match_members.h"
#include "online/record_bytes.h"
#include "online/record_looks.h"
#include "online/room_settings_block.h"
#include "shell/board_piece_textures.h"
#include "shell/owned_dice_marks.h"
#include "shell/unit_availability.h"

namespace {

// Entry i starts at 2 + 70 * i, so the fourth covers bytes 212 to 281 and the field number follows
// at 282.
constexpr std::size_t kEntriesAt = 2;
constexpr int32_t kLastGameMode = 5;
constexpr int32_t kCoopMode = 3;
constexpr int32_t kChocolateMode = 1;
constexpr int32_t kMaxCoopLevel = 25;
constexpr int32_t kMaxCounter = 99;

// Offsets are relative to the entry and have to match ReadEntry one for one. Bytes 1, 68 and 69
// are not written and stay as the buffer was initialised.
void WriteEntry(CRecordWriter& w, std::size_t at, const SGameSetupEntry& e)
{
    w.U8(at, e.exists);
    w.I16(at + 2, e.unitId);
    for (std::size_t k = 0; k < 10; ++k)
        w.I16(at + 4 + 2 * k, e.deck[k]);
    Net_WriteRecordLook(w, at + 24, e.looks[0]);
    Net_WriteRecordLook(w, at + 34, e.looks[1]);
    w.U8(at + 44, e.diceSkin);
    w.U8(at + 45, e.homeMark);
    // A team of -1 goes out as the byte 255, which the signed read on the other side turns back
    // into -1.
    w.U8(at + 46, e.team);
    w.U8(at + 47, e.coopRole);
    w.I16(at + 48, e.coopLevel);
    for (std::size_t k = 0; k < 5; ++k)
        w.I16(at + 50 + 2 * k, e.counters[k]);
    w.U8(at + 60, e.roleHyper);
    w.U8(at + 61, e.favouriteCandy);
    w.I16(at + 62, e.petId);
    w.I16(at + 64, e.displayPosition);
    w.I16(at + 66, e.homeSlot);
}

// An entry past the list's end is read as the record of no player.
SGameSetupEntry ReadEntry(CRecordReader& r, std::size_t at)
{
    SGameSetupEntry e;
    e.exists = r.U8(at);
    // The remaining bytes of an absent entry are ignored, so its fields keep their defaults.
    if (!e.exists)
        return e;
    e.unitId = r.I16(at + 2);
    for (std::size_t k = 0; k < 10; ++k)
        e.deck[k] = r.I16(at + 4 + 2 * k);
    e.looks[0] = Net_ReadRecordLook(r, at + 24);
    e.looks[1] = Net_ReadRecordLook(r, at + 34);
    e.diceSkin = r.U8(at + 44);
    e.homeMark = r.U8(at + 45);
    e.team = r.I8(at + 46); // -1: no team
    e.coopRole = r.I8(at + 47);
    e.coopLevel = r.I16(at + 48);
    for (std::size_t k = 0; k < 5; ++k)
        e.counters[k] = r.I16(at + 50 + 2 * k);
    e.roleHyper = r.U8(at + 60);
    e.favouriteCandy = r.I8(at + 61);
    e.petId = r.I16(at + 62);
    e.displayPosition = r.I16(at + 64);
    e.homeSlot = r.I16(at + 66);
    return e;
}

void WriteSetup(CRecordWriter& w, const SGameSetup& s)
{
    w.U8(0, s.gameMode);
    // The first entry that does not exist ends the list: it and those after it stay zeros.
    for (std::size_t i = 0; i < 4 && s.players[i].exists; ++i)
        WriteEntry(w, kEntriesAt + kGameSetupEntryBytes * i, s.players[i]);
    w.I16(282, s.field);
    for (std::size_t k = 0; k < 3; ++k)
        w.I16(284 + 2 * k, s.events[k]);
    w.U8(290, s.randomField);
    for (std::size_t k = 0; k < 3; ++k)
        w.I16(292 + 2 * k, s.roomEvents[k]);
}

SGameSetup ReadSetup(CRecordReader& r)
{
    SGameSetup s;
    s.gameMode = r.U8(0);
    for (std::size_t i = 0; i < 4; ++i) {
        s.players[i] = ReadEntry(r, kEntriesAt + kGameSetupEntryBytes * i);
        // Mirrors the writer: whatever bytes follow the first absent entry, later players stay at
        // their defaults.
        if (!s.players[i].exists)
            break;
    }
    s.field = r.I16(282);
    for (std::size_t k = 0; k < 3; ++k)
        s.events[k] = r.I16(284 + 2 * k);
    s.randomField = r.U8(290);
    for (std::size_t k = 0; k < 3; ++k)
        s.roomEvents[k] = r.I16(292 + 2 * k);
    return s;
}

// v within lo..hi, else `fallback`; a change is logged under the field's name.
int32_t Bounded(int32_t v, int32_t lo, int32_t hi, int32_t fallback, const char* what)
{
    // A value in range passes silently; the fallback itself is not checked, so callers must pass a
    // valid one.
    if (v >= lo && v <= hi)
        return v;
    Eng_DebugLog("Game setup: %s %d taken as %d.\n", what, int(v), int(fallback));
    return fallback;
}

int32_t Clamped(int32_t v, int32_t lo, int32_t hi, const char* what)
{
    // The fallback is the nearest bound: within 1..25, 30 becomes 25 and -3 becomes 1.
    return Bounded(v, lo, hi, std::clamp(v, lo, hi), what);
}

SGameSetupEntry EntryOf(const CInGamePlayer& p)
{
    SGameSetupEntry e;
    // The entry comes from a player record, so it always exists; leaving this 0 would end the list
    // for the reader.
    e.exists = 1;
    e.unitId = p.unitId;
    std::copy(std::begin(p.deck), std::end(p.deck), e.deck);
    e.looks[0] = p.looks[0];
    e.looks[1] = p.looks[1];
    e.diceSkin = p.diceSkin;
    e.homeMark = p.homeMark;
    e.team = p.teamId;
    e.coopRole = p.coopRole;
    e.coopLevel = p.coopLevel;
    std::copy(std::begin(p.abilityCooldowns), std::end(p.abilityCooldowns), e.counters);
    e.roleHyper = p.useRoleHyper;
    e.favouriteCandy = p.favouriteCandy;
    e.petId = p.petId;
    e.displayPosition = p.turnSlot;
    e.homeSlot = p.homeSlot;
    return e;
}

} // namespace

SGameSetupBlock Net_WriteGameSetup(const SGameSetup& s)
{
    // Zeroing first matters, because gaps and absent entries are never written and would otherwise
    // hold stray values.
    SGameSetupBlock b{};
    CRecordWriter w(b.data(), b.size());
    WriteSetup(w, s);
    return b;
}

bool Net_ReadGameSetup(const uint8_t* data, std::size_t size, SGameSetup& out)
{
    // The reader is capped at the block's length, so a longer packet can be passed whole. `out` is
    // overwritten even when the result is false and must not be used then.
    CRecordReader r(data, std::min(size, kGameSetupBytes));
    out = ReadSetup(r);
    return r.Ok() && size >= kGameSetupBytes;
}

SGameSetupEntryBytes Net_WriteGameSetupEntry(const SGameSetupEntry& e)
{
    SGameSetupEntryBytes b{};
    CRecordWriter w(b.data(), b.size());
    WriteEntry(w, 0, e);
    return b;
}

bool Net_ReadGameSetupEntry(const uint8_t* data, std::size_t size, SGameSetupEntry& out)
{
    CRecordReader r(data, std::min(size, kGameSetupEntryBytes));
    out = ReadEntry(r, 0);
    return r.Ok() && size >= kGameSetupEntryBytes;
}

SGameSetupEntry Net_GameSetupEntryOf(int player)
{
    // An index without a player record gives an entry with exists 0 rather than an error.
    if (player < 0 || std::size_t(player) >= g_Players.size())
        return SGameSetupEntry();
    return EntryOf(g_Players[std::size_t(player)]);
}

SGameSetupPayload Net_WriteGameSetupPacket(const SGameSetupPacket& p)
{
    SGameSetupPayload b{};
    CRecordWriter w(b.data(), b.size());
    WriteSetup(w, p.setup);
    // The order fills bytes 298 to 353, and the variant follows at 298 + 56 = 354, which ends the
    // payload at 356.
    w.Bytes(kGameSetupBytes, p.drawPileOrder.data(), p.drawPileOrder.size());
    w.I16(kGameSetupBytes + kDrawPileOrderBytes, p.npcVariant);
    return b;
}

bool Net_ReadGameSetupPacket(const uint8_t* data, std::size_t size, SGameSetupPacket& out)
{
    CRecordReader r(data, std::min(size, kGameSetupPayloadBytes));
    out.setup = ReadSetup(r);
    r.Bytes(kGameSetupBytes, out.drawPileOrder.data(), out.drawPileOrder.size());
    out.npcVariant = r.I16(kGameSetupBytes + kDrawPileOrderBytes);
    return r.Ok() && size >= kGameSetupPayloadBytes;
}

SGameSetupBlock Net_BuildGameSetup(bool randomField, const int16_t (&roomEvents)[3])
{
    SGameSetup s;
    s.gameMode = uint8_t(g_GameMode);
    // With fewer than four players the next entry keeps exists 0 and so ends the list.
    for (std::size_t i = 0; i < 4 && i < g_Players.size(); ++i)
        s.players[i] = EntryOf(g_Players[i]);
    s.field = g_MatchFieldNumber;
    s.events[0] = g_RoomBoardEvents.first;
    s.events[1] = g_RoomBoardEvents.second;
    s.events[2] = g_RoomBoardEvents.third;
    s.randomField = randomField ? 1 : 0;
    // These are the events as passed in by the caller, kept apart from the match's own events
    // above.
    for (std::size_t k = 0; k < 3; ++k)
        s.roomEvents[k] = roomEvents[k];
    return Net_WriteGameSetup(s);
}

// Stops the build if the highest accepted ids no longer agree with the number of pictures the
// board has.
static_assert(kMaxDiceSkinId == kDiceSkinCount - 1 && kMaxHomeMarkId == kHomeMarkIds - 1,
              "the clamps of a peer's set-up are the board's pictures");

void Net_RepairGameSetupEntry(SGameSetupEntry& e, int seat, int32_t gameMode)
{
    // The unit is settled first because the looks are checked against it; repairing them earlier
    // would test them against a unit that may still be replaced.
    if (!Game_IsValidUnitId(e.unitId, true)) {
        Eng_DebugLog("Game setup: unit %d taken as 100.\n", int(e.unitId));
        e.unitId = 100;
    }
    Net_RepairUnitLooks(e.unitId, e.looks);
    // A peer's cosmetic ids are clamped by the owned lists' own rules; nothing is granted.
    const int32_t dice = e.diceSkin, mark = e.homeMark;
    if (!Shop_ClampDiceId(e.diceSkin))
        Eng_DebugLog("Game setup: dice %d taken as 0.\n", int(dice));
    if (!Shop_ClampHomeMarkId(e.homeMark))
        Eng_DebugLog("Game setup: home mark %d taken as 0.\n", int(mark));
    for (int32_t& card : e.deck)
        if (!Db_FindCard(card)) {
            Eng_DebugLog("Game setup: card %d taken as %d.\n", int(card), int(kFallbackDeckCard));
            card = kFallbackDeckCard;
        }
    // The fallback depends on the mode: a role of 7 becomes 0 in mode 3 and -1 in the others.
    e.coopRole = Bounded(e.coopRole, -1, 4, gameMode == kCoopMode ? 0 : -1, "co-op role");
    e.coopLevel = Clamped(e.coopLevel, 1, kMaxCoopLevel, "co-op level");
    for (int32_t& c : e.counters)
        c = Clamped(c, 0, kMaxCounter, "ability counter");
    e.favouriteCandy = Bounded(e.favouriteCandy, -1, 3, -1, "candy");
    // -1 means no pet and is accepted without a lookup.
    if (e.petId != -1 && !Shop_FindPet(e.petId)) {
        Eng_DebugLog("Game setup: pet %d taken as -1.\n", int(e.petId));
        e.petId = -1;
    }
    // The seat is the entry's index, 0 to 3 when called for a whole block, so the fallback is
    // itself in range.
    e.displayPosition = Bounded(e.displayPosition, 0, 3, seat, "display position");
}

void Net_RepairGameSetup(SGameSetup& s)
{
    // Comes before the entries, since the co-op role's fallback depends on the repaired mode.
    if (s.gameMode > kLastGameMode) {
        Eng_DebugLog("Game setup: game mode %d taken as 0.\n", int(s.gameMode));
        s.gameMode = 0;
    }
    // Absent entries are repaired as well; their default co-op level of 0, for instance, becomes
    // 1.
    for (int i = 0; i < 4; ++i)
        Net_RepairGameSetupEntry(s.players[i], i, s.gameMode);
    s.field = Bounded(s.field, 0, kLastFieldIndex, 0, "field");
    for (int32_t& e : s.events)
        e = Board_SanitizeFieldIndex(int16_t(e), false);
    for (int32_t& e : s.roomEvents)
        e = Board_SanitizeFieldIndex(int16_t(e), true);
}

bool Net_IsDrawPileOrder(const std::array<uint8_t, kDrawPileOrderBytes>& order, int32_t gameMode)
{
    // The array has 56 bytes, but only the first 54 or 48 are examined; the rest may hold
    // anything.
    const std::size_t n = gameMode == kChocolateMode ? 54 : 48;
    bool seen[kDrawPileOrderBytes] = {};
    for (std::size_t k = 0; k < n; ++k) {
        // The range test comes first because the value is then used as an index. As n values below
        // n without a repeat must cover each number once, no second pass is needed: 0, 1, 1
        // already fails at the third.
        if (order[k] >= n || seen[order[k]])
            return false;
        seen[order[k]] = true;
    }
    return true;
}

bool Net_ApplyGameSetup(const uint8_t* data, std::size_t size, SGameSetup* applied)
{
    SGameSetup s;
    // Leaves before any global is written, so a refused block keeps the current set-up intact.
    if (!Net_ReadGameSetup(data, size, s)) {
        Eng_DebugLog("Game setup refused: %u bytes.\n", unsigned(size));
        return false;
    }
    Net_RepairGameSetup(s);
    g_GameMode = s.gameMode;
    for (std::size_t i = 0; i < 4 && i < g_Players.size(); ++i) {
        CInGamePlayer& p = g_Players[i];
        const SGameSetupEntry& e = s.players[i];
        // The entry function leaves out the two places, so they are set from the block right after
        // it.
        Net_ApplyGameSetupEntry(int(i), e);
        p.turnSlot = e.displayPosition;
        p.homeSlot = e.homeSlot;
    }
    g_MatchFieldNumber = s.field;
    Board_ResetFieldAnimation(s.field, 0);
    g_RoomBoardEvents.first = int16_t(s.events[0]);
    g_RoomBoardEvents.second = int16_t(s.events[1]);
    g_RoomBoardEvents.third = int16_t(s.events[2]);
    // The caller receives the repaired values, not the ones that arrived.
    if (applied)
        *applied = s;
    return true;
}

bool Net_ApplyGameSetupPacket(const uint8_t* data, std::size_t size, SGameSetupPacket* applied)
{
    SGameSetupPacket p;
    // The full payload is read first, so a short one is refused before the block is applied. The
    // second call then replaces p.setup with the repaired copy.
    if (!Net_ReadGameSetupPacket(data, size, p) || !Net_ApplyGameSetup(data, size, &p.setup)) {
        Eng_DebugLog("Game setup packet refused: %u bytes.\n", unsigned(size));
        return false;
    }
    // Uses the repaired mode: a received mode of 9 has become 0 by now, so the order is tested
    // against 48 cards. A bad order does not undo the set-up already applied.
    if (Net_IsDrawPileOrder(p.drawPileOrder, p.setup.gameMode))
        std::copy(p.drawPileOrder.begin(), p.drawPileOrder.end(), g_MatchCardOrder);
    else
        Eng_DebugLog("Game setup: the card order is no permutation; the local order is kept.\n");
    g_RoomNpcVariant = int16_t(p.npcVariant);
    if (applied)
        *applied = p;
    return true;
}

// Values are stored without checks, so the entry has to be repaired beforehand. `exists` is not
// looked at: an absent entry overwrites the player record as well.
void Net_ApplyGameSetupEntry(int player, const SGameSetupEntry& e)
{
    if (player < 0 || std::size_t(player) >= g_Players.size())
        return;
    CInGamePlayer& p = g_Players[std::size_t(player)];
    p.unitId = e.unitId;
    p.looks[0] = e.looks[0];
    p.looks[1] = e.looks[1];
    p.diceSkin = e.diceSkin;
    p.homeMark = e.homeMark;
    std::copy(std::begin(e.deck), std::end(e.deck), p.deck);
    // Team, co-op choices, candy and pet go through the match's own setters, while the fields
    // above are assigned directly.
    Match_SetPlayerTeam(p, e.team);
    Match_SetCoopRole(p, e.coopRole);
    Match_SetCoopLevel(p, e.coopLevel);
    Match_SetCoopRoleHyper(p, e.roleHyper != 0);
    std::copy(std::begin(e.counters), std::end(e.counters), p.abilityCooldowns);
    Match_SetFavouriteCandy(player, e.favouriteCandy);
    Match_SetPlayerPet(p, e.petId);
}
