// The two prompts that let the player whose turn it is pick something on the board, and tell every
// peer the pick: the target-player prompt (corner mode, or list mode with portrait buttons) for a
// card that needs a target, and the destination-panel prompt for the next panel or a whole route
// when the move forks. While one is open the match runs its update instead of the phase handler.
#pragma once

#include <cstdint>
#include <vector>

#include "match/state/prompt_records.h"

constexpr int32_t kTargetPromptChannel = 52;
constexpr int32_t kDestinationPromptChannel = 53;
constexpr int32_t kTargetChosenKind = 14;
constexpr int32_t kDestinationChosenKind = 5;
constexpr int32_t kRouteChosenKind = 24;

// The screen point of a corner's face in corner mode (turn slot 0..3): the update hit-tests it and
// the prompt's look draws there.
int Match_TargetPromptCornerX(int slot);
int Match_TargetPromptCornerY(int slot);

void Match_InitTargetPrompt();
void Match_OpenTargetPrompt(int chooser);
void Match_OpenTargetPlayerPrompt(const std::vector<int32_t>& candidates, bool extraRow);
void Match_UpdateTargetPrompt();

void Match_OpenDestinationPrompt(int chooser, const std::vector<int32_t>& candidates);
void Match_UpdateDestinationPrompt();
// The arrows' screen points (also computed in the update, so that a run without drawing hovers
// alike). The prompts' look: matchview/board_prompt_draws.h.
void Match_PlaceDestinationArrows();
