// Stand-ins for what the match set-up and the winner sequence ask of online play, until it is
// built (docs/stubs.md): the lobby's member-count callback and the room's member-count handler.
// The session's own records are match/state/online_session.h.
#pragma once

using LobbyMemberCountCallback = void (*)(int memberCount);
struct CQZASteamLobby {
    LobbyMemberCountCallback memberCountCallback = nullptr;
    void SetMemberCountCallback(LobbyMemberCountCallback callback) { memberCountCallback = callback; }
};
extern CQZASteamLobby g_SteamLobby;
// The room's own member-count handler (nothing in the stand-in).
void Net_OnRoomMemberCountChanged(int memberCount);
// Compares the session's playing members with the lobby's (online/match_members.cpp).
void Net_OnLobbyMembersChanged(int memberCount);
