#include "room/lobby_test_script.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/debug_log.h"
#include "engine/utf8.h"
#include "frontend/game_mode_button.h"
#include "frontend/help_line.h"
#include "frontend/room_state.h"
#include "frontend/screen_records.h"
#include "ingame_events/party_items.h"
#include "match/match_state_hash.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "online/chat.h"
#include "online/room_messages.h"
#include "online/steam/game_packet_transport.h"
#include "online/steam/lobby_browser.h"
#include "online/steam/steam_services.h"
#include "platform/win32/input_injection.h"
#include "platform/win32/program_options.h"
#include "platform/win32/win_messages.h"
#include "profile/coop_unlock_rules.h"
#include "room/lobby_list_page.h"
#include "room/lobby_script_castle.h"
#include "room/lobby_script_snowball.h"
#include "room/online_room_pages.h"
#include "room/room_deck_edit.h"
#include "room/room_deck_page.h"
#include "room/room_settings_page.h"
#include "room/room_text_field_input.h"
#include "shell/base/display_state.h"
#include "shell/base/window_services.h"
#include "shell/game_globals.h"
#include "shell/save_file.h"
#include "shell/scene_switch.h"
#include "shell/seasonal_events.h"

namespace {

constexpr uint64_t kStepMs = 400;      // between two actions: fades and page changes play out
constexpr uint64_t kRefreshMs = 2000;  // a list without the room is asked for again
constexpr uint64_t kStatisticsWaitMs = 5000; // the community's values before the room opens

enum class EKind { None, Host, Join, Watch };

struct SScript {
    EKind kind = EKind::None;
    std::string name;
    std::vector<std::string> passwords;
    bool roomOpened = false;
    uint64_t servicesSince = 0; // when the services ran (the community's values are waited for)
    int modeTold = -1;          // the game mode told in the room and in the match
    int phase = 0;
    size_t nextPassword = 0;
    uint64_t lastAction = 0;
    uint64_t lastRefresh = 0;
    std::string lastPlayers;
    int searches = 0;
    std::string leaveOn; // a member leaves the room once this file exists
    bool play = false;   // on to the match: ready, BEGIN, the deck page
    int beginAt = 0;     // the host's: BEGIN once this many members are in and every seat is ready
    bool coop = false;   // the host's: the game mode button turned to a co-op boss battle first
    bool spectate = false; // a member's: to the spectators, then the match watched
    int memberPhase = 0;
    int playPhase = 0;
    int readySeat = -1;      // the host's: the member's seat whose badge it waits on
    uint16_t speedAtReady = 0; // the member's: the speed when it reported ready
    bool savedDeckLoaded = false;
    int lastState = -1;
    int chapterTold = 0;      // the last chapter whose shared state was told
    uint64_t matchHostTold = 0;
    std::string chat;         // a member's: the line it types in the match
    int chatPhase = 0;
    size_t chatLinesTold = 0;
    bool begun = false;
    bool follow = false;      // a member's: the room followed through a host change
    bool toldUser = false;
    bool sawHostChange = false;
    bool readyAfterChange = false;
    uint64_t lastHost = 0;
    std::string lastSeats, lastLobbyHost, lastLobbyMembers;
    int32_t partyItem = 0;    // a party item used at the copy's first action choice that allows it
    bool partyItemUsed = false;
    int partyItemToldChapter = 0;
    int castlePieces = 0; // ...:castle=N: the copy's seat builds N pieces in each castle round
    int snowballRounds = 0; // ...:snowball=R: the copy's person dodges in its fights' first R rounds
};
SScript s_Script;

void HostPlays();

void Log(const std::string& line)
{
    Eng_DebugLog("Lobby script: %s\n", line.c_str());
}

void Click(int x, int y)
{
    Win32_InjectCursorPos(x, y);
    Win32_InjectKeyTap(VK_LBUTTON);
}

void Type(const std::string& text)
{
    for (size_t at = 0; at < text.size();) {
        size_t next = at + 1;
        const int cp = Eng_Utf8DecodeAt(text, at, &next);
        at = next > at ? next : at + 1;
        if (cp > 0)
            LobbyTextField_OnChar(uint32_t(cp), 0);
    }
}

// The centre of the element the page's own hit test gives `id`; false when none is shown.
template <typename Find>
bool Centre(Find find, int id, int& cx, int& cy)
{
    for (int y = 0; y < g_ResolutionHeight; y += 3)
        for (int x = 0; x < g_ResolutionWidth; x += 3)
            if (find(x, y) == id) {
                int x1 = x, y1 = y;
                while (find(x1 + 1, y) == id)
                    ++x1;
                while (find(x, y1 + 1) == id)
                    ++y1;
                cx = (x + x1) / 2;
                cy = (y + y1) / 2;
                return true;
            }
    return false;
}

bool ClickListElement(int id)
{
    int x = 0, y = 0;
    if (!Centre(LobbyList_FindElement, id, x, y))
        return false;
    Click(x, y);
    return true;
}

void ClickPageButton(int n)
{
    int x = 0, y = 0;
    LobbyList_GetPageButtonCentre(n, x, y);
    Click(x, y);
}

bool ClickSetupElement(int id)
{
    int x = 0, y = 0;
    if (!Centre(RoomSetup_FindElement, id, x, y))
        return false;
    Click(x, y);
    return true;
}

// Erases the active field's text by backspaces, then types `text`.
void Retype(const std::string& old, const std::string& text)
{
    for (int n = Eng_Utf8Length(old); n > 0; --n)
        LobbyTextField_OnChar(8, 0);
    Type(text);
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

const std::vector<SLobbyListEntry>* Entries()
{
    return g_Room.browserResults;
}

int FindRow(const std::string& name)
{
    const auto* e = Entries();
    for (size_t i = 0; e && i < e->size(); ++i)
        if ((*e)[i].dataReady && (*e)[i].nameText.text == name)
            return int(i);
    return -1;
}

void Host(uint64_t now)
{
    SRoomState& r = g_Room;
    switch (s_Script.phase) {
    case 0:
        if (r.state == 350) {
            Log("create");
            ClickPageButton(4);
            s_Script.phase = 1;
        }
        break;
    case 1:
        if (r.state != 200)
            break;
        if (r.chosenField == -1) {
            // A random field needs fields ticked for the draw: the field arrow's next field.
            Click(200, g_ResolutionHeight / 2 + 80);
        } else if (ClickSetupElement(SETUP_NAME_FIELD)) {
            s_Script.phase = 2;
        }
        break;
    // Each field is typed into only once it takes the keys: a click the page did not take in its
    // update (a loaded machine) is given again.
    case 2:
        if (LobbyTextField_Active() != LOBBY_FIELD_NAME) {
            ClickSetupElement(SETUP_NAME_FIELD);
            break;
        }
        Retype(r.lobbyNameField.text, s_Script.name);
        ClickSetupElement(SETUP_PASSWORD_FIELD);
        s_Script.phase = 3;
        break;
    case 3:
        if (LobbyTextField_Active() != LOBBY_FIELD_PASSWORD) {
            ClickSetupElement(SETUP_PASSWORD_FIELD);
            break;
        }
        Retype(r.lobbyPasswordField.text, s_Script.passwords.empty() ? std::string() : s_Script.passwords[0]);
        Log("settings typed: name \"" + r.lobbyNameField.text + "\", password \"" + r.lobbyPasswordField.text + "\"");
        ClickSetupElement(SETUP_OK);
        s_Script.phase = 4;
        break;
    case 4:
        if (r.state == 500) {
            Log("hosting, state 500");
            Log("game mode " + std::to_string(g_GameMode));
            s_Script.phase = 5;
        } else if (r.state == 200) {
            // OK not taken (the page was still settling): given again, as a player would.
            Log("OK again (help \"" + g_HelpLine.fullText + "\")");
            ClickSetupElement(SETUP_OK);
        }
        break;
    default:
        if (ISteamServices* s = Net_GetSteamMatchmaking()) {
            const std::string players = s->GetLobbyData(Net_GetCurrentLobbyId(), "players");
            if (players != s_Script.lastPlayers) {
                s_Script.lastPlayers = players;
                Log("players \"" + players + "\"");
            }
        }
        if (s_Script.play)
            HostPlays();
        break;
    }
    (void)now;
}

// Searches for `text`: the search prompt, the text typed, Enter; the outcome is told at the next
// browsing state.
void Search(const std::string& text)
{
    ClickPageButton(1);
    s_Script.lastRefresh = 0;
    Log("search \"" + text + "\"");
    (void)text;
}

bool ClickMemberElement(int id)
{
    int x = 0, y = 0;
    if (!Centre(OnlineRoom_FindMemberElement, id, x, y))
        return false;
    Click(x, y);
    return true;
}

bool ClickHostElement(int id)
{
    int x = 0, y = 0;
    if (!Centre(OnlineRoom_FindHostElement, id, x, y))
        return false;
    Click(x, y);
    return true;
}

bool ClickDeckElement(int id)
{
    int x = 0, y = 0;
    if (!Centre(Room_FindDeckPageElement, id, x, y))
        return false;
    Click(x, y);
    return true;
}

bool SeatReady(int slot)
{
    return slot >= 0 && slot < 4 && size_t(slot) < g_Players.size() && g_Players[size_t(slot)].seatState == kRoomReady;
}

std::string SeatStates()
{
    std::string states;
    for (size_t i = 0; i < 4 && i < g_Players.size(); ++i)
        states += (i ? "," : "") + std::to_string(g_Players[i].seatState);
    return states;
}

// Every room state met on the way to the match, once.
void TellState()
{
    if (g_Room.state != s_Script.lastState) {
        s_Script.lastState = g_Room.state;
        Log("state " + std::to_string(g_Room.state) + ", seat states " + SeatStates());
    }
}

// The deck page: saved deck 1, the collection's cards in its empty slots, then OK.
void DeckPage()
{
    if (g_Room.state != ROOM_DECK)
        return;
    int32_t* deck = Room_GetLocalDeck();
    if (!deck)
        return;
    if (!s_Script.savedDeckLoaded) {
        s_Script.savedDeckLoaded = true;
        Log("saved deck 1");
        ClickDeckElement(DECK_SAVED);
        return;
    }
    for (int k = 0; k < kDeckSlots; ++k) {
        if (deck[k] != 0)
            continue;
        const SCollectionGrid grid = Room_GetCollectionGrid(g_ResolutionWidth, g_ResolutionHeight);
        const int first = g_Room.collectionPage * grid.perPage;
        for (int n = 0; n < grid.perPage && first + n < int(g_Room.collection.size()); ++n) {
            const SCollectionEntry& e = g_Room.collection[size_t(first + n)];
            // A co-op deck keeps within the seat's deck points: a card they do not pay for is passed.
            const bool paid = g_GameMode != GameModeCoopBoss || Profile_GetCoopDeckPointCost(e.cardId) <= g_Room.coopDeckPoints;
            if (e.freeCopies > 0 && paid && Room_CanAddCopy(g_LocalPlayer, e.cardId)) {
                int x = 0, y = 0;
                Room_GetCollectionCardCentre(grid, n, x, y);
                Click(x, y);
                return;
            }
        }
        ClickDeckElement(DECK_PAGE_ON);
        return;
    }
    Log("deck OK");
    ClickDeckElement(DECK_OK);
}

// The host on its way to the match: the member's ready badge, a speed change that sends the
// member back to not ready, the badge again, BEGIN, the deck page.
std::string SeatKinds()
{
    std::string kinds;
    for (size_t i = 0; i < 4 && i < g_Players.size(); ++i)
        kinds += (i ? "," : "") + std::to_string(g_Players[i].controllerKind);
    return kinds;
}

int MembersIn()
{
    int n = 0;
    for (const SLobbyMember& m : g_LobbyMembers)
        n += m.state == 1 || m.state == 2 ? 1 : 0;
    return n;
}

// Every member but the host is in a seat as a remote player or among the spectators (records 4
// and up): none is still between its join and its seat, or on its way to the spectators.
bool EveryMemberPlaced()
{
    int placed = 0;
    for (size_t i = 0; i < 4 && i < g_Players.size(); ++i)
        placed += g_Players[i].controllerKind == kControllerRemoteHuman ? 1 : 0;
    for (size_t k = 4; k < g_LobbyMembers.size(); ++k)
        placed += g_LobbyMembers[k].state == 1 || g_LobbyMembers[k].state == 2 ? 1 : 0;
    return placed == MembersIn() - 1;
}

bool EverySeatReady()
{
    for (size_t i = 0; i < 4 && i < g_Players.size(); ++i)
        if (g_Players[i].controllerKind == kControllerRemoteHuman && g_Players[i].seatState != kRoomReady)
            return false;
    return true;
}

void HostPlays()
{
    SRoomState& r = g_Room;
    const bool changed = r.state != s_Script.lastState;
    TellState();
    if (changed && r.state == kHostToDecks)
        Log("seat kinds " + SeatKinds());
    // A co-op battle: the host page's game mode button, clicked again until the mode is co-op.
    if (s_Script.coop && g_GameMode != GameModeCoopBoss) {
        if (r.state == kHostPage && !r.matchUnderWay && r.gameModeButton) {
            Log("the game mode button");
            Click(int(r.gameModeButton->GetX()), int(r.gameModeButton->GetY()));
        }
        return;
    }
    if (s_Script.beginAt > 0 && s_Script.playPhase < 4) {
        if (MembersIn() >= s_Script.beginAt && EveryMemberPlaced() && EverySeatReady()) {
            Log(std::to_string(MembersIn()) + " members in, every seat ready, seat kinds " + SeatKinds());
            s_Script.playPhase = 4;
        }
        return;
    }
    switch (s_Script.playPhase) {
    case 0:
        for (int slot = 0; slot < 4 && size_t(slot) < g_Players.size(); ++slot)
            if (slot != g_LocalPlayer && g_Players[size_t(slot)].controllerKind == kControllerRemoteHuman &&
                SeatReady(slot)) {
                s_Script.readySeat = slot;
                Log("ready badge of seat " + std::to_string(slot) + " (seat states " + SeatStates() + ")");
                s_Script.playPhase = 1;
                break;
            }
        break;
    case 1:
        if (r.state == kHostPage) {
            const int speed = r.gameSpeed % 4 + 1;
            Log("speed " + std::to_string(speed));
            ClickHostElement(ROOMPAGE_SPEED + speed - 1);
            s_Script.playPhase = 2;
        }
        break;
    case 2:
        if (!SeatReady(s_Script.readySeat)) {
            Log("seat " + std::to_string(s_Script.readySeat) + " not ready");
            s_Script.playPhase = 3;
        }
        break;
    case 3:
        if (SeatReady(s_Script.readySeat)) {
            Log("ready badge of seat " + std::to_string(s_Script.readySeat) + " again");
            s_Script.playPhase = 4;
        }
        break;
    case 4:
        if (r.state == kHostPage && !r.matchUnderWay) {
            // BEGIN given again while refused (the help line says why), as a player would.
            Log(s_Script.begun ? "BEGIN again (help \"" + g_HelpLine.fullText + "\", seat kinds " + SeatKinds() +
                                     ", states " + SeatStates() + ", local " + std::to_string(g_LocalPlayer) + ")"
                               : "BEGIN");
            s_Script.begun = true;
            ClickHostElement(ROOMPAGE_START);
        } else if (r.matchUnderWay) {
            s_Script.playPhase = 5;
        }
        break;
    default: DeckPage(); break;
    }
}

// A member on its way to the match: READY, back to not ready by the host's change, READY again,
// the deck page.
void MemberPlays()
{
    SRoomState& r = g_Room;
    TellState();
    if (r.matchUnderWay) {
        DeckPage();
        return;
    }
    const bool seated = g_LocalPlayer >= 0 && g_LocalPlayer < 4;
    switch (s_Script.playPhase) {
    case 0: // READY, given again until the seat shows it
    case 2:
        if (r.state == kMemberPage && seated && OnlineRoom_MemberHasTwoButtons()) {
            if (SeatReady(g_LocalPlayer)) {
                Log(s_Script.playPhase == 0 ? "my seat ready" : "my seat ready again");
                s_Script.speedAtReady = r.gameSpeed;
                ++s_Script.playPhase;
            } else {
                Log("READY");
                ClickMemberElement(ROOMPAGE_START);
            }
        }
        break;
    case 1: // the host's change of speed
        if (r.gameSpeed != s_Script.speedAtReady && !SeatReady(g_LocalPlayer)) {
            Log("my seat back to not ready, speed " + std::to_string(r.gameSpeed));
            s_Script.playPhase = 2;
        } else if (r.gameSpeed == s_Script.speedAtReady && !SeatReady(g_LocalPlayer)) {
            s_Script.playPhase = 0; // not yet heard by the host: READY again
        }
        break;
    default: break;
    }
}

// A member to the spectators: the seat switch and its prompt's OK, given again until the host
// grants it; then the match is watched.
void MemberSpectates()
{
    SRoomState& r = g_Room;
    TellState();
    // The member reads the host's packets every 100 updates: the granted switch and the deck
    // phase the host begins at once may come in one read, so the new record counts in any state.
    if (s_Script.playPhase == 0 && g_LocalPlayer >= 50) {
        Log("a spectator, record " + std::to_string(g_LocalPlayer - 50));
        s_Script.playPhase = 1;
    } else if (s_Script.playPhase == 0 && r.state == kMemberPage && !r.matchUnderWay) {
        if (g_LocalPlayer >= 0 && g_LocalPlayer < 4 && !r.slotRequestPending) {
            Log("to the spectators");
            ClickMemberElement(ROOMPAGE_SEAT_SWITCH);
        }
    } else if (s_Script.playPhase == 0 && r.state == kMemberToSpectatorConfirm) {
        ClickMemberElement(ROOMPAGE_LEAVE_OK);
    }
}

// A member who follows the room through the loss of its host: the room's states, the seats'
// states, the host's id and, on a host, the lobby's "hostid" and owner, each when it changes;
// once the room went on under another host, READY (given again until the seat shows it).
void FollowTheRoom()
{
    SRoomState& r = g_Room;
    ISteamServices* s = Net_GetSteamMatchmaking();
    if (!s_Script.toldUser && s) {
        s_Script.toldUser = true;
        Log("user " + std::to_string(s->GetUserId()));
    }
    TellState();
    // Logged when the seats' states or their kinds change: a member seated as not ready leaves
    // the states as they were (an empty seat reads not ready too).
    if (SeatStates() + "/" + SeatKinds() != s_Script.lastSeats) {
        s_Script.lastSeats = SeatStates() + "/" + SeatKinds();
        Log("seats " + SeatStates() + ", kinds " + SeatKinds());
    }
    if (g_HostSteamId != s_Script.lastHost) {
        s_Script.lastHost = g_HostSteamId;
        Log("host " + std::to_string(g_HostSteamId) + (g_IsMatchHost ? " (this copy)" : ""));
    }
    if (s) {
        const uint64_t lobby = Net_GetCurrentLobbyId();
        std::string members = "lobby members";
        for (int32_t i = 0; i < s->GetLobbyMemberCount(lobby); ++i)
            members += " " + std::to_string(s->GetLobbyMemberByIndex(lobby, i));
        if (members != s_Script.lastLobbyMembers) {
            s_Script.lastLobbyMembers = members;
            Log(members);
        }
    }
    if (g_IsMatchHost && s) {
        const uint64_t lobby = Net_GetCurrentLobbyId();
        const std::string told =
            "hostid " + s->GetLobbyData(lobby, "hostid") + ", owner " + std::to_string(s->GetLobbyOwner(lobby));
        if (told != s_Script.lastLobbyHost) {
            s_Script.lastLobbyHost = told;
            Log(told);
        }
    }
    if (r.state == kMemberChangingOwner)
        s_Script.sawHostChange = true;
    if (!s_Script.sawHostChange || r.state != kMemberPage || g_LocalPlayer < 0 || g_LocalPlayer > 3 ||
        !OnlineRoom_MemberHasTwoButtons())
        return;
    // The new host's first settings make every member not ready again: READY once more then.
    if (SeatReady(g_LocalPlayer)) {
        if (!s_Script.readyAfterChange)
            Log("my seat ready under the new host");
        s_Script.readyAfterChange = true;
    } else {
        Log("READY under the new host");
        ClickMemberElement(ROOMPAGE_START);
    }
}

// In the match, every frame: the shared state each chapter began with (noted by the match at the
// chapter start's first update, and what went into its hash), the match's host
// whenever it changes, each member's chat line as it shows here,
// and the script's own chat line typed once the match is in its second chapter or later.
void TellTheMatch(uint64_t now)
{
    Match_KeepChapterStartDumps(true);
    if (s_Script.modeTold != g_GameMode) {
        s_Script.modeTold = g_GameMode;
        Log("the match's game mode " + std::to_string(g_GameMode));
    }
    const SChapterStartState& start = Match_GetChapterStartState();
    if (start.chapter != s_Script.chapterTold && start.chapter >= 1) {
        s_Script.chapterTold = start.chapter;
        char hash[17];
        std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(start.sharedHash));
        Log("chapter " + std::to_string(start.chapter) + ", shared state hash " + hash);
        // What went into it, for comparing copies that disagree.
        for (size_t at = 0; at < start.dump.size();) {
            const size_t end = std::min(start.dump.find('\n', at), start.dump.size());
            Log("chapter " + std::to_string(start.chapter) + " state, " + start.dump.substr(at, end - at));
            at = end + 1;
        }
    }
    if (g_HostSteamId != s_Script.matchHostTold) {
        s_Script.matchHostTold = g_HostSteamId;
        Log("match host " + std::to_string(g_HostSteamId) + (g_IsMatchHost ? " (this copy)" : "") + ", seat kinds " +
            SeatKinds());
    }
    if (g_ChatLines.size() < s_Script.chatLinesTold)
        s_Script.chatLinesTold = 0;
    for (; s_Script.chatLinesTold < g_ChatLines.size(); ++s_Script.chatLinesTold) {
        const SChatLine& line = g_ChatLines[s_Script.chatLinesTold];
        if (line.speakerSlot >= 0)
            Log("chat line of \"" + line.speakerText.text + "\", slot " + std::to_string(line.speakerSlot) + ": " +
                line.message);
    }
    if (s_Script.chat.empty() || g_ChapterCounter < 2 || now - s_Script.lastAction < kStepMs)
        return;
    s_Script.lastAction = now;
    switch (s_Script.chatPhase) {
    case 0: // Enter opens the input line
        if (!g_Chat.typing)
            Win32_InjectKeyTap(VK_RETURN);
        else
            s_Script.chatPhase = 1;
        break;
    case 1: // the line typed, as the chat's character hook gets it; Enter sends it
        for (const char ch : s_Script.chat)
            if (g_CharHandler)
                g_CharHandler(uint32_t(uint8_t(ch)), 0);
        Log("chat typed \"" + g_Chat.input + "\"");
        Win32_InjectKeyTap(VK_RETURN);
        s_Script.chatPhase = 2;
        break;
    default: break;
    }
}

// The script's party item, used as the picker's entry would be: at the copy's own action choice,
// once the picker and the entry allow it (the item owned, no cooldown); told once a chapter while
// the item is not owned yet.
void UseThePartyItem()
{
    if (!s_Script.partyItem || s_Script.partyItemUsed || g_LocalPlayer < 0 || g_LocalPlayer > 3 ||
        size_t(g_LocalPlayer) >= g_Players.size() || g_MatchPhase != 200 ||
        g_CurrentPlayer != g_Players[size_t(g_LocalPlayer)].turnSlot)
        return;
    SItemPickerEntry entry;
    entry.definition = s_Script.partyItem;
    entry.ownTurnOnly = Evt_PartyItemKind(entry.definition) == PARTY_ITEM_HEART ? 1 : 0;
    if (!Evt_IsPartyItemPickerAvailable() || !Evt_IsPartyItemEntryEnabled(entry)) {
        if (s_Script.partyItemToldChapter != g_ChapterCounter) {
            s_Script.partyItemToldChapter = g_ChapterCounter;
            Log("party item " + std::to_string(entry.definition) + " not usable yet, chapter " +
                std::to_string(g_ChapterCounter));
        }
        return;
    }
    s_Script.partyItemUsed = true;
    Log("party item " + std::to_string(entry.definition) + " at my action choice, chapter " +
        std::to_string(g_ChapterCounter) + ", player " + std::to_string(g_LocalPlayer));
    Evt_ChoosePartyItem(entry.definition);
}

// A member in the room: its BACK and the leave prompt's OK once the script's file exists.
void InTheRoom()
{
    SRoomState& r = g_Room;
    if (s_Script.follow)
        FollowTheRoom();
    if (s_Script.play)
        MemberPlays();
    if (s_Script.spectate)
        MemberSpectates();
    if (s_Script.leaveOn.empty())
        return;
    switch (s_Script.memberPhase) {
    case 0:
        if (r.state == kMemberPage && std::filesystem::exists(s_Script.leaveOn)) {
            Log("back");
            ClickMemberElement(ROOMPAGE_LEAVE);
            s_Script.memberPhase = 1;
        }
        break;
    case 1:
        if (r.state == kMemberLeaveConfirm) {
            Log("leave confirmed");
            ClickMemberElement(ROOMPAGE_LEAVE_OK);
            s_Script.memberPhase = 2;
        } else if (r.state == kMemberPage) {
            ClickMemberElement(ROOMPAGE_LEAVE);
        }
        break;
    case 2:
        if (r.state != kMemberPage && r.state != kMemberLeaveConfirm) {
            Log("left the room, state " + std::to_string(r.state));
            s_Script.memberPhase = 3;
        }
        break;
    default: break;
    }
}

void Join(uint64_t now)
{
    SRoomState& r = g_Room;
    switch (s_Script.phase) {
    case 0: // the room listed
        if (r.state != 350)
            break;
        if (FindRow(s_Script.name) >= 0) {
            const SLobbyListEntry& e = (*Entries())[size_t(FindRow(s_Script.name))];
            Log("listed \"" + e.nameText.text + "\", ispublic \"" + e.publicValue + "\", players \"" +
                e.playersValue + "\"");
            Search(Lower(s_Script.name));
            s_Script.phase = 1;
        } else if (now - s_Script.lastRefresh >= kRefreshMs) {
            s_Script.lastRefresh = now;
            ClickPageButton(0);
        }
        break;
    case 1: // the search prompt
    case 3:
        if (r.state == 366) {
            const std::string text = s_Script.phase == 1 ? Lower(s_Script.name)
                                                         : Lower(s_Script.name.substr(0, s_Script.name.find(' ')));
            Type(text);
            Win32_InjectKeyTap(VK_RETURN);
            ++s_Script.phase;
        }
        break;
    case 2: // the outcome of a search
    case 4:
        if (r.state == 350 && Entries()) {
            Log(std::string("search found ") + std::to_string(Entries()->size()) + " rooms" +
                (FindRow(s_Script.name) >= 0 ? ", \"" + s_Script.name + "\" among them" : ""));
            if (s_Script.phase == 2) {
                Search(Lower(s_Script.name.substr(0, s_Script.name.find(' '))));
                s_Script.phase = 3;
            } else {
                ClickPageButton(0);
                s_Script.phase = 5;
            }
        }
        break;
    case 5: // refreshed: select the row, join
        if (r.state == 350 && FindRow(s_Script.name) >= 0) {
            if (r.selectedLobby != FindRow(s_Script.name)) {
                ClickListElement(LOBBY_LIST_ROW + FindRow(s_Script.name));
            } else {
                Log("join");
                ClickPageButton(5);
                s_Script.phase = 6;
            }
        }
        break;
    default: // the password prompt, each password in turn; then the room
        if (r.state == 352 && s_Script.nextPassword < s_Script.passwords.size()) {
            const std::string& password = s_Script.passwords[s_Script.nextPassword++];
            Retype(r.joinPasswordField.text, password);
            Log("password \"" + r.joinPasswordField.text + "\"");
            Win32_InjectKeyTap(VK_RETURN);
        } else if (r.state == 363) {
            Log("join failed, kind " + std::to_string(r.joinError));
            s_Script.phase = 100;
        } else if (r.state == 600 && s_Script.phase != 101) {
            Log("in the room, state 600");
            s_Script.phase = 101;
        } else if (s_Script.phase == 101) {
            InTheRoom();
        }
        break;
    }
}

void Watch(uint64_t now)
{
    SRoomState& r = g_Room;
    if (r.state != 350 || now - s_Script.lastRefresh < kRefreshMs)
        return;
    s_Script.lastRefresh = now;
    const int row = FindRow(s_Script.name);
    if (row >= 0) {
        const std::string players = (*Entries())[size_t(row)].playersValue;
        if (players != s_Script.lastPlayers) {
            s_Script.lastPlayers = players;
            Log("\"" + s_Script.name + "\" players \"" + players + "\"");
        }
    }
    ClickPageButton(0);
}

} // namespace

bool Room_SetLobbyScript(const std::string& script)
{
    s_Script = SScript();
    if (script.empty())
        return true;
    const size_t colon = script.find(':');
    if (colon == std::string::npos)
        return false;
    const std::string kind = script.substr(0, colon), rest = script.substr(colon + 1);
    s_Script.kind = kind == "host" ? EKind::Host : kind == "join" ? EKind::Join : kind == "watch" ? EKind::Watch : EKind::None;
    if (s_Script.kind == EKind::None)
        return false;
    const size_t second = rest.find(':');
    s_Script.name = rest.substr(0, second);
    if (second != std::string::npos) {
        std::string list = rest.substr(second + 1);
        // After the passwords, what the copy does in the room.
        if (const size_t third = list.find(':'); third != std::string::npos) {
            std::string then = list.substr(third + 1);
            list.resize(third);
            // Last, a party item the copy uses in the match: ":party=DEFINITION".
            const std::string party = "party=";
            const size_t partyAt = then.rfind(party);
            if (partyAt != std::string::npos && (partyAt == 0 || then[partyAt - 1] == ':')) {
                s_Script.partyItem = std::atoi(then.c_str() + partyAt + party.size());
                if (!Evt_IsPartyItemDefinition(s_Script.partyItem))
                    return false;
                then.resize(partyAt ? partyAt - 1 : 0);
            }
            // ":snowball=R" anywhere after the room's step: the person's dodges in fights.
            if (const size_t at = then.find(":snowball="); at != std::string::npos) {
                const size_t end = then.find(':', at + 1);
                const int rounds = std::atoi(then.c_str() + at + 10);
                then.erase(at, end == std::string::npos ? std::string::npos : end - at);
                if (rounds <= 0)
                    return false;
                s_Script.snowballRounds = rounds;
            }
            if (const size_t fourth = then.find(":castle="); fourth != std::string::npos) {
                s_Script.castlePieces = std::atoi(then.c_str() + fourth + 8);
                then.resize(fourth);
                if (s_Script.castlePieces <= 0)
                    return false;
            }
            const std::string leaveOn = "leave-on=";
            const std::string beginAt = "begin=";
            const std::string coopAt = "coop=";
            if (then == "play")
                s_Script.play = true;
            else if (s_Script.kind == EKind::Host && then.rfind(beginAt, 0) == 0)
                s_Script.play = (s_Script.beginAt = std::atoi(then.c_str() + beginAt.size())) > 0;
            else if (s_Script.kind == EKind::Host && then.rfind(coopAt, 0) == 0)
                s_Script.play = s_Script.coop = (s_Script.beginAt = std::atoi(then.c_str() + coopAt.size())) > 0;
            else if (s_Script.kind == EKind::Join && then == "spectate")
                s_Script.spectate = true;
            else if (s_Script.kind == EKind::Join && then == "follow")
                s_Script.follow = true;
            else if (s_Script.kind == EKind::Join && then.rfind("chat=", 0) == 0 && then.size() > 5)
                s_Script.chat = then.substr(5);
            else if (s_Script.kind == EKind::Join && then.rfind(leaveOn, 0) == 0 && then.size() > leaveOn.size())
                s_Script.leaveOn = then.substr(leaveOn.size());
            else if (!then.empty() || !s_Script.partyItem) // a party item may come alone
                return false;
        }
        for (size_t at = 0; at <= list.size();) {
            const size_t comma = list.find(',', at);
            s_Script.passwords.push_back(list.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
            if (comma == std::string::npos)
                break;
            at = comma + 1;
        }
    }
    LobbyScript_SetSnowballRounds(s_Script.snowballRounds);
    return !s_Script.name.empty();
}

void Room_RunLobbyScript(uint64_t nowMs)
{
    static bool s_OptionRead = false;
    if (!s_OptionRead) {
        s_OptionRead = true;
        if (!Room_SetLobbyScript(Win32_GetProgramOptions().lobbyScript))
            Log("cannot read the script");
    }
    if (s_Script.kind == EKind::None)
        return;
    // Back in the room after a match's results: the page it comes back to.
    static bool s_AtResults = false;
    if (g_Game.sceneId == SCENE_RESULTS) {
        s_AtResults = true;
        // A notice the results open (new looks at a level, a reward) waits for a click, which the
        // copy's person gives, once a second while it is open.
        static uint64_t s_NoticeClickMs = 0;
        if (g_UnlockPopupActive && nowMs - s_NoticeClickMs >= 1000) {
            s_NoticeClickMs = nowMs;
            Log("a notice at the results clicked away");
            Click(g_ResolutionWidth / 2, g_ResolutionHeight / 2);
        }
    } else if (s_AtResults && g_Game.sceneId == SCENE_ROOM && (g_Room.state == 500 || g_Room.state == 600)) {
        s_AtResults = false;
        Log("back from the results, state " + std::to_string(g_Room.state));
    }
    if (!s_Script.roomOpened) {
        // The main menu's Free battle: the services, then the online room.
        if (g_Game.sceneId == SCENE_ROOM || !(Net_IsSteamAvailable() || Net_InitSteam()))
            return;
        // The main menu's entry makes a running seasonal event current: the community's values
        // are waited for (a few seconds at most), as a player's way through the menu would.
        if (!s_Script.servicesSince)
            s_Script.servicesSince = nowMs ? nowMs : 1;
        if (!g_GlobalStatsReady && nowMs - s_Script.servicesSince < kStatisticsWaitMs)
            return;
        // The player's slot 0, as the title's load would (a folder without a save plays the
        // empty profile).
        Log(Game_LoadSaveSlot(0) ? "slot 0 loaded" : "no slot 0");
        Season_SelectCurrentEvent();
        Log("current event " + std::to_string(Season_GetCurrentEventId()));
        // The room's game mode button, which the main menu's first entry makes.
        if (!g_GameModeButton) {
            g_GameModeButton = std::make_unique<CQZAGameModeButton>();
            g_RoomRememberedGameMode = g_GameMode;
        }
        g_LocalRoomFlag = 0;
        Game_SwitchScene(SCENE_ROOM);
        s_Script.roomOpened = true;
        Log("opening the online room");
        return;
    }
    if ((s_Script.play || s_Script.spectate || s_Script.follow || !s_Script.chat.empty()) && g_Game.sceneId == SCENE_MATCH)
        TellTheMatch(nowMs);
    if (g_Game.sceneId == SCENE_MATCH)
        UseThePartyItem();
    if (s_Script.castlePieces > 0 && g_Game.sceneId == SCENE_MATCH)
        LobbyScript_BuildCastle(s_Script.castlePieces, nowMs);
    if (g_Game.sceneId != SCENE_ROOM || nowMs - s_Script.lastAction < kStepMs)
        return;
    s_Script.lastAction = nowMs;
    switch (s_Script.kind) {
    case EKind::Host: Host(nowMs); break;
    case EKind::Join: Join(nowMs); break;
    case EKind::Watch: Watch(nowMs); break;
    case EKind::None: break;
    }
}
