/*
 * Puts the game's packet stamping and channel mapping on top of a scripted peer. Send and Receive
 * turn a sender index and message channel into a transport channel through Match_TransportChannel,
 * while the raw pair takes the transport channel as given. Both receiving methods pump the peer
 * before they look for a packet.
 */
#include "tests/support/message_peer.h"

#include <algorithm>

#include "platform/steam/scripted_peer.h"
#include "platform/steam/steam_test_hooks.h"

namespace testsupport {

CMessagePeer::CMessagePeer(uint32_t account, const std::string& persona)
    : m_Peer(std::make_unique<CScriptedPeer>(*SteamTest_Core(), account, persona))
{
}

CMessagePeer::~CMessagePeer() = default;

uint64_t CMessagePeer::Id() const
{
    return m_Peer->Id();
}

bool CMessagePeer::Send(uint64_t to, SGamePacket packet, int senderIndex, int channel, uint16_t session,
                        uint16_t sequence)
{
    // The packet came by value, so the stamp goes into this copy and the caller can send the same
    // packet again with another sequence.
    Match_StampGameMessage(packet, session, sequence);
    return m_Peer->Send(to, std::vector<uint8_t>(packet.begin(), packet.end()),
                        Match_TransportChannel(senderIndex, channel));
}

bool CMessagePeer::SendRaw(uint64_t to, const std::vector<uint8_t>& bytes, int32_t transportChannel)
{
    return m_Peer->Send(to, bytes, transportChannel);
}

bool CMessagePeer::Receive(int senderIndex, int channel, SGamePacket& out, uint64_t* from)
{
    m_Peer->Pump();
    std::vector<uint8_t> bytes;
    SteamId sender = 0;
    if (!m_Peer->Receive(Match_TransportChannel(senderIndex, channel), &bytes, &sender))
        return false;
    // A packet of another size gives the same false as no packet at all, and leaves out and from
    // untouched.
    if (bytes.size() != out.size())
        return false;
    std::copy(bytes.begin(), bytes.end(), out.begin());
    if (from)
        *from = sender;
    return true;
}

bool CMessagePeer::ReceiveRaw(int32_t transportChannel, std::vector<uint8_t>& bytes)
{
    m_Peer->Pump();
    return m_Peer->Receive(transportChannel, &bytes);
}

} // namespace testsupport
