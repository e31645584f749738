#include <algorithm>
#include <cstring>

#include "platform/steam/internal/steam_session.h"

namespace {

constexpr size_t kMaxKeyBytes = 255;
constexpr size_t kMaxValueBytes = 8192;
constexpr size_t kMaxKeys = 128;
constexpr size_t kMaxLobbiesPerUser = 8;
constexpr int32_t kMaxListResults = 100;

bool Contains(const std::vector<SteamId>& v, SteamId id)
{
    return std::find(v.begin(), v.end(), id) != v.end();
}

} // namespace

bool CSteamSession::InLobby(SteamId lobby) const
{
    const auto* l = m_Core.FindLobby(lobby);
    return l && Contains(l->members, m_User);
}

bool CSteamSession::KnowsLobby(SteamId lobby) const
{
    return InLobby(lobby) || (m_KnownLobbies.count(lobby) && m_Core.FindLobby(lobby));
}

SteamCall CSteamSession::CreateLobby(int32_t type, int32_t maxMembers)
{
    SteamCall call = m_Core.m_NextCall++;
    if (!IsRunning()) {
        QueueAnswer(SSteamLobbyCreated{call, SteamResultNoConnection, 0});
        return call;
    }
    size_t joined = 0;
    for (const auto& [id, lobby] : m_Core.m_Lobbies)
        joined += Contains(lobby.members, m_User);
    if (maxMembers < 1 || maxMembers > kSteamMaxLobbyMembers || type < SteamLobbyPrivate ||
        type > SteamLobbyInvisible) {
        QueueAnswer(SSteamLobbyCreated{call, SteamResultInvalidParam, 0});
        return call;
    }
    if (joined >= kMaxLobbiesPerUser) {
        QueueAnswer(SSteamLobbyCreated{call, SteamResultLimitExceeded, 0});
        return call;
    }
    CSteamServiceCore::SLobby lobby;
    lobby.id = Steam_MakeLobbyId(m_Core.m_NextLobby++);
    lobby.type = type;
    lobby.maxMembers = maxMembers;
    lobby.created = m_Core.Now();
    lobby.owner = m_User;
    lobby.members.push_back(m_User);
    const SteamId id = lobby.id;
    m_Core.m_Lobbies[id] = std::move(lobby);
    QueueAnswer(SSteamLobbyCreated{call, SteamResultOk, id});
    QueueAnswer(SSteamLobbyEntered{0, id, SteamEnterSuccess});
    return call;
}

SteamCall CSteamSession::JoinLobby(SteamId id)
{
    SteamCall call = m_Core.m_NextCall++;
    auto* lobby = m_Core.FindLobby(id);
    int32_t response = SteamEnterSuccess;
    if (!IsRunning())
        response = SteamEnterError;
    else if (!lobby)
        response = SteamEnterDoesntExist;
    else if (!Contains(lobby->members, m_User) && int32_t(lobby->members.size()) >= lobby->maxMembers)
        response = SteamEnterFull;
    if (response == SteamEnterSuccess && !Contains(lobby->members, m_User)) {
        lobby->members.push_back(m_User);
        m_Core.NotifyMembers(*lobby, SSteamLobbyMembersChanged{id, m_User, m_User, SteamMemberEntered});
    }
    QueueAnswer(SSteamLobbyEntered{call, response == SteamEnterSuccess ? id : id, response});
    return call;
}

void CSteamSession::LeaveLobby(SteamId id)
{
    auto* lobby = m_Core.FindLobby(id);
    if (!lobby || !Contains(lobby->members, m_User))
        return;
    m_Core.RemoveMember(*lobby, m_User, SteamMemberLeft);
    if (lobby->members.empty())
        m_Core.m_Lobbies.erase(id);
}

void CSteamSession::AddLobbyListStringFilter(const std::string& key, const std::string& value,
                                             int32_t comparison)
{
    m_Filters.push_back({key, value, comparison});
}

void CSteamSession::AddLobbyListDistanceFilter(int32_t)
{
    // One service holds every lobby: every distance is worldwide.
}

void CSteamSession::AddLobbyListResultCountFilter(int32_t count)
{
    m_ListCount = std::clamp(count, 0, kMaxListResults);
}

// Public lobbies with room, oldest first, that pass every filter; the filters then reset.
SteamCall CSteamSession::RequestLobbyList()
{
    SteamCall call = m_Core.m_NextCall++;
    m_LastList.clear();
    if (IsRunning()) {
        std::vector<const CSteamServiceCore::SLobby*> found;
        for (const auto& [id, lobby] : m_Core.m_Lobbies) {
            if (lobby.type != SteamLobbyPublic || int32_t(lobby.members.size()) >= lobby.maxMembers)
                continue;
            bool pass = true;
            for (const SListFilter& f : m_Filters) {
                auto it = lobby.data.find(f.key);
                const std::string value = it == lobby.data.end() ? std::string() : it->second;
                pass = pass && (f.comparison == SteamCompareNotEqual ? value != f.value
                                                                     : value == f.value);
            }
            if (pass)
                found.push_back(&lobby);
        }
        std::stable_sort(found.begin(), found.end(),
                         [](const auto* a, const auto* b) { return a->created < b->created; });
        for (const auto* lobby : found) {
            if (int32_t(m_LastList.size()) >= m_ListCount)
                break;
            m_LastList.push_back(lobby->id);
            m_KnownLobbies.insert(lobby->id);
        }
    }
    m_Filters.clear();
    m_ListCount = 50;
    QueueAnswer(SSteamLobbyList{call, int32_t(m_LastList.size())});
    return call;
}

SteamId CSteamSession::GetLobbyByIndex(int32_t index) const
{
    return index >= 0 && size_t(index) < m_LastList.size() ? m_LastList[size_t(index)] : 0;
}

bool CSteamSession::RequestLobbyData(SteamId id)
{
    if (!IsRunning())
        return false;
    const bool exists = m_Core.FindLobby(id) != nullptr;
    if (exists)
        m_KnownLobbies.insert(id);
    QueueAnswer(SSteamLobbyDataUpdate{id, id, exists});
    return true;
}

std::string CSteamSession::GetLobbyData(SteamId id, const std::string& key) const
{
    if (!KnowsLobby(id))
        return std::string();
    const auto& data = m_Core.FindLobby(id)->data;
    auto it = data.find(key);
    return it == data.end() ? std::string() : it->second;
}

bool CSteamSession::SetLobbyData(SteamId id, const std::string& key, const std::string& value)
{
    auto* lobby = m_Core.FindLobby(id);
    if (!IsRunning() || !lobby || lobby->owner != m_User || key.empty() ||
        key.size() > kMaxKeyBytes || value.size() > kMaxValueBytes ||
        (!lobby->data.count(key) && lobby->data.size() >= kMaxKeys))
        return false;
    auto [it, added] = lobby->data.try_emplace(key, value);
    if (!added && it->second == value)
        return true;
    it->second = value;
    m_Core.NotifyMembers(*lobby, SSteamLobbyDataUpdate{id, id, true});
    return true;
}

std::string CSteamSession::GetLobbyMemberData(SteamId id, SteamId member,
                                              const std::string& key) const
{
    if (!InLobby(id))
        return std::string();
    const auto& all = m_Core.FindLobby(id)->memberData;
    auto m = all.find(member);
    if (m == all.end())
        return std::string();
    auto it = m->second.find(key);
    return it == m->second.end() ? std::string() : it->second;
}

void CSteamSession::SetLobbyMemberData(SteamId id, const std::string& key, const std::string& value)
{
    if (!IsRunning() || !InLobby(id) || key.empty() || key.size() > kMaxKeyBytes ||
        value.size() > kMaxValueBytes)
        return;
    auto* lobby = m_Core.FindLobby(id);
    auto& mine = lobby->memberData[m_User];
    if (!mine.count(key) && mine.size() >= kMaxKeys)
        return;
    mine[key] = value;
    m_Core.NotifyMembers(*lobby, SSteamLobbyDataUpdate{id, m_User, true});
}

int32_t CSteamSession::GetLobbyMemberCount(SteamId id) const
{
    return InLobby(id) ? int32_t(m_Core.FindLobby(id)->members.size()) : 0;
}

SteamId CSteamSession::GetLobbyMemberByIndex(SteamId id, int32_t index) const
{
    if (!InLobby(id))
        return 0;
    const auto& members = m_Core.FindLobby(id)->members;
    return index >= 0 && size_t(index) < members.size() ? members[size_t(index)] : 0;
}

SteamId CSteamSession::GetLobbyOwner(SteamId id) const
{
    return InLobby(id) ? m_Core.FindLobby(id)->owner : 0;
}

bool CSteamSession::SetLobbyOwner(SteamId id, SteamId member)
{
    auto* lobby = m_Core.FindLobby(id);
    if (!IsRunning() || !lobby || lobby->owner != m_User || !Contains(lobby->members, member))
        return false;
    if (member != m_User) {
        lobby->owner = member;
        m_Core.NotifyMembers(*lobby, SSteamLobbyDataUpdate{id, id, true});
    }
    return true;
}

bool CSteamSession::SendLobbyChatMessage(SteamId id, const void* data, uint32_t size)
{
    auto* lobby = m_Core.FindLobby(id);
    if (!IsRunning() || !lobby || !Contains(lobby->members, m_User) || !data || size == 0 ||
        size > kSteamMaxLobbyChatBytes)
        return false;
    const auto* bytes = static_cast<const uint8_t*>(data);
    lobby->chat.emplace_back(m_User, std::vector<uint8_t>(bytes, bytes + size));
    m_Core.NotifyMembers(*lobby,
                         SSteamLobbyChatMessage{id, m_User, int32_t(lobby->chat.size() - 1)});
    return true;
}

uint32_t CSteamSession::GetLobbyChatEntry(SteamId id, int32_t entry, SteamId* sender, void* data,
                                          uint32_t capacity) const
{
    if (!InLobby(id))
        return 0;
    const auto& chat = m_Core.FindLobby(id)->chat;
    if (entry < 0 || size_t(entry) >= chat.size())
        return 0;
    const auto& [from, bytes] = chat[size_t(entry)];
    if (sender)
        *sender = from;
    const uint32_t n = std::min<uint32_t>(capacity, uint32_t(bytes.size()));
    if (data && n)
        std::memcpy(data, bytes.data(), n);
    return n;
}
