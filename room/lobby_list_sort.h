// Sorting the lobby list by a column: each click on a header steps its column's order (first
// click, second click, first again) and resets the others; the list is sorted once, stably, at
// the click. Keys compare as byte strings; the room name compares upper-cased, and a name that
// begins another sorts first in both directions.
#pragma once

#include <cstdint>
#include <vector>

#include "online/steam/lobby_browser.h"

constexpr int kLobbyListColumns = 8;

// Each comes with its two directions: `second` is the order after the second click.
bool LobbyList_CompareStatus(const SLobbyListEntry& a, const SLobbyListEntry& b, bool second);
bool LobbyList_CompareName(const SLobbyListEntry& a, const SLobbyListEntry& b, bool second);
bool LobbyList_ComparePublic(const SLobbyListEntry& a, const SLobbyListEntry& b, bool second);
bool LobbyList_ComparePlayers(const SLobbyListEntry& a, const SLobbyListEntry& b, bool second);
bool LobbyList_CompareSpeed(const SLobbyListEntry& a, const SLobbyListEntry& b, bool second);
bool LobbyList_CompareEvents(const SLobbyListEntry& a, const SLobbyListEntry& b, bool second);
bool LobbyList_CompareField(const SLobbyListEntry& a, const SLobbyListEntry& b, bool second);

// A click on column c's header (0..7): the sort states step and, with a list, it is sorted.
// Column 4 has no header and never sorts.
void LobbyList_SortByColumn(int32_t (&sortState)[kLobbyListColumns], int column,
                            std::vector<SLobbyListEntry>* entries);
