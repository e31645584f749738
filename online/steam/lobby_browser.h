// The lobby browser: the rooms the player can join, those the player's friends are in first, then
// up to 100 from the service's worldwide search. Each entry holds the laid-out texts of the list's
// columns, made from the lobby data the rooms' hosts write. A lobby whose data has not arrived is
// listed with a placeholder that is completed when the data comes, shows the data time-out text
// after 15 s and goes after 20 s (system ticks). The transport object owns one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/steam/steam_types.h"
#include "text/text_object.h"

struct SLobbyListEntry {
    uint64_t lobbyId = 0;
    uint64_t hostId = 0;          // "hostid"; 0 when absent or not a number
    STextObject nameText;
    STextObject publicText;       // "ispublic" as stored ("Yes" or "No")
    STextObject playersText;
    STextObject speedText;
    STextObject eventsText;
    STextObject fieldText;        // the field's display name
    int32_t playMode = 0;
    std::string status;           // "lobbystatus"
    std::string publicValue;      // "ispublic"'s string, which the join reads
    std::string playersValue;
    bool fromFriend = false;
    bool dataReady = false;       // entries without their data can be neither selected nor joined
    uint64_t createdAt = 0;       // system ticks (ms) when the entry was made
};

constexpr uint64_t kLobbyDataCheckMs = 1000;
constexpr uint64_t kLobbyDataTimeoutTextMs = 15000;
constexpr uint64_t kLobbyDataDropMs = 20000;
constexpr int32_t kLobbyListResults = 100;

class CQZASteamLobbyBrowser {
public:
    CQZASteamLobbyBrowser();
    ~CQZASteamLobbyBrowser();
    CQZASteamLobbyBrowser(const CQZASteamLobbyBrowser&) = delete;
    CQZASteamLobbyBrowser& operator=(const CQZASteamLobbyBrowser&) = delete;

    // Asks for a fresh list; ignored while one is under way or without the services.
    void RequestLobbyList();
    // The next request looks only for rooms whose lower-case name is exactly this text.
    void SetSearch(const std::string& text);
    // Every frame: at most once a second, the placeholders' time-outs.
    void Update();

    bool requestInProgress = false;
    int32_t listState = 0; // 0 never requested, 1 request under way, 2 list complete
    bool dataPending = false;
    std::string searchText;
    uint64_t lastCheck = 0;
    std::vector<SLobbyListEntry> entries;

private:
    void OnEvent(const SSteamEvent& event);
    void OnList(const SSteamLobbyList& list);
    void OnData(const SSteamLobbyDataUpdate& update);
    // False when the lobby is to be skipped; a placeholder when its data has not arrived.
    bool MakeEntry(SteamId lobby, bool fromFriend, SLobbyListEntry& entry);
    bool Passes(SteamId lobby) const;
    void Fill(SteamId lobby, SLobbyListEntry& entry, int publicHeight) const;
    void CheckPendingData();

    int m_Listener = 0;
    SteamCall m_ListCall = 0;
    bool m_SearchFilter = false;
};

// The field's display name for a lobby's "field" value; the start-up installs the board's
// (the browser sits below the board), until then the value is shown as it is.
using LobbyFieldNamer = std::string (*)(const std::string& fieldValue);
void Net_SetLobbyFieldNamer(LobbyFieldNamer namer);
