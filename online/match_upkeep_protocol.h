// The protocol's half of the online match's upkeep (match/online_upkeep.h): what the upkeep reads
// from and sends to the other members. The match reaches it through its call table
// (match/online_match_calls.h), which the start-up fills with these (Game_InstallMatchServices).
#pragma once

// The poll every 100 ms: the join requests on the host, the member joins on a client, then the
// seat messages.
void Net_PollMatchMembersAndSeats();
// The poll every second: the lobby's owner writes the player count and keeps the owner the host.
void Net_SyncMatchLobbyOwner();
// Notice 10 on the host: reads the members' load confirmations (kind 4 on channel 28). When no
// member is left to load it ends the notice, tells the other members of the ones that loaded and
// answers true.
bool Net_ReadHostLoadConfirmations();
// Notice 10 on a client: reads the host's word that a member has loaded (channel 29); the lobby's
// owner writes the player count. When no member is left to load it ends the notice and answers
// true.
bool Net_ReadClientLoadNotes();
// The chat's line that the member of this record takes the seat shown as `seatNumber`.
void Net_AnnounceSeatTakeover(int record, int seatNumber);
// Sends the host's answer giving `seat` to the member of this slot to every other member.
void Net_SendSeatAnswerToMembers(int memberSlot, int seat);
// Sends the refusal to the requester of this slot and record; false when it could not be sent.
bool Net_SendSeatRefusal(int memberSlot, int record);
// The chapter start's poll of the members who joined the running match and have not loaded yet:
// the host sends each its state snapshot (freeing the slot of one it cannot reach), a client
// marks them heard. Answers how many were counted.
int Net_SendSnapshotsToJoiningMembers();
