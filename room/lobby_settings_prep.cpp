/*
 * Fills the lobby fields in a fixed order: remembered settings first, then a default name if the
 * name field is still empty. The default thus depends on what the restore left there.
 */
#include "room/lobby_settings_prep.h"

#include "engine/utf8.h"
#include "frontend/room_state.h"
#include "match/state/match_globals.h"
#include "online/session_members.h"
#include "online/steam/steam_services.h"
#include "room/room_settings_page.h"
#include "room/room_text_field.h"
#include "room/room_text_field_input.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "text/font_slots.h"
#include "text/text_format.h"
#include "text/text_object.h"

namespace {

std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    // For blank text, substr with npos as its start would throw.
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

void Net_RestoreLobbyFields()
{
    RoomSetup_PrepareLobbyFields();
    g_Room.eventsOn = g_GameMode == GameModeCoopBoss ? 0 : (g_LastLobbySettings.eventsOn ? 1 : 0);
}

std::string Net_DefaultNameFromNameCode(const uint8_t* nameCode)
{
    std::string out, spaces;
    for (int i = 0; i < kNameCodeLength; ++i) {
        const char c = Text_NameCodeToChar(nameCode[i], false);
        if (c == ' ') {
            // Spaces are held back until a non-space follows, so trailing ones are dropped while
            // leading and inner ones stay: " A&B  " becomes " A&&B".
            spaces += c;
            continue;
        }
        out += spaces;
        spaces.clear();
        out += c == '&' ? std::string("&&") : std::string(1, c);
    }
    return out;
}

void Net_MakeDefaultLobbyName()
{
    if (ISteamServices* s = Net_GetSteamServices()) {
        std::string persona = s->GetPersonaName();
        Text_StripUnsupportedChars(g_FontSystemMedium, persona);
        persona = Trim(persona);
        // The length is measured after stripping and trimming. An empty persona passes this test
        // too, but leaves the field empty for the fallback below.
        if (g_Room.lobbyNameField.text.empty() && Eng_Utf8Length(persona) < kLobbyFieldMaxChars)
            LobbyTextField_SetText(LOBBY_FIELD_NAME, persona);
    }
    // Reached with the field still empty when Steam services are absent or the persona is too long
    // or blank.
    if (g_Room.lobbyNameField.text.empty())
        LobbyTextField_SetText(LOBBY_FIELD_NAME, Net_DefaultNameFromNameCode(g_SaveData.PlayerName));
}

void Net_PrepareLobbySettings()
{
    Net_RestoreLobbyFields();
    Net_MakeDefaultLobbyName();
    // A closed session forgot the player's online record: read it again for the next room.
    if (Net_IsSteamAvailable() && !g_OnlineRecordRead)
        Room_ReadOnlineRecord();
}
