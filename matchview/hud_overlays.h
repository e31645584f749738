// The heads-up display's pieces around the player windows: the chapter counter on the board's
// centre, the action countdowns, the spectator badge, the match-info tab, the recently used cards,
// a spectator's seat-request button and the chapter banner of the match's start phase. The match
// draw calls them in its 2-D scene; none keeps state of its own.
#pragma once

void View_DrawTurnCounter();
void View_DrawActionCountdowns();
void View_DrawSpectatorBadge();
// The tab at the right edge; while the pointer rests on it, the match-info panel.
void View_DrawInfoTab();
bool View_IsPointerOnInfoTab();
void View_DrawRecentCards();
void View_DrawSlotRequestButton();
// The banner of phase 100 (the match draw calls it while the chapter is announced).
void View_DrawChapterBanner();
