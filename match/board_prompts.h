// The two prompts that let the player whose turn it is pick something on the board, and tell every
// peer the pick: the target-player prompt (corner mode, or list mode with portrait buttons) for a
// card that needs a target, and the destination-panel prompt for the next panel or a whole route
// when the move forks. While one is open the match runs its update instead of the phase handler.
#pragma once

#include <cstdint>
#include <vector>

constexpr int32_t kTargetPromptChannel = 52;
constexpr int32_t kDestinationPromptChannel = 53;
constexpr int32_t kTargetChosenKind = 14;
constexpr int32_t kDestinationChosenKind = 5;
constexpr int32_t kRouteChosenKind = 24;

// A portrait button of list mode.
struct STargetPortraitButton {
    int32_t player = -1;
    int32_t x = 0, y = 0; // centre, screen pixels
    uint8_t selected = 0;
    uint8_t hovered = 0;
};

struct STargetPrompt {
    uint8_t active = 0;
    int32_t state = 0;   // 100 choosing, 200 closing
    int32_t counter = 0;
    uint8_t selectable[4] = {1, 1, 1, 1};
    int32_t chooser = -1;
    int32_t target = -1;
    uint8_t listMode = 0;
    uint8_t extraRow = 0;
    std::vector<STargetPortraitButton> buttons;
};
extern STargetPrompt g_TargetPlayerPrompt;

// The card in use, read for the computer's target choice (set by the card-use phase).
extern int32_t g_TargetPromptCard;

void Match_InitTargetPrompt();
void Match_OpenTargetPrompt(int chooser);
void Match_OpenTargetPlayerPrompt(const std::vector<int32_t>& candidates, bool extraRow);
void Match_UpdateTargetPrompt();
void Match_DrawTargetPrompt();

struct SDestinationPrompt {
    uint8_t active = 0;
    int32_t state = 0;   // 100 choosing, 200 closing
    int32_t counter = 0;
    int32_t hovered = -1;
    int32_t chooser = -1;
    std::vector<int32_t> candidates;
    std::vector<float> screen; // x, y and a spare per candidate, the arrows' screen points
    std::vector<int32_t> shownRoute;
    int32_t shownCandidate = -1;
};
extern SDestinationPrompt g_DestinationPrompt;

void Match_OpenDestinationPrompt(int chooser, const std::vector<int32_t>& candidates);
void Match_UpdateDestinationPrompt();
void Match_DrawDestinationPrompt();
// The arrows' screen points (also computed in the update, so that a run without drawing hovers
// alike).
void Match_PlaceDestinationArrows();
