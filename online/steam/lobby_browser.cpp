/*
 * Turns the platform's lobby search and the friends' current games into the entries the list
 * shows. RequestLobbyList starts a search, OnEvent passes its answer to OnList, and MakeEntry
 * makes either a full entry or a placeholder for each room. OnData later completes or removes a
 * placeholder, while Update ages those still waiting. dataPending and searchText tie these steps
 * together: the search text has to outlive the list's answer as long as a placeholder must still
 * be tested against it.
 */
#include "online/steam/lobby_browser.h"

#include <algorithm>
#include <cctype>

#include "online/steam/lobby_data_values.h"
#include "platform/steam/steam_platform.h"
#include "shell/base/frame_globals.h"
#include "text/font_slots.h"
#include "text/lobby_texts.h"

namespace {

constexpr int32_t kWorldwide = 3;
constexpr int kTextHeight = 22;
// Height of the "ispublic" column when a placeholder is completed by OnData; entries filled
// straight from the list use kTextHeight.
constexpr int kPublicHeightOnUpdate = 24;

LobbyFieldNamer s_FieldNamer = nullptr;

ISteamServices* Running()
{
    ISteamServices* s = Steam_Services();
    return s && s->IsRunning() ? s : nullptr;
}

// Without running services each value reads as an empty string, the same as a missing one, so
// callers need no check of their own.
std::string Data(SteamId lobby, const char* key)
{
    ISteamServices* s = Running();
    return s ? s->GetLobbyData(lobby, key) : std::string();
}

STextObject Column(const std::string& text, int width, int height = kTextHeight)
{
    return Text_SetTextObject(g_FontSystemMedium, text, width, height);
}

bool HasLobby(const std::vector<SLobbyListEntry>& list, SteamId lobby)
{
    return std::any_of(list.begin(), list.end(), [lobby](const SLobbyListEntry& e) { return e.lobbyId == lobby; });
}

} // namespace

void Net_SetLobbyFieldNamer(LobbyFieldNamer namer)
{
    s_FieldNamer = namer;
}

CQZASteamLobbyBrowser::CQZASteamLobbyBrowser()
{
    // The callback captures this, so the object must stay where it is and the destructor has to
    // unsubscribe before it goes.
    m_Listener = Steam_Subscribe([this](const SSteamEvent& e) { OnEvent(e); });
}

CQZASteamLobbyBrowser::~CQZASteamLobbyBrowser()
{
    Steam_Unsubscribe(m_Listener);
}

void CQZASteamLobbyBrowser::RequestLobbyList()
{
    ISteamServices* s = Running();
    if (!s || requestInProgress)
        return;
    requestInProgress = true;
    // The old entries stay visible until the answer arrives. Clearing the flag stops their
    // time-outs in the meantime, and OnList then replaces them.
    dataPending = false;
    listState = 1;
    // A request without a search of its own lists every room, even while an earlier search still
    // waits for a room's data.
    if (m_SearchFilter)
        s->AddLobbyListStringFilter("searchname", searchText, SteamCompareEqual);
    else
        searchText.clear();
    // The filter serves one request: a refresh without a new SetSearch lists all names again.
    m_SearchFilter = false;
    s->AddLobbyListDistanceFilter(kWorldwide);
    s->AddLobbyListResultCountFilter(kLobbyListResults);
    m_ListCall = s->RequestLobbyList();
}

void CQZASteamLobbyBrowser::SetSearch(const std::string& text)
{
    searchText = text;
    // The cast matters because std::tolower is undefined for negative values, which a plain char
    // can hold for bytes above 127.
    for (char& c : searchText)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    m_SearchFilter = true;
}

void CQZASteamLobbyBrowser::Update()
{
    // lastCheck moves only when a check runs, so after a long quiet spell the first pending
    // placeholder is checked at once.
    if (!dataPending || g_FrameTickCount - lastCheck < kLobbyDataCheckMs)
        return;
    CheckPendingData();
    lastCheck = g_FrameTickCount;
}

void CQZASteamLobbyBrowser::OnEvent(const SSteamEvent& event)
{
    if (const auto* list = std::get_if<SSteamLobbyList>(&event)) {
        // Other code can request lobby lists from the same services, so only the answer to this
        // browser's own call counts. A call of 0 means that none is awaited.
        if (m_ListCall != 0 && list->call == m_ListCall)
            OnList(*list);
    } else if (const auto* data = std::get_if<SSteamLobbyDataUpdate>(&event)) {
        // An update naming the lobby itself as the member concerns the room's data; any other
        // member id means that member's own data, which the list does not show.
        if (data->member == data->lobby)
            OnData(*data);
    }
}

void CQZASteamLobbyBrowser::OnList(const SSteamLobbyList& list)
{
    m_ListCall = 0;
    entries.clear();
    requestInProgress = false;
    ISteamServices* s = Running();
    if (!s) {
        listState = 2;
        return;
    }
    for (int32_t i = 0; i < std::min(list.count, kLobbyListResults); ++i) {
        const SteamId lobby = s->GetLobbyByIndex(i);
        if (lobby == 0 || HasLobby(entries, lobby))
            continue;
        SLobbyListEntry entry;
        if (MakeEntry(lobby, false, entry))
            entries.push_back(std::move(entry));
    }

    // The friends' rooms, in friend order, ahead of the search's.
    std::vector<SLobbyListEntry> friends;
    const int32_t friendCount = s->GetFriendCount();
    for (int32_t i = 0; i < friendCount; ++i) {
        SSteamFriendGame game;
        if (!s->GetFriendGamePlayed(s->GetFriendByIndex(i), &game))
            continue;
        // The low 24 bits of a game id hold the app id, so friends in other games are passed over.
        // Two friends in the same room give one entry.
        if ((game.appId & 0xFFFFFFu) != s->GetAppId() || !Steam_IsLobbyId(game.lobby) ||
            HasLobby(friends, game.lobby))
            continue;
        SLobbyListEntry entry;
        if (MakeEntry(game.lobby, true, entry))
            friends.push_back(std::move(entry));
    }
    // A room found both ways is kept only in its friend entry. If the search gave A, B, C and the
    // friends are in C and D, the list becomes C, D, A, B.
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&friends](const SLobbyListEntry& e) { return HasLobby(friends, e.lobbyId); }),
                  entries.end());
    entries.insert(entries.begin(), std::make_move_iterator(friends.begin()),
                   std::make_move_iterator(friends.end()));
    listState = 2;
    // With placeholders left, the text stays for Passes in OnData; CheckPendingData clears it once
    // none is waiting.
    if (!dataPending)
        searchText.clear();
}

bool CQZASteamLobbyBrowser::MakeEntry(SteamId lobby, bool fromFriend, SLobbyListEntry& entry)
{
    entry = SLobbyListEntry();
    entry.lobbyId = lobby;
    entry.fromFriend = fromFriend;
    entry.createdAt = g_FrameTickCount;
    // An empty "lobbyname" is the sign that the room's data has not arrived. The search cannot be
    // tested yet, so the room is listed as a placeholder and tested in OnData.
    if (Data(lobby, "lobbyname").empty()) {
        if (ISteamServices* s = Running())
            s->RequestLobbyData(lobby);
        dataPending = true;
        entry.nameText = Column(LobbyTexts_Get(kLobbyRetrievingData), 234);
        return true;
    }
    if (!Passes(lobby))
        return false;
    Fill(lobby, entry, kTextHeight);
    return true;
}

// A room is listed when it matches the search exactly and does not publish "players" from 0.
bool CQZASteamLobbyBrowser::Passes(SteamId lobby) const
{
    if (!searchText.empty() && Data(lobby, "searchname") != searchText)
        return false;
    // Only the first character is looked at: "0" hides the room, "1" or "10" shows it, and a
    // missing value lets it through.
    const std::string players = Data(lobby, "players");
    return players.empty() || players[0] != '0';
}

void CQZASteamLobbyBrowser::Fill(SteamId lobby, SLobbyListEntry& entry, int publicHeight) const
{
    std::string name = Data(lobby, "lobbyname");
    // Stripping comes before the cut, so that characters the font cannot show do not use up the
    // name's 30 code points.
    Text_StripUnsupportedChars(g_FontSystemMedium, name);
    const std::string field = Data(lobby, "field");
    entry.hostId = Net_ParseLobbyHostId(Data(lobby, "hostid"));
    entry.nameText = Column(Net_CutLobbyName(name), 234);
    entry.publicValue = Data(lobby, "ispublic");
    entry.publicText = Column(entry.publicValue, 48, publicHeight);
    entry.playersValue = Data(lobby, "players");
    entry.playersText = Column(entry.playersValue, 60);
    entry.speedText = Column(Data(lobby, "speed"), 52);
    entry.eventsText = Column(Data(lobby, "events"), 52);
    entry.fieldText = Column(s_FieldNamer ? s_FieldNamer(field) : field, 158);
    entry.playMode = Net_ParseLobbyPlayMode(Data(lobby, "playmode"));
    entry.status = Data(lobby, "lobbystatus");
    entry.dataReady = true;
}

void CQZASteamLobbyBrowser::OnData(const SSteamLobbyDataUpdate& update)
{
    // Only a placeholder is completed; an entry that already has its data is not changed by later
    // updates. OnList lists each lobby once, so the first match is the only one.
    auto it = std::find_if(entries.begin(), entries.end(), [&update](const SLobbyListEntry& e) {
        return e.lobbyId == update.lobby && !e.dataReady;
    });
    if (it == entries.end())
        return;
    if (!update.success || Data(update.lobby, "lobbyname").empty() || !Passes(update.lobby)) {
        entries.erase(it);
        return;
    }
    Fill(update.lobby, *it, kPublicHeightOnUpdate);
}

// Ages come from createdAt and are looked at about once a second. A placeholder made at tick 10000
// gets the time-out text at the first check from 25000 on and is erased at the first from 30000
// on.
void CQZASteamLobbyBrowser::CheckPendingData()
{
    bool waiting = false;
    const uint64_t now = g_FrameTickCount;
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->dataReady) {
            ++it;
            continue;
        }
        // Set before the entry may be dropped, so the check that erases the last placeholder
        // leaves dataPending on, and the next check clears it.
        waiting = true;
        const uint64_t age = now - it->createdAt;
        if (age >= kLobbyDataDropMs) {
            it = entries.erase(it);
            continue;
        }
        if (age >= kLobbyDataTimeoutTextMs)
            it->nameText = Column(LobbyTexts_Get(kLobbyDataTimeout), 234);
        ++it;
    }
    if (!waiting) {
        searchText.clear();
        dataPending = false;
    }
}
