/*
 * Turns lobby, packet and peer-check requests into calls on the platform services and takes their
 * answers back as events. Creating and joining a lobby keep the number of the call; OnEvent
 * accepts only the answer with that number and then sets createState or joinState for polling.
 * Packets go straight through and fail while the services do not run. A peer check is queued by
 * BeginPeerAuth, answered by an event or by time running out, and stays queued until it is
 * removed.
 */
#include "online/steam/steam_network.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "online/steam/steam_services.h"
#include "platform/steam/steam_platform.h"

QZASteamNetwork* g_SteamNetwork = nullptr;

namespace {

constexpr int32_t kLobbyMembers = 8;
constexpr uint64_t kAuthWaitMs = 5000;

ISteamServices* Running()
{
    // Null stands for both a missing services object and one that is not running, so callers test
    // one pointer.
    ISteamServices* s = Steam_Services();
    return s && s->IsRunning() ? s : nullptr;
}

} // namespace

const char* Net_LobbyCreationErrorText(int32_t result)
{
    switch (result) {
    case 2: return "Unknown internal Steam error.";
    case 3: return "No connection to Steam.";
    case 15: return "No rights to create lobby.";
    case 16: return "No response from Steam server.";
    case 25: return "Too many created lobbies.";
    // Empty rather than null, because OnLobbyCreated assigns the result to a std::string.
    default: return "";
    }
}

CQZASteamLobby::CQZASteamLobby()
{
    // The lambda holds `this`, so the destructor has to unsubscribe.
    m_Listener = Steam_Subscribe([this](const SSteamEvent& e) { OnEvent(e); });
}

CQZASteamLobby::~CQZASteamLobby()
{
    Steam_Unsubscribe(m_Listener);
}

void CQZASteamLobby::SetMemberCountCallback(void (*hook)(int32_t))
{
    memberCountHook = hook;
}

// Only member changes of this lobby count.
void CQZASteamLobby::OnEvent(const SSteamEvent& event)
{
    const auto* change = std::get_if<SSteamLobbyMembersChanged>(&event);
    ISteamServices* s = Steam_Services();
    if (!change || !s || change->lobby != lobbyId)
        return;
    // The count is asked from the services; the event only tells that it changed.
    memberCount = s->GetLobbyMemberCount(lobbyId);
    if (memberCountHook)
        memberCountHook(memberCount);
}

QZASteamNetwork::QZASteamNetwork()
{
    m_Listener = Steam_Subscribe([this](const SSteamEvent& e) { OnEvent(e); });
}

QZASteamNetwork::~QZASteamNetwork()
{
    Steam_Unsubscribe(m_Listener);
}

void QZASteamNetwork::CreateLobby()
{
    errorText.clear();
    // Forgets an earlier creation, whose late answer then matches nothing, as OnEvent ignores call
    // 0.
    m_CreateCall = 0;
    if (ISteamServices* s = Steam_Services())
        m_CreateCall = s->CreateLobby(SteamLobbyPublic, kLobbyMembers);
}

void QZASteamNetwork::JoinLobby(uint64_t id)
{
    joinState = 1;
    m_JoinCall = 0;
    if (ISteamServices* s = Steam_Services())
        m_JoinCall = s->JoinLobby(id);
}

void QZASteamNetwork::LeaveLobby()
{
    // The services need lobbyId, so the reset that zeroes it comes after. The reset also happens
    // when the services are gone.
    if (ISteamServices* s = Running())
        s->LeaveLobby(lobbyId);
    ResetLobbyState();
}

void QZASteamNetwork::ResetLobbyState()
{
    createState = 0;
    joinState = 0;
    lobbyId = 0;
}

bool QZASteamNetwork::SendPacket(uint64_t peer, const void* data, uint32_t size, int32_t sendType,
                                 int32_t channel)
{
    ISteamServices* s = Running();
    return s && s->SendPacket(peer, data, size, sendType, channel);
}

bool QZASteamNetwork::ReadPacket(void* dest, uint32_t capacity, uint32_t* size, uint64_t* sender,
                                 int32_t channel)
{
    ISteamServices* s = Running();
    if (!s)
        return false;
    // A buffer under 4 bytes is left alone, as the clear would run past its end.
    if (dest && capacity >= 4)
        std::memset(dest, 0, 4);
    return s->ReadPacket(dest, capacity, size, sender, channel);
}

void QZASteamNetwork::BeginPeerAuth(const uint8_t (&ticket)[1028], uint64_t peer, uint64_t now)
{
    // Bytes 00 04 00 00 give 1024, the largest length accepted; 01 04 00 00 give 1025 and the
    // check is dropped. The casts keep the shifts unsigned.
    uint32_t length = uint32_t(ticket[1024]) | uint32_t(ticket[1025]) << 8 |
                      uint32_t(ticket[1026]) << 16 | uint32_t(ticket[1027]) << 24;
    // Queued before the session begins, so an answer arriving during that call would find its
    // entry; a refusal takes it off again.
    peerAuths.push_back({peer, now, -1});
    ISteamServices* s = Running();
    if (!s || length > 1024 || s->BeginAuthSession(ticket, length, peer) != 0)
        peerAuths.pop_back();
}

SPeerAuth* QZASteamNetwork::NextDecidedPeerAuth(uint64_t now)
{
    // A check begun at 1000 is still waiting at 5999 and decided at 6000, with authResult still -1
    // if no answer came. The subtraction is unsigned, so `now` must not lie before startTime. The
    // pointer goes into the vector: adding or removing checks can invalidate it.
    for (SPeerAuth& auth : peerAuths)
        if (auth.authResult >= 0 || now - auth.startTime >= kAuthWaitMs)
            return &auth;
    return nullptr;
}

void QZASteamNetwork::RemovePeerAuth(uint64_t peer)
{
    auto it = std::find_if(peerAuths.begin(), peerAuths.end(),
                           [peer](const SPeerAuth& a) { return a.peer == peer; });
    if (it != peerAuths.end())
        peerAuths.erase(it);
}

void QZASteamNetwork::ClearPeerAuths()
{
    peerAuths.clear();
}

void QZASteamNetwork::OnLobbyCreated(const SSteamLobbyCreated& result)
{
    if (result.result != SteamResultOk) {
        createState = 2;
        errorText = Net_LobbyCreationErrorText(result.result);
        return;
    }
    lobbyId = result.lobby;
    // The lobby block compares events with its own copy of the id, so both must be set.
    lobby.lobbyId = result.lobby;
    char name[256];
    ISteamServices* s = Steam_Services();
    // A long persona name is cut so that the text fits 255 characters and its terminator.
    std::snprintf(name, sizeof name, "%s's lobby", s ? s->GetPersonaName().c_str() : "");
    if (s)
        s->SetLobbyData(lobbyId, "name", name);
    createState = 1;
}

void QZASteamNetwork::OnLobbyEntered(const SSteamLobbyEntered& result)
{
    if (result.response == SteamEnterSuccess) {
        lobbyId = result.lobby;
        lobby.lobbyId = result.lobby;
        joinState = 2;
    } else {
        // Means something only while joinState is 3; a later join or reset does not clear it.
        joinFailure = result.response;
        joinState = 3;
    }
}

void QZASteamNetwork::OnEvent(const SSteamEvent& event)
{
    ISteamServices* s = Steam_Services();
    if (const auto* created = std::get_if<SSteamLobbyCreated>(&event)) {
        // The test against 0 keeps an event without a call from matching when no creation is
        // bound. Clearing the number lets an answer count once.
        if (created->call != 0 && created->call == m_CreateCall) {
            m_CreateCall = 0;
            OnLobbyCreated(*created);
        }
    } else if (const auto* entered = std::get_if<SSteamLobbyEntered>(&event)) {
        if (entered->call != 0 && entered->call == m_JoinCall) {
            m_JoinCall = 0;
            OnLobbyEntered(*entered);
        }
    } else if (const auto* request = std::get_if<SSteamSessionRequest>(&event)) {
        // Every session is accepted; who takes part the join handshake decides.
        if (s && s->IsRunning())
            s->AcceptSession(request->remote);
    } else if (const auto* answer = std::get_if<SSteamAuthResponse>(&event)) {
        // These two end the session and leave the queue entry as it was; one still at -1 is then
        // decided by its age.
        if (answer->response == SteamAuthLoggedInElsewhere || answer->response == SteamAuthTicketCanceled) {
            if (s)
                s->EndAuthSession(answer->peer);
            return;
        }
        auto it = std::find_if(peerAuths.begin(), peerAuths.end(),
                               [answer](const SPeerAuth& a) { return a.peer == answer->peer; });
        if (it != peerAuths.end())
            it->authResult = answer->response;
    }
}

bool Net_SetPlayedWith(uint64_t peer)
{
    ISteamServices* s = Running();
    if (!s)
        return false;
    s->SetPlayedWith(peer);
    return true;
}
