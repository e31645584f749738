// The member list and the player records started afresh, and the room's seedable draws.
#include <gtest/gtest.h>

#include "match/state/match_globals.h"
#include "room/room_member_lists.h"
#include "room/room_random.h"

namespace {

// Shared by the init, reset and list tests below, so a member made in any of these ways must meet
// the same field values.
void ExpectFresh(const SLobbyMember& m)
{
    // Two entries are -1, so a look merely filled with zeros does not count as fresh.
    const SUnitLook defaultLook{0, -1, -1, 0, 0};
    EXPECT_EQ(m.steamId, 0u);
    EXPECT_TRUE(m.name.empty());
    for (uint8_t b : m.nameCode)
        EXPECT_EQ(b, 0);
    EXPECT_EQ(m.level + m.onlineGames + m.onlineWins + m.state + m.unitId, 0);
    EXPECT_EQ(m.lastHeardTime + m.lastRequestTime, 0u);
    EXPECT_EQ(m.inMatch + m.loadFlags[0] + m.loadFlags[1], 0);
    EXPECT_EQ(m.looks[0], defaultLook);
    EXPECT_EQ(m.looks[1], defaultLook);
    EXPECT_EQ(m.petId, -1);
    for (uint8_t b : m.lastReply)
        EXPECT_EQ(b, 0);
}

TEST(RoomMemberLists, AResetMemberIsAFreshOne)
{
    SLobbyMember fresh;
    fresh.petId = 5; // whatever it held before
    Room_InitMember(fresh);
    ExpectFresh(fresh);

    SLobbyMember used;
    used.steamId = 77;
    used.name = "somebody";
    used.nameCode[3] = 12;
    used.state = 1;
    used.unitId = 104;
    used.looks[1].hat = 4;
    used.petId = 3;
    // An index far into the reply buffer shows that both the copy and the reset reach well past
    // its start.
    used.lastReply[500] = 9;
    SLobbyMember copy;
    // The copy has to come before the reset, which wipes the values it is checked for.
    Room_CopyMember(copy, used);
    EXPECT_EQ(copy.name, "somebody");
    EXPECT_EQ(copy.lastReply[500], 9);
    EXPECT_EQ(copy.looks[1].hat, 4);
    Room_ResetMember(used);
    ExpectFresh(used);
}

TEST(RoomMemberLists, ListsStartAfresh)
{
    g_LobbyMembers.assign(3, SLobbyMember());
    g_LobbyMembers[1].name = "left over";
    Room_ResetMemberList(0);
    EXPECT_TRUE(g_LobbyMembers.empty());
    Room_ResetMemberList(4);
    ASSERT_EQ(g_LobbyMembers.size(), 4u);
    for (const SLobbyMember& m : g_LobbyMembers)
        ExpectFresh(m);
    Room_ClearMemberList();
    EXPECT_TRUE(g_LobbyMembers.empty());

    g_Players.resize(6);
    // Record 2 lies below the new size of 4, so cutting the list from 6 to 4 would not clear it;
    // the records that stay must be reset too.
    g_Players[2].unitId = 105;
    EXPECT_TRUE(Room_ResetPlayerRecords(4));
    ASSERT_EQ(g_Players.size(), 4u);
    for (const CInGamePlayer& p : g_Players)
        EXPECT_EQ(p.unitId, 0);
    // The list is global and would otherwise carry its four records into later tests.
    g_Players.clear();
}

TEST(RoomRandom, ASeedRepeatsItsDraws)
{
    Room_SeedRandom(1234);
    int32_t first[8];
    for (int32_t& v : first) {
        v = Room_Rand();
        EXPECT_GE(v, 0);
        EXPECT_LE(v, kRoomRandMax);
    }
    // Seeding again with 1234 must restart the sequence, so the next eight draws match the stored
    // ones in order.
    Room_SeedRandom(1234);
    for (int32_t v : first)
        EXPECT_EQ(Room_Rand(), v);
}

} // namespace
