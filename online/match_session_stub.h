// Stand-ins for the online match's session services that leaving the match calls, until online
// play provides them (docs/stubs.md): the room's count of online matches, the session id waiting
// to be taken, the end of the match session with its reason, the room's restored setup and the
// match statistics report. Each call is counted and its last reason kept. Also the room values the
// results' score reads: the local level, the room's password flag, the remote humans and the
// sums an online match keeps of them chapter by chapter.
#pragma once

#include <cstdint>

#include "online/session_members.h"

extern int32_t g_OnlineMatchCount;   // matches played in the online room
extern uint16_t g_PendingSessionId;  // 0: none
extern int32_t g_EndMatchSessionReason; // the last reason given, -1 none
extern int32_t g_RoomSetupRestores;
extern int32_t g_OnlineStatsReports;

// Leaves an online match for the room with the reason dialog (reasons 3, 4 and 5).
void Net_EndMatchSession(bool host, int32_t flag, int32_t reason);
void Net_RestoreRoomSetup();
// Counted only: the online games played and won are raised once, by the results' score
// (Results_ComputeScore), never here.
void Match_ReportOnlineMatchStats();

extern int32_t g_RemoteHumanCount; // remote human players in the match now
// Kept by an online match: the remote humans at its start, and at every chapter start the sum of
// the remote humans and of their levels.
extern int32_t g_MatchRemoteHumansAtStart;
extern int32_t g_MatchRemoteHumanSum;
extern int32_t g_MatchRemoteLevelSum;
