/*
 * Sends and receives the player records past the first four, which a joining member needs in order
 * to hold the same g_Players as the host. The host builds one message with a set-up entry and a
 * player block for each extra record. The member checks the whole message, then appends the
 * records one by one: the append creates the record, the entry fills in its set-up and the block
 * completes it. PackEntry and ApplyEntry mirror each other's offsets and have to change together.
 */
#include "online/snapshot_extra_players.h"

#include <algorithm>

#include "database/unit_def.h"
#include "database/unit_look.h"
#include "engine/byte_order.h"
#include "engine/debug_log.h"
#include "match/state/coop_boss_records.h"
#include "match/state/match_globals.h"
#include "match/state/online_session.h"
#include "online/match_members.h"
#include "online/snapshot_player_block.h"
#include "online/steam/game_packet_transport.h"
#include "shell/owned_dice_marks.h"

namespace {

constexpr std::size_t kHeaderBytes = 4;
constexpr std::size_t kFirstExtra = 4;
// The 8 bytes are the header of 4 and the two section lengths of 2 each. With 70-byte entries and
// 354-byte blocks the limit is 8 + 16 * 424 = 6792, which fits the 16-bit length field.
constexpr uint32_t kLargestMessage = 8 + kMaxExtraPlayers * (kSetupPlayerEntryBytes + kPlayerBlockBytes);
constexpr int32_t kMaxCoopLevel = 25, kMaxCounter = 99;

// A peer's value kept within its range (logged when it was not).
int32_t Bounded(int32_t v, int32_t lo, int32_t hi, int32_t otherwise, const char* what)
{
    // The caller chooses the replacement: a fixed value where no neighbour makes sense, as for the
    // role, or the clamped one for levels and counters.
    if (v >= lo && v <= hi)
        return v;
    Eng_DebugLog("Snapshot: an extra record's %s %d taken as %d\n", what, int(v), int(otherwise));
    return otherwise;
}

// Expects a zeroed entry: bytes 1, 61 to 63, 68 and 69 are not written here.
void PackEntry(uint8_t* e, const CInGamePlayer& p)
{
    e[0] = 1;
    Match_PutLe16(e + 2, uint16_t(p.unitId));
    for (int i = 0; i < 10; ++i)
        Match_PutLe16(e + 4 + 2 * i, uint16_t(p.deck[i]));
    // A packed look takes 10 bytes, so the two fill 24 to 33 and 34 to 43, right up to the dice
    // skin at 44.
    const SPackedUnitLook first = Match_PackUnitLook(p.looks[0]), second = Match_PackUnitLook(p.looks[1]);
    std::copy(first.begin(), first.end(), e + 24);
    std::copy(second.begin(), second.end(), e + 34);
    e[44] = uint8_t(p.diceSkin);
    e[45] = uint8_t(p.homeMark);
    e[46] = uint8_t(p.teamId);
    e[47] = uint8_t(p.coopRole);
    Match_PutLe16(e + 48, uint16_t(p.coopLevel));
    for (int i = 0; i < 5; ++i)
        Match_PutLe16(e + 50 + 2 * i, uint16_t(p.abilityCooldowns[i]));
    e[60] = p.useRoleHyper;
    Match_PutLe16(e + 64, uint16_t(p.turnSlot));
    Match_PutLe16(e + 66, uint16_t(p.homeSlot));
}

// Works on a record that has just been appended. The unit and the first look are missing here
// because the append has already been given them.
void ApplyEntry(const uint8_t* e, CInGamePlayer& p)
{
    SPackedUnitLook second{};
    std::copy(e + 34, e + 44, second.begin());
    p.looks[1] = Match_UnpackUnitLook(second);
    for (int i = 0; i < 10; ++i)
        p.deck[i] = Match_GetLeS16(e + 4 + 2 * i); // the block's deck (checked) replaces it
    // A peer's cosmetic ids are kept to the ones that exist (logged), as in its game set-up.
    p.diceSkin = e[44];
    p.homeMark = e[45];
    // The log takes the id from the entry, since the record's field may already hold the
    // replacement.
    if (!Shop_ClampDiceId(p.diceSkin))
        Eng_DebugLog("Snapshot: a peer's dice skin %d taken as 0\n", int(e[44]));
    if (!Shop_ClampHomeMarkId(p.homeMark))
        Eng_DebugLog("Snapshot: a peer's home mark %d taken as 0\n", int(e[45]));
    p.teamId = int8_t(e[46]); // -1: no team
    // The co-op values index the roles' tables: kept to the ranges a player's set-up has (a boss's
    // level may be 0).
    p.coopRole = Bounded(int8_t(e[47]), -1, 4, -1, "co-op role");
    const int32_t level = Match_GetLeS16(e + 48);
    // A level of 30 becomes 25 and one of -3 becomes 0.
    p.coopLevel = Bounded(level, 0, kMaxCoopLevel, std::clamp(level, 0, kMaxCoopLevel), "co-op level");
    for (int i = 0; i < 5; ++i) {
        const int32_t counter = Match_GetLeS16(e + 50 + 2 * i);
        p.abilityCooldowns[i] = Bounded(counter, 0, kMaxCounter, std::clamp(counter, 0, kMaxCounter), "ability counter");
    }
    p.useRoleHyper = e[60] ? 1 : 0;
    p.turnSlot = Match_GetLeS16(e + 64);
    p.homeSlot = Match_GetLeS16(e + 66);
}

} // namespace

std::vector<uint8_t> Net_BuildExtraPlayers()
{
    // An empty result means there is nothing to send, which Net_SendExtraPlayers reports as
    // success.
    if (g_Players.size() <= kFirstExtra)
        return {};
    const std::size_t n = std::min(g_Players.size() - kFirstExtra, kMaxExtraPlayers);
    const std::size_t entries = n * kSetupPlayerEntryBytes, blocks = n * kPlayerBlockBytes;
    // Six players make two extra records: entries 140, blocks 708, total 4 + 2 + 140 + 2 + 708 =
    // 856 bytes. The zero fill supplies the entry bytes that PackEntry leaves alone.
    std::vector<uint8_t> m(kHeaderBytes + 2 + entries + 2 + blocks, 0);
    Match_PutLe16(m.data(), uint16_t(m.size()));
    Match_PutLe16(m.data() + 2, g_SessionId);
    Match_PutLe16(m.data() + 4, uint16_t(entries));
    // Skips the header, the first length, the entries and the second length; with two records the
    // blocks start at 148.
    const std::size_t blocksAt = 6 + entries + 2;
    Match_PutLe16(m.data() + 6 + entries, uint16_t(blocks));
    for (std::size_t i = 0; i < n; ++i) {
        const CInGamePlayer& p = g_Players[kFirstExtra + i];
        PackEntry(m.data() + 6 + i * kSetupPlayerEntryBytes, p);
        uint8_t* block = m.data() + blocksAt + i * kPlayerBlockBytes;
        Net_InitPlayerBlock(block);
        Net_PackPlayerBlock(block, p);
    }
    return m;
}

bool Net_SendExtraPlayers(uint64_t member)
{
    const std::vector<uint8_t> m = Net_BuildExtraPlayers();
    return m.empty() || Net_SendGamePacket(member, m.data(), uint32_t(m.size()), kExtraPlayersChannel);
}

bool Net_ReadExtraPlayers()
{
    std::vector<uint8_t> m;
    uint64_t sender = 0;
    // The expected size is given as 0 because this message varies in length; the checks below do
    // the measuring.
    if (Net_ReadChannelPacket(kExtraPlayersChannel, 0, m, sender) != ENetRead::Read)
        return false;
    const auto refuse = [&](const char* why) {
        Eng_DebugLog("Extra players of %zu bytes from %llu dropped: %s\n", m.size(), (unsigned long long)sender, why);
        return false;
    };
    // Eight bytes is the least that holds the header and both section lengths, so the fixed
    // offsets read next lie inside the message.
    if (m.size() < kHeaderBytes + 4 || m.size() > kLargestMessage)
        return refuse("size");
    if (sender != g_HostSteamId || !Net_IsValidSessionPacket(sender, g_HostMemberIndex, Match_GetLeU16(m.data() + 2)))
        return refuse("sender or session");
    const std::size_t entries = Match_GetLeU16(m.data() + 4);
    // The second section's length sits behind the entries, at a place the sender chose, so it must
    // be shown to lie inside the message before it is read.
    if (Match_GetLeU16(m.data()) != m.size() || 6 + entries + 2 > m.size())
        return refuse("length");
    const std::size_t blocks = Match_GetLeU16(m.data() + 6 + entries);
    const std::size_t n = entries / kSetupPlayerEntryBytes;
    // Two records need exactly 140 and 708 bytes. Two empty sections also pass: such a message of
    // 8 bytes returns true and adds no record.
    if (entries % kSetupPlayerEntryBytes != 0 || blocks != n * kPlayerBlockBytes ||
        6 + entries + 2 + blocks != m.size() || n > kMaxExtraPlayers)
        return refuse("sections");
    const uint8_t* blockAt = m.data() + 6 + entries + 2;
    // Every entry and block is checked before the first record is appended: a message is taken
    // whole or not at all. Record i is checked as the match will hold it when it is applied.
    const std::size_t first = g_Players.size();
    for (std::size_t i = 0; i < n; ++i) {
        const uint8_t* e = m.data() + 6 + i * kSetupPlayerEntryBytes;
        if (e[0] != 1 || !Db_FindUnit(Match_GetLeS16(e + 2)))
            return refuse("entry");
        // With four records present, the second extra one is checked as index 5 of 6 players,
        // although g_Players has not grown yet. A null result means no fault; otherwise the text
        // becomes the logged reason.
        if (const char* fault = Net_FindPlayerBlockFault(blockAt + i * kPlayerBlockBytes, int(first + i), first + i + 1))
            return refuse(fault);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const uint8_t* e = m.data() + 6 + i * kSetupPlayerEntryBytes;
        SPackedUnitLook look{};
        std::copy(e + 24, e + 34, look.begin());
        // The record has to exist before the entry and the block can be applied, as they write
        // into the last element of g_Players. Appending in message order gives each record the
        // index it was checked with.
        Match_AppendPlayerRecord(Match_GetLeS16(e + 2), Match_GetLeS16(blockAt + i * kPlayerBlockBytes), -1,
                                 Match_UnpackUnitLook(look));
        ApplyEntry(e, g_Players.back());
        // Comes last because the block's deck must replace the unchecked one that ApplyEntry
        // copied.
        Net_ApplyPlayerBlock(blockAt + i * kPlayerBlockBytes, int(g_Players.size()) - 1);
    }
    return true;
}
