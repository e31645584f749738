#include "online/steam/session_packets.h"

#include "match/state/online_session.h"
#include "online/steam/steam_services.h"
#include "shell/match_state.h"

uint64_t Net_GetLocalSteamId()
{
    ISteamServices* s = Net_GetSteamMatchmaking();
    return s && s->IsRunning() ? s->GetUserId() : 0;
}

bool Net_IsValidSessionPacket(uint64_t sender, int slot, uint16_t sessionId)
{
    if (sender == 0 || sender == Net_GetLocalSteamId())
        return false;
    if (g_IsMatchHost) {
        const int member = slot >= 50 ? slot - 50 : slot;
        if (member < 0 || size_t(member) >= g_LobbyMembers.size())
            return false;
        if (g_LobbyMembers[size_t(member)].steamId != sender)
            return false;
    } else if (sender != g_HostSteamId) {
        return false;
    }
    return sessionId == g_SessionId;
}
