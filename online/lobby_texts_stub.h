// The lobby texts of the room screens (section "multiplayer"), until the room screens are built
// (docs/stubs.md): the section's 60 keys, the texts of the current language, and the dialog
// texts 148..185 laid out for drawing centred. The main menu's Steam notice draws text 151, the
// match's network-wait panel the player and spectator notices, the chat its system lines; so they
// sit with the chat, below the room screens.
#pragma once

#include "text/text_object.h"
#include "text/text_table.h"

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

extern TextStringTable g_LobbyTexts;      // id -> text
extern TextObjectMap g_LobbyDialogTexts;  // 148..185 -> laid-out text

const TextKeyTable& LobbyTexts_GetKeys();
// Loads the section and lays the dialog texts out again (registered with the text subsystem).
void LobbyTexts_Load();
// The lobby text of the id; null for an id the dialog table does not hold.
STextObject* Room_GetLobbyText(int textId);
