// The file rewrites of process tests (--rewrite-files): once the last slot is loaded, the
// settings, the save slot, its backup and the player's statistics are written over and over, one
// value changed in each every round (the music volume, the slot's stars, statistic 0), so that a
// test can end the program in the middle of a write and look at what the next start finds.
#pragma once

// One frame's share of the rewrites (nothing without the option): the splash is passed at once,
// then, in the main menu with the statistics in, rounds run for a few tens of milliseconds a
// frame. Logs the values it started from, each finished round and, with --rewrite-rounds, the
// failed writes when the rounds are done.
void Game_RunFileRewrites();
