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

void Match_InitTargetPrompt();
void Match_OpenTargetPrompt(int chooser);
void Match_OpenTargetPlayerPrompt(const std::vector<int32_t>& candidates, bool extraRow);
void Match_UpdateTargetPrompt();
void Match_DrawTargetPrompt();

void Match_OpenDestinationPrompt(int chooser, const std::vector<int32_t>& candidates);
void Match_UpdateDestinationPrompt();
void Match_DrawDestinationPrompt();
// The arrows' screen points (also computed in the update, so that a run without drawing hovers
// alike).
void Match_PlaceDestinationArrows();
