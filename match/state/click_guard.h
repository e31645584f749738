// The match's click guard: whatever takes a left click (an in-match event, a prompt, the pause
// menu) sets it with the time it was set, and the match update clears it 300 ms later. While it is
// set, the board, the prompts and the card selection let clicks pass.
#pragma once

#include <cstdint>

extern uint8_t& g_ClickGuard;
// Sets the guard, with the time now.
void Match_SetClickGuard();
// Takes this update's left click: sets the guard and clears the left button of the match input,
// so that nothing else takes the same click.
void Evt_TakeClick();
