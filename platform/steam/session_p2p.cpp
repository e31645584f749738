#include <algorithm>
#include <cstring>

#include "platform/steam/internal/steam_session.h"

// Sending to a user opens the session with it: its answers need no acceptance.
bool CSteamSession::SendPacket(SteamId to, const void* data, uint32_t size, int32_t sendType,
                               int32_t channel)
{
    if (!IsRunning() || (!data && size) || size > kSteamMaxPacketBytes || sendType < 0 ||
        sendType > SteamSendReliableWithBuffering || channel < 0)
        return false;
    if (!m_Core.Route(m_User, to, data, size, sendType, channel))
        return false;
    m_Accepted.insert(to);
    m_Requested.erase(to);
    return true;
}

// A packet from a user whose session is not accepted waits, and the first one asks for it.
void CSteamSession::Deliver(CSteamServiceCore::SPacket packet)
{
    if (!m_Accepted.count(packet.from) && m_Requested.insert(packet.from).second)
        Queue(SSteamSessionRequest{packet.from}, uint32_t(packet.deliverAt - std::min(packet.deliverAt, m_Core.Now())));
    m_Packets.push_back(std::move(packet));
}

void CSteamSession::ForgetPacketsFrom(SteamId user)
{
    m_Packets.erase(std::remove_if(m_Packets.begin(), m_Packets.end(),
                                   [user](const auto& p) { return p.from == user; }),
                    m_Packets.end());
    m_Accepted.erase(user);
    m_Requested.erase(user);
}

CSteamSession::Packets::iterator CSteamSession::NextPacket(int32_t channel)
{
    const uint64_t now = m_Core.Now();
    return std::find_if(m_Packets.begin(), m_Packets.end(), [&](const auto& p) {
        return p.channel == channel && p.deliverAt <= now && m_Accepted.count(p.from);
    });
}

bool CSteamSession::IsPacketAvailable(uint32_t* size, int32_t channel)
{
    if (!IsRunning())
        return false;
    auto it = NextPacket(channel);
    if (it == m_Packets.end())
        return false;
    if (size)
        *size = uint32_t(it->bytes.size());
    return true;
}

// Copies at most `capacity` bytes; the rest of a longer packet is gone with it.
bool CSteamSession::ReadPacket(void* data, uint32_t capacity, uint32_t* size, SteamId* sender,
                               int32_t channel)
{
    if (!IsRunning())
        return false;
    auto it = NextPacket(channel);
    if (it == m_Packets.end())
        return false;
    const uint32_t n = std::min<uint32_t>(capacity, uint32_t(it->bytes.size()));
    if (data && n)
        std::memcpy(data, it->bytes.data(), n);
    if (size)
        *size = n;
    if (sender)
        *sender = it->from;
    m_Packets.erase(it);
    return true;
}

bool CSteamSession::AcceptSession(SteamId remote)
{
    if (!IsRunning() || !m_Requested.count(remote))
        return false;
    m_Requested.erase(remote);
    m_Accepted.insert(remote);
    return true;
}

bool CSteamSession::CloseSession(SteamId remote)
{
    if (!IsRunning())
        return false;
    const bool open = m_Accepted.count(remote) || m_Requested.count(remote);
    ForgetPacketsFrom(remote);
    return open;
}
