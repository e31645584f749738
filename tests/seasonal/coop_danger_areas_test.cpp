// The danger areas of the bosses' announced actions on the 7 x 7 co-op board (the boss in the
// middle): the panels each code marks, in which groups and colours, what performing an action
// clears, and the redraw after a card moved a minion.
#include <algorithm>
#include <set>

#include "board/highlight_groups.h"
#include "seasonal/coop_danger_areas.h"
#include "tests/seasonal/coop_fixture.h"

namespace {

using cooptest::CoopBoard;
using cooptest::kBoss;
using cooptest::kMiddle;
using cooptest::Panel;

std::set<int32_t> Group(int n)
{
    const SHighlightGroup* g = Board_GetHighlightGroup(n);
    return g && g->active ? std::set<int32_t>(g->panelList.begin(), g->panelList.end()) : std::set<int32_t>();
}

std::vector<float> Colour(int n)
{
    const SHighlightGroup* g = Board_GetHighlightGroup(n);
    return g ? std::vector<float>(g->colour.colour, g->colour.colour + 4) : std::vector<float>();
}

std::set<int32_t> Square(int centre, int radius)
{
    const std::vector<int32_t> v = Board_CollectPanelsInArea(AreaSquare, centre, radius, -1);
    return {v.begin(), v.end()};
}

class CoopAreas : public CoopBoard {
protected:
    void SetUp() override
    {
        CoopBoard::SetUp();
        Board_ClearHighlight(-1);
    }
};

TEST_F(CoopAreas, HenPeckedMarksTheRingAroundTheBossInTheStandardColour)
{
    MakeBoss(0, 1);
    Season_MarkCoopBossActionArea(0, 26);
    EXPECT_EQ(Group(6), Square(kMiddle, 1));
    EXPECT_EQ(Colour(6), (std::vector<float>{0.5f, 0.75f, 0.15f, 0.35f}));
    Season_MarkCoopBossActionArea(0, 17);
    EXPECT_EQ(Group(6).size(), 9u) << "an unmarked code adds nothing";
    Season_MarkCoopBossActionArea(1, 26);
    EXPECT_EQ(Group(6).size(), 9u) << "no such boss";
}

TEST_F(CoopAreas, SelfDestructionShowsThreeRingsInThreeColours)
{
    MakeBoss(1, 1);
    Season_MarkCoopBossActionArea(0, 46);
    EXPECT_EQ(Group(6).size(), 9u);
    EXPECT_EQ(Group(7).size(), 16u) << "the ring at two";
    EXPECT_EQ(Group(8).size(), 24u) << "the ring at three";
    EXPECT_FALSE(Group(7).count(kMiddle));
    EXPECT_EQ(Colour(6), (std::vector<float>{0.5f, 0.9f, 0.0f, 0.2f}));
    EXPECT_EQ(Colour(7), (std::vector<float>{0.5f, 0.75f, 0.425f, 0.25f}));
    EXPECT_EQ(Colour(8), (std::vector<float>{0.5f, 0.75f, 0.75f, 0.25f}));
    Season_ClearCoopBossActionArea(0, 46);
    EXPECT_TRUE(Group(6).empty() && Group(7).empty() && Group(8).empty());
}

TEST_F(CoopAreas, TaxMarksTheBoardButTheSafeZonesOfBossAndMinions)
{
    MakeBoss(2, 1);
    const int minion = AddMinion(Panel(0, 0));
    Season_MarkCoopBossActionArea(0, 55);
    std::set<int32_t> expected;
    const std::set<int32_t> safeBoss = Square(kMiddle, 2), safeMinion = Square(Panel(0, 0), 2);
    for (int32_t p = 0; p < 49; ++p)
        if (!safeBoss.count(p) && !safeMinion.count(p))
            expected.insert(p);
    EXPECT_EQ(expected.size(), 19u);
    EXPECT_EQ(Group(6), expected);
    EXPECT_EQ(Group(minion + 2), expected);
    // Performing a marked action clears the boss's and the minion's groups.
    Season_ClearCoopBossActionArea(0, 55);
    EXPECT_TRUE(Group(6).empty());
    EXPECT_TRUE(Group(minion + 2).empty());
}

TEST_F(CoopAreas, MarksFollowAMinionACardMoved)
{
    MakeBoss(2, 1); // tithe: radius level + 1 = 2 around the boss and each minion
    const int minion = AddMinion(Panel(0, 0));
    Season_AddCoopBossPendingCard(56);
    Season_MarkCoopBossActionArea(0, 56);
    EXPECT_EQ(Group(minion + 2), Square(Panel(0, 0), 2));
    Place(minion, Panel(6, 6));
    Season_RefreshCoopBossActionAreas();
    EXPECT_EQ(Group(minion + 2), Square(Panel(6, 6), 2));
    EXPECT_EQ(Group(6), Square(kMiddle, 2));
    // An unmarked action's performance leaves the marks of the announced one.
    Season_ClearCoopBossActionArea(0, 17);
    EXPECT_EQ(Group(6), Square(kMiddle, 2));
}

TEST_F(CoopAreas, HeadlessChickenMarksEachMinionsNeighbours)
{
    MakeBoss(0, 1);
    const int a = AddMinion(Panel(0, 3)), b = AddMinion(Panel(6, 3), 0);
    Season_MarkCoopBossActionArea(0, 24);
    EXPECT_EQ(Group(a + 2), Square(Panel(0, 3), 1));
    EXPECT_TRUE(Group(b + 2).empty()) << "a knocked-out minion marks nothing";
    EXPECT_TRUE(Group(6).empty());
}

} // namespace
