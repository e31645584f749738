// The online globals of a match test: this machine's session, its lobby records, the peers whose
// sessions it accepts, and putting all of it back as it is offline.
#pragma once

#include <cstdint>

class CScriptedPeer;

namespace testsupport {

// An online session with id `session`: the frame clock at 100 s, no match notice, no chat line
// (the chat is online/'s: its programs name the reset that empties it, SetChatReset).
void StartOnlineSession(uint16_t session);
// What StartOnlineSession calls to empty the chat's system lines (nullptr: none, below online/).
void SetChatReset(void (*reset)());
// Back offline: no lobby records, this machine its own host, no host member or host id.
void EndOnlineSession();
// Accepts the peer's session: the first packet this machine sends it (one zero byte, reliable).
void AcceptPeerSession(uint64_t peerId);
// This machine hosts session `session` as lobby member 0, with the peer as member 1, whose
// session it accepts: where a test of what a peer sends the host begins.
void HostSessionWithPeer(uint16_t session, uint64_t peerId);
// The public lobby of eight that `creator` makes, once its creation has arrived.
uint64_t CreateTestLobby(CScriptedPeer& creator);
// Lobby record `record` holds member `id` in `state`.
void SetLobbyMember(int record, uint64_t id, int state);
// A lock-step run's session on either machine: the host (member 0) plays seat 0, the spectator
// waits in record 4 (slot 54); this machine is the host or that spectator.
void StartLockStepSession(bool host, uint16_t session, uint64_t hostId, uint64_t spectatorId);

} // namespace testsupport
