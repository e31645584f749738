/*
 * Rebuilds the lists of session members and player records from default values, so nothing of an
 * earlier room carries over into a new one.
 */
#include "room/room_member_lists.h"

#include <utility>
#include <vector>

#include "match/state/match_globals.h"
#include "match/state/player_records.h"

void Room_InitMember(SLobbyMember& member)
{
    member = SLobbyMember();
}

void Room_ResetMember(SLobbyMember& member)
{
    // The name is moved out and back so that the fresh record can take over its storage.
    std::string name = std::move(member.name);
    name.clear();
    member = SLobbyMember();
    member.name = std::move(name);
}

void Room_CopyMember(SLobbyMember& to, const SLobbyMember& from)
{
    to = from;
}

void Room_DestroyMember(SLobbyMember& member)
{
    member.name.clear();
    member.name.shrink_to_fit();
}

void Room_ResetMemberList(int n)
{
    // The old members are set aside and destroyed after the new list stands. A negative n gives an
    // empty list.
    std::vector<SLobbyMember> old;
    old.swap(g_LobbyMembers);
    g_LobbyMembers.resize(size_t(n > 0 ? n : 0));
    for (SLobbyMember& member : g_LobbyMembers)
        Room_InitMember(member);
    for (SLobbyMember& member : old)
        Room_DestroyMember(member);
}

void Room_ClearMemberList()
{
    for (SLobbyMember& member : g_LobbyMembers)
        Room_DestroyMember(member);
    g_LobbyMembers.clear();
}

bool Room_ResetPlayerRecords(int n)
{
    Game_ReleasePlayerRecords(g_Players, true);
    // Records are only appended here, so the release above must have emptied g_Players for n to be
    // the final count.
    for (int i = 0; i < n; ++i) {
        g_Players.emplace_back();
        Game_ResetPlayerRecord(g_Players.back());
    }
    return true;
}
