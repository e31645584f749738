// The lobby texts (section "multiplayer"): the section's 60 keys (ids 144..203), the texts of the
// current language, and the dialog texts 148..185 laid out for drawing centred. The room record
// holds them (g_Room.lobbyTexts is this storage); they live down here because the lobby browser's
// placeholders, the chat's system lines, the match's network-wait panel and the main menu's
// Steam notice read them too, all below the room screens.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "text/text_object.h"
#include "text/text_table.h"

constexpr int kLobbyFirstTextId = 144;
constexpr int kLobbyRetrievingLobbies = 148;
constexpr int kLobbyRetrievingData = 149;
constexpr int kLobbyDataTimeout = 150;
constexpr int kLobbyNoSteam = 151;
constexpr int kLobbyConnecting = 154;
constexpr int kLobbyFull = 161;
constexpr int kLobbyWrongPassword = 163;
constexpr int kLobbyKicked = 171;
constexpr int kLobbyHostConnectionLost = 173;
constexpr int kLobbyRemovedForIdling = 174;
constexpr int kLobbyPlayerLeft = 169;
constexpr int kLobbyPlayerConnectionLost = 172;
constexpr int kLobbyReplacingPlayer = 176;
constexpr int kLobbySpectatorConnecting = 177;
constexpr int kLobbySpectatorJoinRequesting = 179;
constexpr int kLobbySpectatorJoinDenied = 180;
constexpr int kLobbySpectatorNoSlots = 181;
constexpr int kLobbySpectatorJoin1 = 182;
constexpr int kLobbySpectatorJoin2 = 183;

// The texts of the "multiplayer" section as the room holds them: the four menu entries, the
// laid-out pop-up texts by id and the strings by id.
struct SRoomLobbyTexts {
    std::vector<STextObject> menuEntries;
    TextObjectMap popups;              // 148..185 -> laid-out text
    std::map<int32_t, std::string> strings; // id -> text
};

extern SRoomLobbyTexts g_LobbyTexts;

// The string of a lobby text id; empty for one the language lacks.
std::string LobbyTexts_Get(int textId);

const TextKeyTable& LobbyTexts_GetKeys();
// Loads the section and lays the dialog texts out again (registered with the text subsystem).
void LobbyTexts_Load();
// The lobby text of the id; null for an id the dialog table does not hold.
STextObject* Room_GetLobbyText(int textId);
