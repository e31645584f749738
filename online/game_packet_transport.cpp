/*
 * Sends and reads match packets through g_SteamNetwork when it exists and otherwise through the
 * platform services, provided they are running.
 */
#include "online/game_packet_transport.h"

#include "online/steam_network.h"
#include "online/steam_services.h"

namespace {

constexpr int32_t kReliable = 2;

ISteamServices* Running()
{
    ISteamServices* s = Net_GetSteamServices();
    return s && s->IsRunning() ? s : nullptr;
}

} // namespace

bool Net_SendGamePacket(uint64_t peer, const void* data, uint32_t size, int32_t channel)
{
    // Once the transport object exists its result is final: a failed send is not tried again
    // through the services.
    if (g_SteamNetwork)
        return g_SteamNetwork->SendPacket(peer, data, size, kReliable, channel);
    ISteamServices* s = Running();
    return s && s->SendPacket(peer, data, size, kReliable, channel);
}

bool Net_IsGamePacketAvailable(uint32_t* size, int32_t channel)
{
    ISteamServices* s = Running();
    // Without running services this returns false and leaves `size` untouched.
    return s && s->IsPacketAvailable(size, channel);
}

bool Net_ReadGamePacket(void* dest, uint32_t capacity, uint32_t* size, uint64_t* sender, int32_t channel)
{
    if (g_SteamNetwork)
        return g_SteamNetwork->ReadPacket(dest, capacity, size, sender, channel);
    ISteamServices* s = Running();
    return s && s->ReadPacket(dest, capacity, size, sender, channel);
}

uint64_t Net_GetCurrentLobbyId()
{
    return g_SteamNetwork ? g_SteamNetwork->lobbyId : 0;
}
