// Joining a room chosen on the lobby list: the room's states 360 (enter the lobby and send the
// join request to its host), 361 (wait for the host's reply), 365 (wrong password, then the
// password prompt again), 3630 (a failure closes the session) and 363 (the failure dialog, with
// retry and cancel). An accepted reply builds the room from the host's blocks and goes on to the
// member's page (420, then 600).
#pragma once

#include <array>
#include <cstdint>

constexpr int32_t kJoinHeaderBytes = 144;
constexpr int32_t kJoinReplyWaitUpdates = 2000;
constexpr int32_t kWrongPasswordUpdates = 200;

// The failure kinds the dialog shows (g_Room.joinError).
enum EJoinFailure : int32_t {
    JoinFailConnect = 1,
    JoinFailFull = 3,
    JoinFailAlreadyMember = 4,
    JoinFailHostNewer = 5,
    JoinFailHostOlder = 6,
    JoinFailBanned = 7,
    JoinFailHostBanned = 8,
    JoinFailTicket = 9,
};

// The per-update handler of states 360, 361, 363, 365 and 3630.
void Room_UpdateJoining();
// The join request's leading block for the lobby: version, a new attempt number (also the
// session's), lobby, the save's name, the typed password, the online record, unit, looks, pet.
std::array<uint8_t, kJoinHeaderBytes> LobbyJoin_BuildRequestHeader(uint64_t lobbyId);
// A ticket into the 1,024 bytes with its length after them; its handle, 0 when none was made
// (an empty ticket is cancelled).
uint32_t LobbyJoin_GetAuthTicket(uint8_t (&ticket)[1028]);
bool Net_IsSameSteamId(uint64_t a, uint64_t b);
// The failure kind of a refusal from the host: its version, then its result.
int32_t LobbyJoin_FailureOfReply(int32_t version, int32_t result);
