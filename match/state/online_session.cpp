/*
 * Defines the globals that describe the current online session and the sender check that reads
 * them together with the host flag.
 */
#include "match/state/online_session.h"

#include "online/steam/session_packets.h"
#include "match/state/match_state.h"

std::vector<SLobbyMember> g_LobbyMembers;
int32_t g_HostMemberIndex = -1;
uint64_t g_HostSteamId = 0;
uint16_t g_SessionId = 0;
uint16_t g_PrevSessionId = 0;
uint16_t g_PendingSessionId = 0;
uint8_t g_RoomInMatch = 0;
SOnlineMatchNotice g_OnlineMatchNotice;

void Net_ClearOnlineMatchNotice(SOnlineMatchNotice& notice)
{
    notice = SOnlineMatchNotice();
}

bool Net_IsValidSessionPacket(uint64_t sender, int slot, uint16_t sessionId)
{
    // Id 0 is refused first: while g_HostSteamId is still 0, a client would otherwise accept it as
    // the host.
    if (sender == 0 || sender == Net_GetLocalSteamId())
        return false;
    if (g_IsMatchHost) {
        // Slot 52 tests record 2; the range check must precede the list access.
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
