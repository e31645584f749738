/*
 * Finds the routes open to the current player's unit, narrows them as the unit moves, and maps
 * between panels and board positions. A roll clears the old routes and panel records, then a
 * recursive walk fills g_RouteList and marks the destinations in g_PanelRouteRecords. Picking a
 * destination collects g_RouteCandidates, which are indices into g_RouteList, and lets its panels
 * hop. Every step taken then shortens the routes and drops those that went another way. The
 * move-again roll is a separate countdown that ends by starting the dice and setting phase 300.
 */
#include "match/routes.h"

#include <algorithm>

#include "board/field_info.h"
#include "engine/debug_log.h"
#include "match/match_chat_calls.h"
#include "match/presentation/match_popup_view.h"
#include "match/state/game_messages.h"
#include "match/state/board_setup_utils.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_records.h"
#include "match/state/unit_motions.h"
#include "match/turn_bookkeeping.h"
#include "rules/dice_roll.h"
#include "rules/field_effects.h"
#include "shell/base/display_state.h"
#include "sound/effect_table.h"

namespace {

// The search walks every path (a path may pass a panel again); on boards full of forks the paths
// grow exponentially with the steps, so the walk stops after this many panel visits (the routes
// found so far stay, in search order) and logs it once per search.
constexpr long kMaxSearchVisits = 50000;

// State of the running search, reset by Match_CollectRoutesFrom. The capped flag stays readable
// until the next search starts.
struct SSearch {
    long visits = 0;
    bool capped = false;
    bool reversed = false;
    int mover = -1;
};
SSearch s_Search;

bool IsPanelIndex(int p)
{
    return p >= 0 && size_t(p) < g_Board.panels.size();
}

int CurrentKind(int p)
{
    return IsPanelIndex(p) ? g_Board.panels[size_t(p)].GetCurrentKind() : 0;
}

SPanelRouteRecord* Record(int p)
{
    // The records follow the board's size, so a pointer returned earlier is invalid once the board
    // has changed and this resizes them.
    if (g_PanelRouteRecords.size() != g_Board.panels.size())
        g_PanelRouteRecords.resize(g_Board.panels.size());
    return IsPanelIndex(p) ? &g_PanelRouteRecords[size_t(p)] : nullptr;
}

void MarkDestination(int p)
{
    if (SPanelRouteRecord* r = Record(p))
        r->isDestination = 1;
}

bool IsWarpKind(int kind)
{
    return kind == 7 || kind == 23 || kind == 24;
}

// The routes a home stop on D adds: the mover's own home outside the co-op mode, in the co-op mode
// the home of every teammate among the first four records (the mover included).
int HomeRoutesAt(int d)
{
    const CInGamePlayer* mover = Match_GetPlayer(s_Search.mover);
    // The panel the mover stands on never counts as a home stop, even if a walk comes round to it
    // again.
    if (!mover || mover->panel == d)
        return 0;
    if (!Match_IsCoopMode())
        return mover->homePanel == d ? 1 : 0;
    int n = 0;
    // Teammates sharing one home panel add one route each, so the same route can appear more than
    // once in the list.
    for (size_t i = 0; i < g_Players.size() && i < 4; ++i) {
        const bool team = int(i) == s_Search.mover || Match_IsSameTeam(*mover, int(i));
        if (team && g_Players[i].homePanel == d)
            ++n;
    }
    return n;
}

// The walk over the arrows: appends to `routes` every route from D (destination first, D last).
// The routes from `base` on are this call's: D is appended to each of them on the way back.
void Collect(int d, int k, std::vector<MatchRoute>& routes, int e, size_t base)
{
    if (SPanelRouteRecord* r = Record(d))
        r->arrivalSteps.push_back(k);
    // An icy panel gives back the step that leaving it costs, so sliding is free. After
    // kMaxIceSlides slides in a row the next icy panel costs a step and the count starts again;
    // without that, a ring of ice would use no steps and run until the visit limit.
    if (Match_IsPanelIcy(d) && e < kMaxIceSlides) {
        ++k;
        ++e;
    } else {
        e = 0;
    }
    // Tested after the ice has added its step, so a walk that reaches an icy panel with 0 steps
    // left still slides on.
    if (k <= 0) {
        routes.push_back({d});
        MarkDestination(d);
        return;
    }
    bool anyExit = false;
    for (int dir = 0; dir < 4; ++dir) {
        const int n = Match_PanelExit(d, dir, s_Search.reversed);
        if (n < 0)
            continue;
        anyExit = true;
        if (++s_Search.visits > kMaxSearchVisits) {
            s_Search.capped = true;
            // Only this branch is skipped; the walk still unwinds, so the routes already found get
            // their remaining panels appended.
            continue;
        }
        // The current size becomes the callee's base, which keeps it from appending its panel to
        // the routes of earlier branches.
        Collect(n, k - 1, routes, e, routes.size());
    }
    if (anyExit) {
        for (int h = HomeRoutesAt(d); h > 0; --h) {
            routes.push_back({d});
            MarkDestination(d);
        }
        // With arrows 5 to 6 to 7 and 2 steps from 5, the walk adds {7} at the end, panel 6 makes
        // it {7, 6} and panel 5 makes it {7, 6, 5}.
        for (size_t i = base; i < routes.size(); ++i)
            routes[i].push_back(d);
    } else if (IsWarpKind(CurrentKind(d))) {
        // A dead end reached with steps left is a destination only on these kinds of panel; on any
        // other the branch yields no route.
        routes.push_back({d});
        MarkDestination(d);
    }
}

SVector3 PanelCentre(int p)
{
    // Centres the grid on the origin with cells of 64. A width of 4 puts the columns at -96, -32,
    // 32 and 96; a width of 5 puts the middle column at 0. The minimum of 1 avoids dividing by
    // zero on an empty board.
    const int w = std::max(g_Board.width, 1), h = std::max(g_Board.height, 1);
    const int c = p % w, r = p / w;
    return Board_Vector(float(64 * c - 64 * (w / 2) + 32 - 32 * (w % 2)),
                        float(64 * r - 64 * (h / 2) + 32 - 32 * (h % 2)), 0.0f);
}

} // namespace

int Match_PanelExit(int panel, int direction, bool reversed)
{
    const int w = g_Board.width, h = g_Board.height;
    if (!IsPanelIndex(panel) || w <= 0 || h <= 0 || direction < 0 || direction > 3)
        return -1;
    static const int kDx[4] = {0, -1, 0, 1};
    static const int kDy[4] = {-1, 0, 1, 0};
    static const int32_t kForward[4] = {ArrowUp, ArrowLeft, ArrowDown, ArrowRight};
    static const int32_t kBack[4] = {ArrowBackUp, ArrowBackLeft, ArrowBackDown, ArrowBackRight};
    const int n = Game_GridIndex(panel % w + kDx[direction], panel / w + kDy[direction], w, h);
    if (!IsPanelIndex(n) || !g_Board.panels[size_t(n)].IsPanel())
        return -1;
    const int32_t bit = reversed ? kBack[direction] : kForward[direction];
    // The arrows of the panel being left decide, not those of the neighbour.
    return (g_Board.panels[size_t(panel)].arrows & bit) ? n : -1;
}

bool Match_MoverIsReversed(int player)
{
    // The two reversals cancel out: a reversed player moves forward while the board event is
    // active.
    return Match_IsMovementReversed(player) != Rule_IsBoardEventActive(10);
}

void Match_ComputeReachablePanels(int startPanel, int steps)
{
    g_PanelRouteRecords.assign(g_Board.panels.size(), SPanelRouteRecord());
    g_IcedThisMove.clear();
    Match_ClearRoutes();
    // The list starts with one empty route, which the walk turns into a route of the start panel
    // alone when that panel has an exit.
    g_RouteList.assign(1, MatchRoute());
    // Cancels the step the walk adds for ice, so starting on ice gives no free step: 3 becomes 2
    // here and 3 again in the walk.
    if (Match_IsPanelIcy(startPanel))
        --steps;
    g_RouteList = Match_CollectRoutesFrom(startPanel, steps, std::move(g_RouteList), 0);
}

std::vector<MatchRoute> Match_CollectRoutesFrom(int panel, int steps, std::vector<MatchRoute> routes, int iceCount)
{
    s_Search = SSearch();
    s_Search.mover = Game_FindPlayerIndexById(g_CurrentPlayer);
    s_Search.reversed = Match_MoverIsReversed(s_Search.mover);
    // The routes given count as routes of this panel.
    Collect(panel, steps, routes, iceCount, 0);
    if (s_Search.capped)
        Eng_DebugLog("  Route search from panel %d with %d steps stopped after %ld panels\n", panel, steps,
                     kMaxSearchVisits);
    return routes;
}

bool Match_IsRouteSearchCapped()
{
    return s_Search.capped;
}

void Match_PruneRoutesAfterStep(int panelLeft)
{
    std::vector<int32_t> erasedDestinations;
    std::vector<MatchRoute> kept;
    kept.reserve(g_RouteList.size());
    for (MatchRoute& r : g_RouteList) {
        if (!r.empty())
            r.pop_back();
        // When the unit leaves panel 6, {7, 6, 5} shrinks to {7, 6} and stays, while {7, 8, 5}
        // shrinks to {7, 8} and goes. Routes with fewer than two panels left go as well.
        if (r.size() >= 2 && r.front() >= 0 && r.back() == panelLeft)
            kept.push_back(std::move(r));
        else if (!r.empty())
            erasedDestinations.push_back(r.front());
    }
    g_RouteList = std::move(kept);
    for (int32_t d : erasedDestinations) {
        // A dropped route's destination stays marked if a kept route still ends there, as panel 7
        // does when only one of its two routes is dropped.
        const bool stillReached =
            std::any_of(g_RouteList.begin(), g_RouteList.end(), [d](const MatchRoute& r) { return r.front() == d; });
        if (!stillReached)
            if (SPanelRouteRecord* rec = Record(d))
                rec->isDestination = 0;
    }
}

void Match_ClearRoutes()
{
    g_RouteList.clear();
    g_RouteCandidates.clear();
    g_ChosenRoute = -1;
    Match_StopAllPanelHops();
}

int Match_SelectRoutesToPanel(int destination)
{
    // The candidates are replaced even when nothing matches; the choice is returned, and
    // g_ChosenRoute is left alone.
    g_RouteCandidates.clear();
    for (size_t i = 0; i < g_RouteList.size(); ++i)
        if (!g_RouteList[i].empty() && g_RouteList[i].front() == destination)
            g_RouteCandidates.push_back(int32_t(i));
    if (g_RouteCandidates.empty())
        return -1;
    Match_HighlightRoute(g_RouteCandidates.front(), true);
    return g_RouteCandidates.front();
}

bool Match_CycleRouteCandidate(int& routeIndex)
{
    if (g_RouteCandidates.size() < 2)
        return false;
    auto it = std::find(g_RouteCandidates.begin(), g_RouteCandidates.end(), routeIndex);
    // Wraps from the last candidate to the first, and an unknown index also starts at the first:
    // with {2, 5, 9}, 5 gives 9, while 9 and 4 both give 2.
    if (it == g_RouteCandidates.end() || ++it == g_RouteCandidates.end())
        it = g_RouteCandidates.begin();
    routeIndex = *it;
    Match_HighlightRoute(routeIndex, true);
    return true;
}

std::vector<int32_t> Match_FindRoutesThrough(int panel)
{
    std::vector<int32_t> found;
    for (size_t i = 0; i < g_RouteList.size(); ++i) {
        const MatchRoute& r = g_RouteList[i];
        // Looks only at the entry before the last, the next panel to enter: {7, 6, 5} matches 6
        // but not 7.
        if (r.size() >= 2 && r[r.size() - 2] == panel)
            found.push_back(int32_t(i));
    }
    return found;
}

void Match_HighlightRoute(int routeIndex, bool stopOtherHops)
{
    if (stopOtherHops)
        Match_StopAllPanelHops();
    if (routeIndex < 0 || size_t(routeIndex) >= g_RouteList.size())
        return;
    const MatchRoute& r = g_RouteList[size_t(routeIndex)];
    if (r.size() < 2)
        return;
    const size_t len = r.size();
    // Leaves out the last entry. The value passed grows by 2 per panel towards the destination:
    // {7, 6, 5} gives 2 for panel 6 and 4 for panel 7. A panel already hopping keeps its hop.
    for (size_t i = 0; i + 1 < len; ++i) {
        if (!IsPanelIndex(r[i]))
            continue;
        CPanel& panel = g_Board.panels[size_t(r[i])];
        if (!panel.IsHopping())
            panel.StartHop(0, 0.16f, 2.0f * float(len - 1 - i));
    }
}

void Match_StopAllPanelHops()
{
    for (CPanel& p : g_Board.panels)
        p.StopHop();
}

SVector3 Match_AveragePosition(std::vector<SVector3> points)
{
    SVector3 sum = Board_Vector(0.0f, 0.0f, 0.0f);
    if (points.empty())
        return sum;
    for (const SVector3& p : points) {
        sum.x += p.x;
        sum.y += p.y;
        sum.z += p.z;
    }
    const float n = float(points.size());
    return Board_Vector(sum.x / n, sum.y / n, sum.z / n);
}

bool Match_GetPanelPos(int panel, SVector3& out)
{
    if (panel < 0)
        return false;
    out = PanelCentre(panel);
    return true;
}

int Match_GetPanelUnderCursor()
{
    if (!Match_IsNetworkSyncIdle())
        return -1;
    const float px = g_MatchState.cursorPoint.x, py = g_MatchState.cursorPoint.y;
    const int count = g_Board.width * g_Board.height;
    for (int i = 0; i < count; ++i) {
        const SVector3 c = PanelCentre(i);
        // The bounds are strict, so a point exactly on the edge between two cells belongs to
        // neither. Cells are tested by position alone, whether or not they hold a panel.
        if (c.x - 32.0f < px && px < c.x + 32.0f && c.y - 32.0f < py && py < c.y + 32.0f)
            return i;
    }
    return -1;
}

bool Match_IsPointerOverChat()
{
    return g_OnlineSession && Match_IsPointerOverChatText(g_MatchInput);
}

void Match_ResetBoardZoom()
{
    if (Match_IsPointerOverChat()) {
        Match_ScrollChatToNewest();
        return;
    }
    View_ResetCameraZoom();
}

void Match_HandleMouseWheel(int16_t delta)
{
    if (Match_IsPointerOverChat()) {
        Match_ScrollChatByWheel(delta, 1);
        return;
    }
    View_ZoomCameraByWheel(delta);
}

void Match_StartMoveAgainRoll(int player, int panel, int diceCount)
{
    SMoveAgainRoll& r = g_MoveAgainRoll;
    r.panel = panel;
    r.player = player;
    r.counter = 0;
    r.state = 100;
    r.active = 1;
    r.diceCount = diceCount;
    SVector3 at = Board_Vector(0.0f, 0.0f, 0.0f);
    // Without a unit position the popup goes to the board's origin.
    if (!Match_ComputePlayerUnitPos(player, at))
        at = Board_Vector(0.0f, 0.0f, 0.0f);
    Match_PopupView().AddPopup(8, -1, player, Board_Vector(at.x, at.y, at.z), 1, 200, false);
    Match_SetPlayerMotion(player, 1, -1, 1.0f, 1.0f, 1.0f, 1.0f);
    Snd_PlayEffect(13);
    if (!IsWarpKind(CurrentKind(panel)))
        Snd_PlayEffectWithAnnouncerFallback(90);
}

void Match_UpdateMoveAgainRoll()
{
    SMoveAgainRoll& r = g_MoveAgainRoll;
    if (!r.active)
        return;
    // The counter is raised after this test, so the roll comes on the 82nd update, the first to
    // see 81.
    if (r.state == 100 && r.counter > 80) {
        r.active = 0;
        if (Match_HasOnlineHumans())
            if (CInGamePlayer* p = Match_GetPlayer(r.player))
                p->idleTimer.AddTime(5.0f);
        // Any other dice count starts no roll, but the phase still moves on to 300.
        if (r.diceCount == 1 || r.diceCount == 2)
            Rule_StartDiceRoll(r.player, r.diceCount == 2 ? kRollMoveTwoDice : kRollMove);
        g_MatchPhase = 300;
        g_MatchPhaseTimer = 0;
        Match_SetAllPlayersMoveReady();
    }
    ++r.counter;
}
