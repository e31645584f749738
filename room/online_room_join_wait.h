// A member who joined the room while its match runs waits on the room page as a spectator: it
// keeps the host hearing it (a heartbeat of kind 4 every 100 room updates), takes the host's
// member notices and member joins, gives up when the host falls silent for 30 s, and reads the
// host's full-state snapshot (its player slots and game set-up applied as it arrives) and panel
// state; once both are here the room leaves for the match,
// which is set up from them. A session change from the host means that match has ended: the
// member stays in the room for the next one.
#pragma once

#include <cstdint>

struct SSpectatorJoin {
    uint8_t midMatchJoin = 0;      // this member joined while the match was running
    uint8_t snapshotReceived = 0;  // the snapshot is in g_Room.snapshot
    uint8_t panelStateReceived = 0; // the panel state is in g_SnapshotPanelState
};
extern SSpectatorJoin g_SpectatorJoin;

constexpr int16_t kWaitingSpectatorBeatKind = 4;
constexpr uint64_t kSpectatorHostSilenceMs = 30000;

// One room update of the waiting spectator: true when the room is to switch to the match (the
// match is then set up as a resumed one).
bool OnlineRoom_UpdateSpectatorJoin();
