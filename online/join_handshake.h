// The host's side of joining a running match: a member's join request (channel 23) is checked
// (size, version, lobby, password, a free spectator record, a level and pet a game sends), its
// authentication ticket handed to the transport, and once the authentication has answered (or
// 5000 ms passed) the member's record is filled and the join reply (channel 24) sent; the other
// members hear of the new member (channel 26). The room's joins (kind 1) take a free seat (or a
// spectator record) the same way, and their reply carries the room's player slots.
//
// Join request (1176 bytes): 0 u16 version 2226, 2 u16 attempt, 8 u64 lobby, 16 name code (10),
// 26 password (82, zero-terminated), 108 i16 level, 110 u16 games, 112 u16 wins, 116 u16 unit,
// 118 and 128 the two looks packed, 140 i32 pet, 144 the ticket (1024 bytes), 1168 u32 its length.
// Join reply (1064 bytes): 0 u16 version, 2 u16 attempt, 4 result, 8 the room settings (450),
// 464 the player slots (584), 1048 four i32 display positions (in a match).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "online/room_settings_block.h"

constexpr int32_t kJoinRequestChannel = 23;
constexpr int32_t kJoinReplyChannel = 24;
constexpr uint32_t kJoinRequestBytes = 1176;
constexpr uint32_t kJoinReplyBytes = 1064;
constexpr uint16_t kJoinVersion = 2226;

// The online room's password, empty for none: a join request must carry it (the room's record
// holds it as its lobbyPassword).
extern std::string g_LobbyPassword;
// The room's match is under way (the deck phase has begun) is g_RoomLink.matchUnderWay
// (online/room_messages.h): a joiner then gets no seat.

// The password as a join request carries it: at most 80 bytes, cut before a partial code point.
// The joiner sends it so and the host compares it so with its own.
std::string Net_CutJoinPassword(const std::string& password);

// Join results, as the joiner shows them.
enum EJoinResult : uint8_t {
    JoinAccepted = 0,
    JoinMalformed = 1,
    JoinWrongLobbyOrPassword = 2,
    JoinNoRoom = 3,
    JoinAlreadyMember = 4,
    JoinVersionOlder = 5,
    JoinVersionNewer = 6,
    JoinBanned = 7,
    JoinHostBanned = 8,
    JoinBadTicket = 9,
};

// The host's handling: kind 1 in the room (every frame), kind 2 while a match runs (every 100 ms
// or more). Finishes the joins whose authentication has answered, then serves at most one
// waiting request.
void Net_HandleJoinRequests(int kind);
// Completes the first join whose authentication answered or timed out.
void Net_FinishJoinAuthentications(int kind);
// Forgets the joins still waiting for their authentication and ends their checks (the session
// that heard them closed).
void Net_ForgetPendingJoins();
// Fills the accepted joiner's reply, sends it and announces the member; a refusal decided by the
// authentication is sent and the record freed.
void Net_SendJoinReply(int record, int kind);
// The first spectator record (4 on) free for the joiner: -1 when the joiner already holds a
// record, -2 when every spectator record is taken.
int Net_FindFreeSpectatorSlot(uint64_t steamId);
// The room's record for a joiner: -1 when a connected record already holds it; outside the deck
// phase the first player record nobody plays (controller kind 0); otherwise, or when every seat
// is played, the first record from 4 on that is not connected; -2 when there is none.
int Net_ChooseRoomSlot(uint64_t steamId);
// The display position (turn slot) of each of records 0..3 that exists, else 0.
std::array<int32_t, 4> Net_GetPlayerDisplayPositions();
