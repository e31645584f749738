// The seat messages of a running match: a spectator's request for a computer player's seat
// (24 bytes to the host on channel 30) and the host's answer (6 bytes on channel 31: the seat
// given to a member, or 0xFFFF to the requester when it was refused).
#pragma once

#include <array>
#include <cstdint>

constexpr int32_t kSeatRequestChannel = 30;
constexpr int32_t kSeatAnswerChannel = 31;
constexpr uint32_t kSeatRequestBytes = 24;
constexpr uint32_t kSeatAnswerBytes = 6;
constexpr uint16_t kSeatRefused = 0xFFFF;

using SSeatRequestMessage = std::array<uint8_t, kSeatRequestBytes>;
using SSeatAnswerMessage = std::array<uint8_t, kSeatAnswerBytes>;

// The requester's slot id (a spectator's from 50), the session, nine flags of 1, two zero bytes.
SSeatRequestMessage Net_MakeSeatRequest(int slot, uint16_t session);
SSeatAnswerMessage Net_MakeSeatAnswer(int memberSlot, uint16_t seat, uint16_t session);

// The host reads the spectators' requests into the online notice (kind 12; sound 10): only from
// the member the request names, of this session, while the member waits in state 2 and no other
// notice is pending (a request that comes while one is pending waits on the channel). A client
// reads the host's answers: a refusal raises notice 4 and stamps the local member's last request;
// a seat 0..3 records the member taking it over, adds the chat line, clears the notice and plays
// sound 20. Answers not from the host of this session, or naming no seat or member, are dropped.
// Both name their member by its slot id (Net_MemberRecordOfPeerSlot): under 4..53, or a record
// past the table, a request or an answer is dropped, logged once.
void Net_ReceiveSeatMessages();
