#include "platform/steam/service_core.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <random>
#include <string>

#include <nettle/sha2.h>

#include "platform/steam/internal/steam_session.h"
#include "platform/steam/internal/steam_store.h"

CSteamServiceCore::CSteamServiceCore() : m_Store(std::make_unique<CSteamStore>()) {}

CSteamServiceCore::~CSteamServiceCore() = default;

bool CSteamServiceCore::Start(SSteamCoreConfig config)
{
    m_Config = std::move(config);
    if (!m_Config.clockMs) {
        m_Config.clockMs = [] {
            return uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now().time_since_epoch())
                                .count());
        };
    }
    if (!m_Config.realTime)
        m_Config.realTime = [] { return uint32_t(std::time(nullptr)); };
    m_Random = m_Config.seed ? m_Config.seed : Now() * 0x9E3779B97F4A7C15ull + 1;
    const std::string path = m_Config.databasePath.empty() ? ":memory:" : m_Config.databasePath;
    m_Started = m_Store->Open(path, m_Config.log);
    if (m_Started)
        m_NextInstance = m_Store->LargestInstanceId() + 1;
    return m_Started;
}

std::string CSteamServiceCore::SetAsideStore() const
{
    return m_Store->SetAsidePath();
}

uint64_t CSteamServiceCore::Now() const
{
    return m_Config.clockMs ? m_Config.clockMs() : 0;
}

uint32_t CSteamServiceCore::RealTime() const
{
    const uint32_t clock = m_Config.realTime ? m_Config.realTime() : 0;
    if (!m_Started)
        return clock;
    if (!m_RealTimeMarkRead) {
        m_RealTimeMarkRead = true;
        std::string text;
        if (m_Store->GetMeta("real_time_mark", &text))
            m_RealTimeMark = m_RealTimeStored = uint32_t(std::strtoul(text.c_str(), nullptr, 10));
    }
    if (clock > m_RealTimeMark)
        m_RealTimeMark = clock;
    // Written at most once a minute of service time.
    if (m_RealTimeMark >= m_RealTimeStored + 60 && m_Store->SetMeta("real_time_mark", std::to_string(m_RealTimeMark)))
        m_RealTimeStored = m_RealTimeMark;
    return m_RealTimeMark;
}

void CSteamServiceCore::Log(const std::string& line) const
{
    if (m_Config.log)
        m_Config.log(line);
}

// splitmix64: one stream for every draw of the core, so a seeded run repeats.
uint64_t CSteamServiceCore::NextRandom()
{
    uint64_t z = (m_Random += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

SteamId CSteamServiceCore::LocalUser()
{
    if (!m_Started)
        return 0;
    std::string text;
    if (m_Store->GetMeta("local_user", &text)) {
        SteamId id = std::strtoull(text.c_str(), nullptr, 10);
        if (Steam_IsUserId(id))
            return id;
    }
    uint32_t account = 0;
    while (account == 0)
        account = uint32_t(NextRandom());
    SteamId id = Steam_MakeUserId(account);
    m_Store->SetMeta("local_user", std::to_string(id));
    return id;
}

namespace {

constexpr size_t kSecretDigits = 32;

std::string SecretKey(SteamId user)
{
    return "secret:" + std::to_string(user);
}

// The store keeps only a digest of each user's secret: whoever reads the database cannot sign in
// as its users. The secrets are 128 random bits, so a plain digest is enough.
std::string SecretDigest(const std::string& secret)
{
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, secret.size(), reinterpret_cast<const uint8_t*>(secret.data()));
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&ctx, SHA256_DIGEST_SIZE, digest);
    static const char kHex[] = "0123456789abcdef";
    std::string text = "sha256:";
    for (uint8_t b : digest) {
        text += kHex[b >> 4];
        text += kHex[b & 15];
    }
    return text;
}

} // namespace

std::string CSteamServiceCore::IssueSecret(SteamId user)
{
    if (!m_Started || !Steam_IsUserId(user))
        return std::string();
    // A secret issued in this run is given again; one from an earlier run is known only by its
    // digest, so the user gets a new one (the old one no longer signs in).
    const auto issued = m_IssuedSecrets.find(user);
    if (issued != m_IssuedSecrets.end())
        return issued->second;
    std::string secret;
    static const char kHex[] = "0123456789abcdef";
    std::random_device device;
    for (size_t i = 0; i < kSecretDigits; ++i)
        secret += kHex[device() & 15];
    if (!m_Store->SetMeta(SecretKey(user), SecretDigest(secret)))
        return std::string();
    m_IssuedSecrets[user] = secret;
    return secret;
}

SteamId CSteamServiceCore::IssueUser(std::string* secret)
{
    if (!m_Started)
        return 0;
    std::string stored;
    for (int tries = 0; tries < 64; ++tries) {
        uint32_t account = uint32_t(NextRandom() ^ std::random_device()());
        const SteamId id = Steam_MakeUserId(account);
        if (account == 0 || m_Store->GetMeta(SecretKey(id), &stored))
            continue;
        *secret = IssueSecret(id);
        return secret->empty() ? 0 : id;
    }
    return 0;
}

bool CSteamServiceCore::CheckSecret(SteamId user, const std::string& secret)
{
    std::string stored;
    if (!m_Started || !Steam_IsUserId(user) || secret.size() != kSecretDigits ||
        !m_Store->GetMeta(SecretKey(user), &stored))
        return false;
    const std::string digest = SecretDigest(secret);
    if (stored.size() != digest.size())
        return false;
    unsigned diff = 0;
    for (size_t i = 0; i < digest.size(); ++i)
        diff |= unsigned(uint8_t(digest[i]) ^ uint8_t(stored[i]));
    return diff == 0;
}

ISteamServices* CSteamServiceCore::SignIn(SteamId user, const std::string& persona)
{
    if (!m_Started || !Steam_IsUserId(user))
        return nullptr;
    auto& session = m_Sessions[user];
    if (!session)
        session = std::make_unique<CSteamSession>(*this, user);
    session->SignInAgain();
    std::string name = persona;
    if (name.empty() && !m_Store->LoadPersona(user, &name))
        name = "Player";
    if (!persona.empty())
        m_Store->SavePersona(user, persona);
    session->SetPersona(name);
    m_Personas[user] = name;
    session->LoadScores();
    return session.get();
}

std::string CSteamServiceCore::StoredPersona(SteamId user) const
{
    std::string name;
    return m_Started && m_Store->LoadPersona(user, &name) ? name : std::string();
}

CSteamSession* CSteamServiceCore::SessionOf(SteamId user) const
{
    auto it = m_Sessions.find(user);
    return it == m_Sessions.end() ? nullptr : it->second.get();
}

ISteamServices* CSteamServiceCore::Session(SteamId user) const
{
    return SessionOf(user);
}

void CSteamServiceCore::RemoveUser(SteamId user, uint32_t change)
{
    for (auto it = m_Lobbies.begin(); it != m_Lobbies.end();) {
        SLobby& lobby = it->second;
        bool member = std::find(lobby.members.begin(), lobby.members.end(), user) !=
                      lobby.members.end();
        if (member)
            RemoveMember(lobby, user, change);
        it = lobby.members.empty() ? m_Lobbies.erase(it) : std::next(it);
    }
    for (auto& [id, session] : m_Sessions)
        if (id != user)
            session->ForgetPacketsFrom(user);
    if (CSteamSession* session = SessionOf(user))
        session->Reset();
}

void CSteamServiceCore::SignOut(SteamId user)
{
    RemoveUser(user, SteamMemberLeft);
    if (CSteamSession* session = SessionOf(user))
        session->SignOut();
}

void CSteamServiceCore::Drop(SteamId user)
{
    RemoveUser(user, SteamMemberDisconnected);
    if (CSteamSession* session = SessionOf(user))
        session->SignOut();
}

void CSteamServiceCore::SetReachable(SteamId user, bool reachable)
{
    if (CSteamSession* session = SessionOf(user))
        session->SetReachable(reachable);
}

CSteamServiceCore::SLobby* CSteamServiceCore::FindLobby(SteamId id)
{
    auto it = m_Lobbies.find(id);
    return it == m_Lobbies.end() ? nullptr : &it->second;
}

const CSteamServiceCore::SLobby* CSteamServiceCore::FindLobby(SteamId id) const
{
    auto it = m_Lobbies.find(id);
    return it == m_Lobbies.end() ? nullptr : &it->second;
}

void CSteamServiceCore::NotifyMembers(const SLobby& lobby, const SSteamEvent& event)
{
    for (SteamId member : lobby.members)
        if (CSteamSession* session = SessionOf(member))
            session->QueueNow(event);
}

// Takes a member out; when it owned the lobby, the member who joined earliest of those left
// takes over. The others hear of it.
void CSteamServiceCore::RemoveMember(SLobby& lobby, SteamId user, uint32_t change)
{
    lobby.members.erase(std::remove(lobby.members.begin(), lobby.members.end(), user),
                        lobby.members.end());
    lobby.memberData.erase(user);
    const bool ownerLeft = lobby.owner == user;
    if (ownerLeft)
        lobby.owner = lobby.members.empty() ? 0 : lobby.members.front();
    NotifyMembers(lobby, SSteamLobbyMembersChanged{lobby.id, user, user, change});
    if (ownerLeft)
        NotifyMembers(lobby, SSteamLobbyDataUpdate{lobby.id, lobby.id, true});
}

void CSteamServiceCore::SetLinkConditions(SteamId from, SteamId to, const SLinkConditions& c)
{
    m_Links[{from, to}] = c;
}

void CSteamServiceCore::SetDefaultLinkConditions(const SLinkConditions& c)
{
    m_DefaultLink = c;
}

void CSteamServiceCore::SetServiceDelay(uint32_t ms)
{
    m_ServiceDelay = ms;
}

const SLinkConditions& CSteamServiceCore::Conditions(SteamId from, SteamId to) const
{
    auto it = m_Links.find({from, to});
    return it == m_Links.end() ? m_DefaultLink : it->second;
}

// Sends one packet over the link's conditions. The receiver sees it at its delivery time, and
// never before an earlier packet of the same sender.
bool CSteamServiceCore::Route(SteamId from, SteamId to, const void* data, uint32_t size,
                              int32_t sendType, int32_t channel)
{
    CSteamSession* receiver = SessionOf(to);
    CSteamSession* sender = SessionOf(from);
    if (!receiver || !receiver->IsRunning() || !sender || from == to)
        return false;
    const SLinkConditions& link = Conditions(from, to);
    if (link.cut) {
        sender->QueueNow(SSteamSessionConnectFail{to, 4});
        return true;
    }
    const bool reliable = sendType == SteamSendReliable || sendType == SteamSendReliableWithBuffering;
    uint64_t delay = link.delayMs;
    if (link.jitterMs)
        delay += NextRandom() % (uint64_t(link.jitterMs) + 1);
    for (int attempt = 0; link.lossPercent && NextRandom() % 100 < link.lossPercent; ++attempt) {
        if (!reliable)
            return true; // sent, and lost on the way
        if (attempt >= 50) {
            sender->QueueNow(SSteamSessionConnectFail{to, 4});
            return true;
        }
        delay += link.resendMs;
    }
    uint64_t& last = m_LinkLastDelivery[{from, to}];
    uint64_t at = std::max(Now() + delay, last);
    last = at;
    SPacket packet;
    packet.from = from;
    packet.channel = channel;
    packet.deliverAt = at;
    packet.bytes.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
    receiver->Deliver(std::move(packet));
    return true;
}

void CSteamServiceCore::AddFriends(SteamId a, SteamId b)
{
    m_Friends.insert({a, b});
    m_Friends.insert({b, a});
}

void CSteamServiceCore::SetPresence(SteamId user, uint32_t appId, SteamId lobby)
{
    SSteamFriendGame game;
    game.appId = appId;
    game.lobby = lobby;
    m_Presence[user] = game;
}

void CSteamServiceCore::ClearPresence(SteamId user)
{
    m_Presence.erase(user);
}

void CSteamServiceCore::SetAuthBan(SteamId user, int32_t response)
{
    if (response)
        m_AuthBans[user] = response;
    else
        m_AuthBans.erase(user);
}

void CSteamServiceCore::SetVacBanned(SteamId user, bool banned)
{
    if (banned)
        m_VacBanned.insert(user);
    else
        m_VacBanned.erase(user);
}

void CSteamServiceCore::SetCommunityStat(const std::string& name, int64_t value)
{
    m_Store->SetCommunityValue(name, value);
}

bool CSteamServiceCore::Grant(SteamId user, int32_t definition, uint16_t quantity)
{
    CSteamSession* session = SessionOf(user);
    return session && session->GrantFromService(definition, quantity);
}
