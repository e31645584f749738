// The layout of the action choice (match phase 200): the row of turn-action buttons of the local
// player's turn and, below it, the hand of the player whose turn it is. The hand display draws
// it and the phase-200 handler hit-tests it, so both must come from here: the buttons drawn are
// the buttons clicked.
#pragma once

#include <cstdint>
#include <vector>

// Half sizes of a button's hover box around (x_i, y_b): strictly inside
// x_i - 76 < x < x_i + 76 and y_b - 60 < y < y_b + 64.
constexpr int kTurnActionHoverHalfWidth = 76;
constexpr int kTurnActionHoverAbove = 60;
constexpr int kTurnActionHoverBelow = 64;
// Buttons stand 160 pixels apart.
constexpr int kTurnActionSpacing = 160;

// The button styles of player p's action list, rebuilt every frame: 33 (move), 34 (cards) when p
// is a local human holding a card, then the turn actions on offer to p. Empty for an invalid p.
std::vector<int32_t> View_ListTurnActionButtons(int player);
// Whether p may open the hand: a local human holding at least one card.
bool View_CanPlayFromHand(int player);

// y_b: the row's height, from the screen height and the board camera's scale.
int View_GetTurnActionRowY();
// x_i of button i in a row of n, the row centred on the screen.
int View_GetTurnActionButtonX(int index, int count);
// Whether (x, y) lies strictly inside button i's hover box.
bool View_IsOverTurnActionButton(int index, int count, int x, int y);
// The button of a row of n under (x, y), -1 for none.
int View_HitTestTurnActionButtons(int count, int x, int y);

// The hand row of the player whose turn it is: the cards' centres and their common scale.
struct SHandRowCard {
    int x = 0, y = 0;
};
struct SHandRowLayout {
    float scale = 0.0f;
    std::vector<SHandRowCard> cards;
};
SHandRowLayout View_LayOutHandRow(int player);
