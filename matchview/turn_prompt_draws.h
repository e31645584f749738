// The looks of the turn's three interludes (match/turn_prompts.h): the home-stop buttons, the
// hand-discard row and the played card shown large. They read the prompts' records.
#pragma once

void View_DrawHomeStopPrompt();
void View_DrawHandDiscard();
void View_DrawCardUseDisplay();
