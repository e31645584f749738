#include "platform/steam/internal/steam_session.h"

#include <algorithm>
#include <cstring>

#include "platform/steam/app_schema.h"

namespace {

constexpr uint8_t kTicketMagic[4] = {'V', 'T', 'K', 'T'};
constexpr uint32_t kTicketBytes = 20; // magic, owner, ticket number

void PutU64(uint8_t* p, uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

uint64_t GetU64(const uint8_t* p)
{
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v |= uint64_t(p[i]) << (8 * i);
    return v;
}

} // namespace

CSteamSession::CSteamSession(CSteamServiceCore& core, SteamId user) : m_Core(core), m_User(user) {}

void CSteamSession::Reset()
{
    m_Events.clear();
    m_Packets.clear();
    m_Accepted.clear();
    m_Requested.clear();
    m_Filters.clear();
    m_LastList.clear();
    m_KnownLobbies.clear();
    m_StatsReceived = false;
    m_GlobalsReceived = false;
    m_GlobalValues.clear();
    m_InventoryLoaded = false;
    m_ScoresLoaded = false;
    m_Scores.clear();
    m_Results.clear();
    m_AuthChecks.clear();
}

bool CSteamSession::IsRunning() const
{
    return m_SignedIn && m_Reachable && m_Core.IsStarted();
}

bool CSteamSession::IsLoggedOn() const
{
    return IsRunning();
}

void CSteamSession::Queue(const SSteamEvent& event, uint32_t delayMs)
{
    m_Events.push_back({m_Core.Now() + delayMs, event});
}

void CSteamSession::QueueAnswer(const SSteamEvent& event)
{
    Queue(event, m_Core.m_ServiceDelay);
}

// Delivers what is due now, in the order it was queued; what the listeners cause in turn waits
// for the next run.
void CSteamSession::RunCallbacks()
{
    if (!IsRunning())
        return;
    const uint64_t now = m_Core.Now();
    std::vector<SSteamEvent> due;
    for (auto it = m_Events.begin(); it != m_Events.end();) {
        if (it->deliverAt <= now) {
            due.push_back(std::move(it->event));
            it = m_Events.erase(it);
        } else {
            ++it;
        }
    }
    for (const SSteamEvent& event : due) {
        std::vector<int> ids;
        for (const auto& [id, listener] : m_Listeners)
            ids.push_back(id);
        for (int id : ids) {
            auto it = std::find_if(m_Listeners.begin(), m_Listeners.end(),
                                   [id](const auto& l) { return l.first == id; });
            if (it != m_Listeners.end()) {
                Listener listener = it->second; // a listener may unsubscribe itself
                listener(event);
            }
        }
    }
}

int CSteamSession::Subscribe(Listener listener)
{
    int id = m_NextListener++;
    m_Listeners.emplace_back(id, std::move(listener));
    return id;
}

void CSteamSession::Unsubscribe(int id)
{
    m_Listeners.erase(std::remove_if(m_Listeners.begin(), m_Listeners.end(),
                                     [id](const auto& l) { return l.first == id; }),
                      m_Listeners.end());
}

uint32_t CSteamSession::GetAppId() const
{
    return Steam_GetAppSchema().appId;
}

uint32_t CSteamSession::GetServerRealTime() const
{
    return m_Core.RealTime();
}

bool CSteamSession::IsOverlayEnabled() const
{
    return IsRunning();
}

bool CSteamSession::IsVacBanned() const
{
    return m_Core.m_VacBanned.count(m_User) != 0;
}

uint32_t CSteamSession::GetAuthTicket(uint8_t* ticket, uint32_t capacity, uint32_t* length)
{
    if (length)
        *length = 0;
    if (!IsRunning() || !ticket || capacity < kTicketBytes)
        return 0;
    uint64_t number = (uint64_t(m_Core.NextRandom()) << 20) ^ m_Core.m_NextTicket;
    uint32_t handle = m_Core.m_NextTicket++;
    m_Core.m_Tickets[number] = {m_User, handle, false};
    m_OwnTickets.insert(handle);
    std::memcpy(ticket, kTicketMagic, 4);
    PutU64(ticket + 4, m_User);
    PutU64(ticket + 12, number);
    if (length)
        *length = kTicketBytes;
    return handle;
}

// A cancelled ticket fails every check that uses it, running or later.
void CSteamSession::CancelAuthTicket(uint32_t handle)
{
    if (!m_OwnTickets.erase(handle))
        return;
    for (auto& [number, ticket] : m_Core.m_Tickets) {
        if (ticket.handle != handle || ticket.owner != m_User)
            continue;
        ticket.cancelled = true;
        for (auto& [id, session] : m_Core.m_Sessions)
            session->EndChecksOfTicket(number);
    }
}

void CSteamSession::EndChecksOfTicket(uint64_t ticket)
{
    for (auto it = m_AuthChecks.begin(); it != m_AuthChecks.end();) {
        if (it->second == ticket) {
            QueueAnswer(SSteamAuthResponse{it->first, SteamAuthTicketCanceled, it->first});
            it = m_AuthChecks.erase(it);
        } else {
            ++it;
        }
    }
}

int32_t CSteamSession::BeginAuthSession(const uint8_t* ticket, uint32_t length, SteamId peer)
{
    if (!IsRunning() || !ticket || length != kTicketBytes || std::memcmp(ticket, kTicketMagic, 4))
        return 1;
    if (m_AuthChecks.count(peer))
        return 2;
    const SteamId owner = GetU64(ticket + 4);
    const uint64_t number = GetU64(ticket + 12);
    auto it = m_Core.m_Tickets.find(number);
    int32_t response = SteamAuthOk;
    if (it == m_Core.m_Tickets.end() || it->second.owner != owner || owner != peer)
        response = SteamAuthTicketInvalid;
    else if (it->second.cancelled)
        response = SteamAuthTicketCanceled;
    else if (auto ban = m_Core.m_AuthBans.find(peer); ban != m_Core.m_AuthBans.end())
        response = ban->second;
    m_AuthChecks[peer] = number;
    QueueAnswer(SSteamAuthResponse{peer, response, peer});
    return 0;
}

void CSteamSession::EndAuthSession(SteamId peer)
{
    m_AuthChecks.erase(peer);
}

std::string CSteamSession::GetPersonaName() const
{
    return m_Persona;
}

std::string CSteamSession::GetPersonaNameOf(SteamId user) const
{
    if (user == m_User)
        return m_Persona;
    auto it = m_Core.m_Personas.find(user);
    return it == m_Core.m_Personas.end() ? std::string() : it->second;
}

int32_t CSteamSession::GetFriendCount() const
{
    int32_t n = 0;
    for (const auto& [a, b] : m_Core.m_Friends)
        n += a == m_User;
    return IsRunning() ? n : 0;
}

SteamId CSteamSession::GetFriendByIndex(int32_t index) const
{
    if (!IsRunning())
        return 0;
    for (const auto& [a, b] : m_Core.m_Friends)
        if (a == m_User && index-- == 0)
            return b;
    return 0;
}

// A friend who is signed in plays this game; its lobby is the first it is in.
bool CSteamSession::GetFriendGamePlayed(SteamId user, SSteamFriendGame* game) const
{
    const CSteamSession* other = m_Core.SessionOf(user);
    if (!IsRunning() || !game || !m_Core.m_Friends.count({m_User, user}) || !other ||
        !other->IsRunning())
        return false;
    if (auto presence = m_Core.m_Presence.find(user); presence != m_Core.m_Presence.end()) {
        *game = presence->second;
        return true;
    }
    game->appId = GetAppId();
    game->lobby = 0;
    for (const auto& [id, lobby] : m_Core.m_Lobbies)
        if (std::find(lobby.members.begin(), lobby.members.end(), user) != lobby.members.end()) {
            game->lobby = id;
            break;
        }
    return true;
}

void CSteamSession::SetPlayedWith(SteamId user)
{
    if (IsRunning())
        m_Core.m_PlayedWith.emplace_back(m_User, user);
}

void CSteamSession::OpenOverlayToUser(const std::string& dialog, SteamId user)
{
    if (!IsRunning())
        return;
    m_Core.m_Overlay.push_back({m_User, dialog, user, std::string()});
    m_Core.Log("Overlay: " + dialog + " for user " + std::to_string(user));
}

void CSteamSession::OpenOverlayToWebPage(const std::string& url)
{
    if (!IsRunning())
        return;
    m_Core.m_Overlay.push_back({m_User, std::string(), 0, url});
    m_Core.Log("Overlay: web page " + url);
}
