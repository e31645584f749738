/*
 * Writes the online globals directly, so that match code finds a session without a lobby having
 * been joined. StartOnlineSession switches the session on and EndOnlineSession clears it; between
 * them the other functions fill the lobby records and send the first packet to a peer.
 * HostSessionWithPeer does not set g_OnlineSession itself, so StartOnlineSession is still needed
 * for that.
 */
#include "tests/support/online_session.h"

#include <variant>

#include "match/state/match_globals.h"
#include "match/state/online_session.h"
#include "online/steam/steam_services.h"
#include "platform/steam/scripted_peer.h"
#include "shell/base/frame_globals.h"
#include "match/state/match_state.h"

namespace testsupport {

namespace {

void (*s_ChatReset)() = nullptr;

} // namespace

void SetChatReset(void (*reset)())
{
    s_ChatReset = reset;
}

void StartOnlineSession(uint16_t session)
{
    g_OnlineSession = true;
    g_SessionId = session;
    g_FrameTickCount = 100000;
    g_OnlineMatchNotice = SOnlineMatchNotice();
    if (s_ChatReset)
        s_ChatReset();
}

void EndOnlineSession()
{
    // The session id, the frame clock and the chat reset keep their values here; the next
    // StartOnlineSession sets the first two again.
    g_LobbyMembers.clear();
    g_OnlineSession = false;
    g_IsMatchHost = 1;
    g_HostMemberIndex = -1;
    g_HostSteamId = 0;
}

void AcceptPeerSession(uint64_t peerId)
{
    const uint8_t hello = 0;
    Net_GetSteamServices()->SendPacket(peerId, &hello, 1, SteamSendReliable, 1000);
}

void HostSessionWithPeer(uint16_t session, uint64_t peerId)
{
    g_SessionId = session;
    g_IsMatchHost = 1;
    g_HostMemberIndex = 0;
    g_LobbyMembers.resize(2);
    g_LobbyMembers[0].steamId = Net_GetSteamServices()->GetUserId();
    g_LobbyMembers[1].steamId = peerId;
    AcceptPeerSession(peerId);
}

uint64_t CreateTestLobby(CScriptedPeer& creator)
{
    creator.Services().CreateLobby(SteamLobbyPublic, 8);
    creator.Pump();
    // Stays 0 when no creation event is among the peer's events; with several, the last one
    // counts.
    uint64_t lobby = 0;
    for (const SSteamEvent& e : creator.Events())
        if (const auto* c = std::get_if<SSteamLobbyCreated>(&e))
            lobby = c->lobby;
    return lobby;
}

void SetLobbyMember(int record, uint64_t id, int state)
{
    // The record must exist already, because indexing does not grow the list.
    g_LobbyMembers[size_t(record)].steamId = id;
    g_LobbyMembers[size_t(record)].state = state;
}

void StartLockStepSession(bool host, uint16_t session, uint64_t hostId, uint64_t spectatorId)
{
    g_OnlineSession = true;
    g_IsMatchHost = host ? 1 : 0;
    g_SessionId = session;
    g_HostMemberIndex = 0;
    g_HostSteamId = hostId;
    g_LocalPlayer = host ? 0 : 54;
    // assign replaces all eight records, so nothing of an earlier session stays in those not set
    // below.
    g_LobbyMembers.assign(8, SLobbyMember());
    SetLobbyMember(0, hostId, 1);
    SetLobbyMember(4, spectatorId, 2);
}

} // namespace testsupport
