// The seat request's packet goes straight to the host through the transport (channel 30), not as an
// in-match message. Kept apart: the transport's header and the online match records' stand-in
// both declare the lobby object.
#include <cstdint>

#include "online/steam/steam_network.h"

bool Match_SendSeatRequestPacket(uint64_t hostSteamId, const uint8_t* data, uint32_t size)
{
    return g_SteamNetwork && g_SteamNetwork->SendPacket(hostSteamId, data, size, 2, 30);
}
