// The online session a match runs in: its lobby members (records 0..3 the seats, 4 up the
// spectators), the host's record and user id, the session's id, the one before it and the one
// announced for the next match, the match's pending online notice, and the check every reader of
// a member's packet makes of its sender. The match's online upkeep, the session protocol
// (online/) and the room read and write them. Offline there are no members; until the room's
// lobby is built nothing adds any (docs/stubs.md).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "database/unit_look.h"

struct SLobbyMember {
    uint64_t steamId = 0;
    std::string name;  // the persona name
    uint8_t nameCode[10] = {};
    int32_t level = 0, onlineGames = 0, onlineWins = 0;
    int32_t state = 0; // 0 none, 1 playing, 2 joining into a player slot
    uint64_t lastHeardTime = 0;
    // From when the member's waiting in the room counts: its join, its last "ready" and the
    // host's last change of the room's settings.
    uint64_t idleSince = 0;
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
// Client: the next session's id the host announced, taken when the match is left; 0 none.
extern uint16_t g_PendingSessionId;
extern SOnlineMatchNotice g_OnlineMatchNotice;
// Set while the room's match runs; the result broadcast clears it.
extern uint8_t g_RoomInMatch;

void Net_ClearOnlineMatchNotice(SOnlineMatchNotice& notice);

// Whether a received game packet comes from whom it must: never this machine's own user; on the
// host, the member in the expected slot (s, or s - 50 for a spectator slot); on a client, the
// host; and only of the current session.
bool Net_IsValidSessionPacket(uint64_t sender, int slot, uint16_t sessionId);
