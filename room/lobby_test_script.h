// The program's lobby script for process tests (--lobby-script): a headless copy opens the online
// room and drives the lobby list, the settings page and the join by its pages' own clicks (the
// pointer and button injected as a player's) and keys (characters as the text fields' hook gets
// them), logging what a test waits on:
//   host:NAME:PASSWORD       Create, the name and password typed, OK; then the room's "players"
//   host:NAME:PASSWORD:play  the same; then a member's ready badge, a change of speed, the badge
//                            again, BEGIN and the deck page (saved deck 1, filled, OK)
//   join:NAME:PASSWORD,...   a search for NAME in lower case and for its first word, then NAME's
//                            row and Join, each password typed in turn at the password prompt
//   host:NAME:PASSWORD:begin=N
//                            BEGIN once N members are in and every seat is ready; the deck page
//   host:NAME:PASSWORD:coop=N
//                            the game mode button turned to a co-op boss battle, then as begin=N
//   join:NAME:PASSWORD,...:spectate
//                            in the room, the seat switch to the spectators; the match watched
//   join:NAME:PASSWORD,...:leave-on=FILE
//                            the same; in the room, BACK and the prompt's OK once FILE exists
//   join:NAME:PASSWORD,...:play
//                            in the room, READY; READY again once the host's change of speed
//                            sent it back to not ready; the deck page as the host's
//   join:NAME:PASSWORD,...:follow
//                            in the room, the room's and seats' states, the host and (as host)
//                            the lobby's "hostid" and owner told as they change; READY once the
//                            room goes on under a new host
//   join:NAME:PASSWORD,...:chat=TEXT
//                            the same; in the match (from its second chapter) Enter, TEXT, Enter
//   ...:castle=N             after any of the above (host or join): in each snow castle round the
//                            copy's seat takes tray pieces, drops N on the plot, then ends
//   ...:snowball=R           after any of the above: in a snowball fight the copy's person, playing
//                            by itself, dodges away from the attackers' aim in rounds before R
//   In a match every copy that plays, watches, follows or chats tells the shared state at each
//   chapter, the match's host when it changes and the members' chat lines.
//   watch:NAME               refreshes the list and tells NAME's players whenever they change
#pragma once

#include <cstdint>
#include <string>

// Sets the script (empty: none); false for one it cannot read.
bool Room_SetLobbyScript(const std::string& script);
// One step a frame, after the scenes' updates (nothing without a script).
void Room_RunLobbyScript(uint64_t nowMs);
