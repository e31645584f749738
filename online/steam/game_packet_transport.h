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

// The transport's checks of joining peers' tickets (ticket: 1,024 bytes and its u32 length).
// Begin: false when no check could start (the transport keeps nothing then).
bool Net_BeginJoinAuth(const uint8_t (&ticket)[1028], uint64_t peer, uint64_t now);
// The first check that has its answer (-1 none) or began 5,000 ms or more ago; false when none.
bool Net_NextDecidedJoinAuth(uint64_t now, uint64_t* peer, int32_t* answer);
void Net_RemoveJoinAuth(uint64_t peer);
// Marks that the player played with the peer (nothing when the services do not run).
void Net_MarkPlayedWith(uint64_t peer);
