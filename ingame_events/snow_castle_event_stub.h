// Stand-in for the snow-castle mode's event, as far as the full-state snapshot asks of it, until
// the in-match events are built (docs/stubs.md): it writes nothing into the snapshot's castles
// block and reads nothing back. Evt_FindSnowCastleEvent finds no event yet.
#pragma once

#include <cstddef>
#include <cstdint>

// The room of the castles block in a snapshot.
constexpr std::size_t kSnowCastleBlockBytes = 5412;

class CQZAGameEvent_SnowCastle {
public:
    // The castles of every round into the snapshot's block (at most kSnowCastleBlockBytes).
    void WriteCastles(uint8_t* block) const;
    // A joining machine: the castles of the block the match is rebuilt from.
    void ReadCastles(const uint8_t* block);
};
