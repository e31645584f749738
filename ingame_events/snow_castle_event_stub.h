// Stand-in for the snow-castle mode's event, until it is built (docs/stubs.md): the object the
// match set-up puts in its slot, constructed as the base constructs an event (inactive; nothing
// starts it), and as far as the full-state snapshot asks of it: it writes nothing into the
// snapshot's castles block and reads nothing back. Evt_FindSnowCastleEvent finds no event yet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "match/state/game_event.h"

// The room of the castles block in a snapshot.
constexpr std::size_t kSnowCastleBlockBytes = 5412;

class CQZAGameEvent_SnowCastle : public CQZAGameEvent {
public:
    void Update() override {}
    // The castles of every round into the snapshot's block (at most kSnowCastleBlockBytes).
    void WriteCastles(uint8_t* block) const;
    // A joining machine: the castles of the block the match is rebuilt from.
    void ReadCastles(const uint8_t* block);
};

std::unique_ptr<CQZAGameEvent_SnowCastle> Evt_MakeSnowCastle();
