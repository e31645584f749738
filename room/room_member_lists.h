// The two lists the room starts afresh when it enters a mode: the online session's members
// (g_LobbyMembers) and the match's player records (g_Players).
#pragma once

#include "match/state/online_session.h"

// A fresh member: every number, stamp, flag and byte zero, the persona name empty, both looks the
// default look, pet -1.
void Room_InitMember(SLobbyMember& member);
// Back into the fresh state (the persona name emptied in place).
void Room_ResetMember(SLobbyMember& member);
void Room_CopyMember(SLobbyMember& to, const SLobbyMember& from);
void Room_DestroyMember(SLobbyMember& member);
// The member list becomes n fresh records; the old ones are destroyed after.
void Room_ResetMemberList(int n);
void Room_ClearMemberList();
// Every player record releases its graphics and goes; then n fresh records. True.
bool Room_ResetPlayerRecords(int n);
