// Whether a received game packet comes from whom it must: never this machine's own user; on the
// host, the member in the expected slot (s, or s - 50 for a spectator slot); on a client, the
// host; and only of the current session.
#pragma once

#include <cstdint>

bool Net_IsValidSessionPacket(uint64_t sender, int slot, uint16_t sessionId);
// This machine's own user id (0 while the platform services do not run).
uint64_t Net_GetLocalSteamId();
