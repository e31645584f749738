// The English texts of the online screens' section "multiplayer": the lobby pages, the notices of
// an online match (the network-wait panel) and the chat's system lines.
#include "room/lobby_texts_stub.h"
#include "text/language.h"
#include "tools/datakit/text_table_writer.h"

DATAKIT_GENERATOR(lobby_texts)
{
    const std::vector<datakit::TextEntry> en = {
        {"FREEBATTLE_CREATELOBBY", "Open a room"},
        {"FREEBATTLE_JOINLOBBY", "Join a room"},
        {"FREEBATTLE_SINGLEPLAYER", "Play on this computer"},
        {"FREEBATTLE_RETURN", "Back"},
        {"LOBBYLIST_RETRIEVINGLOBBIES", "Looking for rooms..."},
        {"LOBBYLIST_RETRIEVINGDATA", "Reading the room's details..."},
        {"LOBBYLIST_DATATIMEOUT", "The room did not answer in time."},
        {"LOBBY_NOSTEAM", "Online play is not available right now."},
        {"LOBBY_CREATING", "Opening the room..."},
        {"LOBBY_CREATEFAILED", "The room could not be opened."},
        {"LOBBY_CONNECTING", "Connecting to the room..."},
        {"LOBBY_CONNECTED", "Connected."},
        {"LOBBY_CONNECTFAILED", "Could not connect to the room."},
        {"LOBBY_NORESPONSE", "The room's host does not answer."},
        {"LOBBY_GAMEABORTED", "The match was called off."},
        {"LOBBY_JOINRESPONSE", "Waiting for the host to let you in..."},
        {"LOBBY_JOINFAILED", "You could not join the room."},
        {"LOBBY_FULL", "The room is full."},
        {"LOBBY_STEAMID_EXISTS", "You are already in this room."},
        {"LOBBY_WRONGPASSWORD", "That password is not right."},
        {"LOBBY_VERSIONDIFFERENCE", "The room runs another version of the game."},
        {"LOBBY_VERSIONUPDATE", "Please update the game to join this room."},
        {"LOBBY_HOSTHASOLDVERSION", "The host plays an older version of the game."},
        {"LOBBY_LEAVECONFIRM", "Leave the room?"},
        {"LOBBY_LEAVEWAIT", "Leaving the room..."},
        {"LOBBY_PLAYERLEFT", "A player has left the match."},
        {"LOBBY_KICKCONFIRM", "Send this player out of the room?"},
        {"LOBBY_KICKED", "You were sent out of the room."},
        {"LOBBY_PLAYERCONNECTIONLOST", "A player's connection was lost."},
        {"LOBBY_HOSTCONNECTIONLOST", "The connection to the host was lost."},
        {"LOBBY_REMOVEDFORIDLING", "You were away too long and left the room."},
        {"LOBBY_CHANGING_OWNER", "The room is getting a new host..."},
        {"LOBBY_REPLACINGPLAYER", "The computer takes over their seat."},
        {"LOBBY_SPECTATOR_CONNECTING", "Joining the match to watch..."},
        {"LOBBY_SPECTATOR_JOINREQUEST", "Ask for a seat in the match?"},
        {"LOBBY_SPECTATOR_JOINREQUESTING", "Asking the host for a seat..."},
        {"LOBBY_SPECTATOR_JOINDENIED", "The host said no this time."},
        {"LOBBY_SPECTATOR_JOINNOPLAYERSLOTS", "There is no free seat."},
        {"LOBBY_SPECTATOR_JOIN1", "A watcher asks to play:"},
        {"LOBBY_SPECTATOR_JOIN2", "Give them a computer's seat?"},
        {"LOBBY_PLAYERTOSPECTATOR_CONFIRM", "Give up your seat and watch?"},
        {"LOBBY_SPECTATORTOPLAYER_CONFIRM", "Take a seat and play?"},
        {"CHAT_TYPEPROMPT", "Press Enter to chat"},
        {"CHAT_NAME_SYSTEM", "Room"},
        {"CHAT_NAME_EMPTY", "(no name)"},
        {"CHAT_SYSTEM_LOBBYCREATED", "The room is open."},
        {"CHAT_SYSTEM_LOBBYJOINED", "You joined the room."},
        {"CHAT_SYSTEM_PLAYERJOINEDLOBBY", "%s joined the room."},
        {"CHAT_SYSTEM_GAMEENDED", "The match is over."},
        {"CHAT_SYSTEM_REQUESTEDPLAYERSLOT", "%s asks for a seat."},
        {"CHAT_SYSTEM_REQUESTEDSPECTATORSLOT", "%s wants to watch."},
        {"CHAT_SYSTEM_PLAYERSLOTREQUESTTIMEOUT", "The seat request ran out of time."},
        {"CHAT_SYSTEM_SPECTATORSLOTREQUESTTIMEOUT", "The watch request ran out of time."},
        {"CHAT_SYSTEM_PLAYERTAKEOVER", "%s takes over a computer's seat."},
        {"CHAT_SYSTEM_SWITCHEDTOPLAYER", "You are playing now."},
        {"CHAT_SYSTEM_SWITCHEDTOSPECTATOR", "You are watching now."},
        {"CHAT_SYSTEM_PLAYERSWITCHEDTOSPECTATOR", "%s is watching now."},
        {"CHAT_SYSTEM_SPECTATORSWITCHEDTOPLAYER", "%s is playing now."},
        {"CHAT_SYSTEM_PLAYERHASLEFTGAME", "%s has left the match."},
        {"CHAT_SYSTEM_LOSTCONNECTIONTOPLAYER", "The connection to %s was lost."},
    };
    TextKeyTable keys;
    int id = kFirstLobbyTextId;
    for (const std::string& key : Room_GetLobbyTextKeys())
        keys[key] = id++;
    datakit::RequireSameKeys("multiplayer", keys, en);
    datakit::AddStringTable(kit, "multiplayer", LANGUAGE_ENGLISH, en);
}
