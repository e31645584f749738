// The members of a running online match: their 64-byte info records, the heartbeat on channel 32
// that keeps them, dropping the silent and the departed (a dropped player's seat goes to a
// computer), freeing a member's record and the lobby data the lobby's owner keeps up to date.
//
// Records 0..3 of g_LobbyMembers belong to the four seats, 4 up to spectators; a slot id names
// a record as its index (seats) or its index + 50 (spectators). Times are g_FrameTickCount
// milliseconds, compared as unsigned differences (a stamp ahead of the clock counts as old).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "match/state/online_session.h"
#include "online/chat.h"

constexpr int32_t kMemberJoinedChannel = 26;
constexpr int32_t kLoadedChannel = 28;
constexpr int32_t kMemberInfoChannel = 29;
constexpr int32_t kHeartbeatChannel = 32;
constexpr uint32_t kMemberInfoBytes = 64;
constexpr uint32_t kMemberInfoMessageBytes = 72;
constexpr uint32_t kHeartbeatBytes = 8;
constexpr uint64_t kHeartbeatIntervalMs = 5000;
constexpr uint64_t kMemberSilenceLimitMs = 30000;
constexpr int16_t kDropLostConnection = -1;
constexpr int16_t kDropLeftLobby = 7;
// Host to members: the next match's session id (tag: the old id, value: the new one).
constexpr int16_t kSessionChangeKind = 6;

using SMemberInfo = std::array<uint8_t, kMemberInfoBytes>;

// One waiting packet of a channel: Read when it had the expected size (0: any size) and was read
// into out; Dropped when it had another size and was read and thrown away; None when nothing
// waits.
enum class ENetRead { None, Dropped, Read };
ENetRead Net_ReadChannelPacket(int32_t channel, uint32_t expected, std::vector<uint8_t>& out, uint64_t& sender);

// The record index a slot id names (slot - 50 from 50 up); -1 when it names no record.
int Net_MemberRecordOfSlot(int slot);
// The record a slot id that a peer sent names: a seat's id (0..3) its record, a spectator's id
// (54 up: its record, 4 up, + 50) that record; -1 for a record past the table and for 4..53,
// which no member's id is.
int Net_MemberRecordOfPeerSlot(int slot);
// The slot id of record i: i for a seat, i + 50 for a spectator.
int Net_SlotOfMemberRecord(int record);
// This machine's own record, or null.
SLobbyMember* Net_GetLocalMember();

SMemberInfo Net_PackMemberInfo(int record, const SLobbyMember& member);
// Applies a block from the host to the record it names. Refused (false, nothing changed, logged
// once): a record index outside the table, a state other than 0..2, a block that would change the
// Steam id of this machine's own record, or a level or pet that Net_FindMemberProfileFault
// refuses. The member's profile is repaired as a join's is.
bool Net_ApplyMemberInfo(const SMemberInfo& block);
// What refuses a member's level and pet as a peer sent them, or null: a level below 0 (a game
// sends 0 for a statistic it cannot read), a pet that is neither -1 (none) nor one of the pet
// table (a game sends only a pet it owns).
const char* Net_FindMemberProfileFault(int32_t level, int32_t petId);
// What a peer may have sent wrong and a sane peer could still send, repaired (logged): a level
// above kMaxPlayerLevel (a statistic the game stops raising there) becomes that level, a unit
// that may not be played 100, look values the unit may not use their defaults (colour 0, hair
// -1, hat -1, outfit 0).
void Net_RepairMemberProfile(SLobbyMember& member);
// The unit's two looks with every value the unit may not use at its default (colour 0, hair -1,
// hat -1, outfit 0).
void Net_RepairUnitLooks(int32_t unitId, SUnitLook (&looks)[2]);
// The 72-byte message: session id, six zero bytes, the block.
std::vector<uint8_t> Net_MakeMemberInfoMessage(int record);
// Sends member r's info message to every other connected member (state 1 or 2) but the local
// one; false when a send failed.
bool Net_SendMemberInfoToMembers(int record);

// Client: the host's member-joined messages (channel 26) of this session applied.
void Net_ReceiveMemberJoined();

// One channel-32 message: kind (the sender's phase, -2 auto-play, -1 and 7 drops), slot, session
// tag, value.
std::array<uint8_t, kHeartbeatBytes> Net_MakeHeartbeat(int16_t kind, int16_t slot, uint16_t tag, uint16_t value);
// Host: to every remote human seat and every spectator in state 2, skipping the record the slot
// names unless it is the local one; client: to the host. When the slot is the local one, the
// local record's last-heard time becomes now.
void Net_SendHeartbeat(int16_t kind, int16_t slot);
// The heartbeat of a match, run every 500 ms or more by the match upkeep: its own every 5000 ms,
// the peers' heard, members silent for 30000 ms dropped (host), drops the host announces applied
// (client).
void Net_UpdateMatchHeartbeat();
// Drops a member (kind -1 lost connection, 7 left the lobby): the chat line; a spectator's record
// is freed, a player's seat goes to a computer; the host tells the others.
void Net_DropMember(int slot, int16_t kind);
// A dropped member's seat played by a computer: kind 3 on the host, 4 on a client.
void Net_MakePlayerComputer(int record);
// Frees a member: a seat's player becomes an empty seat, the record a free record.
void Room_FreeMemberSlot(int slot);
// The lobby member-count callback while a match runs: the connected members no longer in the
// lobby are dropped (on the host; a client only for the host's record).
void Net_OnLobbyMembersChanged(int memberCount);

// Whether this machine's user owns the current lobby.
bool Net_IsLobbyOwner();
// The lobby owner's upkeep: the key "players" (the connected players, and the spectators in
// brackets when there are any: "3 (1)"), and "hostid" (the host's id) with the lobby's
// ownership handed to the game host while it is in the lobby; the second does nothing unless
// this machine owns the lobby.
void Net_WriteLobbyPlayerCount();
void Net_SyncLobbyOwnerWithHost();

// Set when the host gave this machine's member a seat to take over.
extern uint8_t g_LocalTakingOverSeat;
