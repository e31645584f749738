// The service core: the one state behind every user's ISteamServices. It holds the signed-in
// users, the lobby directory, the peer-to-peer routes, and, through its store, every user's
// statistics, achievements, leaderboard scores and inventory. The embedded backend hosts it in
// the game's process; a service process can host the same core for several machines, giving
// each connection the session of the user it verified.
//
// Every packet the core relays carries the id of the session that sent it, never an id the
// packet names. Items come into an inventory only by the rules of the item schema.
//
// Time: the core reads its clock (milliseconds) for every delivery; notifications and packets
// become visible when the clock reaches their delivery time, so a manual clock makes every run
// repeat exactly.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/steam/steam_services.h"

class CSteamStore;
class CSteamSession;

struct SSteamCoreConfig {
    // The store; empty keeps everything in memory for the run only.
    std::string databasePath;
    std::function<uint64_t()> clockMs;    // default: a monotonic clock
    std::function<uint32_t()> realTime;   // server time, default: the system's
    std::function<void(const std::string&)> log;
    uint64_t seed = 0; // prize draws and link loss; 0 takes one from the clock
};

// What happens to packets from one user to another. Loss applies to every packet: an
// unreliable one is gone, a reliable one is sent again after `resendMs` (so it only comes
// later, still in order). A cut link delivers nothing and tells the sender the session failed.
struct SLinkConditions {
    uint32_t lossPercent = 0;
    uint32_t delayMs = 0;
    uint32_t jitterMs = 0;
    uint32_t resendMs = 200;
    bool cut = false;
};

struct SOverlayRecord {
    SteamId user = 0;
    std::string dialog; // "friendadd" and the like; empty for a web page
    SteamId target = 0;
    std::string url;
};

class CSteamServiceCore {
public:
    CSteamServiceCore();
    ~CSteamServiceCore();
    CSteamServiceCore(const CSteamServiceCore&) = delete;
    CSteamServiceCore& operator=(const CSteamServiceCore&) = delete;

    // Opens the store (a damaged one is set aside and started afresh). False when no store
    // can be opened; the core then signs nobody in.
    bool Start(SSteamCoreConfig config);
    bool IsStarted() const { return m_Started; }
    // Where a damaged store was moved when it started; empty when none was.
    std::string SetAsideStore() const;

    // Signs a verified user in (again: the same session) and returns the user's services, owned
    // by the core. A persona name given here is kept in the store; an empty one keeps the
    // stored name. Null when the core is not started or the id is not a user id.
    ISteamServices* SignIn(SteamId user, const std::string& persona);
    ISteamServices* Session(SteamId user) const;
    // The persona name the store keeps for a user; empty when none.
    std::string StoredPersona(SteamId user) const;
    // Signs out in order: the user leaves every lobby (the members are told it left).
    void SignOut(SteamId user);
    // The user's connection is lost: it vanishes from its lobbies (the members are told it
    // dropped, ownership moves on), its packets in flight are gone.
    void Drop(SteamId user);
    // Marks the service as not reachable for one user: IsRunning turns false, calls fail.
    void SetReachable(SteamId user, bool reachable);

    // The user the embedded backend plays as: kept in the store, made on first start.
    SteamId LocalUser();

    // Identities a service host gives its users: a secret per user id, kept in the store.
    // IssueUser makes a new user id and its secret; IssueSecret gives again a secret issued in
    // this run, else a new one. The store keeps only the secrets' digests. CheckSecret is true
    // only for the secret the user was given last.
    SteamId IssueUser(std::string* secret);
    std::string IssueSecret(SteamId user);
    bool CheckSecret(SteamId user, const std::string& secret);

    // Network and service conditions.
    void SetLinkConditions(SteamId from, SteamId to, const SLinkConditions& conditions);
    void SetDefaultLinkConditions(const SLinkConditions& conditions);
    void SetServiceDelay(uint32_t ms); // delay of every asynchronous answer

    // Who knows whom, bans, community values.
    void AddFriends(SteamId a, SteamId b);
    // What a user's friends see the user play: the game's id and a lobby, in place of this
    // service's own app and the lobby the user is in; ClearPresence goes back to those.
    void SetPresence(SteamId user, uint32_t appId, SteamId lobby);
    void ClearPresence(SteamId user);
    void SetAuthBan(SteamId user, int32_t response); // 0 lifts it
    void SetVacBanned(SteamId user, bool banned);
    void SetCommunityStat(const std::string& name, int64_t value);
    // The service operator's grant of an item of the schema to a signed-in user (a generator
    // turns into its prize). No call of ISteamServices reaches it.
    bool Grant(SteamId user, int32_t definition, uint16_t quantity);

    // What the overlay was asked to show, and whom users played with.
    const std::vector<SOverlayRecord>& OverlayRecords() const { return m_Overlay; }
    const std::vector<std::pair<SteamId, SteamId>>& PlayedWith() const { return m_PlayedWith; }

    uint64_t Now() const;
    uint32_t RealTime() const;
    void Log(const std::string& line) const;

private:
    friend class CSteamSession;

    struct SPacket {
        SteamId from = 0;
        int32_t channel = 0;
        uint64_t deliverAt = 0;
        std::vector<uint8_t> bytes;
    };
    struct SLobby {
        SteamId id = 0;
        int32_t type = 0;
        int32_t maxMembers = 0;
        uint64_t created = 0;
        SteamId owner = 0;
        std::vector<SteamId> members; // in joining order
        std::map<std::string, std::string> data;
        std::map<SteamId, std::map<std::string, std::string>> memberData;
        std::vector<std::pair<SteamId, std::vector<uint8_t>>> chat;
    };
    struct STicket {
        SteamId owner = 0;
        uint32_t handle = 0;
        bool cancelled = false;
    };

    uint64_t NextRandom();
    SLobby* FindLobby(SteamId id);
    const SLobby* FindLobby(SteamId id) const;
    void RemoveMember(SLobby& lobby, SteamId user, uint32_t change);
    void NotifyMembers(const SLobby& lobby, const SSteamEvent& event);
    bool Route(SteamId from, SteamId to, const void* data, uint32_t size, int32_t sendType,
               int32_t channel);
    const SLinkConditions& Conditions(SteamId from, SteamId to) const;
    CSteamSession* SessionOf(SteamId user) const;
    void RemoveUser(SteamId user, uint32_t change);

    SSteamCoreConfig m_Config;
    bool m_Started = false;
    std::unique_ptr<CSteamStore> m_Store;
    // The latest real time handed out, kept in the store so that a clock set back does not
    // run the service's time backwards (a clock set forward is not seen).
    mutable uint32_t m_RealTimeMark = 0;
    mutable uint32_t m_RealTimeStored = 0;
    mutable bool m_RealTimeMarkRead = false;
    std::map<SteamId, std::string> m_IssuedSecrets; // this run's, for the test controls
    std::map<SteamId, std::unique_ptr<CSteamSession>> m_Sessions;
    std::map<SteamId, SLobby> m_Lobbies;
    uint32_t m_NextLobby = 1;
    uint64_t m_NextCall = 1;
    int32_t m_NextItemResult = 1;
    uint64_t m_NextInstance = 1;
    uint32_t m_NextTicket = 1;
    uint64_t m_Random = 0;
    uint32_t m_ServiceDelay = 0;
    SLinkConditions m_DefaultLink;
    std::map<std::pair<SteamId, SteamId>, SLinkConditions> m_Links;
    std::map<std::pair<SteamId, SteamId>, uint64_t> m_LinkLastDelivery;
    std::set<std::pair<SteamId, SteamId>> m_Friends;
    std::map<SteamId, SSteamFriendGame> m_Presence;
    std::map<uint64_t, STicket> m_Tickets; // by ticket number
    std::map<SteamId, int32_t> m_AuthBans;
    std::set<SteamId> m_VacBanned;
    std::vector<SOverlayRecord> m_Overlay;
    std::vector<std::pair<SteamId, SteamId>> m_PlayedWith;
    std::map<SteamId, std::string> m_Personas;
};
