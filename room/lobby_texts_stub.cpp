/*
 * Turns an ordered list of key names into numeric text ids and serves laid-out dialog texts by id.
 * The first lookup loads the string table and lays the dialog texts out into a map that later
 * lookups only read. Releasing empties the map and clears the loaded flag, so the next lookup
 * loads again.
 */
#include "room/lobby_texts_stub.h"

#include <map>

#include "text/font_slots.h"
#include "text/text_object.h"
#include "text/text_table.h"

namespace {

// Lookups hand out pointers into this map; its nodes stay put as entries are added, so a pointer
// holds until the release clears the map.
std::map<int, STextObject> g_LobbyDialogTexts;
bool g_LobbyTextsLoaded = false;

TextKeyTable KeyTable()
{
    TextKeyTable keys;
    int id = kFirstLobbyTextId;
    // Ids come purely from position: the eighth key, LOBBY_NOSTEAM, gets 144 + 7 = 151, which
    // kLobbyNoSteam must match.
    for (const std::string& key : Room_GetLobbyTextKeys())
        keys[key] = id++;
    return keys;
}

void Load()
{
    // Set before the result is known, so a table that comes back empty is not loaded again at
    // every lookup.
    g_LobbyTextsLoaded = true;
    const TextStringTable table = Text_LoadStringTable("multiplayer", KeyTable(), std::string(), false);
    for (const auto& [id, text] : table)
        if (id >= 148 && id <= 185)
            g_LobbyDialogTexts[id] = Text_SetTextObject(g_FontSystemLarge, text, 326, 9999);
}

} // namespace

const std::vector<std::string>& Room_GetLobbyTextKeys()
{
    // Inserting, removing or reordering a key shifts the ids after it, and with them the header's
    // constants and the 148 to 185 range in Load.
    static const std::vector<std::string> keys = {
        "FREEBATTLE_CREATELOBBY", "FREEBATTLE_JOINLOBBY", "FREEBATTLE_SINGLEPLAYER", "FREEBATTLE_RETURN",
        "LOBBYLIST_RETRIEVINGLOBBIES", "LOBBYLIST_RETRIEVINGDATA", "LOBBYLIST_DATATIMEOUT", "LOBBY_NOSTEAM",
        "LOBBY_CREATING", "LOBBY_CREATEFAILED", "LOBBY_CONNECTING", "LOBBY_CONNECTED", "LOBBY_CONNECTFAILED",
        "LOBBY_NORESPONSE", "LOBBY_GAMEABORTED", "LOBBY_JOINRESPONSE", "LOBBY_JOINFAILED", "LOBBY_FULL",
        "LOBBY_STEAMID_EXISTS", "LOBBY_WRONGPASSWORD", "LOBBY_VERSIONDIFFERENCE", "LOBBY_VERSIONUPDATE",
        "LOBBY_HOSTHASOLDVERSION", "LOBBY_LEAVECONFIRM", "LOBBY_LEAVEWAIT", "LOBBY_PLAYERLEFT",
        "LOBBY_KICKCONFIRM", "LOBBY_KICKED", "LOBBY_PLAYERCONNECTIONLOST", "LOBBY_HOSTCONNECTIONLOST",
        "LOBBY_REMOVEDFORIDLING", "LOBBY_CHANGING_OWNER", "LOBBY_REPLACINGPLAYER", "LOBBY_SPECTATOR_CONNECTING",
        "LOBBY_SPECTATOR_JOINREQUEST", "LOBBY_SPECTATOR_JOINREQUESTING", "LOBBY_SPECTATOR_JOINDENIED",
        "LOBBY_SPECTATOR_JOINNOPLAYERSLOTS", "LOBBY_SPECTATOR_JOIN1", "LOBBY_SPECTATOR_JOIN2",
        "LOBBY_PLAYERTOSPECTATOR_CONFIRM", "LOBBY_SPECTATORTOPLAYER_CONFIRM", "CHAT_TYPEPROMPT",
        "CHAT_NAME_SYSTEM", "CHAT_NAME_EMPTY", "CHAT_SYSTEM_LOBBYCREATED", "CHAT_SYSTEM_LOBBYJOINED",
        "CHAT_SYSTEM_PLAYERJOINEDLOBBY", "CHAT_SYSTEM_GAMEENDED", "CHAT_SYSTEM_REQUESTEDPLAYERSLOT",
        "CHAT_SYSTEM_REQUESTEDSPECTATORSLOT", "CHAT_SYSTEM_PLAYERSLOTREQUESTTIMEOUT",
        "CHAT_SYSTEM_SPECTATORSLOTREQUESTTIMEOUT", "CHAT_SYSTEM_PLAYERTAKEOVER", "CHAT_SYSTEM_SWITCHEDTOPLAYER",
        "CHAT_SYSTEM_SWITCHEDTOSPECTATOR", "CHAT_SYSTEM_PLAYERSWITCHEDTOSPECTATOR",
        "CHAT_SYSTEM_SPECTATORSWITCHEDTOPLAYER", "CHAT_SYSTEM_PLAYERHASLEFTGAME",
        "CHAT_SYSTEM_LOSTCONNECTIONTOPLAYER",
    };
    return keys;
}

// Weak, so that the room screens' own table wins once it exists.
__attribute__((weak)) STextObject* Room_GetLobbyText(int textId)
{
    if (!g_LobbyTextsLoaded)
        Load();
    auto it = g_LobbyDialogTexts.find(textId);
    // Ids outside the dialog range, such as 186 for CHAT_TYPEPROMPT, give null too, though their
    // keys are listed.
    return it == g_LobbyDialogTexts.end() ? nullptr : &it->second;
}

// Weak like the lookup, since the two share the map and flag and should be replaced together.
__attribute__((weak)) void Room_ReleaseLobbyTexts()
{
    g_LobbyDialogTexts.clear();
    g_LobbyTextsLoaded = false;
}
