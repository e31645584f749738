/*
 * Asks the matchmaking services anew on each call; nothing is cached.
 */
#include "online/steam/session_packets.h"

#include "online/steam/steam_services.h"

uint64_t Net_GetLocalSteamId()
{
    ISteamServices* s = Net_GetSteamMatchmaking();
    return s && s->IsRunning() ? s->GetUserId() : 0;
}
