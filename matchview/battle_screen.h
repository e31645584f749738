// The battle screen: a band across the middle of the screen over the board while a battle runs,
// with both combatants 500 pixels apart (side 0 mirrored), their rings, hit flashes, shields,
// auras and rolling dice, the stat panels, the sliding number boxes, the result banners and the
// pictures of each battle phase. It only reads the battle record (match/state/battle_state.h) and
// holds no state of its own.
#pragma once

// Draws the screen when a battle is active and its phase is below 950; nothing otherwise. Once
// per frame, in the match draw's 2-D pass.
void View_DrawBattleScreen();

// The slide alpha of a counter c: (51 - |c|) x 5; 0 or less is not drawn.
int View_BattleSlideAlpha(int counter);
