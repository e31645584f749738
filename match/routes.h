// The board as a grid for the turn flow: where panels stand on the board plane, which panel lies
// under the pointer, and at each movement roll every route the moving unit can take with the
// rolled steps (a depth-first walk over the panels' arrows, neighbours up, left, down, right). The
// routes feed the destination prompt and the computer's destination choice; the movement consumes
// them step by step. Also the move-again roll (player event 12) and the board zoom by middle
// button and wheel.
//
// A route is a list of panel indices, destination first and the start panel last; after the
// movement roll each route also ends with the marker -1, which the first step removes.
// (Match_IsPanelIcy and Match_ComputePlayerUnitPos are in match/state/player_queries.h.)
#pragma once

#include <cstdint>
#include <vector>

#include "board/game_object.h"
#include "match/state/move_sequence_records.h"
#include "match/state/route_records.h"

// Ice slides in a row the search and the movement give at most.
constexpr int kMaxIceSlides = 10;

void Match_ComputeReachablePanels(int startPanel, int steps);
// The routes R extended by every route reachable from the panel with the steps left.
std::vector<MatchRoute> Match_CollectRoutesFrom(int panel, int steps, std::vector<MatchRoute> routes, int iceCount);
void Match_PruneRoutesAfterStep(int panelLeft);
void Match_ClearRoutes();
int Match_SelectRoutesToPanel(int destination);
bool Match_CycleRouteCandidate(int& routeIndex);
std::vector<int32_t> Match_FindRoutesThrough(int panel);
void Match_HighlightRoute(int routeIndex, bool stopOtherHops);
void Match_StopAllPanelHops();
SVector3 Match_AveragePosition(std::vector<SVector3> points);
// False for a negative index; any other index gives the centre of its grid cell.
bool Match_GetPanelPos(int panel, SVector3& out);
int Match_GetPanelUnderCursor();
// The exit of a panel towards one neighbour (0 up, 1 left, 2 down, 3 right), -1 when there is
// none in that direction; the reversed flag reads the backward arrows.
int Match_PanelExit(int panel, int direction, bool reversed);
// The reversed flag of the current mover: its own reversal differs from board event 10.
bool Match_MoverIsReversed(int player);

// Over the shown chat log of an online match (the wheel and the middle button are the chat's).
bool Match_IsPointerOverChat();
void Match_ResetBoardZoom();
void Match_HandleMouseWheel(int16_t delta);

void Match_StartMoveAgainRoll(int player, int panel, int diceCount);
void Match_UpdateMoveAgainRoll();

// Whether the last route search stopped at its limit of panel visits (a board full of forks with
// a very large roll).
bool Match_IsRouteSearchCapped();
