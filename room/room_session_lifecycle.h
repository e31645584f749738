// The online room's session between its pages and its matches: members who leave the Steam lobby
// while the room shows, the room made ready again when a match ends, and the end of the session
// (by the player's choice, a removal, the host's loss or the match's end).
#pragma once

#include <cstdint>

// The reasons a session ends with (g_Room.leaveReason).
enum ESessionEndReason : int32_t {
    SessionEndNoHuman = 1,      // no human left after the host's loss
    SessionEndKicked = 2,       // removed by the host
    SessionEndHostLost = 3,     // the host's connection was lost
    SessionEndMatchLeft = 4,    // given by the match's end
    SessionEndIdle = 5,         // given by the match's end: removed for idling
};

// The room's member-count hook: every connected record but the local one that is no longer among
// the lobby's first `memberCount` members has left. The host frees it (and compacts the table);
// a member who lost the host moves the room (Net_MigrateRoomHost). "players" is rewritten for each.
void Net_OnLobbyMembersChangedInRoom(int32_t memberCount);
// Back from a match: a random field is random again, the field events are the room's own, the
// members' filter windows are new and empty, the host is in record 0, the table compacted and
// every computer seat a fresh record.
void Net_PrepareRoomAfterMatch();
// A match starts: every record heard now, the challenge window hidden, the lobby's member changes
// no longer the room's (the match watches them itself), the countdown stopped, the deck page's
// lists emptied, the seats' figures cleared and the statistics read again at the next entry.
void Net_ResetRoomForMatchStart();
// Ends the session: the lobby list's notice for reasons 3..5, else the room's leaving state (506
// host, 607 member); the host hands "hostid" to the first human left (spectators with
// `spectatorsAllowed`); then the session is closed and the lobby fields refilled.
void Net_EndMatchSession(bool host, int32_t spectatorsAllowed, int32_t reason);
