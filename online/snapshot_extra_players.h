// The extra players of a full-state snapshot (channel 80): the records from index 4 on (the co-op
// bosses appended to the four seats), sent after the panel state when the match has more than
// four records.
//
//   0 u16 total length, 2 u16 session id,
//   4 u16 length of section 1, then one 70-byte set-up entry per extra record: 0 = 1, 2 unit,
//     4: the 10-card deck, 24 and 34 the two looks packed, 44 dice skin, 45 home mark, 46 team,
//     47 co-op role, 48 co-op level, 50: the five ability counters, 60 role hyper, 64 turn slot,
//     66 home slot, the rest 0
//   then u16 length of section 2 and one 354-byte player block per extra record
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int32_t kExtraPlayersChannel = 80;
constexpr std::size_t kSetupPlayerEntryBytes = 70;
// More extra records than this in one message refuse it (a match appends a few bosses).
constexpr std::size_t kMaxExtraPlayers = 16;

// The message of the running match; empty when it has four records or fewer.
std::vector<uint8_t> Net_BuildExtraPlayers();
// The host: the message to the member when there are extra records; true when there were none or
// it was sent.
bool Net_SendExtraPlayers(uint64_t member);
// A joining member's match set-up: reads one waiting message and appends its records. It counts
// only from the session's host, with this session's id, a total length equal to its size,
// sections that hold whole entries of equal count, each of a known unit, and player blocks that
// Net_FindPlayerBlockFault finds nothing wrong with; anything else is read and dropped whole
// (false, no record added, one line logged). An appended record's co-op role, co-op level and
// ability counters are kept to their ranges (a role outside -1..4 is -1, the level 0..25, the
// counters 0..99), each repair logged.
bool Net_ReadExtraPlayers();
