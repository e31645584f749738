// Stand-in for what the winner sequence asks of the room, until it is built (docs/stubs.md): the
// room's member-count handler. The lobby's member-count hook is the transport object's
// (g_SteamNetwork->lobby, online/steam/steam_network.h); the session's own records are
// match/state/online_session.h.
#pragma once

// The room's own member-count handler (nothing in the stand-in).
void Net_OnRoomMemberCountChanged(int memberCount);
// Compares the session's playing members with the lobby's (online/match_members.cpp).
void Net_OnLobbyMembersChanged(int memberCount);
