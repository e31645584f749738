// The match scene (scene 12): once per logic update it keeps the clocks, input and online upkeep
// going, hands the update to the first active of the queued player events, the top in-match event,
// the chain of running sequences, prompts, dice and battle, and only when none is active to the
// handler of the current turn phase; then it runs the per-update services and draws the frame (on
// the first update of a frame, through the view's upkeep: match/presentation/match_view_lifecycle.h)
// or leaves the match.
#pragma once

#include <cstdint>

void Match_UpdateMatchScene();
// The shell's wheel hook: the board zoom (or the chat) by the wheel.
void Match_OnMouseWheel(int delta);

// The handler of a phase (null: no handler runs).
using MatchPhaseHandler = void (*)();
MatchPhaseHandler Match_GetPhaseHandler(int32_t phase);
// Step 15 of the update without the event stack: the first active entry of the sub-state chain
// runs its update; false when none is active.
bool Match_RunSubStateChain();
// The online notice kinds that let the turn flow go on (4, 5, 11, 12); every other pending kind
// freezes it.
bool Match_NoticeLetsMatchRun(int32_t kind);

// The match's animation clock: +1 per match update, 1..10000 (stopped while paused offline).
extern int32_t& g_MatchFrameCounter;
// The first update of a frame: the shell's update counter is a multiple of the updates per frame.
bool Match_IsFirstUpdateOfFrame();
