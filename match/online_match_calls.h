// What the match asks of the online protocol (online/): to watch the lobby's
// member count while the match runs online and the room's once the results are up, to rebuild a
// resumed match from the snapshot the room received (the board, the players, the extra players,
// the co-op bosses or the snow castles, the panels) and tell the host it loaded, and to hand a
// seat over to the member who takes it; for the online upkeep (match/online_upkeep.h), what it
// reads from and sends to the members (online/match_upkeep_protocol.h): the member and seat poll,
// the lobby owner's upkeep, the load wait's messages, the seat answers, the chapter start's
// snapshots, the heartbeat, and the local member's and a slot's records; and on leaving the match,
// the end of the match session with its reason and the room's restored setup. The start-up
// installs the protocol's calls (Game_InstallMatchServices, shell/startup/match_services.h); until
// then there is no protocol: nothing is watched, applied, read, sent, handed over or ended, no
// member is local and no slot has a record.
#pragma once

#include <cstdint>

struct SLobbyMember;

struct SOnlineMatchCalls {
    void (*watchLobbyMembers)() = nullptr;
    void (*watchRoomMembers)() = nullptr;
    void (*applyResumeSnapshot)() = nullptr;
    void (*applySeatTakeover)(int slot, int player) = nullptr;
    SLobbyMember* (*localMember)() = nullptr;
    int (*memberRecordOfSlot)(int slot) = nullptr;
    void (*pollMembersAndSeats)() = nullptr;
    void (*syncLobbyOwner)() = nullptr;
    bool (*readHostLoadConfirmations)() = nullptr;
    bool (*readClientLoadNotes)() = nullptr;
    void (*announceSeatTakeover)(int record, int seatNumber) = nullptr;
    void (*sendSeatAnswer)(int memberSlot, int seat) = nullptr;
    bool (*sendSeatRefusal)(int memberSlot, int record) = nullptr;
    int (*sendSnapshotsToJoiningMembers)() = nullptr;
    void (*updateHeartbeat)() = nullptr;
    void (*endMatchSession)(bool host, int32_t flag, int32_t reason) = nullptr;
    void (*restoreRoomSetup)() = nullptr;
};

void Match_SetOnlineMatchCalls(const SOnlineMatchCalls& calls);
// The room's part of the calls (the screens install it after the protocol's): watching the room's
// members, ending the session and making the room ready after a match.
void Match_SetRoomSessionCalls(void (*watchRoomMembers)(), void (*endMatchSession)(bool host, int32_t flag, int32_t reason),
                               void (*restoreRoomSetup)());
void Match_WatchLobbyMembers();
void Match_WatchRoomMembers();
void Match_ApplyResumeSnapshot();
void Match_ApplySeatTakeover(int slot, int player);
// The online upkeep's calls; each answers as online/match_upkeep_protocol.h says (the local
// member as Net_GetLocalMember, a slot's record as Net_MemberRecordOfSlot).
SLobbyMember* Match_GetLocalMember();
int Match_MemberRecordOfSlot(int slot);
void Match_PollMembersAndSeats();
void Match_SyncLobbyOwner();
bool Match_ReadHostLoadConfirmations();
bool Match_ReadClientLoadNotes();
void Match_AnnounceSeatTakeover(int record, int seatNumber);
void Match_SendSeatAnswer(int memberSlot, int seat);
bool Match_SendSeatRefusal(int memberSlot, int record);
int Match_SendSnapshotsToJoiningMembers();
void Match_UpdateMatchHeartbeat();
// Leaves an online match for the room with the reason dialog (reasons 3, 4 and 5).
void Match_EndMatchSession(bool host, int32_t flag, int32_t reason);
void Match_RestoreRoomSetup();
