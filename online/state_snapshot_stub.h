// Stand-in for the full-state snapshot of a running match until the online play is built
// (docs/stubs.md): the 8760-byte packet the room keeps, all zero; nothing packs or applies it yet.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr std::size_t kStateSnapshotBytes = 8760;

struct SStateSnapshot {
    uint8_t bytes[kStateSnapshotBytes] = {};
};

// Sets the snapshot's initial values (the stand-in: every byte 0).
void Net_InitStateSnapshot(SStateSnapshot& snapshot);
