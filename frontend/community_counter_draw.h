// The 2019 events' community counters on the main menu: a stack of boss rows (the boss's picture,
// a bar of what it has left, the amount as a number) and, over a row, its next milestone in a
// speech box. Installed into the events' counters (g_EventCounterDraw).
#pragma once

class CQZAEventCounter_Spring2019;

// Draws the counter's rows with their stack's top-left area near (x, y), and the tooltip of the
// row under the pointer (only while no notice, no banner strip and no fade is shown).
void Menu_DrawCommunityCounterRows(CQZAEventCounter_Spring2019& counter, int x, int y);
void Menu_InstallCommunityCounterDraw();
