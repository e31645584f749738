// The match's rules of the players on the board's panels: what entering a panel does (its chips or
// its snow go to the player, a unit with the ice trail ices it), where a panel's chips and snow go
// when they are collected, and which players stand in an area of the board. The panel's members
// among them are declared with the panel (board/panel.h) and defined here, beside the match's
// player records they read.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/game_object.h"

std::vector<int32_t> Board_CollectPlayersInArea(int shape, int centre, int range, int innerRange,
                                                bool returnPanels);

// The factory of the snow a player collects from a panel.
std::unique_ptr<CQZAGameObject_Movable> Board_MakeSnowCurrency(int player, const SVector3& start,
                                                               const SVector3& target);
