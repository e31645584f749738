// Stand-ins for the online match's session services that leaving the match calls, until online
// play provides them (docs/stubs.md): the room's count of online matches, the session id waiting
// to be taken and the match statistics report (counted). (The end of the session and the room
// made ready after a match are the room's: room/room_session_lifecycle.h.)
#pragma once

#include <cstdint>

#include "online/session_members.h"

extern int32_t g_OnlineMatchCount;   // matches played in the online room
extern uint16_t g_PendingSessionId;  // 0: none
extern int32_t g_OnlineStatsReports;

// Counted only: the online games played and won are raised once, by the results' score
// (Results_ComputeScore), never here.
void Match_ReportOnlineMatchStats();
