// The co-op bosses' planning lists for a member rebuilt from the host's snapshot (channel 81):
// a message of total length and session id, then per boss its pending, used and queued entries.
// The codec is free of any state; the send and receive wrap it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "seasonal/coop_boss.h"

constexpr int32_t kCoopBossStateChannel = 81;

struct SCoopBossStateBlock {
    std::vector<SCoopPendingAction> pending;
    std::vector<SCoopPendingAction> used;
    std::vector<SCoopQueuedAction> queue;
};

// The whole message for the blocks (empty when it would not fit in 16 bits).
std::vector<uint8_t> Season_EncodeCoopBossState(uint16_t sessionId, const std::vector<SCoopBossStateBlock>& blocks);

enum ECoopStateRead : int32_t {
    CoopStateRead = 0,        // every expected block read
    CoopStateCut = 1,         // a block ran past the end: the blocks before it were read
    CoopStateBadHeader = 2,   // too short, its length field wrong or another session: nothing read
    CoopStateExcess = 3,      // every block read, bytes left over: refused
};

// Reads up to `bossCount` blocks; entries with an unknown code or a tier outside 0..3 are left out.
ECoopStateRead Season_DecodeCoopBossState(const uint8_t* data, size_t size, uint16_t sessionId, size_t bossCount,
                                          std::vector<SCoopBossStateBlock>& out);

// The host: the bosses' lists to the peer, right after the snapshot; true when nothing was to be
// sent or the send went out.
bool Season_SendCoopBossState(uint64_t peer);
// A rebuilt member: reads at most one waiting message of the host and applies it.
void Season_ReceiveCoopBossState();
// Every boss's lists as numbers, in the message's order: per boss the counts of its pending, used
// and queued entries, then each entry's fields.
void Season_ListCoopBossStateValues(std::vector<int32_t>& out);
