/*
 * Stores the route search results and steps backwards through them, from a panel to the neighbour
 * it was reached from.
 */
#include "match/state/route_records.h"

#include <algorithm>

#include "board/field_info.h"
#include "match/state/board_setup_utils.h"

std::vector<MatchRoute> g_RouteList;
std::vector<SPanelRouteRecord> g_PanelRouteRecords;
std::vector<int32_t> g_RouteCandidates;
int32_t g_ChosenRoute = -1;

namespace {

bool IsPanelIndex(int p)
{
    return p >= 0 && size_t(p) < g_Board.panels.size();
}

// The record of a panel; the records follow the board's size first.
const SPanelRouteRecord* Record(int p)
{
    // Resizing may move the records, so a returned pointer holds only until the board's size
    // changes.
    if (g_PanelRouteRecords.size() != g_Board.panels.size())
        g_PanelRouteRecords.resize(g_Board.panels.size());
    return IsPanelIndex(p) ? &g_PanelRouteRecords[size_t(p)] : nullptr;
}

} // namespace

int Match_FindPredecessorPanel(int panel, int steps)
{
    const int w = g_Board.width, h = g_Board.height;
    if (!IsPanelIndex(panel) || w <= 0)
        return -1;
    static const int kDx[4] = {0, -1, 0, 1};
    static const int kDy[4] = {-1, 0, 1, 0};
    for (int dir = 0; dir < 4; ++dir) {
        // With width 5, panel 7 is column 2, row 1.
        const int n = Game_GridIndex(panel % w + kDx[dir], panel / w + kDy[dir], w, h);
        if (!IsPanelIndex(n))
            continue;
        const SPanelRouteRecord* r = Record(n);
        // Step counts fall along a route: for steps 3 the predecessor must list 4. The first
        // matching direction wins.
        if (r && std::find(r->arrivalSteps.begin(), r->arrivalSteps.end(), steps + 1) != r->arrivalSteps.end())
            return n;
    }
    return -1;
}
