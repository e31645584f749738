// The four player windows in the screen's corners: each player's name, hit points, goal, level
// pips, controller, rotating emblem and ring, face and hand, with the seasonal modes' counters.
#pragma once

#include <cstdint>

// The corner of window slot k (0..3): column k mod 2, row k div 2, anchor
// (100 + column (W - 200), row (H - 180)).
struct SWindowAnchor {
    int column = 0, row = 0;
    int x = 0, y0 = 0;
};
SWindowAnchor View_GetWindowAnchor(int slot);

// The face rectangle of a player's expression in its graphics set: 120 x 124 around the head of
// the pose (120 x 120 for unit 20034).
struct SFigureRect;
SFigureRect View_GetFaceSource(int player, int expression);

// Draws the four windows (slot k shows the player numbered k). Each drawn frame turns the
// window emblems by 0.8 degrees.
void View_DrawPlayerWindows();
// The snow and castle counters of a player's window (game mode 5), their anchors from the window's
// (x, y).
void Match_DrawSnowCounter(int player, int x, int y, float alpha);
