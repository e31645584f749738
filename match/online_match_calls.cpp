/*
 * Passes the match's online requests on through one file-local table of function pointers, so the
 * match code does not depend on the protocol behind them. One setter replaces the whole table, the
 * other three of its entries; each remaining function tests its own entry and calls it, or does
 * nothing and returns a neutral answer.
 */
#include "match/online_match_calls.h"

namespace {

SOnlineMatchCalls g_OnlineMatchCalls;

} // namespace

void Match_SetOnlineMatchCalls(const SOnlineMatchCalls& calls)
{
    // Null entries are copied too, so a call made after Match_SetRoomSessionCalls loses the room's
    // three entries unless the new table carries them.
    g_OnlineMatchCalls = calls;
}

void Match_SetRoomSessionCalls(void (*watchRoomMembers)(), void (*endMatchSession)(bool, int32_t, int32_t),
                               void (*restoreRoomSetup)())
{
    // A null argument turns the matching forwarder into a no-op again.
    g_OnlineMatchCalls.watchRoomMembers = watchRoomMembers;
    g_OnlineMatchCalls.endMatchSession = endMatchSession;
    g_OnlineMatchCalls.restoreRoomSetup = restoreRoomSetup;
}

void Match_WatchLobbyMembers()
{
    if (g_OnlineMatchCalls.watchLobbyMembers)
        g_OnlineMatchCalls.watchLobbyMembers();
}

void Match_WatchRoomMembers()
{
    if (g_OnlineMatchCalls.watchRoomMembers)
        g_OnlineMatchCalls.watchRoomMembers();
}

void Match_ApplyResumeSnapshot()
{
    if (g_OnlineMatchCalls.applyResumeSnapshot)
        g_OnlineMatchCalls.applyResumeSnapshot();
}

void Match_ApplySeatTakeover(int slot, int player)
{
    if (g_OnlineMatchCalls.applySeatTakeover)
        g_OnlineMatchCalls.applySeatTakeover(slot, player);
}

SLobbyMember* Match_GetLocalMember()
{
    return g_OnlineMatchCalls.localMember ? g_OnlineMatchCalls.localMember() : nullptr;
}

int Match_MemberRecordOfSlot(int slot)
{
    // The callers in online_upkeep.cpp test for a negative record before they index g_LobbyMembers
    // with it.
    return g_OnlineMatchCalls.memberRecordOfSlot ? g_OnlineMatchCalls.memberRecordOfSlot(slot) : -1;
}

void Match_PollMembersAndSeats()
{
    if (g_OnlineMatchCalls.pollMembersAndSeats)
        g_OnlineMatchCalls.pollMembersAndSeats();
}

void Match_SyncLobbyOwner()
{
    if (g_OnlineMatchCalls.syncLobbyOwner)
        g_OnlineMatchCalls.syncLobbyOwner();
}

bool Match_ReadHostLoadConfirmations()
{
    // With false the load wait goes on to check its time limit, so it still ends when no protocol
    // is installed.
    return g_OnlineMatchCalls.readHostLoadConfirmations ? g_OnlineMatchCalls.readHostLoadConfirmations() : false;
}

bool Match_ReadClientLoadNotes()
{
    return g_OnlineMatchCalls.readClientLoadNotes ? g_OnlineMatchCalls.readClientLoadNotes() : false;
}

void Match_AnnounceSeatTakeover(int record, int seatNumber)
{
    if (g_OnlineMatchCalls.announceSeatTakeover)
        g_OnlineMatchCalls.announceSeatTakeover(record, seatNumber);
}

void Match_SendSeatAnswer(int memberSlot, int seat)
{
    if (g_OnlineMatchCalls.sendSeatAnswer)
        g_OnlineMatchCalls.sendSeatAnswer(memberSlot, seat);
}

bool Match_SendSeatRefusal(int memberSlot, int record)
{
    // False leaves the seat request pending in Match_RefuseSeatRequest.
    return g_OnlineMatchCalls.sendSeatRefusal ? g_OnlineMatchCalls.sendSeatRefusal(memberSlot, record) : false;
}

int Match_SendSnapshotsToJoiningMembers()
{
    // 0 lets the chapter start go on without raising notice 10.
    return g_OnlineMatchCalls.sendSnapshotsToJoiningMembers ? g_OnlineMatchCalls.sendSnapshotsToJoiningMembers() : 0;
}

void Match_UpdateMatchHeartbeat()
{
    if (g_OnlineMatchCalls.updateHeartbeat)
        g_OnlineMatchCalls.updateHeartbeat();
}

void Match_EndMatchSession(bool host, int32_t flag, int32_t reason)
{
    if (g_OnlineMatchCalls.endMatchSession)
        g_OnlineMatchCalls.endMatchSession(host, flag, reason);
}

void Match_RestoreRoomSetup()
{
    if (g_OnlineMatchCalls.restoreRoomSetup)
        g_OnlineMatchCalls.restoreRoomSetup();
}
