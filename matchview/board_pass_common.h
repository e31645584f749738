// What the pieces of the board pass share: the match's animation clock, the per-frame step of an
// animation, the panel-choice test, panel look-ups, and the one log line per bad value.
#pragma once

#include <cstdint>

class CModel;
class CPanel;

// The match's animation clock (1..10000, +1 per match update).
int View_MatchFrameCounter();
// speed x updates this frame x the frame step factor: the speed once per drawn frame.
float View_FrameStep(float speed);
// A panel choice, the battle-challenge prompt or the pick prompt is open.
bool View_IsPanelChoiceOpen();
// The panel of an index, or null.
CPanel* View_Panel(int index);
// Whether some player's home panel is this one.
bool View_IsHomePanel(int panel);
// The model of a table slot, or null (with one log line per table and value) when the slot lies
// outside the table.
CModel* View_TableModel(CModel* const* table, int size, int index, const char* what);
// Logs "what" with the value once per (what, value).
void View_LogBadValueOnce(const char* what, int value);
