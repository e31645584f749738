// The client backend of the platform services: one user's ISteamServices on a platform service
// (vesk-service) over ENet. Calls go to the service and wait for its answer (packets to a peer
// the mirror names as signed in do not: a refusal comes later, logged and counted); the synchronous
// getters read a mirror that the service keeps current (with every answer and every
// RunCallbacks); notifications come only in RunCallbacks, after the mirror took what the service
// had. Packets arrive as the service relays them, each with the sender the service stamped.
//
// When the service vanishes (its connection is lost, or it does not answer), the client stops
// running: every call answers its default, as the services do when Steam is not running.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/steam/steam_services.h"

// The id the service issued to a user folder, and its secret; an empty identity asks for a new
// user.
struct SServiceIdentity {
    SteamId user = 0;
    std::string secret;
};

// What Connect says when nothing answers at the address.
constexpr const char* kServiceNoAnswer = "the service does not answer";

// How clients reach the service: by default a service on this machine by a stream (ENet when
// nobody accepts one) and any other by ENet; Enet or Stream for every address.
enum class EServiceLink { Default, Enet, Stream };
void Service_SetLink(EServiceLink link);
EServiceLink Service_Link();

// "host", "host:port" (the default port otherwise); false for a text that is neither.
bool Service_ParseAddress(const std::string& text, std::string* host, uint16_t* port);

class CSteamServiceClient final : public ISteamServices {
public:
    CSteamServiceClient();
    ~CSteamServiceClient() override;
    CSteamServiceClient(const CSteamServiceClient&) = delete;
    CSteamServiceClient& operator=(const CSteamServiceClient&) = delete;

    // Connects and signs in (the identity is filled in with what the service issued). False
    // when the service does not answer within `timeoutMs` or refuses; `error` says which.
    bool Connect(const std::string& host, uint16_t port, SServiceIdentity* identity,
                 const std::string& persona, uint32_t timeoutMs, std::string* error);
    // Signs out in order and closes the connection.
    void Disconnect();
    // Brings the mirror and the packets up to date now; notifications still wait for
    // RunCallbacks. (The game's every frame does this through RunCallbacks.)
    void Refresh();
    // Closes the connection without signing out, as a crash of the program would.
    void Abandon();
    // The connection to the service was lost (after having been made).
    bool Lost() const;
    // The connection is a stream (else ENet).
    bool OverStream() const;
    // Where the client says that it lost the service, and why.
    void SetLog(std::function<void(const std::string&)> log);
    // How long a call waits for its answer before the service counts as gone.
    void SetAnswerTimeout(uint32_t ms);
    // Packets sent without waiting that the service reported it did not relay (each is logged).
    uint32_t RefusedSends() const;
    // This copy's own value of a community statistic (the test option --community-stat): once the
    // service has answered the global statistics, that one reads `value` here alone.
    void SetCommunityValue(const std::string& name, int64_t value);

    bool IsRunning() const override;
    void RunCallbacks() override;
    int Subscribe(Listener listener) override;
    void Unsubscribe(int id) override;
    uint32_t GetAppId() const override;
    uint32_t GetServerRealTime() const override;
    bool IsOverlayEnabled() const override;
    bool IsLoggedOn() const override;
    SteamId GetUserId() const override;
    bool IsVacBanned() const override;
    uint32_t GetAuthTicket(uint8_t* ticket, uint32_t capacity, uint32_t* length) override;
    void CancelAuthTicket(uint32_t handle) override;
    int32_t BeginAuthSession(const uint8_t* ticket, uint32_t length, SteamId peer) override;
    void EndAuthSession(SteamId peer) override;
    std::string GetPersonaName() const override;
    std::string GetPersonaNameOf(SteamId user) const override;
    int32_t GetFriendCount() const override;
    SteamId GetFriendByIndex(int32_t index) const override;
    bool GetFriendGamePlayed(SteamId user, SSteamFriendGame* game) const override;
    void SetPlayedWith(SteamId user) override;
    void OpenOverlayToUser(const std::string& dialog, SteamId user) override;
    void OpenOverlayToWebPage(const std::string& url) override;
    SteamCall CreateLobby(int32_t type, int32_t maxMembers) override;
    SteamCall JoinLobby(SteamId lobby) override;
    void LeaveLobby(SteamId lobby) override;
    void AddLobbyListStringFilter(const std::string& key, const std::string& value,
                                  int32_t comparison) override;
    void AddLobbyListDistanceFilter(int32_t distance) override;
    void AddLobbyListResultCountFilter(int32_t count) override;
    SteamCall RequestLobbyList() override;
    SteamId GetLobbyByIndex(int32_t index) const override;
    bool RequestLobbyData(SteamId lobby) override;
    std::string GetLobbyData(SteamId lobby, const std::string& key) const override;
    bool SetLobbyData(SteamId lobby, const std::string& key, const std::string& value) override;
    std::string GetLobbyMemberData(SteamId lobby, SteamId member,
                                   const std::string& key) const override;
    void SetLobbyMemberData(SteamId lobby, const std::string& key,
                            const std::string& value) override;
    int32_t GetLobbyMemberCount(SteamId lobby) const override;
    SteamId GetLobbyMemberByIndex(SteamId lobby, int32_t index) const override;
    SteamId GetLobbyOwner(SteamId lobby) const override;
    bool SetLobbyOwner(SteamId lobby, SteamId member) override;
    bool SendLobbyChatMessage(SteamId lobby, const void* data, uint32_t size) override;
    uint32_t GetLobbyChatEntry(SteamId lobby, int32_t entry, SteamId* sender, void* data,
                               uint32_t capacity) const override;
    bool SendPacket(SteamId to, const void* data, uint32_t size, int32_t sendType,
                    int32_t channel) override;
    bool IsPacketAvailable(uint32_t* size, int32_t channel) override;
    bool ReadPacket(void* data, uint32_t capacity, uint32_t* size, SteamId* sender,
                    int32_t channel) override;
    bool AcceptSession(SteamId remote) override;
    bool CloseSession(SteamId remote) override;
    bool RequestCurrentStats() override;
    bool GetStat(const std::string& name, int32_t* value) const override;
    bool GetStat(const std::string& name, float* value) const override;
    bool SetStat(const std::string& name, int32_t value) override;
    bool SetStat(const std::string& name, float value) override;
    bool UpdateAvgRateStat(const std::string& name, float count, double seconds) override;
    bool GetAchievement(const std::string& name, bool* achieved) const override;
    bool SetAchievement(const std::string& name) override;
    bool ClearAchievement(const std::string& name) override;
    std::string GetAchievementDisplayAttribute(const std::string& name,
                                               const std::string& key) const override;
    bool StoreStats() override;
    SteamCall RequestGlobalStats(int32_t historyDays) override;
    bool GetGlobalStat(const std::string& name, int64_t* value) const override;
    SteamCall FindLeaderboard(const std::string& name) override;
    std::string GetLeaderboardName(SteamLeaderboard board) const override;
    SteamCall UploadLeaderboardScore(SteamLeaderboard board, int32_t method,
                                     int32_t score) override;
    bool GetLeaderboardScore(SteamLeaderboard board, int32_t* score) const override;
    SteamItemResult GetAllItems() override;
    SteamItemResult ConsumeItem(uint64_t instanceId, uint32_t quantity) override;
    SteamItemResult ExchangeItems(const std::vector<int32_t>& generateDefinitions,
                                  const std::vector<uint32_t>& generateQuantities,
                                  const std::vector<uint64_t>& destroyInstances,
                                  const std::vector<uint32_t>& destroyQuantities) override;
    SteamItemResult TransferItemQuantity(uint64_t source, uint32_t quantity,
                                         uint64_t destination) override;
    SteamItemResult AddPromoItem(int32_t definition) override;
    SteamItemResult TriggerItemDrop(int32_t dropListDefinition) override;
    bool GetResultItems(SteamItemResult handle, std::vector<SSteamItem>* items) const override;
    void DestroyResult(SteamItemResult handle) override;

private:
    struct SImpl;
    std::unique_ptr<SImpl> m;
    std::map<std::string, int64_t> m_CommunityValues;
};
