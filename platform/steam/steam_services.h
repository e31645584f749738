// The platform services the game calls: its user and persona name, friends, server time,
// lobbies, peer-to-peer packets, statistics, achievements, leaderboards, inventory and the
// overlay. One object of this interface stands for one signed-in user; the embedded backend
// hosts it in the game's process (platform/steam/steam_platform.h).
//
// Every call returns at once. Calls named Request... or returning a SteamCall or an item result
// handle answer later, through a notification that RunCallbacks delivers to the subscribers on
// the calling thread; nothing is delivered outside RunCallbacks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/steam/steam_types.h"

class ISteamServices {
public:
    virtual ~ISteamServices() = default;

    // Process and notifications.
    virtual bool IsRunning() const = 0;
    virtual void RunCallbacks() = 0;
    using Listener = std::function<void(const SSteamEvent&)>;
    // Adds a listener of every notification; the id undoes it. Listeners run in the order added.
    virtual int Subscribe(Listener listener) = 0;
    virtual void Unsubscribe(int id) = 0;

    // Application and time.
    virtual uint32_t GetAppId() const = 0;
    virtual uint32_t GetServerRealTime() const = 0; // seconds since 1970
    virtual bool IsOverlayEnabled() const = 0;

    // The user.
    virtual bool IsLoggedOn() const = 0;
    virtual SteamId GetUserId() const = 0;
    virtual bool IsVacBanned() const = 0;
    // Writes a ticket (at most `capacity` bytes) that a peer can check with BeginAuthSession;
    // returns its handle (0 when none was made).
    virtual uint32_t GetAuthTicket(uint8_t* ticket, uint32_t capacity, uint32_t* length) = 0;
    virtual void CancelAuthTicket(uint32_t handle) = 0;
    // Starts checking a peer's ticket: 0 when the check started (an SSteamAuthResponse follows),
    // otherwise a reason (1 invalid ticket, 2 a check of that peer already runs).
    virtual int32_t BeginAuthSession(const uint8_t* ticket, uint32_t length, SteamId peer) = 0;
    virtual void EndAuthSession(SteamId peer) = 0;

    // Friends and persona names.
    virtual std::string GetPersonaName() const = 0;
    // The name of a user this one shares a lobby or session with, or of a friend; "" unknown.
    virtual std::string GetPersonaNameOf(SteamId user) const = 0;
    virtual int32_t GetFriendCount() const = 0;
    virtual SteamId GetFriendByIndex(int32_t index) const = 0;
    virtual bool GetFriendGamePlayed(SteamId user, SSteamFriendGame* game) const = 0;
    virtual void SetPlayedWith(SteamId user) = 0;

    // Overlay: the requests are recorded (no overlay is drawn).
    virtual void OpenOverlayToUser(const std::string& dialog, SteamId user) = 0;
    virtual void OpenOverlayToWebPage(const std::string& url) = 0;

    // Lobbies.
    virtual SteamCall CreateLobby(int32_t type, int32_t maxMembers) = 0;
    virtual SteamCall JoinLobby(SteamId lobby) = 0;
    virtual void LeaveLobby(SteamId lobby) = 0;
    // Filters for the next RequestLobbyList only.
    virtual void AddLobbyListStringFilter(const std::string& key, const std::string& value,
                                          int32_t comparison) = 0;
    virtual void AddLobbyListDistanceFilter(int32_t distance) = 0;
    virtual void AddLobbyListResultCountFilter(int32_t count) = 0;
    virtual SteamCall RequestLobbyList() = 0;
    virtual SteamId GetLobbyByIndex(int32_t index) const = 0; // of the last list; 0 past its end
    virtual bool RequestLobbyData(SteamId lobby) = 0;
    virtual std::string GetLobbyData(SteamId lobby, const std::string& key) const = 0;
    virtual bool SetLobbyData(SteamId lobby, const std::string& key, const std::string& value) = 0;
    virtual std::string GetLobbyMemberData(SteamId lobby, SteamId member,
                                           const std::string& key) const = 0;
    virtual void SetLobbyMemberData(SteamId lobby, const std::string& key,
                                    const std::string& value) = 0;
    virtual int32_t GetLobbyMemberCount(SteamId lobby) const = 0;
    virtual SteamId GetLobbyMemberByIndex(SteamId lobby, int32_t index) const = 0;
    virtual SteamId GetLobbyOwner(SteamId lobby) const = 0;
    virtual bool SetLobbyOwner(SteamId lobby, SteamId member) = 0;
    virtual bool SendLobbyChatMessage(SteamId lobby, const void* data, uint32_t size) = 0;
    // Copies chat entry `entry` of the lobby into `data`; its size, 0 when there is none.
    virtual uint32_t GetLobbyChatEntry(SteamId lobby, int32_t entry, SteamId* sender, void* data,
                                       uint32_t capacity) const = 0;

    // Peer-to-peer packets, on numbered channels. The sender a reader sees is the id the service
    // verified, never one a packet claims.
    virtual bool SendPacket(SteamId to, const void* data, uint32_t size, int32_t sendType,
                            int32_t channel) = 0;
    virtual bool IsPacketAvailable(uint32_t* size, int32_t channel) = 0;
    virtual bool ReadPacket(void* data, uint32_t capacity, uint32_t* size, SteamId* sender,
                            int32_t channel) = 0;
    virtual bool AcceptSession(SteamId remote) = 0;
    virtual bool CloseSession(SteamId remote) = 0;

    // Statistics and achievements (by name; the names are the application's, see app_schema.h).
    virtual bool RequestCurrentStats() = 0;
    virtual bool GetStat(const std::string& name, int32_t* value) const = 0;
    virtual bool GetStat(const std::string& name, float* value) const = 0;
    virtual bool SetStat(const std::string& name, int32_t value) = 0;
    virtual bool SetStat(const std::string& name, float value) = 0;
    virtual bool UpdateAvgRateStat(const std::string& name, float count, double seconds) = 0;
    virtual bool GetAchievement(const std::string& name, bool* achieved) const = 0;
    virtual bool SetAchievement(const std::string& name) = 0;
    virtual bool ClearAchievement(const std::string& name) = 0;
    // "name" or "desc" of an achievement; "" for an unknown one.
    virtual std::string GetAchievementDisplayAttribute(const std::string& name,
                                                       const std::string& key) const = 0;
    virtual bool StoreStats() = 0;
    virtual SteamCall RequestGlobalStats(int32_t historyDays) = 0;
    virtual bool GetGlobalStat(const std::string& name, int64_t* value) const = 0;

    // Leaderboards.
    virtual SteamCall FindLeaderboard(const std::string& name) = 0;
    virtual std::string GetLeaderboardName(SteamLeaderboard board) const = 0;
    virtual SteamCall UploadLeaderboardScore(SteamLeaderboard board, int32_t method,
                                             int32_t score) = 0;
    // The user's own score on a board; false when there is none.
    virtual bool GetLeaderboardScore(SteamLeaderboard board, int32_t* score) const = 0;

    // Inventory. Each request returns a result handle (kSteamNoItemResult when it could not be
    // made) that an SSteamInventoryResultReady later names.
    virtual SteamItemResult GetAllItems() = 0;
    virtual SteamItemResult ConsumeItem(uint64_t instanceId, uint32_t quantity) = 0;
    virtual SteamItemResult ExchangeItems(const std::vector<int32_t>& generateDefinitions,
                                          const std::vector<uint32_t>& generateQuantities,
                                          const std::vector<uint64_t>& destroyInstances,
                                          const std::vector<uint32_t>& destroyQuantities) = 0;
    virtual SteamItemResult TransferItemQuantity(uint64_t source, uint32_t quantity,
                                                 uint64_t destination) = 0;
    virtual SteamItemResult AddPromoItem(int32_t definition) = 0;
    virtual SteamItemResult TriggerItemDrop(int32_t dropListDefinition) = 0;
    // The items of a result; false for an unknown handle.
    virtual bool GetResultItems(SteamItemResult handle, std::vector<SSteamItem>* items) const = 0;
    virtual void DestroyResult(SteamItemResult handle) = 0;
};
