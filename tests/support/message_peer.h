// A scripted peer that speaks the in-match messages: another machine of an online match on the
// embedded platform backend, building and reading its packets with the game's own message codec
// (header stamping, transport channels), so a test can send a client's message to the host and
// read what the host sends or relays.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match/state/game_messages.h"

class CScriptedPeer;

namespace testsupport {

class CMessagePeer {
public:
    // Signs the peer in on the running embedded core (tests/support/test_steam.h starts it).
    CMessagePeer(uint32_t account, const std::string& persona);
    ~CMessagePeer();

    uint64_t Id() const;
    // Stamps the packet with the session and sequence and sends it to `to` on the transport
    // channel of message channel n sent by sender index s.
    bool Send(uint64_t to, SGamePacket packet, int senderIndex, int channel, uint16_t session, uint16_t sequence);
    // Any raw bytes on a transport channel (a packet of the wrong size).
    bool SendRaw(uint64_t to, const std::vector<uint8_t>& bytes, int32_t transportChannel);
    // The next packet on the transport channel of message channel n from sender index s.
    bool Receive(int senderIndex, int channel, SGamePacket& out, uint64_t* from = nullptr);
    // The next raw packet on a transport channel, whatever its size.
    bool ReceiveRaw(int32_t transportChannel, std::vector<uint8_t>& bytes);

private:
    std::unique_ptr<CScriptedPeer> m_Peer;
};

} // namespace testsupport
