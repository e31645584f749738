// The packets of a running match through the transport object (or, before it exists, the
// platform services themselves): send, look at and read what waits on a channel, and the lobby
// the match belongs to.
#pragma once

#include <cstdint>

// Reliable; false when the services do not run or the send failed.
bool Net_SendGamePacket(uint64_t peer, const void* data, uint32_t size, int32_t channel);
// Whether a packet waits on the channel, and its size.
bool Net_IsGamePacketAvailable(uint32_t* size, int32_t channel);
bool Net_ReadGamePacket(void* dest, uint32_t capacity, uint32_t* size, uint64_t* sender, int32_t channel);
// The current lobby's id, 0 for none.
uint64_t Net_GetCurrentLobbyId();
