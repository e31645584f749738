// A member-info block from the host carries the member's level and pet as the member's own game
// sent them: a level no game holds (below 0) or a pet no game has refuses the block whole, a
// level past the last one a statistic grows to is taken as that last level.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "match/state/match_globals.h"
#include "online/match_members.h"
#include "tests/match/match_test_support.h"
#include "tests/online/logged_lines.h"

namespace {

class MemberInfo : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        g_LobbyMembers.assign(8, SLobbyMember());
        g_LocalPlayer = 1;
        g_LobbyMembers[1].steamId = 0x0110000100000001ull;
        g_LobbyMembers[1].state = 1;
    }
    void TearDown() override
    {
        g_LobbyMembers.clear();
        g_LocalPlayer = 0;
        MatchTest::TearDown();
    }
    static SMemberInfo Block(int32_t level, int32_t pet)
    {
        SLobbyMember m;
        m.steamId = 0x0110000100ABCDEFull;
        m.state = 2;
        m.unitId = 100;
        m.level = level;
        m.petId = pet;
        return Net_PackMemberInfo(5, m);
    }
};

TEST_F(MemberInfo, ALevelOrPetNoGameSendsRefusesTheBlockAndALevelPastTheLastIsTheLast)
{
    struct Case {
        int32_t level, pet;
        bool taken;
        int32_t levelKept, petKept;
    } cases[] = {
        {-32768, -1, false, 0, 0},  {-1, 3, false, 0, 0},     {12, INT_MIN, false, 0, 0},
        {12, 287, false, 0, 0},     {12, 7999, false, 0, 0},  {12, 8006, false, 0, 0},
        {0, -1, true, 0, -1},       {999, 286, true, 999, 286}, {1000, 8005, true, 999, 8005},
        {32767, 0, true, 999, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", pet " + std::to_string(c.pet));
        g_LobbyMembers[5] = SLobbyMember();
        const std::vector<std::string> logged = onlinetest::LoggedLines([&] {
            EXPECT_EQ(Net_ApplyMemberInfo(Block(c.level, c.pet)), c.taken);
        });
        const SLobbyMember& m = g_LobbyMembers[5];
        if (!c.taken) {
            EXPECT_EQ(m.steamId, 0u) << "nothing of the block is taken";
            EXPECT_EQ(logged.size(), 1u);
            continue;
        }
        EXPECT_EQ(m.steamId, 0x0110000100ABCDEFull);
        EXPECT_EQ(m.level, c.levelKept);
        EXPECT_EQ(m.petId, c.petKept);
        EXPECT_EQ(logged.size(), c.level == c.levelKept ? 0u : 1u);
    }
}

} // namespace
