// Stand-ins for what the match set-up and the turn flow ask of online play, until it is built
// (docs/stubs.md): the lobby members, the session and host, the online notice, the lobby's
// member-count callback, the seat takeover, the snapshot parts of a resumed match, the load
// message and the chat's layout. Offline (the only way the stand-in runs) there are no members,
// nothing is sent and no snapshot arrives.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "match/unit_look.h"

struct SLobbyMember {
    uint64_t steamId = 0;
    std::string name;  // the persona name
    uint8_t nameCode[10] = {};
    int32_t level = 0, onlineGames = 0, onlineWins = 0;
    int32_t state = 0; // 0 none, 1 playing, 2 joining into a player slot
    uint64_t lastHeardTime = 0;
    uint64_t lastRequestTime = 0;
    uint8_t inMatch = 0;
    uint8_t loadFlags[2] = {0, 0}; // snapshot sent (match messages relayed to it), load confirmed
    int32_t statValue = 0;
    int32_t unitId = 0;
    SUnitLook looks[2];
    int32_t petId = -1;
    // Host only: the join reply last sent to this member (its byte 4 carries the join result).
    std::array<uint8_t, 1064> lastReply = {};
};

// The pending online notice of the match (kind 0: none), 48 bytes with the request behind it.
struct SOnlineMatchNotice {
    int32_t kind = 0;
    int32_t member = 0;
    int32_t updatesSinceRaised = 0;
    uint8_t request[36] = {};
};

extern std::vector<SLobbyMember> g_LobbyMembers;
extern int32_t g_HostMemberIndex;
extern uint64_t g_HostSteamId;
extern uint16_t g_SessionId;
extern uint16_t g_PrevSessionId;
extern SOnlineMatchNotice g_OnlineMatchNotice;

void Net_ClearOnlineMatchNotice(SOnlineMatchNotice& notice);

using LobbyMemberCountCallback = void (*)(int memberCount);
struct CQZASteamLobby {
    LobbyMemberCountCallback memberCountCallback = nullptr;
    void SetMemberCountCallback(LobbyMemberCountCallback callback) { memberCountCallback = callback; }
};
extern CQZASteamLobby g_SteamLobby;
// Set while the room's match runs; the result broadcast clears it.
extern uint8_t g_RoomInMatch;
// The room's own member-count handler (nothing in the stand-in).
void Net_OnRoomMemberCountChanged(int memberCount);
// Compares the session's playing members with the lobby's (nothing in the stand-in).
void Net_OnLobbyMembersChanged(int memberCount);

