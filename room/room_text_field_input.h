// The character hook of the room's four text fields: the lobby name and password of the rules
// page (while their flags are set), the join password (state 352) and the search text (state
// 366) of the lobby list. Their texts live in the room's record; their laid-out text objects here.
#pragma once

#include <cstdint>

#include "text/text_object.h"

enum ELobbyTextFieldId : int {
    LOBBY_FIELD_NONE = -1,
    LOBBY_FIELD_NAME = 0,
    LOBBY_FIELD_PASSWORD = 1,
    LOBBY_FIELD_JOIN_PASSWORD = 2,
    LOBBY_FIELD_SEARCH = 3,
};

// The field that takes typed characters now (the two flags first, then the states).
int LobbyTextField_Active();
// The character handler: one UTF-16 code unit or one whole code point per call.
void LobbyTextField_OnChar(uint32_t code, int32_t lParam);
// The field's text set from outside (cut to its limits) and laid out again.
void LobbyTextField_SetText(int field, const std::string& text);
// The laid-out text of a field, as the pages draw it.
STextObject& LobbyTextField_Object(int field);
// The hook installed or removed (a half surrogate pair waiting is dropped).
void LobbyTextField_InstallHook();
void LobbyTextField_RemoveHook();
// The caret shown and its clock restarted.
void LobbyTextField_ShowCaret();
