/*
 * Routes typed characters to the active lobby field, stores the new text in g_Room and rebuilds
 * the object the pages draw. Record and object must change together, or the screen would show text
 * the room does not hold. The hook has to be installed before typing arrives here.
 */
#include "room/room_text_field_input.h"

#include <string>

#include "frontend/room_state.h"
#include "room/room_text_field.h"
#include "shell/base/frame_globals.h"
#include "shell/base/window_services.h"
#include "sound/effect_table.h"
#include "text/font_slots.h"

namespace {

constexpr int32_t kJoinPasswordState = 352;
constexpr int32_t kSearchState = 366;

// One joiner serves all the fields, so it is reset whenever the hook is installed or removed.
CCodePointJoiner s_Joiner;
STextObject s_Objects[4];

SRoomTextField* FieldRecord(int field)
{
    switch (field) {
    case LOBBY_FIELD_NAME: return &g_Room.lobbyNameField;
    case LOBBY_FIELD_PASSWORD: return &g_Room.lobbyPasswordField;
    case LOBBY_FIELD_JOIN_PASSWORD: return &g_Room.joinPasswordField;
    case LOBBY_FIELD_SEARCH: return &g_Room.searchField;
    default: return nullptr;
    }
}

// 0 means no byte limit; the 30-character limit still applies.
size_t ByteLimit(int field)
{
    return field == LOBBY_FIELD_PASSWORD || field == LOBBY_FIELD_JOIN_PASSWORD ? kLobbyPasswordMaxBytes : 0;
}

} // namespace

int LobbyTextField_Active()
{
    if (g_Room.nameFieldActive)
        return LOBBY_FIELD_NAME;
    if (g_Room.passwordFieldActive)
        return LOBBY_FIELD_PASSWORD;
    if (g_Room.state == kJoinPasswordState)
        return LOBBY_FIELD_JOIN_PASSWORD;
    if (g_Room.state == kSearchState)
        return LOBBY_FIELD_SEARCH;
    return LOBBY_FIELD_NONE;
}

void LobbyTextField_ShowCaret()
{
    // The clock restarts with the caret visible, so its visible time is counted from this moment.
    g_Room.caretVisible = 1;
    g_Room.caretClock = g_FrameTickCount;
}

void LobbyTextField_OnChar(uint32_t code, int32_t)
{
    uint32_t cp = 0;
    // Runs before the field lookup, so the joiner follows the stream even while no field is
    // active.
    if (!s_Joiner.Take(code, cp))
        return;
    const int field = LobbyTextField_Active();
    SRoomTextField* record = FieldRecord(field);
    if (!record)
        return;
    // The edit is made on a copy; the record is written only when the text really changed.
    std::string text = record->text;
    switch (LobbyTextField_Apply(text, cp, ByteLimit(field), g_FontSystemMedium)) {
    case ELobbyTyped::Ignored:
        return;
    case ELobbyTyped::EmptyBackspace:
        Snd_PlayEffect(2);
        return;
    case ELobbyTyped::Appended:
    case ELobbyTyped::Erased:
        record->text = text;
        s_Objects[field] = LobbyTextField_Layout(text);
        LobbyTextField_ShowCaret();
        return;
    case ELobbyTyped::Full:
    case ELobbyTyped::Unsupported:
        LobbyTextField_ShowCaret();
        return;
    }
}

void LobbyTextField_SetText(int field, const std::string& text)
{
    SRoomTextField* record = FieldRecord(field);
    if (!record)
        return;
    record->text = LobbyTextField_Cut(text, ByteLimit(field));
    s_Objects[field] = LobbyTextField_Layout(record->text);
}

STextObject& LobbyTextField_Object(int field)
{
    // An id outside 0 to 3, LOBBY_FIELD_NONE included, yields the name field's object, so the
    // reference is valid for any id.
    return s_Objects[field >= 0 && field < 4 ? field : 0];
}

void LobbyTextField_InstallHook()
{
    s_Joiner.Reset();
    Game_SetCharHandler(LobbyTextField_OnChar);
}

void LobbyTextField_RemoveHook()
{
    s_Joiner.Reset();
    Game_SetCharHandler(nullptr);
}
