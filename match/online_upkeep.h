// The upkeep of an online match that the match scene runs besides the turn flow: polling the
// session (every 100 ms the join requests, member joins and seat messages; every second the lobby
// data the lobby's owner keeps), the pending online notice (its end, the wait for members who
// load the match, the host's accept and refuse of a spectator's seat request), the member poll at
// the chapter start, leaving a match whose turns keep being auto-played and the heartbeat.
//
// Notice kinds: 1 a player left, 2 and 3 a connection was lost, 4 this spectator's request was
// refused, 5 no seat is free for it, 10 waiting for members to load, 11 this spectator asked for
// a seat, 12 (host) a spectator asks for a seat. 1, 2, 3 and 10 hold the turn flow.
#pragma once

#include <cstdint>
#include <vector>

// Hover ids of the host's seat-request notice.
constexpr int32_t kHoverAcceptSeat = 1011;
constexpr int32_t kHoverRefuseSeat = 1012;
// How long (ms since the local member was last heard) a notice of kinds 1..9 stays, and how long
// the wait for loading members lasts, on the host and on a client.
constexpr uint64_t kNoticeEndHostMs = 5500;
constexpr uint64_t kNoticeEndClientMs = 5000;
constexpr uint64_t kLoadWaitHostMs = 10500;
constexpr uint64_t kLoadWaitClientMs = 10000;
// The accept and refuse buttons react only once the request is older than this many updates.
constexpr int32_t kSeatButtonsDelayUpdates = 1000;
constexpr int32_t kAutoTurnsBeforeLeaving = 3;

// The time stamps of the polling (also kept by the match's tallies) and, for the pending notice,
// the local member's last-heard time when the notice was first handled: the notice ends by that
// stamp, so the heartbeat that refreshes the local record meanwhile does not keep it up.
struct SOnlineUpkeep {
    int32_t noticeKind = 0;
    uint64_t noticeHeardStamp = 0;
    std::vector<int32_t> loadedMembers; // records that confirmed their load during notice 10
};
extern SOnlineUpkeep g_OnlineUpkeep;

// Step 7 of the match scene: the polling of an online match (nothing offline).
void Match_PollOnlineSession();
// Step 8: the pending notice's handling (the caller runs it while a notice is pending and the
// winner sequence is not running).
void Match_UpdateOnlineNotice();
// Ends the pending notice: kind 0, every member heard now.
void Match_EndOnlineNotice();
// The seat the host gives the member of the notice: a computer seat not being taken over, the
// member's own old seat first, else a shuffled pick of the seats that never had a member, else
// any; -1 when no seat can be given.
int Match_ChooseTakeoverSeat(uint64_t memberSteamId);
// The host's answers to the pending seat request (the buttons call them).
void Match_AcceptSeatRequest();
void Match_RefuseSeatRequest();
// The chapter start's poll of the members who joined the running match: true when a member was
// counted (the notice of kind 10 is raised and the chapter start waits for this update).
bool Match_PollMembersAtChapterStart();
// Whether the match is to be left because the local player's turns were auto-played three times.
bool Match_ShouldLeaveForInactivity();
// Step 11: the heartbeat every 500 ms or more, unless the update decided to leave.
void Match_RunOnlineHeartbeat(bool leaving);
