// The unit figures of the reward notice: one loaded figure per drawn unlock, in the look it
// unlocked, set up when the scene's setup is done and released when the scene is left.
#pragma once

class CMenuCharacter;

// Loads a figure for each of the record's figures (the first figureCount); the others are cleared.
void Results_LoadFigureGraphics();
void Results_ReleaseFigureGraphics();
// Figure i (0..15), or none.
CMenuCharacter* Results_GetFigureSprite(int i);
