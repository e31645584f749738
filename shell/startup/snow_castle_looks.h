// The Christmas-2018 castle screen's and counters' looks wired to the shell's sheets and the match
// view's portraits (ingame_events/xmas2018_graphics.h).
#pragma once

void Game_InstallSnowCastleLooks();
