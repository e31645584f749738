/*
 * Carries the match's packets through g_SteamNetwork when that object exists, and otherwise
 * straight through the platform services if they are running. The availability query asks the
 * services directly in both cases. The lobby id and the join checks have no such second path:
 * without the object they report 0 or false, or do nothing.
 */
#include "online/steam/game_packet_transport.h"

#include "online/steam/steam_network.h"
#include "online/steam/steam_services.h"

namespace {

// Passed with each send on both paths.
constexpr int32_t kReliable = 2;

ISteamServices* Running()
{
    ISteamServices* s = Net_GetSteamServices();
    return s && s->IsRunning() ? s : nullptr;
}

} // namespace

bool Net_SendGamePacket(uint64_t peer, const void* data, uint32_t size, int32_t channel)
{
    if (g_SteamNetwork)
        return g_SteamNetwork->SendPacket(peer, data, size, kReliable, channel);
    ISteamServices* s = Running();
    return s && s->SendPacket(peer, data, size, kReliable, channel);
}

bool Net_IsGamePacketAvailable(uint32_t* size, int32_t channel)
{
    ISteamServices* s = Running();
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

bool Net_BeginJoinAuth(const uint8_t (&ticket)[1028], uint64_t peer, uint64_t now)
{
    if (!g_SteamNetwork)
        return false;
    // BeginPeerAuth's own outcome is not looked at here: a list that has grown is the sign that a
    // check was started.
    const size_t before = g_SteamNetwork->peerAuths.size();
    g_SteamNetwork->BeginPeerAuth(ticket, peer, now);
    return g_SteamNetwork->peerAuths.size() > before;
}

bool Net_NextDecidedJoinAuth(uint64_t now, uint64_t* peer, int32_t* answer)
{
    // peer and answer are written only when true is returned; otherwise the caller's variables
    // keep their values.
    const SPeerAuth* decided = g_SteamNetwork ? g_SteamNetwork->NextDecidedPeerAuth(now) : nullptr;
    if (!decided)
        return false;
    *peer = decided->peer;
    *answer = decided->authResult;
    return true;
}

void Net_RemoveJoinAuth(uint64_t peer)
{
    if (g_SteamNetwork)
        g_SteamNetwork->RemovePeerAuth(peer);
}

void Net_MarkPlayedWith(uint64_t peer)
{
    Net_SetPlayedWith(peer);
}
