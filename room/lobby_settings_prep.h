// The lobby fields before a room is created or joined: the settings remembered in this run, and
// a default room name from the persona name or the save's name.
#pragma once

#include <cstdint>
#include <string>

// Net_RestoreLobbyFields, then Net_MakeDefaultLobbyName, then the player's online record when it
// has not been read since the last session closed.
void Net_PrepareLobbySettings();
// The name and password fields from the remembered settings (empty without), the game speed, and
// the events choice (off in co-op).
void Net_RestoreLobbyFields();
// An empty name field gets the persona name (without the characters the lobby font cannot show,
// trimmed) when it is under 30 code points, else the save's name with every "&" doubled.
void Net_MakeDefaultLobbyName();
// The save's name code as the default room name: a space only before a non-space, "&" as "&&".
std::string Net_DefaultNameFromNameCode(const uint8_t* nameCode);
