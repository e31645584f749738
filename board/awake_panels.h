// The panels of the match board (g_Board) that have something to animate: a hop, grass, a snow
// pile, card objects, a colour overlay or pins. The per-update pass updates only these, in board
// order, instead of every cell of the board; a panel whose update leaves it idle drops out.
//
// Whatever starts one of those on a panel of g_Board wakes it (the panel's own starters do so
// themselves); a new board (another vector or size of panels, or Board_ForgetAwakePanels) is
// scanned whole once.
#pragma once

class CPanel;

// Lists the panel at `index` of g_Board, if it is one.
void Board_WakePanel(int index);
// Lists the panel, if it is one of g_Board's (a panel elsewhere is updated by its owner).
void Board_WakePanel(const CPanel& panel);
// Scans the whole board again before the next pass.
void Board_ForgetAwakePanels();
// Updates every listed panel once, in board order, and drops the ones left idle.
void Board_UpdateAwakePanels();
// The panels on the list.
int Board_CountAwakePanels();
// For tests: the index of a panel of g_Board with something to animate that is not listed, or -1.
int Board_FindUnlistedBusyPanel();
