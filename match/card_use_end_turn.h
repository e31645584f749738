// The phases after a played card (500 .. 551), the turn start after a co-op boss slot (700), the
// end of the turn with the hand-limit discard and the card-136 scatter (900 .. 1006, 990), and the
// next chapter of the snow-castle mode (1200, 1201).
#pragma once

void Match_UpdateCardUsePhase();
void Match_UpdateTurnStartPhase();
void Match_UpdateEndTurnPhase();
void Match_UpdateNextChapterPhase();
