/*
 * Zeroes the whole snapshot, whatever it held before the call.
 */
#include "online/state_snapshot_stub.h"

#include <cstring>

void Net_InitStateSnapshot(SStateSnapshot& snapshot)
{
    std::memset(snapshot.bytes, 0, sizeof snapshot.bytes);
}
