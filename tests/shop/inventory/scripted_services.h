// Platform services whose inventory answers what a test scripts: each request takes the next
// scripted answer (by default OK with no items), and answers only when RunCallbacks runs. An
// answer may be unreadable, never come, or the call itself may be refused.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "platform/steam/steam_services.h"

// Tests fill this by position, so the field order matters: {1, {}, true, false} reads as OK, no
// items, readable, never answered, and {1, {}, true, true, true} is a call that gets refused. The
// suites use result 1 for success and 2 for failure.
struct SScriptedAnswer {
    int32_t result = 1;
    std::vector<SSteamItem> items;
    // When false, GetResultItems fails, while the event still carries the result code above, so a
    // 1 can arrive with nothing to read.
    bool readable = true;
    // When false, the result is stored under its handle but not queued, so no event comes until
    // AnswerLate names that handle.
    bool answers = true;
    bool callFails = false;
};

// The item requests all go through Request, which records the call, takes an answer and queues its
// handle; RunCallbacks then tells the listeners. The record and the script are public so that a
// test can set and read them directly.
class CScriptedServices : public ISteamServices {
public:
    // One recorded request. For consume and exchange, instances and quantities run in parallel;
    // for transfer, instances holds the source and then the destination, with a single quantity.
    struct SCall {
        const char* what = "";
        std::vector<uint64_t> instances;
        std::vector<uint32_t> quantities;
        int32_t definition = 0;
    };

    // Taken from the front, one entry per request whatever its kind. A request the inventory sends
    // by itself uses up an entry too, so a test must script answers in the order the requests go
    // out.
    std::deque<SScriptedAnswer> script;
    std::vector<SCall> calls;
    std::vector<SteamItemResult> destroyed;
    // Moves only when a test changes it, so a timeout can be checked to the exact second.
    uint32_t now = 1700000000;
    bool loggedOn = true;

    // The call is recorded before the answer is looked at, so a refused call still shows up in
    // calls and CountCalls.
    SteamItemResult Request(SCall call)
    {
        calls.push_back(std::move(call));
        SScriptedAnswer a;
        if (!script.empty()) {
            a = script.front();
            script.pop_front();
        }
        // The script entry is already used up here, but no handle is spent and no result is
        // stored.
        if (a.callFails)
            return kSteamNoItemResult;
        // Handles count up from 1, which is what lets LastHandle return m_Next - 1.
        const SteamItemResult h = m_Next++;
        m_Results[h] = a;
        if (a.answers)
            m_Due.push_back(h);
        return h;
    }
    // Compares text, not pointers: equal literals need not share an address.
    int CountCalls(const char* what) const
    {
        int n = 0;
        for (const SCall& c : calls)
            n += std::string(c.what) == what;
        return n;
    }

    bool IsRunning() const override { return true; }
    // Delivers what was due when the call began. A request made by a listener during delivery
    // waits for the next RunCallbacks, so a test can walk through a chain one answer at a time.
    void RunCallbacks() override
    {
        std::vector<SteamItemResult> due;
        // Emptying m_Due first lets listeners send requests, which push to m_Due, without
        // disturbing the loop below.
        due.swap(m_Due);
        for (SteamItemResult h : due) {
            const SSteamEvent e = SSteamInventoryResultReady{h, m_Results[h].result};
            // The loop runs over a copy, so a listener may subscribe or unsubscribe while it is
            // called. Such a change takes effect from the next handle on.
            for (auto& [id, l] : std::map<int, Listener>(m_Listeners))
                l(e);
        }
    }
    // A request that was left unanswered answers now (at the next RunCallbacks).
    void AnswerLate(SteamItemResult h, SScriptedAnswer a)
    {
        // Replaces the stored answer and queues the handle whatever the answers and callFails
        // fields of the new one say.
        m_Results[h] = std::move(a);
        m_Due.push_back(h);
    }
    // The handle of the latest accepted request; 0 before the first one, and unchanged by a
    // refused call.
    SteamItemResult LastHandle() const { return m_Next - 1; }
    // A result the wrapper never asked for.
    void Announce(SteamItemResult h, std::vector<SSteamItem> items)
    {
        // Nothing is added to calls. The test picks the handle, which should lie clear of the ones
        // Request counts up to.
        m_Results[h] = {1, std::move(items)};
        m_Due.push_back(h);
    }
    int Subscribe(Listener listener) override
    {
        // Ids start at 1 and are not reused after Unsubscribe.
        m_Listeners[++m_NextListener] = std::move(listener);
        return m_NextListener;
    }
    void Unsubscribe(int id) override { m_Listeners.erase(id); }
    uint32_t GetServerRealTime() const override { return now; }
    bool IsLoggedOn() const override { return loggedOn; }

    SteamItemResult GetAllItems() override { return Request({"all", {}, {}, 0}); }
    SteamItemResult ConsumeItem(uint64_t instance, uint32_t quantity) override
    {
        return Request({"consume", {instance}, {quantity}});
    }
    SteamItemResult ExchangeItems(const std::vector<int32_t>& defs, const std::vector<uint32_t>&,
                                  const std::vector<uint64_t>& instances, const std::vector<uint32_t>& quantities) override
    {
        // Only the first generated definition is recorded, and the generated quantities are
        // dropped; the stacks taken are kept in full.
        return Request({"exchange", instances, quantities, defs.empty() ? 0 : defs[0]});
    }
    SteamItemResult TransferItemQuantity(uint64_t source, uint32_t quantity, uint64_t destination) override
    {
        return Request({"transfer", {source, destination}, {quantity}});
    }
    SteamItemResult AddPromoItem(int32_t definition) override { return Request({"promo", {}, {}, definition}); }
    SteamItemResult TriggerItemDrop(int32_t definition) override { return Request({"drop", {}, {}, definition}); }
    bool GetResultItems(SteamItemResult h, std::vector<SSteamItem>* items) const override
    {
        // An unknown handle, a released one and an unreadable answer all fail alike and leave the
        // caller's vector as it was.
        auto it = m_Results.find(h);
        if (it == m_Results.end() || !it->second.readable)
            return false;
        *items = it->second.items;
        return true;
    }
    void DestroyResult(SteamItemResult h) override
    {
        // Keeps every release in order, so a handle released twice would be listed twice.
        destroyed.push_back(h);
        m_Results.erase(h);
    }

    // From here on the methods are inert: they return zero, false or empty values and touch
    // neither the script nor the record of calls.
    uint32_t GetAppId() const override { return {}; }
    bool IsOverlayEnabled() const override { return false; }
    SteamId GetUserId() const override { return {}; }
    bool IsVacBanned() const override { return false; }
    uint32_t GetAuthTicket(uint8_t*, uint32_t, uint32_t*) override { return {}; }
    void CancelAuthTicket(uint32_t) override {}
    int32_t BeginAuthSession(const uint8_t*, uint32_t, SteamId) override { return {}; }
    void EndAuthSession(SteamId) override {}
    std::string GetPersonaName() const override { return {}; }
    std::string GetPersonaNameOf(SteamId) const override { return {}; }
    int32_t GetFriendCount() const override { return {}; }
    SteamId GetFriendByIndex(int32_t) const override { return {}; }
    bool GetFriendGamePlayed(SteamId, SSteamFriendGame*) const override { return false; }
    void SetPlayedWith(SteamId) override {}
    void OpenOverlayToUser(const std::string&, SteamId) override {}
    void OpenOverlayToWebPage(const std::string&) override {}
    SteamCall CreateLobby(int32_t, int32_t) override { return {}; }
    SteamCall JoinLobby(SteamId) override { return {}; }
    void LeaveLobby(SteamId) override {}
    void AddLobbyListStringFilter(const std::string&, const std::string&, int32_t) override {}
    void AddLobbyListDistanceFilter(int32_t) override {}
    void AddLobbyListResultCountFilter(int32_t) override {}
    SteamCall RequestLobbyList() override { return {}; }
    SteamId GetLobbyByIndex(int32_t) const override { return {}; }
    bool RequestLobbyData(SteamId) override { return false; }
    std::string GetLobbyData(SteamId, const std::string&) const override { return {}; }
    bool SetLobbyData(SteamId, const std::string&, const std::string&) override { return false; }
    std::string GetLobbyMemberData(SteamId, SteamId, const std::string&) const override { return {}; }
    void SetLobbyMemberData(SteamId, const std::string&, const std::string&) override {}
    int32_t GetLobbyMemberCount(SteamId) const override { return {}; }
    SteamId GetLobbyMemberByIndex(SteamId, int32_t) const override { return {}; }
    SteamId GetLobbyOwner(SteamId) const override { return {}; }
    bool SetLobbyOwner(SteamId, SteamId) override { return false; }
    bool SendLobbyChatMessage(SteamId, const void*, uint32_t) override { return false; }
    uint32_t GetLobbyChatEntry(SteamId, int32_t, SteamId*, void*, uint32_t) const override { return {}; }
    bool SendPacket(SteamId, const void*, uint32_t, int32_t, int32_t) override { return false; }
    bool IsPacketAvailable(uint32_t*, int32_t) override { return false; }
    bool ReadPacket(void*, uint32_t, uint32_t*, SteamId*, int32_t) override { return false; }
    bool AcceptSession(SteamId) override { return false; }
    bool CloseSession(SteamId) override { return false; }
    bool RequestCurrentStats() override { return false; }
    bool GetStat(const std::string&, int32_t*) const override { return false; }
    bool GetStat(const std::string&, float*) const override { return false; }
    bool SetStat(const std::string&, int32_t) override { return false; }
    bool SetStat(const std::string&, float) override { return false; }
    bool UpdateAvgRateStat(const std::string&, float, double) override { return false; }
    bool GetAchievement(const std::string&, bool*) const override { return false; }
    bool SetAchievement(const std::string&) override { return false; }
    bool ClearAchievement(const std::string&) override { return false; }
    std::string GetAchievementDisplayAttribute(const std::string&, const std::string&) const override { return {}; }
    bool StoreStats() override { return false; }
    SteamCall RequestGlobalStats(int32_t) override { return {}; }
    bool GetGlobalStat(const std::string&, int64_t*) const override { return false; }
    SteamCall FindLeaderboard(const std::string&) override { return {}; }
    std::string GetLeaderboardName(SteamLeaderboard) const override { return {}; }
    SteamCall UploadLeaderboardScore(SteamLeaderboard, int32_t, int32_t) override { return {}; }
    bool GetLeaderboardScore(SteamLeaderboard, int32_t*) const override { return false; }

private:
    std::map<int, Listener> m_Listeners;
    int m_NextListener = 0;
    SteamItemResult m_Next = 1;
    // An entry stays until DestroyResult, and can be read even before its event is delivered.
    std::map<SteamItemResult, SScriptedAnswer> m_Results;
    std::vector<SteamItemResult> m_Due;
};
