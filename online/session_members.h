// What every part of the session protocol shares besides the member records themselves
// (match/state/online_session.h): the session's globals of this machine, the tests on user ids,
// finding the member a packet came from, sending one packet to every connected member, and
// reading the player's own online record (level, games, wins) from the statistics.
#pragma once

#include <cstdint>

#include "match/state/online_session.h"

extern uint64_t g_LobbyId;        // the current room's lobby, 0 for none
extern uint16_t g_JoinAttempt;    // client: the current join attempt, echoed by the host's reply
extern uint32_t g_AuthTicket;     // client: the ticket sent with the join request, 0 none
extern uint8_t g_RoomIsPrivate;   // the room has a password
extern uint8_t g_OnlineRecordRead; // the three statistics below were read
extern int32_t g_OnlineLevel;     // statistic 3: the local player's level as the members see it
extern int32_t g_OnlineGames;     // statistic 5: online games played
extern int32_t g_OnlineWins;      // statistic 6: online games won

bool Net_IsOtherSteamId(uint64_t a, uint64_t b);
// A well-formed id: account type and universe in range; an individual account needs a non-zero
// account number and an instance of at most 4, a clan a non-zero account and instance 0, a game
// server a non-zero account.
bool Net_IsValidSteamId(uint64_t id);
// The slot id (record i: i below 4, else i + 50) of the first record holding the sender, the
// local one skipped; -1 when none does (and for 0, which free records hold). The record's state
// is not looked at.
int Net_FindMemberBySender(uint64_t sender);
// The same bytes to every connected record (state 1 or 2) but the local one and the excluded
// user (0 excludes nobody), in record order, each send logged with the member's name as an
// argument (never as the format). Failures are not reported.
void Net_BroadcastPacket(const void* data, int32_t size, int32_t sendType, int32_t channel, uint64_t excluded);
// Reads statistics 3, 5 and 6 into g_OnlineLevel, g_OnlineGames and g_OnlineWins: the first that
// cannot be read (negative) stores 0, leaves the later ones and answers false; all three read set
// g_OnlineRecordRead. False at once while the services are not available.
bool Room_ReadOnlineRecord();
// The session closed: every record free, no host, no lobby, no ticket, the record to be read again.
void Net_ResetSessionGlobals();
