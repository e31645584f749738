// The route search over the panels' arrows on small boards: loops, dead ends, home stops, ice;
// pruning, candidates and the board geometry.
#include <gtest/gtest.h>

#include "match/routes.h"
#include "tests/match/board_sketch.h"
#include "tests/match/match_test_support.h"

namespace {

using matchtest::Link;
using matchtest::LinkPath;
using matchtest::MakeBoard;
using Routes = std::vector<MatchRoute>;

// A test first builds a board and links its panels, then searches. The search leaves its results
// in globals, the route list and the records kept per panel, so helpers and checks read the latest
// search until another one or a clear replaces it.
class RouteSearch : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        g_CurrentPlayer = 0; // record 0 holds turn slot 0
        // Homes add stops to routes, so no seat may have a home or stand on a panel unless the
        // test puts it there.
        for (CInGamePlayer& p : g_Players)
            p.panel = p.homePanel = -1;
    }
    // Places player 0 on the start and runs the search. The list is returned by value, so an
    // earlier result can still be compared after another search has refilled the global one.
    Routes Search(int start, int steps, int home = -1)
    {
        P(0).panel = P(0).nextPanel = start;
        P(0).homePanel = home;
        Match_ComputeReachablePanels(start, steps);
        return g_RouteList;
    }
    std::vector<int32_t> Arrivals(int panel) { return g_PanelRouteRecords[size_t(panel)].arrivalSteps; }
};

// Routes are written backwards: the destination comes first and the start last. Panels are
// numbered row by row from the top left.
struct SRouteCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<int> path; // arrows along it
    int start, steps, home;
    Routes expected;       // the first route is the one the roll removes
};

TEST_F(RouteSearch, RoutesOnFixtureBoards)
{
    // In the loop case five steps visit 1, 3, 2, 0, 1, which is stored as {1, 0, 2, 3, 1, 0}. A
    // stop at a home is written by repeating its panel, as in {3, 3, 1, 0}. On the ice the single
    // step leads to panel 1 and ten slides lead on to 11; panel 12 is not reached because the
    // eleventh slide is refused.
    const SRouteCase cases[] = {
        {"two steps along a line", {"oooo"}, {0, 1, 2, 3}, 0, 2, -1, {{0}, {2, 1, 0}}},
        {"a dead end of a plain panel ends no route", {"oooo"}, {0, 1, 2, 3}, 0, 5, -1, {{0}}},
        {"a dead end of a warp panel ends one with steps left", {"oooW"}, {0, 1, 2, 3}, 0, 5, -1, {{0}, {3, 2, 1, 0}}},
        {"a loop passes the start again", {"oo", "oo"}, {0, 1, 3, 2, 0}, 0, 5, -1, {{0}, {1, 0, 2, 3, 1, 0}}},
        {"passing the home adds a stop there", {"oo", "oH"}, {0, 1, 3, 2, 0}, 0, 4, 3, {{0}, {0, 2, 3, 1, 0}, {3, 3, 1, 0}}},
        {"standing on the home adds none for it", {"oo", "oH"}, {0, 1, 3, 2, 0}, 3, 2, 3, {{3}, {0, 2, 3}}},
        {"a start without exits: only the empty route", {"oo"}, {}, 0, 3, -1, {{}}},
        {"ten slides in a row, the eleventh icy panel gives none",
         {"oIIIIIIIIIIIo"}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 0, 1, -1,
         {{0}, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}}},
        {"an icy start counts as the first slide", {"Iooo"}, {0, 1, 2, 3}, 0, 1, -1, {{0}, {1, 0}}},
    };
    for (const SRouteCase& c : cases) {
        // The board is rebuilt for each case so that arrows of the previous one cannot add routes.
        MakeBoard(c.rows);
        LinkPath(c.path);
        EXPECT_EQ(Search(c.start, c.steps, c.home), c.expected) << c.name;
    }
}

TEST_F(RouteSearch, ALoopRecordsEveryArrival)
{
    MakeBoard({"oo", "oo"});
    LinkPath({0, 1, 3, 2, 0});
    // The records hold the steps left on arrival. From 5 at the start the walk leaves 4 on panel
    // 1, 3 on panel 3, 2 on panel 2, 1 on panel 0 and 0 on panel 1 again. A panel is a destination
    // when a route ends there, which is why 1 is and 3 is not.
    Search(0, 5);
    EXPECT_EQ(Arrivals(0), (std::vector<int32_t>{5, 1}));
    EXPECT_EQ(Arrivals(1), (std::vector<int32_t>{4, 0}));
    EXPECT_EQ(g_PanelRouteRecords[1].isDestination, 1);
    EXPECT_EQ(g_PanelRouteRecords[3].isDestination, 0);
    EXPECT_EQ(Match_FindPredecessorPanel(1, 0), 0) << "reached from panel 0 with one step left";
    // No arrival with 9 steps left was recorded, so there is no predecessor and the result is -1.
    EXPECT_EQ(Match_FindPredecessorPanel(3, 9), -1);
}

// Three steps lead over 1 and 2 to 5. Panel 2 is a teammate's home and must yield one extra route
// that stops there; panel 1 is the home of a player outside the team and must yield none.
TEST_F(RouteSearch, CoopTeammateHomesAddRoutes)
{
    g_GameMode = GameModeCoopBoss;
    MakeBoard({"ooo", "ooo"});
    LinkPath({0, 1, 2, 5, 4, 3, 0});
    for (int i = 0; i < 3; ++i)
        P(i).teamId = 1;
    P(1).homePanel = 2; // a teammate's home on the way
    P(2).homePanel = 0; // a teammate's home where the unit stands
    P(3).homePanel = 1; // not on the team
    P(0).panel = 0;
    Match_ComputeReachablePanels(0, 3);
    int stopsAt2 = 0, stopsAt1 = 0;
    for (const MatchRoute& r : g_RouteList) {
        // A stop shows as the same panel twice at the front of the route. The size test comes
        // first because the list also holds shorter routes.
        stopsAt2 += r.size() >= 2 && r[0] == 2 && r[1] == 2;
        stopsAt1 += r.size() >= 2 && r[0] == 1 && r[1] == 1;
    }
    EXPECT_EQ(stopsAt2, 1);
    EXPECT_EQ(stopsAt1, 0);
}

TEST_F(RouteSearch, CandidatesPruneAndCycle)
{
    // The middle of the board is empty but still takes number 4. Two ways of four steps join 0 and
    // 8, one through 3, 6, 7 and one through 1, 2, 5.
    MakeBoard({"ooo", "o.o", "ooo"});
    LinkPath({0, 1, 2, 5, 8});
    LinkPath({0, 3, 6, 7, 8});
    Search(0, 4);
    // This brings the list into the form the pruning works on: the first route is taken off and
    // the others get a -1 behind the start. Pruning then shortens routes from the back, one entry
    // per step.
    g_RouteList.erase(g_RouteList.begin());
    for (MatchRoute& r : g_RouteList)
        r.push_back(-1);
    ASSERT_EQ(g_RouteList.size(), 2u);
    // Down comes before right, so the route through 3 is found first.
    EXPECT_EQ(g_RouteList[0], (MatchRoute{8, 7, 6, 3, 0, -1}));
    int chosen = Match_SelectRoutesToPanel(8);
    EXPECT_EQ(chosen, 0);
    EXPECT_TRUE(g_Board.panels[3].IsHopping());
    EXPECT_TRUE(g_Board.panels[8].IsHopping());
    // The index is passed by reference and wraps around: 0, 1, then 0 again.
    EXPECT_TRUE(Match_CycleRouteCandidate(chosen));
    EXPECT_EQ(chosen, 1);
    EXPECT_TRUE(Match_CycleRouteCandidate(chosen));
    EXPECT_EQ(chosen, 0);
    // The second route does run over panel 1, yet nothing is found while the routes still end in
    // -1. Once the first prune has taken that entry off, the route through 3 is found below.
    EXPECT_EQ(Match_FindRoutesThrough(1), std::vector<int32_t>{});

    Match_PruneRoutesAfterStep(0);
    EXPECT_EQ(g_RouteList.size(), 2u) << "both go on from the start";
    EXPECT_EQ(Match_FindRoutesThrough(3), std::vector<int32_t>{0});
    // The step to 3 removes the route that went on to 1, and the one left loses its entry for the
    // start.
    Match_PruneRoutesAfterStep(3);
    ASSERT_EQ(g_RouteList.size(), 1u);
    EXPECT_EQ(g_RouteList[0], (MatchRoute{8, 7, 6, 3}));
    EXPECT_EQ(g_PanelRouteRecords[8].isDestination, 1) << "another route still ends there";

    Match_ClearRoutes();
    EXPECT_TRUE(g_RouteList.empty());
    EXPECT_EQ(g_ChosenRoute, -1);
    EXPECT_FALSE(g_Board.panels[3].IsHopping());
    EXPECT_FALSE(Match_CycleRouteCandidate(chosen)) << "fewer than two candidates";
}

// With forks on all sides the number of walks of 28 steps is far too large to list, so the search
// has to give up early. The limit must not depend on time, or two runs could keep different
// routes.
TEST_F(RouteSearch, ALatticeOfForksStopsAtTheVisitLimitAlike)
{
    std::vector<std::string> rows(9, std::string(9, 'o'));
    MakeBoard(rows);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            const int i = x + 9 * y;
            // Links are made in both directions from the left or upper panel of a pair. The test
            // on x keeps the end of a row from being joined to the start of the next, such as 8 to
            // 9.
            if (x + 1 < 9) {
                Link(i, i + 1);
                Link(i + 1, i);
            }
            if (y + 1 < 9) {
                Link(i, i + 9);
                Link(i + 9, i);
            }
        }
    const Routes first = Search(40, 28);
    EXPECT_TRUE(Match_IsRouteSearchCapped());
    EXPECT_GT(first.size(), 1u);
    EXPECT_EQ(Search(40, 28), first) << "the same prefix of the search every time";
    // The capped flag describes the latest search, so a short one has to clear it.
    Search(40, 2);
    EXPECT_FALSE(Match_IsRouteSearchCapped());
}

TEST_F(RouteSearch, PanelPositionsAndThePanelUnderThePointer)
{
    MakeBoard({std::string(11, 'o')});
    SVector3 at{};
    ASSERT_TRUE(Match_GetPanelPos(0, at));
    // Panels are 64 apart and centred on the origin. Column 0 of 11 lies at (0 - 5) * 64 = -320;
    // on the 4 by 2 board below, panel 0 lies at -1.5 * 64 = -96 and -0.5 * 64 = -32.
    EXPECT_FLOAT_EQ(at.x, -320.0f);
    EXPECT_FLOAT_EQ(at.y, 0.0f);
    ASSERT_TRUE(Match_GetPanelPos(5, at));
    EXPECT_FLOAT_EQ(at.x, 0.0f) << "an odd width centres the middle column";
    at.x = 99.0f;
    // On a bad index the output is left as it was, so a caller has to test the result before using
    // the position.
    EXPECT_FALSE(Match_GetPanelPos(-1, at));
    EXPECT_FLOAT_EQ(at.x, 99.0f);
    MakeBoard({"oooo", "oooo"});
    ASSERT_TRUE(Match_GetPanelPos(0, at));
    EXPECT_FLOAT_EQ(at.x, -96.0f);
    EXPECT_FLOAT_EQ(at.y, -32.0f);

    g_MatchState.cursorPoint = Board_Vector(-96.0f, -32.0f, 0.0f);
    EXPECT_EQ(Match_GetPanelUnderCursor(), 0);
    // This x is halfway between the centres of panels 0 and 1, at -96 and -32. A panel reaches
    // less than 32 to each side, so neither one claims the point.
    g_MatchState.cursorPoint = Board_Vector(-64.0f, -32.0f, 0.0f);
    EXPECT_EQ(Match_GetPanelUnderCursor(), -1) << "a border belongs to no panel";
    g_MatchState.cursorPoint = Board_Vector(90.0f, 30.0f, 0.0f);
    EXPECT_EQ(Match_GetPanelUnderCursor(), 7);
}

} // namespace
