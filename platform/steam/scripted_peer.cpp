#include "platform/steam/scripted_peer.h"

CScriptedPeer::CScriptedPeer(CSteamServiceCore& core, uint32_t account, const std::string& persona)
    : m_Core(core), m_Id(Steam_MakeUserId(account))
{
    m_Services = core.SignIn(m_Id, persona);
    if (m_Services)
        m_Listener = m_Services->Subscribe([this](const SSteamEvent& event) {
            if (const auto* request = std::get_if<SSteamSessionRequest>(&event))
                m_Services->AcceptSession(request->remote);
            m_Events.push_back(event);
        });
}

CScriptedPeer::~CScriptedPeer()
{
    if (m_Services)
        m_Services->Unsubscribe(m_Listener);
}

void CScriptedPeer::Pump()
{
    if (m_Services)
        m_Services->RunCallbacks();
}

bool CScriptedPeer::Send(SteamId to, const std::vector<uint8_t>& bytes, int32_t channel,
                         int32_t sendType)
{
    return m_Services && m_Services->SendPacket(to, bytes.data(), uint32_t(bytes.size()), sendType, channel);
}

bool CScriptedPeer::Receive(int32_t channel, std::vector<uint8_t>* bytes, SteamId* sender)
{
    uint32_t size = 0;
    if (!m_Services || !m_Services->IsPacketAvailable(&size, channel))
        return false;
    std::vector<uint8_t> buffer(size);
    SteamId from = 0;
    if (!m_Services->ReadPacket(buffer.data(), size, &size, &from, channel))
        return false;
    buffer.resize(size);
    if (bytes)
        *bytes = std::move(buffer);
    if (sender)
        *sender = from;
    return true;
}

std::vector<std::vector<uint8_t>> CScriptedPeer::ReceiveAll(int32_t channel)
{
    std::vector<std::vector<uint8_t>> all;
    std::vector<uint8_t> bytes;
    while (Receive(channel, &bytes))
        all.push_back(bytes);
    return all;
}

bool CScriptedPeer::Join(SteamId lobby)
{
    if (!m_Services)
        return false;
    m_Services->JoinLobby(lobby);
    return m_Services->GetLobbyMemberCount(lobby) > 0;
}

void CScriptedPeer::Leave(SteamId lobby)
{
    if (m_Services)
        m_Services->LeaveLobby(lobby);
}

void CScriptedPeer::Drop()
{
    m_Core.Drop(m_Id);
}
