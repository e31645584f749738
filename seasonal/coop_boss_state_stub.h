// Stand-in for the co-op bosses' state message of a joining member (channel 81), until the co-op
// bosses are built (docs/stubs.md): with no boss in the controller's list nothing is sent and the
// send counts as done; nothing is read.
#pragma once

#include <cstdint>

// The host: the bosses' planning lists to the peer, right after the snapshot; false when the
// send failed (the rest of the transfer then waits).
bool Season_SendCoopBossState(uint64_t peer);
// A joining member: reads and applies at most one waiting message of the host.
void Season_ReceiveCoopBossState();
