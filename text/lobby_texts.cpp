/*
 * Loads the "multiplayer" section and serves its texts in two forms: plain strings for every id,
 * and laid-out text objects for the dialog ids. Both come from g_LobbyTexts, which LobbyTexts_Load
 * refills from the key table; the look-ups only read it. The load has to follow the filling of
 * g_FontSystemLarge, which the layout uses.
 */
#include "text/lobby_texts.h"

#include <iterator>

#include "text/font_slots.h"
#include "text/screen_sections.h"

SRoomLobbyTexts g_LobbyTexts;

namespace {

TEXT_SCREEN_SECTION("multiplayer", LobbyTexts_Load);

// A key's position sets its id, counting from 144: the fifth, LOBBYLIST_RETRIEVINGLOBBIES, is 148,
// which is kLobbyRetrievingLobbies. Inserting or moving a key shifts the ids after it away from
// the header's constants and from the dialog range below.
const char* const kKeys[] = {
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
static_assert(std::size(kKeys) == 60, "the section has 60 keys, ids 144..203");

constexpr int kFirstId = kLobbyFirstTextId;
constexpr int kFirstDialog = 148;
constexpr int kLastDialog = 185;

} // namespace

const TextKeyTable& LobbyTexts_GetKeys()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const TextKeyTable keys = [] {
        TextKeyTable t;
        int id = kFirstId;
        for (const char* key : kKeys)
            t[key] = id++;
        return t;
    }();
    return keys;
}

void LobbyTexts_Load()
{
    g_LobbyTexts.strings = Text_LoadStringTable("multiplayer", LobbyTexts_GetKeys(), std::string(), false);
    // Destroys the old text objects, so a pointer from Room_GetLobbyText must not be kept across a
    // reload.
    g_LobbyTexts.popups.clear();
    // Ids 144 to 147 and 186 to 203 stay plain strings. A dialog text is laid out in a box 326
    // wide and 256 high.
    for (const auto& [id, text] : g_LobbyTexts.strings)
        if (id >= kFirstDialog && id <= kLastDialog)
            g_LobbyTexts.popups[id] = Text_SetTextObject(g_FontSystemLarge, text, 326, 32 * 8);
}

std::string LobbyTexts_Get(int textId)
{
    return Text_GetById(g_LobbyTexts.strings, textId);
}

STextObject* Room_GetLobbyText(int textId)
{
    // Uses find rather than an index, so asking for an unknown id adds no empty entry to the map.
    auto it = g_LobbyTexts.popups.find(textId);
    return it == g_LobbyTexts.popups.end() ? nullptr : &it->second;
}
