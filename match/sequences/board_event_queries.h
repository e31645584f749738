// What the chapter's board-event pool and the board-event sequences ask of the board and the
// players before they act.
#pragma once

// Some player holds one of the AMP boosts (3002, 3003, 3004).
bool View_AnyPlayerHasAmp();
// Panels whose chest flag is set.
int View_CountTreasureChests();
