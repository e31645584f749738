// The lobby list page, the first page of an online room (room states 3500 opening, 351
// refreshing, 350 browsing, 352 password prompt, 354 notice after a room, 366 search prompt):
// the rooms the lobby browser found, fourteen rows a page, sorted by a clicked column; refresh,
// search, the community chat, back, create (the settings page) and join.
#pragma once

#include <cstdint>
#include <string>

#include "room/lobby_settings_prep.h"

class CQZASteamLobbyBrowser;

// Element ids of the page (g_Room.hoverId).
enum ELobbyListElement : int32_t {
    LOBBY_LIST_ROW = 0,           // + the entry's index, up to 499
    LOBBY_LIST_PREVIOUS = 810,
    LOBBY_LIST_NEXT = 811,
    LOBBY_LIST_REFRESH = 1000,
    LOBBY_LIST_SEARCH = 1001,
    LOBBY_LIST_CHAT = 1002,
    LOBBY_LIST_BACK = 1003,
    LOBBY_LIST_CREATE = 1004,
    LOBBY_LIST_JOIN = 1005,
    LOBBY_LIST_PROMPT_OK = 2000,
    LOBBY_LIST_PROMPT_CANCEL = 2001,
    LOBBY_LIST_HEADER = 3000,     // + the column 0..7
    LOBBY_LIST_NOTICE_OK = 5000,
};

constexpr int kLobbyListRowsPerPage = 14;
constexpr int kLobbyListOpeningUpdates = 80;
constexpr int kLobbyListRefreshTimeout = 1000;

// The overlay's address of the game's community chat; empty (the default) opens nothing.
extern std::string g_LobbyCommunityChatAddress;

// The browser the page reads (the transport object's, or a test's); null without one.
CQZASteamLobbyBrowser* LobbyList_Browser();
void LobbyList_SetBrowser(CQZASteamLobbyBrowser* browser);

void LobbyList_Update();
void LobbyList_UpdateRefresh();
void LobbyList_UpdatePasswordPrompt();
void LobbyList_UpdateSearchPrompt();
void LobbyList_Draw();
void LobbyList_DrawColumnHeaders();

// The element under the point in the browsing state, -1 none.
int32_t LobbyList_FindElement(int x, int y);
// The centre of page button n (0..5: refresh, search, chat, back, create, join) and of column
// header c's button.
void LobbyList_GetPageButtonCentre(int n, int& x, int& y);
void LobbyList_GetHeaderCentre(int column, int& x, int& y);
// The notice's text id for the room's leave reason.
int LobbyList_NoticeTextId(int32_t leaveReason);
// A new room of this machine before the settings page shows (Create).
void LobbyList_CreateLobby();
