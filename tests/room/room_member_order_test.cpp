// The member table's order between matches: the host back in record 0 and the connected members
// moved up to the front of the player and spectator records.
#include <gtest/gtest.h>

#include <vector>

#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "frontend/menu_character.h"
#include "room/room_figures.h"
#include "room/room_member_lists.h"
#include "room/room_member_order.h"

namespace {

class RoomMemberOrder : public ::testing::Test {
protected:
    void SetUp() override
    {
        Room_ResetMemberList(8);
        Room_ResetPlayerRecords(4);
        for (int i = 0; i < 8; ++i)
            g_LobbyMembers[size_t(i)].steamId = 100 + uint64_t(i);
        for (int i = 0; i < 4; ++i)
            g_Players[size_t(i)].controllerKind = 10 + i; // marks which player moved where
    }
    void TearDown() override
    {
        Room_ClearMemberFigures();
        Room_ClearMemberList();
        Room_ResetPlayerRecords(0);
        g_LocalPlayer = -1;
        g_HostMemberIndex = 0;
        g_IsMatchHost = 0;
    }
    void States(const std::vector<int32_t>& states)
    {
        for (size_t i = 0; i < states.size(); ++i)
            g_LobbyMembers[i].state = states[i];
    }
    std::vector<uint64_t> Ids() const
    {
        std::vector<uint64_t> ids;
        for (const SLobbyMember& m : g_LobbyMembers)
            ids.push_back(m.steamId);
        return ids;
    }
};

TEST_F(RoomMemberOrder, CompactingMovesConnectedRecordsForward)
{
    const struct { std::vector<int32_t> states; std::vector<uint64_t> ids; std::vector<int32_t> kinds; int local, localAfter; } cases[] = {
        // The last member moves into record 1 with its player.
        {{1, 0, 0, 1, 0, 0, 0, 0}, {100, 103, 102, 101, 104, 105, 106, 107}, {10, 13, 12, 11}, 3, 1},
        // Two gaps in front: nothing is left between the players.
        {{0, 0, 1, 1, 0, 0, 0, 0}, {102, 103, 100, 101, 104, 105, 106, 107}, {12, 13, 10, 11}, 0, 2},
        // Spectators move up among records 4..7 alone; the local spectator's slot follows.
        {{1, 1, 1, 1, 0, 2, 0, 2}, {100, 101, 102, 103, 105, 107, 106, 104}, {10, 11, 12, 13}, 57, 55},
    };
    for (const auto& c : cases) {
        SetUp();
        States(c.states);
        g_LocalPlayer = c.local;
        Net_CompactMembers();
        EXPECT_EQ(Ids(), c.ids);
        std::vector<int32_t> kinds;
        for (int i = 0; i < 4; ++i)
            kinds.push_back(g_Players[size_t(i)].controllerKind);
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(g_LocalPlayer, c.localAfter);
    }
}

// A seat's figure moves with its member; a record without a playable unit leaves its seat's figure
// empty.
TEST_F(RoomMemberOrder, EachSeatsFigureFollowsItsMember)
{
    auto unitOf = [](int seat) {
        const auto& looks = g_RoomFigures[seat].GetLooks();
        return looks.empty() ? 0 : looks[0].unitId;
    };
    States({1, 0, 1, 1, 0, 0, 0, 0});
    const int32_t units[4] = {100, 101, 102, 99999};
    for (int i = 0; i < 4; ++i)
        g_LobbyMembers[size_t(i)].unitId = units[i];
    g_LobbyMembers[2].looks[0].colourVariant = 2;
    Net_RefreshMemberFigures();
    EXPECT_EQ(unitOf(0), 100);
    EXPECT_EQ(unitOf(1), 101);
    EXPECT_EQ(unitOf(2), 102);
    EXPECT_EQ(g_RoomFigures[2].GetLooks()[0].look.colourVariant, 2) << "in the member's own look";
    EXPECT_EQ(unitOf(3), 0) << "no playable unit, no figure";

    g_LobbyMembers[3].unitId = 103;
    Room_ShowMemberFigure(3);
    Net_CompactMembers();
    EXPECT_EQ(g_LobbyMembers[1].unitId, 102);
    EXPECT_EQ(unitOf(1), 102);
    EXPECT_EQ(unitOf(2), 103);
}

TEST_F(RoomMemberOrder, TheHostMovesBackToRecordZero)
{
    States({1, 0, 1, 0, 0, 0, 0, 0});
    g_HostMemberIndex = 2;
    g_IsMatchHost = 1;
    g_LobbyMembers[2].nameCode[0] = 20;
    Net_MoveHostToSlot0();
    EXPECT_EQ(g_HostMemberIndex, 0);
    EXPECT_EQ(g_LobbyMembers[0].steamId, 102u);
    EXPECT_EQ(g_LobbyMembers[2].steamId, 100u);
    EXPECT_EQ(g_Players[0].encodedName[0], 20);
    EXPECT_EQ(g_Players[0].controllerKind, 1);
    EXPECT_EQ(g_LocalPlayer, 0);
    EXPECT_EQ(g_Players[2].controllerKind, 2);
    // On a client, the host's seat is a remote person; a record left empty becomes a computer.
    g_IsMatchHost = 0;
    g_HostMemberIndex = 1;
    g_LocalPlayer = 3;
    Net_MoveHostToSlot0();
    EXPECT_EQ(g_Players[0].controllerKind, 2);
    EXPECT_EQ(g_Players[1].controllerKind, 2); // the old record 0 is connected
    EXPECT_EQ(g_LocalPlayer, 3);
    g_HostMemberIndex = 2;
    g_LobbyMembers[2].state = 0;
    Net_MoveHostToSlot0();
    EXPECT_EQ(g_Players[2].controllerKind, 4);
    // A spectator's record is no player's: nothing moves.
    g_HostMemberIndex = 5;
    const std::vector<uint64_t> before = Ids();
    Net_MoveHostToSlot0();
    EXPECT_EQ(Ids(), before);
    EXPECT_EQ(g_HostMemberIndex, 5);
}

} // namespace
