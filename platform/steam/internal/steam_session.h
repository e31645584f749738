// One signed-in user's services on the core: what ISteamServices answers for that user.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/steam/internal/steam_store.h"
#include "platform/steam/service_core.h"

class CSteamSession final : public ISteamServices {
public:
    CSteamSession(CSteamServiceCore& core, SteamId user);

    // ISteamServices.
    bool IsRunning() const override;
    void RunCallbacks() override;
    int Subscribe(Listener listener) override;
    void Unsubscribe(int id) override;
    uint32_t GetAppId() const override;
    uint32_t GetServerRealTime() const override;
    bool IsOverlayEnabled() const override;
    bool IsLoggedOn() const override;
    SteamId GetUserId() const override { return m_User; }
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

    // Used by the core.
    void Queue(const SSteamEvent& event, uint32_t delayMs);
    void QueueNow(const SSteamEvent& event) { Queue(event, 0); }
    void QueueAnswer(const SSteamEvent& event);
    void Deliver(CSteamServiceCore::SPacket packet);
    void ForgetPacketsFrom(SteamId user);
    void EndChecksOfTicket(uint64_t ticket);
    void SetReachable(bool reachable) { m_Reachable = reachable; }
    void SignOut() { m_SignedIn = false; }
    void SignInAgain() { m_SignedIn = true; }
    void Reset();
    bool GrantFromService(int32_t definition, uint16_t quantity);
    const std::string& Persona() const { return m_Persona; }

    // Used by a service host. What the synchronous getters answer now, as mirror entries
    // (platform/steam/service_wire.h), for a client that answers them on its side.
    void Describe(std::map<std::string, std::string>& view) const;
    // Takes the next packet a reader could read now, on any channel.
    bool TakePacket(SteamId* from, int32_t* channel, std::vector<uint8_t>* bytes);
    void SetPersona(const std::string& persona) { m_Persona = persona; }
    // The user's leaderboard scores, read from the store once (at sign-in, or when a score is
    // next needed if the store could not be read then) and kept with each upload the store took:
    // answers, and the service's mirror built with each of them, never wait on a lock another
    // program holds on the store. Only this session writes its user's scores.
    bool LoadScores() const;

private:
    struct SQueuedEvent {
        uint64_t deliverAt = 0;
        SSteamEvent event;
    };
    struct SListFilter {
        std::string key;
        std::string value;
        int32_t comparison = SteamCompareEqual;
    };
    using Packets = std::deque<CSteamServiceCore::SPacket>;

    Packets::iterator NextPacket(int32_t channel);
    bool InLobby(SteamId lobby) const;
    bool KnowsLobby(SteamId lobby) const;
    bool LoadInventory();
    // Commits changed stacks (quantity 0 removes) with promotion grants; the in-memory list
    // follows only when the store took them.
    bool CommitItems(const std::vector<SSteamItem>& changed, const std::map<int32_t, uint32_t>& grants);
    SteamItemResult Answer(int32_t result, std::vector<SSteamItem> items, bool fullUpdate = false);
    SSteamItem* FindStack(uint64_t instance);
    // A stack a request names: one of the user's own, or null (logged: another's or none at all).
    SSteamItem* NamedStack(uint64_t instance);
    bool OwnsDefinition(int32_t definition) const;
    // Makes `quantity` of an item, a generator turning into its prize; appended to `made`.
    void MakeItem(int32_t definition, uint16_t quantity, std::vector<SSteamItem>& made);

    CSteamServiceCore& m_Core;
    SteamId m_User;
    std::string m_Persona;
    bool m_SignedIn = true;
    bool m_Reachable = true;

    std::vector<std::pair<int, Listener>> m_Listeners;
    int m_NextListener = 1;
    std::deque<SQueuedEvent> m_Events;

    Packets m_Packets;
    std::set<SteamId> m_Accepted;
    std::set<SteamId> m_Requested;

    std::vector<SListFilter> m_Filters;
    int32_t m_ListCount = 50;
    std::vector<SteamId> m_LastList;
    std::set<SteamId> m_KnownLobbies;

    bool m_StatsReceived = false;
    bool m_GlobalsReceived = false;
    // The community's values as the last request found them (read on every mirror update).
    std::map<std::string, int64_t> m_GlobalValues;
    std::map<std::string, SStoredStat> m_Stats;
    std::map<std::string, uint32_t> m_Achievements;

    // The scores as LoadScores read them.
    mutable bool m_ScoresLoaded = false;
    mutable std::map<std::string, int32_t> m_Scores;

    bool m_InventoryLoaded = false;
    std::vector<SSteamItem> m_Items;
    std::map<int32_t, uint32_t> m_PromoGrants;
    std::map<SteamItemResult, std::vector<SSteamItem>> m_Results;

    std::map<SteamId, uint64_t> m_AuthChecks; // peer -> ticket number
    std::set<uint32_t> m_OwnTickets;
};
