// The lobby texts of the room screens, section "multiplayer" (ids 144..203), in English, checked
// against the game's key table.
#include "text/lobby_texts.h"
#include "text/language.h"
#include "tools/datakit/kit.h"
#include "tools/datakit/text_table_writer.h"

namespace {

// Holds the English wording of the room screens as pairs of key and text, which the generator
// below first compares with the game's own key list and then writes out as one string table. The
// sixty rows match the sixty ids 144..203, so a row added or removed here has to go together with
// the key list and that range. Several of the CHAT_SYSTEM_ rows carry %s, and the takeover row has
// %s followed by %d; a new wording should keep these in number, type and order, because the values
// are filled in elsewhere.
const std::vector<datakit::TextEntry> kLobbyTexts = {
    {"FREEBATTLE_CREATELOBBY", "Open a room"},
    {"FREEBATTLE_JOINLOBBY", "Join a room"},
    {"FREEBATTLE_SINGLEPLAYER", "Play alone"},
    {"FREEBATTLE_RETURN", "Back"},
    {"LOBBYLIST_RETRIEVINGLOBBIES", "Looking for rooms..."},
    {"LOBBYLIST_RETRIEVINGDATA", "Asking the room for its details..."},
    {"LOBBYLIST_DATATIMEOUT", "The room did not answer in time."},
    {"LOBBY_NOSTEAM", "Online play needs the online service, which cannot be reached right now."},
    {"LOBBY_CREATING", "Opening your room..."},
    {"LOBBY_CREATEFAILED", "Your room could not be opened."},
    {"LOBBY_CONNECTING", "Joining the room..."},
    {"LOBBY_CONNECTED", "You are in the room."},
    {"LOBBY_CONNECTFAILED", "The room could not be joined."},
    {"LOBBY_NORESPONSE", "The room's host does not answer."},
    {"LOBBY_GAMEABORTED", "The match was called off."},
    {"LOBBY_JOINRESPONSE", "Waiting for the host to let you in..."},
    {"LOBBY_JOINFAILED", "The host did not let you in."},
    {"LOBBY_FULL", "This room is full."},
    {"LOBBY_STEAMID_EXISTS", "You are already in this room."},
    {"LOBBY_WRONGPASSWORD", "That password is not right."},
    {"LOBBY_VERSIONDIFFERENCE", "The room plays another version of the game."},
    {"LOBBY_VERSIONUPDATE", "Please bring your game up to date first."},
    {"LOBBY_HOSTHASOLDVERSION", "The host's game is older than yours."},
    {"LOBBY_LEAVECONFIRM", "Leave this room?"},
    {"LOBBY_LEAVEWAIT", "Leaving the room..."},
    {"LOBBY_PLAYERLEFT", "A player has left the match."},
    {"LOBBY_KICKCONFIRM", "Send this player out of the room?"},
    {"LOBBY_KICKED", "The host sent you out of the room."},
    {"LOBBY_PLAYERCONNECTIONLOST", "A player's connection was lost."},
    {"LOBBY_HOSTCONNECTIONLOST", "The connection to the host was lost."},
    {"LOBBY_REMOVEDFORIDLING", "You were away too long and left the room."},
    {"LOBBY_CHANGING_OWNER", "A new host is taking over..."},
    {"LOBBY_REPLACINGPLAYER", "A computer player takes over their seat."},
    {"LOBBY_SPECTATOR_CONNECTING", "Joining the match to watch..."},
    {"LOBBY_SPECTATOR_JOINREQUEST", "Someone would like to watch. Let them in?"},
    {"LOBBY_SPECTATOR_JOINREQUESTING", "Asking the host for a seat..."},
    {"LOBBY_SPECTATOR_JOINDENIED", "The host said no this time."},
    {"LOBBY_SPECTATOR_JOINNOPLAYERSLOTS", "There is no free seat."},
    {"LOBBY_SPECTATOR_JOIN1", "A watcher asks to play:"},
    {"LOBBY_SPECTATOR_JOIN2", "Give them a computer's seat?"},
    {"LOBBY_PLAYERTOSPECTATOR_CONFIRM", "Stop playing and watch instead?"},
    {"LOBBY_SPECTATORTOPLAYER_CONFIRM", "Take a seat and play?"},
    {"CHAT_TYPEPROMPT", "Press Enter to chat"},
    {"CHAT_NAME_SYSTEM", "Room"},
    {"CHAT_NAME_EMPTY", "Someone"},
    {"CHAT_SYSTEM_LOBBYCREATED", "You opened the room %s."},
    {"CHAT_SYSTEM_LOBBYJOINED", "You joined the room %s."},
    {"CHAT_SYSTEM_PLAYERJOINEDLOBBY", "%s joined the room."},
    {"CHAT_SYSTEM_GAMEENDED", "The match has ended."},
    {"CHAT_SYSTEM_REQUESTEDPLAYERSLOT", "You asked for a seat."},
    {"CHAT_SYSTEM_REQUESTEDSPECTATORSLOT", "You asked to watch."},
    {"CHAT_SYSTEM_PLAYERSLOTREQUESTTIMEOUT", "Nobody answered your request for a seat."},
    {"CHAT_SYSTEM_SPECTATORSLOTREQUESTTIMEOUT", "Nobody answered your request to watch."},
    {"CHAT_SYSTEM_PLAYERTAKEOVER", "%s takes over seat %d."},
    {"CHAT_SYSTEM_SWITCHEDTOPLAYER", "You are playing now."},
    {"CHAT_SYSTEM_SWITCHEDTOSPECTATOR", "You are watching now."},
    {"CHAT_SYSTEM_PLAYERSWITCHEDTOSPECTATOR", "%s is watching now."},
    {"CHAT_SYSTEM_SPECTATORSWITCHEDTOPLAYER", "%s is playing now."},
    {"CHAT_SYSTEM_PLAYERHASLEFTGAME", "%s has left the match."},
    {"CHAT_SYSTEM_LOSTCONNECTIONTOPLAYER", "The connection to %s was lost."},
};

} // namespace

// Works on the constant table alone and reads no source file, so a change of wording takes effect
// in the data only when this generator is run again.
DATAKIT_GENERATOR(lobby_texts)
{
    // The check stands before the write so that the table is compared with the keys the game uses
    // before it is handed on. Both calls name the same section and pass the same table, so what is
    // compared is also what is written; keep the two in step.
    datakit::RequireSameKeys("multiplayer", LobbyTexts_GetKeys(), kLobbyTexts);
    // Only the English table is produced here. The keys are passed along with the texts, as the
    // whole list of pairs goes to the writer.
    datakit::AddStringTable(kit, "multiplayer", LANGUAGE_ENGLISH, kLobbyTexts);
}
