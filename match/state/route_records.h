// The routes of the current move: every route the moving unit can take with its roll (destination
// first, the start panel last), the steps left each time the search reached a panel, and the route
// the destination prompt offers. The route search and the movement (match/routes.h) fill and
// consume them; the computer's destination choice reads them.
#pragma once

#include <cstdint>
#include <vector>

struct SPanelRouteRecord {
    std::vector<int32_t> arrivalSteps; // steps left each time the search reached the panel
    uint8_t isDestination = 0;          // some route of this move ends here
};

using MatchRoute = std::vector<int32_t>;

extern std::vector<MatchRoute> g_RouteList;
extern std::vector<SPanelRouteRecord> g_PanelRouteRecords; // one per board panel
extern std::vector<int32_t> g_RouteCandidates;             // routes ending on the panel last asked for
extern int32_t g_ChosenRoute;                              // the route offered now, -1 none

// The panel next to this one that the search reached with one step more left: where a unit
// arriving here with these steps left came from; -1 when none.
int Match_FindPredecessorPanel(int panel, int steps);
