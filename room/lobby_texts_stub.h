// The lobby text table of the online screens (section "multiplayer", 60 keys with the ids 144 to
// 203 in their order), until the room and lobby screens are built (docs/stubs.md): the table is
// loaded on first use and the dialog texts (ids 148 to 185) are laid out in the large system font
// within 326 pixels, as the lobby pages draw them centred.
#pragma once

#include <string>
#include <vector>

struct STextObject;

constexpr int kFirstLobbyTextId = 144;
constexpr int kLobbyNoSteam = 151;
constexpr int kLobbyPlayerLeft = 169;
constexpr int kLobbyPlayerConnectionLost = 172;
constexpr int kLobbyReplacingPlayer = 176;
constexpr int kLobbySpectatorConnecting = 177;
constexpr int kLobbySpectatorJoinRequesting = 179;
constexpr int kLobbySpectatorJoinDenied = 180;
constexpr int kLobbySpectatorNoSlots = 181;
constexpr int kLobbySpectatorJoin1 = 182;
constexpr int kLobbySpectatorJoin2 = 183;

// The section's keys in id order (the first is 144).
const std::vector<std::string>& Room_GetLobbyTextKeys();

// The laid-out dialog text of the id; null for an id the table does not hold.
STextObject* Room_GetLobbyText(int textId);
// Forgets the loaded table (a language change, tests).
void Room_ReleaseLobbyTexts();
