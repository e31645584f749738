// A consequence of an action (stopping on a panel, a card taking effect, a board event falling
// due), queued in g_PlayerEventQueue and started later by the dispatcher. The queue is used as a
// stack: the event queued last starts first. Events never travel between machines.
#pragma once

#include <cstdint>
#include <vector>

struct SPlayerEvent {
    int32_t player = -1; // -1: no single player (board events, camera sweeps)
    int32_t kind = 0;    // 1..73
    int32_t extra = 0;
    int32_t param[8] = {};
    uint8_t flags[8] = {};
};

extern std::vector<SPlayerEvent> g_PlayerEventQueue;
