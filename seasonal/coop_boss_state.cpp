/*
 * Packs the bosses' pending, used and queued lists into one byte message, sends it to a peer and
 * applies it on the receiving side. After a four-byte header each boss has three lists, each led
 * by its length in bytes. The blocks carry no boss index, so both sides must list their bosses in
 * the same order. A received message changes a boss only after the sender, header and excess
 * checks have passed.
 */
#include "seasonal/coop_boss_state.h"

#include "engine/debug_log.h"
#include "match/state/online_session.h"
#include "online/steam/game_packet_transport.h"
#include "seasonal/coop_boss_controller.h"

namespace {

void Put16(std::vector<uint8_t>& out, int32_t v)
{
    // Low byte first on every machine, matching Get16: 300 (0x012C) goes out as 0x2C, 0x01. Bits
    // above the lower 16 are lost.
    out.push_back(uint8_t(v & 0xFF));
    out.push_back(uint8_t((v >> 8) & 0xFF));
}

uint16_t Get16(const uint8_t* p)
{
    return uint16_t(p[0] | (p[1] << 8));
}

void PutEntries(std::vector<uint8_t>& out, const std::vector<SCoopPendingAction>& list)
{
    // The length counts bytes, not entries: two entries write 6.
    Put16(out, int32_t(list.size() * 3));
    for (const SCoopPendingAction& e : list) {
        // Each field travels as one byte. A -1 goes out as 255, and the int8_t cast in ReadPending
        // turns it back into -1.
        out.push_back(uint8_t(e.code));
        out.push_back(uint8_t(e.tier));
        out.push_back(uint8_t(e.id));
    }
}

void WriteBlock(std::vector<uint8_t>& out, const std::vector<SCoopPendingAction>& pending,
                const std::vector<SCoopPendingAction>& used, const std::vector<SCoopQueuedAction>& queue)
{
    PutEntries(out, pending);
    PutEntries(out, used);
    Put16(out, int32_t(queue.size() * 6));
    for (const SCoopQueuedAction& q : queue) {
        // Six bytes per entry: order at 0, code at 2, delay at 3, param at 4.
        // Season_DecodeCoopBossState reads the same offsets, so both must change together.
        Put16(out, q.order);
        out.push_back(uint8_t(q.code));
        out.push_back(uint8_t(q.delay));
        Put16(out, q.param);
    }
}

bool Acceptable(int32_t code, int32_t tier)
{
    return Season_IsKnownCoopBossAction(code) && tier >= 0 && tier <= 3;
}

// One list of 3-byte entries at `at`; false when it runs past the end.
bool ReadPending(const uint8_t* data, size_t size, size_t& at, std::vector<SCoopPendingAction>& out)
{
    if (at + 2 > size)
        return false;
    const size_t bytes = Get16(data + at);
    at += 2;
    // The stated length is checked against the real size before any entry is read.
    if (at + bytes > size)
        return false;
    // A length that is no multiple of 3 leaves a tail unread: 7 bytes yield two entries. `at`
    // still advances by all 7, so the next list starts at the right place.
    for (size_t k = 0; k + 3 <= bytes; k += 3) {
        const uint8_t* e = data + at + k;
        const SCoopPendingAction entry{int8_t(e[0]), int8_t(e[1]), int8_t(e[2])};
        if (Acceptable(entry.code, entry.tier))
            out.push_back(entry);
    }
    at += bytes;
    return true;
}

} // namespace

void CCoopBoss::WriteState(std::vector<uint8_t>& out) const
{
    WriteBlock(out, pending, used, queue);
}

void CCoopBoss::ReadState(std::vector<SCoopPendingAction> newPending, std::vector<SCoopPendingAction> newUsed,
                          std::vector<SCoopQueuedAction> newQueue)
{
    // Replaces the lists whole, without merging. The parameters are the function's own copies, so
    // moving from them leaves the caller's lists alone.
    pending = std::move(newPending);
    used = std::move(newUsed);
    queue = std::move(newQueue);
}

std::vector<uint8_t> Season_EncodeCoopBossState(uint16_t sessionId, const std::vector<SCoopBossStateBlock>& blocks)
{
    // Reserves the header, since the total length is known only once the blocks are written.
    std::vector<uint8_t> out(4, 0);
    for (const SCoopBossStateBlock& block : blocks)
        WriteBlock(out, block.pending, block.used, block.queue);
    if (out.size() > 0xFFFF)
        return {};
    out[0] = uint8_t(out.size() & 0xFF);
    out[1] = uint8_t(out.size() >> 8);
    out[2] = uint8_t(sessionId & 0xFF);
    out[3] = uint8_t(sessionId >> 8);
    return out;
}

ECoopStateRead Season_DecodeCoopBossState(const uint8_t* data, size_t size, uint16_t sessionId, size_t bossCount,
                                          std::vector<SCoopBossStateBlock>& out)
{
    out.clear();
    // The size test must come before the Get16 calls, which read four bytes. The length field has
    // to equal the received size exactly.
    if (!data || size < 4 || Get16(data) != size || Get16(data + 2) != sessionId)
        return CoopStateBadHeader;
    size_t at = 4;
    for (size_t b = 0; b < bossCount; ++b) {
        SCoopBossStateBlock block;
        // Each ReadPending moves `at` past its list, so pending, used and queue must be read in
        // the order they were written. A cut block is still local here and never reaches `out`.
        if (!ReadPending(data, size, at, block.pending) || !ReadPending(data, size, at, block.used) || at + 2 > size)
            return CoopStateCut;
        const size_t bytes = Get16(data + at);
        at += 2;
        if (at + bytes > size)
            return CoopStateCut;
        for (size_t k = 0; k + 6 <= bytes; k += 6) {
            const uint8_t* e = data + at + k;
            const SCoopQueuedAction q{int16_t(Get16(e)), int8_t(e[2]), int8_t(e[3]), int16_t(Get16(e + 4))};
            // Queued entries carry no tier; the 0 merely satisfies that half of the check.
            if (Acceptable(q.code, 0))
                block.queue.push_back(q);
        }
        at += bytes;
        out.push_back(std::move(block));
    }
    return at == size ? CoopStateRead : CoopStateExcess;
}

bool Season_SendCoopBossState(uint64_t peer)
{
    const std::vector<int32_t> indexes = Season_ListCoopBossIndexes();
    if (indexes.empty())
        return true;
    std::vector<SCoopBossStateBlock> blocks;
    for (int32_t n : indexes) {
        const CCoopBoss* boss = Season_GetCoopBossUnit(n);
        blocks.push_back({boss->pending, boss->used, boss->queue});
    }
    const std::vector<uint8_t> message = Season_EncodeCoopBossState(g_SessionId, blocks);
    if (message.empty()) {
        Eng_DebugLog("Co-op: the bosses' lists do not fit in one message.");
        return false;
    }
    return Net_SendGamePacket(peer, message.data(), uint32_t(message.size()), kCoopBossStateChannel);
}

void Season_ReceiveCoopBossState()
{
    // Runs on every call, whether or not a message is waiting.
    Season_RelinkCoopBossRecords();
    uint32_t size = 0;
    if (!Net_IsGamePacketAvailable(&size, kCoopBossStateChannel))
        return;
    // At least one byte, so an empty packet still gets a real buffer; anything under four bytes is
    // later refused as a bad header.
    std::vector<uint8_t> data(size > 0 ? size : 1);
    uint64_t sender = 0;
    uint32_t got = 0;
    if (!Net_ReadGamePacket(data.data(), uint32_t(data.size()), &got, &sender, kCoopBossStateChannel))
        return;
    if (sender != g_HostSteamId) {
        Eng_DebugLog("Co-op: a bosses' state from another peer than the host is dropped.");
        return;
    }
    const std::vector<int32_t> indexes = Season_ListCoopBossIndexes();
    std::vector<SCoopBossStateBlock> blocks;
    const ECoopStateRead result = Season_DecodeCoopBossState(data.data(), got, g_SessionId, indexes.size(), blocks);
    if (result == CoopStateBadHeader) {
        Eng_DebugLog("Co-op: a bosses' state of %u bytes with a wrong length or session is dropped.", got);
        return;
    }
    if (result == CoopStateExcess) {
        Eng_DebugLog("Co-op: a bosses' state with bytes beyond its blocks is refused.");
        return;
    }
    // A cut message is still applied as far as it goes. With three bosses and the cut inside the
    // second block, the first gets its new lists and the other two keep theirs.
    if (result == CoopStateCut)
        Eng_DebugLog("Co-op: a bosses' state ends inside a block; the bosses after it keep their lists.");
    for (size_t i = 0; i < blocks.size() && i < indexes.size(); ++i)
        if (CCoopBoss* boss = Season_GetCoopBossUnit(indexes[i]))
            boss->ReadState(blocks[i].pending, blocks[i].used, blocks[i].queue);
}

void Season_ListCoopBossStateValues(std::vector<int32_t>& out)
{
    for (int32_t n : Season_ListCoopBossIndexes()) {
        const CCoopBoss* boss = Season_GetCoopBossUnit(n);
        if (!boss)
            continue;
        // The boss index leads, before the three counts. Two pending, one used and one queued
        // entry make 4 + 9 + 4 = 17 numbers.
        out.insert(out.end(), {n, int32_t(boss->pending.size()), int32_t(boss->used.size()), int32_t(boss->queue.size())});
        for (const auto* list : {&boss->pending, &boss->used})
            for (const SCoopPendingAction& e : *list)
                out.insert(out.end(), {e.code, e.tier, e.id});
        for (const SCoopQueuedAction& e : boss->queue)
            out.insert(out.end(), {e.order, e.code, e.delay, e.param});
    }
}
